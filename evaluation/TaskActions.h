#pragma once
// The series window's "Aufgabe" menu: the teacher creates a task and its codes, a group
// opens its task, checks its answer and prints its worksheet. The task a group works on,
// and its answers, stand here; the window records them with the series.

#include <QObject>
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
  // `window`: the dialogs' parent.
  explicit TaskActions(QWidget& window);

  QAction* CreateAction() const { return create_; }
  QAction* OpenAction() const { return open_; }
  QAction* CheckAction() const { return check_; }
  QAction* WorksheetAction() const { return worksheet_; }
  void AddTo(QMenu& menu) const;
  // The teacher's dialog once "Aufgabe erstellen…" has opened it.
  TaskDialog* Teacher() const { return teacher_; }

  const std::optional<lesson::Task>& Task() const { return task_; }
  const std::vector<lesson::SampleAnswer>& Answers() const { return answers_; }
  // The group now works on `task`, with the answers given so far (from a file).
  void Use(const lesson::Task& task, std::vector<lesson::SampleAnswer> answers = {});
  // The same, or no task at all: the series in view was measured for none.
  void Set(const std::optional<lesson::Task>& task, std::vector<lesson::SampleAnswer> answers = {});
  // The group's answers changed (checked).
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
  QAction* create_ = nullptr;
  QAction* open_ = nullptr;
  QAction* check_ = nullptr;
  QAction* worksheet_ = nullptr;
  // The teacher's dialog, kept with its drawn task until the next draw.
  TaskDialog* teacher_ = nullptr;
  std::optional<lesson::Task> task_;
  std::vector<lesson::SampleAnswer> answers_;
};

}  // namespace evaluation
