#pragma once
// A read-only text box with a flat one-pixel border and centred text.

#include <QString>
#include <QTextEdit>

#include "Control.h"

namespace tk {

class Memo : public Control<QTextEdit> {
 public:
  explicit Memo(QWidget* parent);
  void SetText(const QString& text);
  QString Text() const { return toPlainText(); }
  QString SpokenText() const { return toPlainText().simplified(); }
};

}  // namespace tk
