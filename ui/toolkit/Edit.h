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

  // The unit a screen reader hears after the text, which the window shows beside it.
  void SetSpokenUnit(const QString& unit) { spokenUnit_ = unit; }
  QString SpokenText() const {
    return text().isEmpty() || spokenUnit_.isEmpty() ? text() : text() + QLatin1Char(' ') + spokenUnit_;
  }

 private:
  QString spokenUnit_;
};

}  // namespace tk
