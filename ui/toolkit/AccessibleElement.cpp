/*
 * Presents a widget and its children to assistive technology, leaving out the children that
 * IsOffered rejects. Count, lookup and index all go through OfferedChildren, which rebuilds the
 * list from the live widgets on each call, so the three agree as long as nothing is shown, hidden
 * or covered in between. Actions are offered and run only while the element can be reached.
 */
#include "AccessibleElement.h"

#include <QAbstractButton>

#include "Control.h"
#include "Cover.h"

namespace tk {

bool AccessibleElement::IsOffered(const QWidget* element) {
  if (element->isHidden() || element->isWindow() || IsCovered(element)) return false;
  return dynamic_cast<const Windowless*>(element) == nullptr || !element->accessibleName().isEmpty();
}

QList<QWidget*> AccessibleElement::OfferedChildren() const {
  QList<QWidget*> offered;
  for (QObject* child : widget()->children()) {
    auto* element = qobject_cast<QWidget*>(child);
    if (element != nullptr && IsOffered(element)) offered << element;
  }
  return offered;
}

int AccessibleElement::childCount() const { return static_cast<int>(OfferedChildren().size()); }

QAccessibleInterface* AccessibleElement::child(int index) const {
  // The index counts offered children only: with the second of three hidden, index 1 is the third.
  const QList<QWidget*> offered = OfferedChildren();
  if (index < 0 || index >= offered.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(offered[index]);
}

int AccessibleElement::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  // An interface whose object is not an offered child gives -1, as indexOf finds no match.
  return static_cast<int>(OfferedChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

QString AccessibleElement::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
  QString name = widget()->accessibleName();
  if (name.isEmpty()) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) name = button->text();
    // For a window the title replaces whatever the line before it found.
    if (widget()->isWindow()) name = widget()->windowTitle();
  }
  return name.simplified();
}

QAccessible::State AccessibleElement::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (IsCovered(widget())) {
    state.invisible = true;
    state.offscreen = true;
    state.focusable = false;
  }
  return state;
}

bool AccessibleElement::IsOperable() const { return IsReachable(widget()); }

QStringList AccessibleElement::actionNames() const {
  if (!IsOperable()) return {};
  QStringList names = OwnActions();
  if ((widget()->focusPolicy() & Qt::TabFocus) != 0) names << setFocusAction();
  return names;
}

void AccessibleElement::doAction(const QString& action) {
  // The list is built anew here, so an action read earlier is dropped if the element has since
  // been covered or disabled.
  if (!actionNames().contains(action)) return;
  if (action == setFocusAction()) {
    widget()->setFocus(Qt::OtherFocusReason);
    return;
  }
  Act(action);
}

}  // namespace tk
