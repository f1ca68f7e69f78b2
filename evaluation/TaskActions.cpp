/*
 * Builds the four actions of the task menu and holds the task in use with its answers and
 * attempts. Creating and opening are possible at any time; checking and printing are enabled only
 * while task_ is set, and Use and Set keep the two in step. A code entered in the open dialog only
 * emits TaskChosen: task_ changes when Use or Set is called. Both store the new state before they
 * emit, so a slot that asks back reads the new task and answers.
 */
#include "TaskActions.h"

#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QWidget>

#include "AnswerDialog.h"
#include "CodeDialog.h"
#include "NumberText.h"
#include "TaskDialog.h"
#include "TaskWords.h"
#include "WorksheetPrint.h"

namespace evaluation {

TaskActions::TaskActions(QWidget& window, std::function<series::SeriesEvaluation()> evaluate)
    : QObject(&window), window_(window), evaluate_(std::move(evaluate)) {
  create_ = new QAction(Name(lesson::kCreateTaskCommand), this);
  open_ = new QAction(Name(lesson::kOpenTaskCommand), this);
  check_ = new QAction(Name(lesson::kCheckAnswerCommand), this);
  worksheet_ = new QAction(Name(lesson::kWorksheetCommand), this);
  create_->setStatusTip(Name(lesson::kCreateTaskTip));
  open_->setStatusTip(Name(lesson::kOpenTaskTip));
  for (QAction* action : {check_, worksheet_}) action->setEnabled(false);

  // The dialogs run modally. The teacher's first draw is from a fresh seed; closing keeps
  // it, so that the codes handed out can be looked up again.
  connect(create_, &QAction::triggered, this, [this] {
    // Built on the first trigger and owned by the window. Later triggers show the same object, so
    // no second seed is drawn.
    if (!teacher_) teacher_ = new TaskDialog(QRandomGenerator::global()->generate64(), &window_);
    teacher_->exec();
  });
  connect(open_, &QAction::triggered, this, [this] {
    CodeDialog dialog(&window_);
    // An accepted dialog without a task emits nothing, and the task in use stays.
    if (dialog.exec() == QDialog::Accepted && dialog.Task()) emit TaskChosen(*dialog.Task());
  });
  connect(check_, &QAction::triggered, this, [this] {
    if (!task_) return;
    AnswerDialog dialog(*task_, answers_, evaluate_, &window_);
    // The dialog lives on the stack, so this connection ends with it. Answer runs inside exec(),
    // once per Checked.
    connect(&dialog, &AnswerDialog::Checked, this, &TaskActions::Answer);
    dialog.exec();
  });
  connect(worksheet_, &QAction::triggered, this, [this] {
    if (!task_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Arbeitsblatt"));
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("Arbeitsblatt drucken"));
    if (dialog.exec() == QDialog::Accepted) PrintWorksheet(printer);
  });
}

void TaskActions::AddTo(QMenu& menu) const {
  menu.addActions({create_});
  menu.addSeparator();
  menu.addActions({open_, check_, worksheet_});
}

void TaskActions::Use(const lesson::Task& task, std::vector<lesson::SampleAnswer> answers,
                      std::vector<lesson::Attempt> attempts) {
  task_ = task;
  answers_ = std::move(answers);
  attempts_ = std::move(attempts);
  for (QAction* action : {check_, worksheet_}) action->setEnabled(true);
  emit TaskOpened(task);
}

void TaskActions::Set(const std::optional<lesson::Task>& task, std::vector<lesson::SampleAnswer> answers,
                      std::vector<lesson::Attempt> attempts) {
  // With a task this is the same as Use, TaskOpened included; the lines below deal only with no
  // task.
  if (task) return Use(*task, std::move(answers), std::move(attempts));
  // Read before the reset: TaskClosed goes out only when there was a task to put away, so a second
  // Set without one is silent.
  const bool had = task_.has_value();
  task_.reset();
  answers_.clear();
  attempts_.clear();
  for (QAction* action : {check_, worksheet_}) action->setEnabled(false);
  if (had) emit TaskClosed();
}

void TaskActions::Answer(std::vector<lesson::SampleAnswer> answers) {
  // The attempt takes a copy first. After the move in the next line `answers` no longer holds the
  // list, so the order must stay.
  attempts_.push_back({lesson::NowText(), answers});
  answers_ = std::move(answers);
  emit AnswersChanged();
}

void TaskActions::PrintWorksheet(QPrinter& printer) const {
  if (!task_) return;
  PrintWorksheets(printer, {lesson::WorksheetFor(*task_, lesson::EncodeTask(*task_), SystemLocale())});
}

}  // namespace evaluation
