#pragma once
// The operations every element offers the program, under their familiar names,
// on top of whichever Qt widget the element is made of.

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "Color.h"
#include "Font.h"

namespace tk {

template <class QtBase>
class Control : public QtBase {
 public:
  explicit Control(QWidget* parent) : QtBase(parent) {}

  void SetBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }

  // Own flags, as set: a shown element inside a hidden panel still reads as visible.
  // A hidden element that holds the focus hands it to the window, not to its neighbour
  // in the tab order, so that a key pressed next changes nothing by surprise.
  void SetVisible(bool visible) {
    if (!visible) {
      const QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && (focus == this || this->isAncestorOf(focus))) {
        this->window()->setFocus(Qt::OtherFocusReason);
      }
    }
    this->setVisible(visible);
  }
  bool Visible() const { return !this->isHidden(); }
  void SetEnabled(bool enabled) { this->setEnabled(enabled); }
  bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }

  void SetFocus() { this->setFocus(Qt::OtherFocusReason); }

  void SetFont(const FontSpec& style) {
    this->setFont(MakeFont(style));
    QPalette palette = this->palette();
    const QColor text = ToQColor(style.TextColor);
    // Disabled captions in the desktop's grey text, readable on the silver panels.
    const QColor disabled(128, 128, 128);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(QPalette::Active, role, text);
      palette.setColor(QPalette::Inactive, role, text);
      palette.setColor(QPalette::Disabled, role, disabled);
    }
    this->setPalette(palette);
  }
};

// Marks the windowless elements (shapes, images, labels, paint boxes): they lie
// below every windowed element of their container and never take the mouse or
// the keyboard.
struct Windowless {};

template <class QtBase>
class GraphicControl : public Control<QtBase>, public Windowless {
 public:
  explicit GraphicControl(QWidget* parent) : Control<QtBase>(parent) {
    this->setAttribute(Qt::WA_TransparentForMouseEvents);
    this->setFocusPolicy(Qt::NoFocus);
  }
};

}  // namespace tk
