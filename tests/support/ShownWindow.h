#pragma once
// The fixture of the window tests: a fresh main window for each test function, shown
// on the offscreen platform, closed again after it.

#include <QtTest>
#include <memory>

#include "Form1.h"

class ShownWindow {
 public:
  // Call from init(): QVERIFY(form_.Open()). With `active` it also waits for the keyboard.
  bool Open(bool active = true) {
    form_ = std::make_unique<TForm1>();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) return false;
    if (!active) return true;
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
  }
  void Close() { form_.reset(); }

  TForm1* get() const { return form_.get(); }
  TForm1* operator->() const { return form_.get(); }
  TForm1& operator*() const { return *form_; }

 private:
  std::unique_ptr<TForm1> form_;
};
