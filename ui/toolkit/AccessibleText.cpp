/*
 * Serves what the content_ callback returns as the value, and as read-only text unless the element
 * is a picture without words. Such a picture loses the text interface and reports itself as a
 * graphic, decided anew on each query.
 */
#include "AccessibleText.h"

#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>

namespace tk {

void* AccessibleText::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface && !IsPlainPicture()) return static_cast<QAccessibleTextInterface*>(this);
  return AccessibleElement::interface_cast(type);
}

QAccessible::Role AccessibleText::role() const {
  return IsPlainPicture() ? QAccessible::Graphic : AccessibleElement::role();
}

// A static text without a name of its own is named by what it says.
QString AccessibleText::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return content_();
  const QString own = AccessibleElement::text(kind);
  // Testing the role keeps an unnamed edit field from announcing its content as its name.
  if (kind == QAccessible::Name && own.isEmpty() && role() == QAccessible::StaticText) return content_();
  return own;
}

QAccessible::State AccessibleText::state() const {
  QAccessible::State state = AccessibleElement::state();
  const auto* memo = qobject_cast<const QTextEdit*>(widget());
  const auto* edit = qobject_cast<const QLineEdit*>(widget());
  state.readOnly = (memo != nullptr && memo->isReadOnly()) || (edit != nullptr && edit->isReadOnly()) ||
                   role() == QAccessible::StaticText;
  state.editable = !state.readOnly;
  return state;
}

QString AccessibleText::text(int startOffset, int endOffset) const {
  const QString whole = content_();
  // The end is settled first so that clamp gets a valid range: for "abcdef", (2, -1) gives "cdef"
  // and (9, 4) gives an empty string.
  if (endOffset < 0 || endOffset > whole.size()) endOffset = static_cast<int>(whole.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return whole.mid(startOffset, endOffset - startOffset);
}

QString AccessibleText::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

}  // namespace tk
