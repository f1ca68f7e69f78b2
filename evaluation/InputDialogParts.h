#pragma once
// What the dialogs that take typed input share: the line under the fields that says what
// is wrong with the input (red, wrapped, heard by a screen reader as the line's description
// when it changes), and the pair of buttons that takes the input or leaves it.

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <string_view>

#include "NumberText.h"
#include "LabRowForm.h"

namespace evaluation {

inline QLabel* NewProblemLine() {
  auto* line = new QLabel;
  line->setWordWrap(true);
  line->setStyleSheet(QStringLiteral("color:#b00000"));
  line->setAccessibleName(Name(series::kLabRowProblemName));
  return line;
}

inline void ShowProblem(QLabel& line, const QString& message) {
  line.setText(message);
  line.setAccessibleDescription(message);
}

// "OK" and "Abbrechen" under the dialog's own words; OK runs the dialog's accept(), which
// checks the input before it closes.
inline QDialogButtonBox* AcceptOrCancel(QDialog& dialog, const QString& acceptWords) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(acceptWords);
  buttons->button(QDialogButtonBox::Cancel)->setText(Name(series::kLabRowCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace evaluation
