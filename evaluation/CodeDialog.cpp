#include "CodeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "InputProblem.h"
#include "NumberText.h"

namespace evaluation {

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Aufgabe öffnen"));
  auto* form = new QFormLayout(this);
  auto* explanation = new QLabel(QStringLiteral(
      "Den Code der Gruppe eingeben, wie er auf dem Arbeitsblatt steht. Die Kathoden heißen dann „Probe A“ bis "
      "„Probe D“; ihre Austrittsarbeit ist zu bestimmen."));
  explanation->setWordWrap(true);
  form->addRow(explanation);
  code_ = new QLineEdit;
  code_->setPlaceholderText(QStringLiteral("XXXX-XXXX-XXX"));
  code_->setAccessibleName(QStringLiteral("Code der Aufgabe"));
  form->addRow(QStringLiteral("&Code:"), code_);
  problem_ = NewProblemLine();
  form->addRow(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Öffnen"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

QString CodeDialog::Code() const { return code_->text().trimmed(); }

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
