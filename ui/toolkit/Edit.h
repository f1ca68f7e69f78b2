#pragma once
// A one-line text box the user may type into.

#include <QLineEdit>
#include <QString>

#include "Control.h"

namespace tk {

class Edit : public Control<QLineEdit> {
 public:
  explicit Edit(QWidget* parent) : Control<QLineEdit>(parent) {}
  void SetText(const QString& text) { setText(text); }
  QString Text() const { return text(); }
};

}  // namespace tk
