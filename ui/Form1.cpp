#include "Form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

#include "ToneSwitch.h"
#include "toolkit/Cover.h"

TForm1::TForm1() {
  BuildLayout();
  // No element has the focus when the window comes up; the window holds it until
  // Tab or a click moves it.
  setFocus(Qt::OtherFocusReason);
  Tone = std::make_unique<ToneSwitch>(*this);
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetColor(tk::Color color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Window, tk::ToQColor(color));
  setPalette(colors);
}

void TForm1::Close() { close(); }

// The activate handler resets the instruments once, when the window first comes
// up; switching between applications later must not reset them again.
bool TForm1::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate();
  }
  return handled;
}

// The main window is never hidden by a close: an allowed close ends the program
// once control is back in the top-level loop, after any running frame loops have
// wound down. exit() rather than quit(): quit() would ask the windows to close
// again, and this one stays open until the loop ends.
void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  FormCloseQuery(canClose);
  event->ignore();
  if (canClose) QCoreApplication::exit(0);
}

// Tab passes by the elements a shown panel covers: while the intro is up it reaches
// only "Simulation".
bool TForm1::focusNextPrevChild(bool next) {
  tk::FocusNextUncovered(*this, next);
  return true;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Shape2 != nullptr) Shape2->setGeometry(rect());
}
