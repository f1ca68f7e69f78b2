#pragma once
// Every change of the series as an undoable step.

#include <QUndoCommand>

#include "LabModel.h"
#include "SeriesModel.h"
#include "TaskActions.h"

namespace evaluation {

class AppendReading : public QUndoCommand {
 public:
  AppendReading(SeriesModel& model, const series::Reading& reading);
  void redo() override { model_.Append(reading_); }
  void undo() override { model_.RemoveLast(); }

 private:
  SeriesModel& model_;
  series::Reading reading_;
};

class RemoveReadings : public QUndoCommand {
 public:
  // `rows`: 0-based, any order, no duplicates.
  RemoveReadings(SeriesModel& model, std::vector<int> rows);
  void redo() override { model_.Remove(removed_); }
  void undo() override { model_.Insert(removed_); }

 private:
  SeriesModel& model_;
  SeriesModel::Rows removed_;
};

// "Alle löschen" and reading a file; the new series starts with the file's switched points
// or none.
class ReplaceSeries : public QUndoCommand {
 public:
  ReplaceSeries(SeriesModel& model, std::vector<series::Reading> readings, const QString& text,
                series::FitChoices choices = {}, QUndoCommand* parent = nullptr);
  void redo() override;
  void undo() override;

 private:
  SeriesModel& model_;
  std::vector<series::Reading> before_;
  std::vector<series::Reading> after_;
  series::FitChoices choicesBefore_;
  series::FitChoices choicesAfter_;
};

// The task the series is measured for, changed with the readings in one step: an undo
// brings back readings and task together, so that they never mix.
class ChangeTask : public QUndoCommand {
 public:
  ChangeTask(TaskActions& tasks, std::optional<lesson::Task> task, std::vector<lesson::SampleAnswer> answers,
             QUndoCommand* parent)
      : QUndoCommand(parent),
        tasks_(tasks),
        taskBefore_(tasks.Task()),
        answersBefore_(tasks.Answers()),
        taskAfter_(std::move(task)),
        answersAfter_(std::move(answers)) {}
  void redo() override { tasks_.Set(taskAfter_, answersAfter_); }
  void undo() override { tasks_.Set(taskBefore_, answersBefore_); }

 private:
  TaskActions& tasks_;
  std::optional<lesson::Task> taskBefore_;
  std::vector<lesson::SampleAnswer> answersBefore_;
  std::optional<lesson::Task> taskAfter_;
  std::vector<lesson::SampleAnswer> answersAfter_;
};

// A point of the U–f diagram out of the fit, or into it.
class SwitchPoint : public QUndoCommand {
 public:
  SwitchPoint(SeriesModel& model, const series::StopVoltage& stop);
  void redo() override { model_.SetChoices(after_); }
  void undo() override { model_.SetChoices(before_); }

 private:
  SeriesModel& model_;
  series::FitChoices before_;
  series::FitChoices after_;
};

// Every change of the own lab data: an edited cell, added, pasted or deleted rows, a file.
class ReplaceLabRows : public QUndoCommand {
 public:
  ReplaceLabRows(LabModel& model, std::vector<series::LabRow> rows, const QString& text)
      : QUndoCommand(text), model_(model), before_(model.Rows()), after_(std::move(rows)) {}
  void redo() override { model_.Replace(after_); }
  void undo() override { model_.Replace(before_); }

 private:
  LabModel& model_;
  std::vector<series::LabRow> before_;
  std::vector<series::LabRow> after_;
};

}  // namespace evaluation
