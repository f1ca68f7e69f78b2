#pragma once
// An element whose content assistive technology reads as text: readouts, labels and
// pictures that carry words. The text comes from the element each time it is asked;
// a picture without words is served as a plain picture.

#include <QAccessibleTextInterface>
#include <functional>

#include "AccessibleElement.h"

namespace tk {

class AccessibleText : public AccessibleElement, public QAccessibleTextInterface {
 public:
  AccessibleText(QWidget* element, QAccessible::Role role, std::function<QString()> content, bool picture = false)
      : AccessibleElement(element, role), content_(std::move(content)), picture_(picture) {}

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  // A text is read as a whole; the parts its widget is made of stay out of sight.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  // The whole text, read only; no selection, the caret at the start.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(content_().size()); }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  bool IsPlainPicture() const { return picture_ && content_().isEmpty(); }

  std::function<QString()> content_;
  bool picture_;
};

}  // namespace tk
