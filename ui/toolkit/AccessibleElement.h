#pragma once
// What every element tells assistive technology, and the rule for what it offers:
// hidden and covered elements, and windowless ones without a name, are left out of
// the tree, and an element the user cannot reach does nothing it is asked to.

#include <QAccessibleWidget>
#include <QStringList>

namespace tk {

class AccessibleElement : public QAccessibleWidget {
 public:
  AccessibleElement(QWidget* element, QAccessible::Role role) : QAccessibleWidget(element, role) {}

  // Shown by its own flag, not covered, and either windowed or named.
  static bool IsOffered(const QWidget* element);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  // The name set for the element, else its caption, blanks folded.
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 protected:
  // Shown, enabled and not covered.
  bool IsOperable() const;
  // The element's own actions besides taking the focus; run only while operable.
  virtual QStringList OwnActions() const { return {}; }
  virtual void Act(const QString& /*action*/) {}

 private:
  QList<QWidget*> OfferedChildren() const;
};

}  // namespace tk
