#pragma once
// The line under a dialog's fields that says what is wrong with the input: red, wrapped,
// and heard by a screen reader as the line's description when it changes.

#include <QLabel>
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

}  // namespace evaluation
