#pragma once
// A filled rectangle with a raised one-pixel bevel that holds other elements;
// disabling or hiding it disables or hides all it holds.

#include <QWidget>

#include "Control.h"

namespace tk {

class Panel : public Control<QWidget> {
 public:
  explicit Panel(QWidget* parent);
  void SetColor(Color fill);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color fill_ = clSilver;
};

}  // namespace tk
