/*
 * Takes a typed code and keeps the task it decodes to, for the caller to fetch once the dialog has
 * been accepted. The constructor builds the form, and accept decides whether the dialog may close.
 */
#include "CodeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "InputDialogParts.h"
#include "NumberText.h"
#include "TaskWords.h"

namespace evaluation {

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Name(lesson::kOpenTaskTitle));
  auto* form = new QFormLayout(this);
  auto* explanation = new QLabel(Name(lesson::kOpenTaskExplanation));
  explanation->setWordWrap(true);
  form->addRow(explanation);
  code_ = new QLineEdit;
  code_->setPlaceholderText(Name(lesson::kCodePlaceholder));
  code_->setAccessibleName(Name(lesson::kCodeName));
  form->addRow(Name(lesson::kCodeLabel), code_);
  problem_ = NewProblemLine();
  form->addRow(problem_);
  form->addRow(AcceptOrCancel(*this, Name(lesson::kOpenTaskAccept)));
}

QString CodeDialog::Code() const { return code_->text().trimmed(); }

// QDialog::accept, which closes the dialog, is reached only with a decoded task. A code that fails
// leaves the dialog open with the decoder's message.
void CodeDialog::accept() {
  lesson::DecodedTask decoded = lesson::DecodeTask(Code().toStdString());
  if (!decoded.task) {
    ShowProblem(*problem_, Name(decoded.error));
    return;
  }
  task_ = std::move(decoded.task);
  QDialog::accept();
}

}  // namespace evaluation
