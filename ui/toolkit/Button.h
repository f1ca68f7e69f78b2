#pragma once
// A push button. Space, Enter or a mouse click on it runs OnClick.

#include <QPushButton>
#include <functional>

#include "Control.h"

namespace tk {

class Button : public Control<QPushButton> {
 public:
  explicit Button(QWidget* parent);
  void SetCaption(const QString& caption) { setText(caption); }

  std::function<void()> OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tk
