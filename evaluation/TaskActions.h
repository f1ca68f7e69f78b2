#pragma once
// The series window's "Aufgabe" menu: the teacher creates a task and its codes, a group
// opens its task, checks its answer and prints its worksheet. The task a group works on,
// and its answers, stand here; the window records them with the series.

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "AnswerCheck.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

namespace evaluation {

class TaskDialog;

class TaskActions : public QObject {
  Q_OBJECT

 public:
  // `window`: the dialogs' parent; `evaluate`: the group's evaluation of its readings, by
  // which an answer is judged.
  TaskActions(QWidget& window, std::function<series::SeriesEvaluation()> evaluate);

  QAction* CreateAction() const { return create_; }
  QAction* OpenAction() const { return open_; }
  QAction* CheckAction() const { return check_; }
  QAction* WorksheetAction() const { return worksheet_; }
  void AddTo(QMenu& menu) const;
  // The teacher's dialog once "Aufgabe erstellen…" has opened it.
  TaskDialog* Teacher() const { return teacher_; }

  const std::optional<lesson::Task>& Task() const { return task_; }
  const std::vector<lesson::SampleAnswer>& Answers() const { return answers_; }
  // Every answer checked, oldest first, each with its time.
  const std::vector<lesson::Attempt>& Attempts() const { return attempts_; }
  // The group now works on `task`, with the answers given so far (from a file).
  void Use(const lesson::Task& task, std::vector<lesson::SampleAnswer> answers = {},
           std::vector<lesson::Attempt> attempts = {});
  // The same, or no task at all: the series in view was measured for none.
  void Set(const std::optional<lesson::Task>& task, std::vector<lesson::SampleAnswer> answers = {},
           std::vector<lesson::Attempt> attempts = {});
  // The group checked its answers: kept as the last and as an attempt of its own.
  void Answer(std::vector<lesson::SampleAnswer> answers);

  void PrintWorksheet(QPrinter& printer) const;

 signals:
  // A group chose its task ("Aufgabe öffnen…"): the window decides where it is measured.
  void TaskChosen(const lesson::Task& task);
  // A task was opened: the experiment takes its samples.
  void TaskOpened(const lesson::Task& task);
  // The task was put away: the experiment shows its named cathodes again.
  void TaskClosed();
  // The answers changed: the series counts as changed.
  void AnswersChanged();

 private:
  QWidget& window_;
  std::function<series::SeriesEvaluation()> evaluate_;
  QAction* create_ = nullptr;
  QAction* open_ = nullptr;
  QAction* check_ = nullptr;
  QAction* worksheet_ = nullptr;
  // The teacher's dialog, kept with its drawn task until the next draw.
  TaskDialog* teacher_ = nullptr;
  std::optional<lesson::Task> task_;
  std::vector<lesson::SampleAnswer> answers_;
  std::vector<lesson::Attempt> attempts_;
};

}  // namespace evaluation
