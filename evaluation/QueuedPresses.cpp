/*
 * Replaces the accessibility interface of plain push and tool buttons with one whose press action
 * returns at once and clicks later from the event loop. QueueAccessiblePresses installs Factory,
 * which Qt asks for an interface per object; Factory picks the buttons that get a QueuedButton and
 * answers null for the rest.
 */
#include "QueuedPresses.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "toolkit/Accessibility.h"

namespace evaluation {

namespace {

// A caption without its mnemonic marks ("&&" stands for "&").
QString WithoutMnemonics(const QString& caption) {
  QString text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips one mark and keeps the character after it, so "A && &B" becomes "A & B". A mark at the
    // very end has nothing to skip to and stays.
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

class QueuedButton : public QAccessibleWidget {
 public:
  explicit QueuedButton(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the button wins over its caption.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return WithoutMnemonics(Button()->text());
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(Button())) state.defaultButton = push->isDefault();
    return state;
  }
  // QAccessibleWidget offers no press of its own, so the action is added here and handled in
  // doAction().
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // The button may be deleted, disabled or hidden before the timer fires. As the timer's context
    // it cancels the call when deleted, and the other two states are checked again just before the
    // click.
    QPointer<QAbstractButton> button = Button();
    QTimer::singleShot(0, button, [button] {
      if (button && button->isEnabled() && button->isVisible()) button->click();
    });
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The main window's buttons are the toolkit's, which queues their presses itself. Checkable
// buttons and those with a menu keep Qt's interface: pressing them opens nothing.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  auto* button = qobject_cast<QAbstractButton*>(object);
  const bool plain = qobject_cast<QPushButton*>(object) != nullptr || qobject_cast<QToolButton*>(object) != nullptr;
  // Null leaves the object to other factories and to Qt's own interface.
  if (button == nullptr || !plain || button->isCheckable() || tk::IsServed(*button)) return nullptr;
  if (const auto* tool = qobject_cast<QToolButton*>(button); tool != nullptr && tool->menu() != nullptr) return nullptr;
  if (const auto* push = qobject_cast<QPushButton*>(button); push != nullptr && push->menu() != nullptr) return nullptr;
  return new QueuedButton(button);
}

}  // namespace

void QueueAccessiblePresses() {
  // The static's initialiser runs once, so repeated calls install nothing further.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace evaluation
