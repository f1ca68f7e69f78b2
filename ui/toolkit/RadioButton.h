#pragma once
// A radio button; the radio buttons of one container form a group with exactly
// one checked member. OnClick runs when the selection changes to this button,
// after the change is complete; clicking the checked button runs nothing. Only
// the checked member is a tab stop.

#include <QRadioButton>
#include <functional>

#include "Control.h"

namespace tk {

class RadioButton : public Control<QRadioButton> {
 public:
  explicit RadioButton(QWidget* parent);
  void SetCaption(const QString& caption) { setText(caption); }

  bool Checked() const { return isChecked(); }
  // Checking unchecks the other members and runs OnClick if the selection changed.
  void SetChecked(bool checked);

  std::function<void()> OnClick;

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Checks this member and unchecks the others; true if that changed anything.
  bool Select();

  bool clickChangedSelection_ = false;
};

}  // namespace tk
