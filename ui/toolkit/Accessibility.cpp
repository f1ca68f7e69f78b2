#include "Accessibility.h"

#include <QAccessibleValueInterface>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "AccessibleElement.h"
#include "AccessibleText.h"
#include "Button.h"
#include "Cover.h"
#include "Edit.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "PaintBox.h"
#include "Panel.h"
#include "RadioButton.h"
#include "ScrollBar.h"
#include "TrackBar.h"
#include "UpDown.h"

namespace tk {

namespace {

constexpr char kServedWindow[] = "tkServedWindow";

// A press through the bus is queued like a mouse click, so that the caller has its
// answer before a handler that runs the frame loop takes the thread.
class PressableAccessible : public AccessibleElement {
 public:
  using AccessibleElement::AccessibleElement;

 protected:
  // A button that stays pressed ("Vorlesen") says whether it is.
  QAccessible::State state() const override {
    QAccessible::State state = AccessibleElement::state();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget()); button && button->isCheckable()) {
      state.checkable = true;
      state.checked = button->isChecked();
    }
    return state;
  }

  QStringList OwnActions() const override { return {pressAction()}; }
  void Act(const QString&) override {
    QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(widget());
    QTimer::singleShot(0, button, [button] {
      if (button && IsReachable(button)) button->click();
    });
  }
};

// A checkable button is a toggle to assistive technology: its state says on or off.
class ButtonAccessible : public PressableAccessible {
 public:
  explicit ButtonAccessible(Button* button) : PressableAccessible(button, QAccessible::Button) {}
  QAccessible::State state() const override {
    QAccessible::State state = PressableAccessible::state();
    const auto* button = static_cast<Button*>(widget());
    state.checkable = button->isCheckable();
    state.checked = button->isChecked();
    return state;
  }
};

class RadioAccessible : public PressableAccessible {
 public:
  explicit RadioAccessible(RadioButton* radio) : PressableAccessible(radio, QAccessible::RadioButton) {}
  QAccessible::State state() const override {
    QAccessible::State state = PressableAccessible::state();
    state.checkable = true;
    state.checked = static_cast<RadioButton*>(widget())->Checked();
    return state;
  }
};

// A value through the bus moves the element as a drag of the mouse (or clicks on the
// arrows) would: its change event runs. Values are positions times the element's spoken
// step (1 for a scroll bar); where the element words its value, that is its value text.
template <class Slider>
class SliderAccessible : public AccessibleElement, public QAccessibleValueInterface {
 public:
  SliderAccessible(Slider* slider, QAccessible::Role role) : AccessibleElement(slider, role) {}

  // The bridge adds steps up and down through setCurrentValue, refused while covered.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleElement::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if constexpr (!std::is_same_v<Slider, ScrollBar>) {
      if (kind == QAccessible::Value && Bar()->SpokenWords) return Bar()->SpokenWords(Bar()->Position());
    }
    return AccessibleElement::text(kind);
  }
  QVariant currentValue() const override { return Bar()->Position() * Step(); }
  QVariant maximumValue() const override { return Bar()->Max() * Step(); }
  QVariant minimumValue() const override { return Bar()->Min() * Step(); }
  QVariant minimumStepSize() const override { return Step(); }
  // Beyond either end the slider stops there, as a drag past it does; NaN is no value.
  void setCurrentValue(const QVariant& value) override {
    bool number = false;
    const double wanted = value.toDouble(&number) / Step();
    if (!IsOperable() || !number || std::isnan(wanted)) return;
    const int position = static_cast<int>(std::lround(std::clamp(wanted, double(Bar()->Min()), double(Bar()->Max()))));
    if constexpr (std::is_same_v<Slider, UpDown>) {
      Bar()->MoveTo(position);
    } else {
      Bar()->SetPosition(position);
    }
  }

 private:
  Slider* Bar() const { return static_cast<Slider*>(widget()); }
  double Step() const {
    if constexpr (std::is_same_v<Slider, ScrollBar>) {
      return 1.0;
    } else {
      return Bar()->SpokenStep();
    }
  }
};

// A paint box that carries a reading is a meter; any other is a picture.
class GaugeAccessible : public AccessibleElement, public QAccessibleValueInterface {
 public:
  explicit GaugeAccessible(PaintBox* box) : AccessibleElement(box, QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return Box()->HasReading() ? QAccessible::ProgressBar : QAccessible::Graphic;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && Box()->HasReading()) return static_cast<QAccessibleValueInterface*>(this);
    return AccessibleElement::interface_cast(type);
  }
  QVariant currentValue() const override { return Box()->Reading(); }
  QVariant maximumValue() const override { return Box()->ReadingMax(); }
  QVariant minimumValue() const override { return Box()->ReadingMin(); }
  QVariant minimumStepSize() const override { return 0.0; }
  void setCurrentValue(const QVariant&) override {}  // a meter is read, not set

 private:
  PaintBox* Box() const { return static_cast<PaintBox*>(widget()); }
};

QAccessibleInterface* InterfaceFor(QObject* object) {
  auto* element = qobject_cast<QWidget*>(object);
  if (element == nullptr) return nullptr;
  if (auto* radio = dynamic_cast<RadioButton*>(element)) return new RadioAccessible(radio);
  if (auto* button = dynamic_cast<Button*>(element)) return new ButtonAccessible(button);
  // The arrows of an arrow pair.
  if (qobject_cast<QToolButton*>(element) != nullptr && dynamic_cast<UpDown*>(element->parentWidget()) != nullptr)
    return new PressableAccessible(element, QAccessible::Button);
  if (auto* slider = dynamic_cast<TrackBar*>(element))
    return new SliderAccessible<TrackBar>(slider, QAccessible::Slider);
  if (auto* bar = dynamic_cast<ScrollBar*>(element)) return new SliderAccessible<ScrollBar>(bar, QAccessible::ScrollBar);
  if (auto* memo = dynamic_cast<Memo*>(element))
    return new AccessibleText(memo, QAccessible::EditableText, [memo] { return memo->SpokenText(); });
  if (auto* edit = dynamic_cast<Edit*>(element))
    return new AccessibleText(edit, QAccessible::EditableText, [edit] { return edit->SpokenText(); });
  if (auto* label = dynamic_cast<Label*>(element))
    return new AccessibleText(label, QAccessible::StaticText, [label] {
      return label->accessibleName().isEmpty() ? label->Caption().simplified() : label->accessibleName();
    });
  if (auto* image = dynamic_cast<Image*>(element))
    return new AccessibleText(image, QAccessible::StaticText, [image] { return image->SpokenText(); }, true);
  if (auto* box = dynamic_cast<PaintBox*>(element)) return new GaugeAccessible(box);
  if (auto* arrows = dynamic_cast<UpDown*>(element)) return new SliderAccessible<UpDown>(arrows, QAccessible::SpinBox);
  if (dynamic_cast<Panel*>(element) != nullptr) return new AccessibleElement(element, QAccessible::Grouping);
  if (element->isWindow() && element->property(kServedWindow).toBool())
    return new AccessibleElement(element, QAccessible::Window);
  return nullptr;
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // Qt asks with each class name up the object's ancestry; the object's own type decides.
  return InterfaceFor(object);
}

}  // namespace

void InstallAccessibility(QWidget& window) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  window.setProperty(kServedWindow, true);
}

bool IsServed(const QWidget& element) { return element.window()->property(kServedWindow).toBool(); }

}  // namespace tk
