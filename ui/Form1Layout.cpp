// The main window built from its table of elements (tables/WindowElements.h): each
// element's place, look, caption, font, start state and tab order come from there; this
// file binds each to its member of TForm1 and its handler.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "Form1.h"
#include "WindowElements.h"
#include "assets/Pictures.h"
#include "toolkit/Accessibility.h"

namespace {

using F = TForm1;
using tables::Container;
using tables::Element;
using tables::Kind;
using tables::Pic;
using tables::Start;

// One alternative per Kind, in the same order.
using Member = std::variant<tk::Shape* F::*, tk::Image* F::*, tk::Label* F::*, tk::PaintBox* F::*, tk::Panel* F::*,
                            tk::Button* F::*, tk::RadioButton* F::*, tk::Memo* F::*, tk::Edit* F::*,
                            tk::UpDown* F::*, tk::TrackBar* F::*, tk::ScrollBar* F::*>;

struct Binding {
  const char* name;
  Member member;
  void (F::*handler)();
};

#define ELEMENT(name) #name, &F::name

// clang-format off
constexpr Binding kBindings[] = {
  // The window, bottom to top
  {ELEMENT(Shape2),       nullptr},
  {ELEMENT(Image3),       nullptr},
  {ELEMENT(ImageNull),    nullptr},
  {ELEMENT(PaintBox1),    nullptr},
  {ELEMENT(PaintBox3),    nullptr},
  {ELEMENT(Image1a),      nullptr},
  {ELEMENT(Image2a),      nullptr},
  {ELEMENT(image3a),      nullptr},
  {ELEMENT(image4a),      nullptr},
  {ELEMENT(image5a),      nullptr},
  {ELEMENT(Label5),       nullptr},
  {ELEMENT(Label6),       nullptr},
  {ELEMENT(Shape1),       nullptr},
  {ELEMENT(PaintBox2),    &F::PaintBox2Paint},
  {ELEMENT(Shape3),       nullptr},
  {ELEMENT(Image2),       nullptr},
  {ELEMENT(Image1b),      nullptr},
  {ELEMENT(imageLeer),    nullptr},
  {ELEMENT(Image2b),      nullptr},
  {ELEMENT(Image3b),      nullptr},
  {ELEMENT(Image4b),      nullptr},
  {ELEMENT(Image5b),      nullptr},
  {ELEMENT(Memo1),        nullptr},
  {ELEMENT(UpDown1),      &F::UpDown1Click},
  {ELEMENT(TrackBar1),    &F::TrackBar1Change},
  {ELEMENT(Panel1),       nullptr},
  {ELEMENT(Panel2),       nullptr},
  {ELEMENT(Panel3),       nullptr},
  {ELEMENT(Panel4),       nullptr},
  {ELEMENT(Edit1),        nullptr},
  {ELEMENT(Panel5),       nullptr},
  // Panel1: run controls
  {ELEMENT(Label1),       nullptr},
  {ELEMENT(Label8),       nullptr},
  {ELEMENT(Button3),      &F::Button3Click},
  {ELEMENT(Button2),      &F::Button2Click},
  {ELEMENT(ScrollBar2),   &F::ScrollBar2Change},
  {ELEMENT(Button6),      &F::Button6Click},
  {ELEMENT(Button7),      &F::Button7Click},
  {ELEMENT(SeriesButton), &F::SeriesButtonClick},
  {ELEMENT(ToneButton),   &F::ToneButtonClick},
  // Panel2: filter
  {ELEMENT(Label2),       nullptr},
  {ELEMENT(Label9),       nullptr},
  {ELEMENT(Label10),      nullptr},
  {ELEMENT(Label11),      nullptr},
  {ELEMENT(Label12),      nullptr},
  {ELEMENT(Label13),      nullptr},
  {ELEMENT(Label14),      nullptr},
  {ELEMENT(Label15),      nullptr},
  {ELEMENT(Label16),      nullptr},
  {ELEMENT(Label17),      nullptr},
  {ELEMENT(Label18),      nullptr},
  {ELEMENT(b1),           &F::b1Click},
  {ELEMENT(b2),           &F::b2Click},
  {ELEMENT(b3),           &F::b3Click},
  {ELEMENT(b4),           &F::b4Click},
  {ELEMENT(b5),           &F::b5Click},
  // Panel3: lamp
  {ELEMENT(Label3),       nullptr},
  {ELEMENT(Shape4),       nullptr},
  {ELEMENT(Button4),      &F::Button4Click},
  {ELEMENT(Button5),      &F::Button5Click},
  {ELEMENT(hell),         &F::hellClick},
  {ELEMENT(dunkel),       &F::dunkelClick},
  // Panel4: photocell; listed (and tabbed) in another order than they stand
  {ELEMENT(Label7),       nullptr},
  {ELEMENT(WolfCaes),     &F::WolfCaesClick},
  {ELEMENT(Caesium),      &F::CaesiumClick},
  {ELEMENT(Natrium),      &F::NatriumClick},
  {ELEMENT(Kalium),       &F::KaliumClick},
  // Panel5: intro, over everything else
  {ELEMENT(Image1),       nullptr},
  {ELEMENT(Button1),      &F::Button1Click},
};
// clang-format on

#undef ELEMENT

const Binding& BindingOf(const Element& element) {
  const auto* found = std::ranges::find_if(kBindings, [&](const Binding& b) {
    return std::string_view(b.name) == element.name;
  });
  if (found == std::end(kBindings)) qFatal("no member for element %s", element.name);
  if (found->member.index() != static_cast<std::size_t>(element.kind))
    qFatal("element %s is of another kind than its member", element.name);
  return *found;
}

// --- Building -------------------------------------------------------------------

QImage LoadPicture(const tables::Look& look, assets::Density density = assets::Density::Normal) {
  switch (look.picture) {
    case Pic::Drawing:
      return assets::ApparatusDrawing(density);
    case Pic::Caption:
      return assets::CaptionPicture(density);
    case Pic::Intro:
      return assets::IntroPage(density);
    case Pic::Scene:
      return assets::Scene(look.scene);
    case Pic::None:
      break;
  }
  return {};
}

// The picture for high-density screens, where there is one.
std::function<QImage()> SharpPicture(const tables::Look& look) {
  // The scene is the simulation's pixel grid, enlarged by whole pixels.
  if (look.picture == Pic::Scene || look.picture == Pic::None) return {};
  return [look] { return LoadPicture(look, assets::Density::Double); };
}

tk::FontSpec ToolkitFont(tables::FontKey key) {
  const tables::Font& font = tables::FontFor(key);
  return {font.face, font.height, font.bold, font.textColor, font.baseline};
}
tk::FontSpec FontOf(const Element& row) { return ToolkitFont(row.font); }
QString CaptionOf(const Element& row) { return QString::fromStdString(tables::CaptionText(row)); }

// Each kind takes its look, caption and start state, then its handler, so that
// setting the start state runs no handler.
class Configurer {
 public:
  Configurer(F& form, const Element& row) : form_(form), row_(row), handler_(BindingOf(row).handler) {}

  void operator()(tk::Shape& shape) const {
    if (row_.look.clear) {
      shape.SetBrushClear();
    } else {
      shape.SetBrush(row_.look.fill);
    }
    shape.SetPen(row_.look.penColor, row_.look.penWidth);
  }
  void operator()(tk::Image& image) const {
    image.SetPicture(LoadPicture(row_.look));
    image.SetSharpPicture(SharpPicture(row_.look));
  }
  void operator()(tk::Label& label) const {
    label.SetFont(FontOf(row_));
    label.SetCaption(CaptionOf(row_));
  }
  void operator()(tk::PaintBox& box) const { box.OnPaint = Handler(); }
  void operator()(tk::Panel& panel) const { panel.SetColor(row_.look.fill); }
  void operator()(tk::Button& button) const {
    button.SetFont(FontOf(row_));
    button.SetCaption(CaptionOf(row_));
    button.OnClick = Handler();
  }
  void operator()(tk::RadioButton& radio) const {
    radio.SetFont(FontOf(row_));
    radio.SetCaption(CaptionOf(row_));
    if (row_.start == Start::Checked) radio.SetChecked(true);
    radio.OnClick = Handler();
  }
  void operator()(tk::Memo& memo) const { memo.SetFont(FontOf(row_)); }
  void operator()(tk::Edit& edit) const { edit.SetFont(FontOf(row_)); }
  void operator()(tk::UpDown& arrows) const {
    arrows.SetRange(row_.look.min, row_.look.max);
    arrows.SetPosition(row_.look.position);
    arrows.SetRepeat(tables::kArrowRepeat.delayMs, tables::kArrowRepeat.intervalMs);
    arrows.OnClick = Handler();
  }
  void operator()(tk::TrackBar& slider) const {
    slider.SetRange(row_.look.min, row_.look.max);
    slider.SetPosition(row_.look.position);
    slider.SetLineSize(row_.look.lineSize);
    slider.SetPageSize(row_.look.pageSize);
    slider.SetThumbLength(row_.look.thumbLength);
    slider.OnChange = Handler();
  }
  void operator()(tk::ScrollBar& bar) const {
    bar.SetRange(row_.look.min, row_.look.max);
    bar.SetPosition(row_.look.position);
    bar.SetSmallChange(row_.look.lineSize);
    bar.SetLargeChange(row_.look.pageSize);
    bar.OnChange = Handler();
  }

 private:
  std::function<void()> Handler() const {
    if (handler_ == nullptr) return {};
    return [&form = form_, handler = handler_] { (form.*handler)(); };
  }

  F& form_;
  const Element& row_;
  void (F::*handler_)();
};

bool IsWindowed(const QWidget* element) { return dynamic_cast<const tk::Windowless*>(element) == nullptr; }

// `elements` are in table order. Drawing on a paint box shows above the other
// windowless elements; every windowed element lies above all windowless ones,
// later above earlier.
void StackElements(const std::vector<QWidget*>& elements) {
  for (QWidget* element : elements) {
    if (dynamic_cast<tk::PaintBox*>(element) != nullptr) element->raise();
  }
  for (QWidget* element : elements) {
    if (IsWindowed(element)) element->raise();
  }
}

// The window first, then its windowed elements in the table's tab chain.
std::vector<QWidget*> TabChain(QWidget& window, const std::vector<QWidget*>& elements) {
  const std::span<const Element> table = tables::MainWindowElements();
  std::vector<QWidget*> chain = {&window};
  for (const Element* stop : tables::TabChain()) chain.push_back(elements[static_cast<std::size_t>(stop - table.data())]);
  return chain;
}

}  // namespace

void TForm1::BuildLayout() {
  // Before the first element exists: setting up an element already asks for its interface.
  tk::InstallAccessibility(*this);
  setWindowTitle(QString::fromUtf8(tables::kWindow.caption));
  QIcon icon(QPixmap::fromImage(assets::ApplicationIcon()));
  icon.addPixmap(QPixmap::fromImage(assets::ApplicationIcon(assets::Density::Double)));
  setWindowIcon(icon);
  setFont(tk::MakeFont(ToolkitFont(tables::kWindow.font)));
  setAutoFillBackground(true);
  SetColor(tables::kWindow.color);
  resize(tables::kWindow.designWidth, tables::kWindow.designHeight);

  // By container; the panels come in the table before what they hold.
  std::array<QWidget*, static_cast<std::size_t>(Container::Panel5) + 1> containers{};
  containers[static_cast<std::size_t>(Container::Window)] = this;

  std::vector<QWidget*> elements;  // in table order
  for (const Element& row : tables::MainWindowElements()) {
    QWidget* parent = containers[static_cast<std::size_t>(row.container)];
    QWidget* created = std::visit(
        [&](auto F::*member) -> QWidget* {
          using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
          auto* element = new Widget(parent);
          this->*member = element;
          element->setObjectName(QString::fromLatin1(row.name));
          element->SetBounds(row.left, row.top, row.width, row.height);
          Configurer(*this, row)(*element);
          if (row.start == Start::Hidden) element->SetVisible(false);
          return element;
        },
        BindingOf(row).member);
    elements.push_back(created);
    if (row.kind == Kind::Panel) containers[static_cast<std::size_t>(tables::ContainerHeldBy(row))] = created;
    if (row.look.fillsClient) created->setGeometry(rect());
  }

  StackElements(elements);
  const std::vector<QWidget*> chain = TabChain(*this, elements);
  // The window heads the chain, so that Tab from the window itself reaches the
  // first stop; Qt links only widgets that take the focus.
  setFocusPolicy(Qt::ClickFocus);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  setFocusPolicy(Qt::NoFocus);
  NameElements();
}
