#pragma once
// Every change of the series as an undoable step.

#include <QUndoCommand>

#include "SeriesModel.h"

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

// "Alle löschen" and reading a file.
class ReplaceSeries : public QUndoCommand {
 public:
  ReplaceSeries(SeriesModel& model, std::vector<series::Reading> readings, const QString& text);
  void redo() override { model_.Replace(after_); }
  void undo() override { model_.Replace(before_); }

 private:
  SeriesModel& model_;
  std::vector<series::Reading> before_;
  std::vector<series::Reading> after_;
};

}  // namespace evaluation
