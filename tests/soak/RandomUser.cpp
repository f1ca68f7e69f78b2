/*
 * Turns random draws into mouse and keyboard actions for one TForm1, in two stages. Building an
 * action picks the kind, the receiver and the point or key, raises the matching counter and writes
 * the log text; performing the returned closure sends the events through QTest. Mouse targets go
 * through CanClick first, and where no control is reachable a key press takes the action's place.
 * Choices come from the one shared random source, so an added or dropped draw shifts the choices
 * after it.
 */
#include "RandomUser.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>
#include <array>
#include <vector>

namespace soak {

namespace {

// Shares of the three kinds of action, out of kShareTotal.
constexpr int kClickShare = 55;
constexpr int kKeyShare = 30;
constexpr int kShareTotal = 100;  // the rest are drags of the slider and the speed bar
// While the run is held, "Weiter" is pressed at least this often (one click in n),
// so that the loops are not frozen for most of the soak.
constexpr int kWeiterOneIn = 4;
// A drag ends up to this far beyond the control's ends, as a careless hand does.
constexpr int kDragOvershoot = 12;  // px
constexpr int kMaxDragMoves = 3;

struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Tab must stay first: Key() falls back on entry 0 when the drawn key would press Button2.
constexpr std::array kKeys{
    KeyStroke{Qt::Key_Tab, Qt::NoModifier, "Tab"},
    KeyStroke{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    KeyStroke{Qt::Key_Left, Qt::NoModifier, "Left"},
    KeyStroke{Qt::Key_Right, Qt::NoModifier, "Right"},
    KeyStroke{Qt::Key_Up, Qt::NoModifier, "Up"},
    KeyStroke{Qt::Key_Down, Qt::NoModifier, "Down"},
    KeyStroke{Qt::Key_Space, Qt::NoModifier, "Space"},
    KeyStroke{Qt::Key_Return, Qt::NoModifier, "Enter"},
    KeyStroke{Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    KeyStroke{Qt::Key_Home, Qt::NoModifier, "Home"},
    KeyStroke{Qt::Key_End, Qt::NoModifier, "End"},
    KeyStroke{Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    KeyStroke{Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
};
constexpr int kDigitCount = 10;

// The keys that press a focused button. Key() uses this to keep Button2 from being pressed by way
// of the focus.
bool PressesButton(Qt::Key key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

QString NameOf(const QWidget* widget) {
  const QString name = widget->objectName();
  // Qt's own inner parts, such as Memo1's text area, are named after their element.
  if (name.startsWith(QLatin1String("qt_")) && widget->parentWidget()) {
    return widget->parentWidget()->objectName() + QStringLiteral(" (%1)").arg(name);
  }
  if (!name.isEmpty()) return name;
  // UpDown1's two arrows are unnamed children.
  if (const auto* arrow = qobject_cast<const QToolButton*>(widget); arrow && arrow->parentWidget()) {
    // Any arrow type other than LeftArrow is logged as "right".
    const char* side = arrow->arrowType() == Qt::LeftArrow ? "left" : "right";
    return arrow->parentWidget()->objectName() + QStringLiteral(" %1 arrow").arg(QLatin1String(side));
  }
  return QString::fromLatin1(widget->metaObject()->className());
}

QString PointText(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// The handle's rectangle in the bar's own coordinates, as the current style draws it. The option
// is filled by hand because QScrollBar's initStyleOption is protected.
QRect ScrollBarHandle(const QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  // Position and value differ while a handle is dragged with tracking off, so the style gets both.
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.upsideDown = bar.invertedAppearance();
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
}

}  // namespace

UserAction RandomUser::Next() {
  // Draws 0 to 54 click, 55 to 84 press a key, and 85 to 99 drag.
  const int share = random_.Below(kShareTotal);
  if (share < kClickShare) return Click();
  if (share < kClickShare + kKeyShare) return Key();
  return Drag();
}

UserAction RandomUser::RequestClose() {
  // The second number is drawn only if Button2 can be clicked; then each way of closing has an
  // even chance.
  if (CanClick(form_.Button2) && random_.Below(2) == 0) {
    return ClickAt(form_.Button2, form_.Button2->rect().center());
  }
  // The closure refers to the form itself and not to this object, so only the form has to outlive
  // it.
  return {QStringLiteral("the window's close box"), [&form = form_] { form.Close(); }};
}

bool RandomUser::CanClick(QWidget* target) const {
  if (!target->isVisible() || !target->isEnabled()) return false;
  // The topmost widget may be an inner part of the target, such as a text area's viewport, hence
  // the ancestor test. With no child at that point childAt gives null, and the answer is false.
  QWidget* hit = form_.childAt(target->mapTo(&form_, target->rect().center()));
  return hit == target || target->isAncestorOf(hit);
}

QWidget* RandomUser::Pick(const std::vector<QWidget*>& widgets) {
  std::vector<QWidget*> reachable;
  for (QWidget* w : widgets) {
    if (CanClick(w)) reachable.push_back(w);
  }
  // Null tells the caller that nothing can be reached; Click and Drag then return Key().
  if (reachable.empty()) return nullptr;
  return reachable[random_.Below(static_cast<int>(reachable.size()))];
}

// An area 80 wide gives offsets 0 to 79, so the point stays inside. The area must not be empty.
QPoint RandomUser::PointIn(const QRect& area) {
  return {area.left() + random_.Below(area.width()), area.top() + random_.Below(area.height())};
}

UserAction RandomUser::Click() {
  TForm1& f = form_;
  // This is an extra chance for Button7; in the other three cases of four it can still be drawn
  // from the list below.
  if (f.State.Paused && CanClick(f.Button7) && random_.Below(kWeiterOneIn) == 0) {
    return ClickAt(f.Button7, PointIn(f.Button7->rect()));
  }
  // Every control the mouse can work, "Ende" (Button2) excepted.
  std::vector<QWidget*> controls{f.Button1,  f.Button3, f.Button4,  f.Button5, f.Button6,  f.Button7,
                                 f.b1,       f.b2,      f.b3,       f.b4,      f.b5,       f.hell,
                                 f.dunkel,   f.WolfCaes, f.Caesium, f.Natrium, f.Kalium,   f.TrackBar1,
                                 f.ScrollBar2, f.Memo1, f.Edit1};
  // The arrows are listed one by one, so that CanClick judges each by its own state and position.
  for (QToolButton* arrow : f.UpDown1->findChildren<QToolButton*>()) controls.push_back(arrow);

  QWidget* target = Pick(controls);
  if (target == nullptr) return Key();
  return ClickAt(target, PointIn(target->rect()));
}

// The target must have passed CanClick. That puts the target or a part of it on top at its centre,
// so after the move `hit` is not null when it is used below.
UserAction RandomUser::ClickAt(QWidget* target, QPoint point) {
  // The click goes to whatever lies topmost there, as a real one would; a point on
  // an overlapping neighbour is moved to the target's centre.
  QPoint inWindow = target->mapTo(&form_, point);
  QWidget* hit = form_.childAt(inWindow);
  if (hit != target && !target->isAncestorOf(hit)) {
    inWindow = target->mapTo(&form_, target->rect().center());
    hit = form_.childAt(inWindow);
  }
  ++counts_.clicks;
  const QPoint at = hit->mapFrom(&form_, inWindow);
  // The widget can be destroyed between building and performing the action; the guarded pointer
  // then turns the click into nothing.
  QPointer<QWidget> receiver(hit);
  return {QStringLiteral("click %1 at %2").arg(NameOf(hit), PointText(at)), [receiver, at] {
            if (receiver) QTest::mouseClick(receiver.data(), Qt::LeftButton, Qt::NoModifier, at);
          }};
}

UserAction RandomUser::Key() {
  // Keys for the main window: the series window's keys are the series user's.
  QWidget* focus = QApplication::focusWidget();
  // Without a focus widget, or with the focus in another window, the form itself gets the key.
  QWidget* receiver = focus != nullptr && focus->window() == &form_ ? focus : &form_;

  // One value beyond the table stands for "a digit": with 13 entries, draws 0 to 12 pick from the
  // table and 13 leads to a second draw for the digit.
  const int pick = random_.Below(static_cast<int>(kKeys.size()) + 1);
  KeyStroke stroke{};
  QString name;
  if (pick == static_cast<int>(kKeys.size())) {
    const int digit = random_.Below(kDigitCount);
    // Qt numbers Key_0 to Key_9 in sequence, so adding the digit gives its key.
    stroke = {static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::NoModifier, "digit"};
    name = QString::number(digit);
  } else {
    stroke = kKeys[pick];
    name = QLatin1String(stroke.name);
  }
  // Testing here is enough, because the closure sends the key to this same receiver even if the
  // focus has moved by then.
  if (receiver == form_.Button2 && PressesButton(stroke.key)) {
    stroke = kKeys[0];
    name = QStringLiteral("Tab (instead of pressing Ende)");
  }

  ++counts_.keys;
  QPointer<QWidget> target(receiver);
  return {QStringLiteral("key %1 to %2").arg(name, NameOf(receiver)), [target, stroke] {
            if (target) QTest::keyClick(target.data(), stroke.key, stroke.modifiers);
          }};
}

UserAction RandomUser::Drag() {
  QWidget* target = Pick({form_.TrackBar1, form_.ScrollBar2});
  if (target == nullptr) return Key();
  if (target == form_.TrackBar1) {
    const tk::TrackBar& slider = *form_.TrackBar1;
    // Pressing at the thumb's centre takes hold of the thumb instead of the groove beside it. The
    // point holds for the position at building time, so the action should be performed before the
    // slider moves.
    return DragAcross(target, QPoint(slider.ThumbCentre(slider.Position()), slider.height() / 2));
  }
  return DragAcross(target, ScrollBarHandle(*form_.ScrollBar2).center());
}

UserAction RandomUser::DragAcross(QWidget* target, QPoint grab) {
  std::vector<QPoint> path;
  const int moves = 1 + random_.Below(kMaxDragMoves);
  for (int m = 0; m < moves; ++m) {
    // For a control 200 wide this draws 0 to 223 and gives -12 to 211, which is 12 px past either
    // end pixel.
    const int x = random_.Below(target->width() + 2 * kDragOvershoot) - kDragOvershoot;
    path.emplace_back(x, grab.y());
  }

  ++counts_.drags;
  QPointer<QWidget> receiver(target);
  return {QStringLiteral("drag %1 from %2 to %3").arg(NameOf(target), PointText(grab), PointText(path.back())),
          [receiver, grab, path] {
            if (!receiver) return;
            QTest::mousePress(receiver.data(), Qt::LeftButton, Qt::NoModifier, grab);
            // The receiver is tested again before each event, since handling the one before may
            // have destroyed it. The path has at least one point, so back() is valid.
            for (QPoint p : path) {
              if (receiver) QTest::mouseMove(receiver.data(), p);
            }
            if (receiver) QTest::mouseRelease(receiver.data(), Qt::LeftButton, Qt::NoModifier, path.back());
          }};
}

}  // namespace soak
