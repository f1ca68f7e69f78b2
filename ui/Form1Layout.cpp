// The main window's own settings and every element in one table: container,
// place, look, start state, tab order and handler. Each container's elements are
// listed bottom to top; that is the order they are created in and painted in.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "Form1.h"
#include "assets/Pictures.h"
#include "toolkit/Accessibility.h"

namespace {

using F = TForm1;
using tk::clBlack;
using tk::clBlue;
using tk::clSilver;
using tk::clWhite;
using tk::clWindowText;

enum class Kind { Shape, Image, Label, PaintBox, Panel, Button, RadioButton, Memo, Edit, UpDown, TrackBar, ScrollBar };

// One alternative per Kind, in the same order.
using Member = std::variant<tk::Shape* F::*, tk::Image* F::*, tk::Label* F::*, tk::PaintBox* F::*, tk::Panel* F::*,
                            tk::Button* F::*, tk::RadioButton* F::*, tk::Memo* F::*, tk::Edit* F::*,
                            tk::UpDown* F::*, tk::TrackBar* F::*, tk::ScrollBar* F::*>;

enum class Container { Window, Panel1, Panel2, Panel3, Panel4, Panel5 };

enum class Start { Shown, Hidden, Checked };

enum class Pic { None, Drawing, Caption, Intro, Scene };

// The look of an element; each kind reads only its own fields.
struct Look {
  tk::Color fill = clWhite;       // shapes: brush; panels: fill
  bool clear = false;             // shapes: no fill
  tk::Color penColor = clBlack;   // shapes
  int penWidth = 1;               // shapes, px
  bool fillsClient = false;       // follows the window's client area
  Pic picture = Pic::None;        // images
  assets::SceneId scene = assets::SceneId::LampOff;
  int min = 0;                    // arrow pair, sliders
  int max = 0;
  int position = 0;
  int lineSize = 0;               // arrow-key step
  int pageSize = 0;               // page step
  int thumbLength = 0;            // px
};

constexpr Look Plain() { return {}; }
constexpr Look Brush(tk::Color fill, tk::Color pen, int penWidth) {
  return {.fill = fill, .penColor = pen, .penWidth = penWidth};
}
constexpr Look Backdrop(tk::Color fill, tk::Color pen, int penWidth) {
  return {.fill = fill, .penColor = pen, .penWidth = penWidth, .fillsClient = true};
}
constexpr Look Outline(tk::Color pen, int penWidth) { return {.clear = true, .penColor = pen, .penWidth = penWidth}; }
constexpr Look Picture(Pic picture) { return {.picture = picture}; }
constexpr Look ScenePicture(assets::SceneId scene) { return {.picture = Pic::Scene, .scene = scene}; }
constexpr Look Fill(tk::Color fill) { return {.fill = fill}; }
constexpr Look Range(int min, int max, int position) { return {.min = min, .max = max, .position = position}; }
// The slider's black background is set at start-up (FormCreate).
constexpr Look Slider(int min, int max, int position, int lineSize, int pageSize, int thumbLength) {
  return {.min = min, .max = max, .position = position, .lineSize = lineSize, .pageSize = pageSize,
          .thumbLength = thumbLength};
}
constexpr Look Bar(int min, int max, int position, int smallChange, int largeChange) {
  return {.min = min, .max = max, .position = position, .lineSize = smallChange, .pageSize = largeChange};
}

enum class FontKey {
  W,    // the window's font
  B,    // bold
  Bk,   // bold, black
  C,    // headings of the panels
  T,    // the exponents "14"
  Ar,   // voltage readout
  Mu,   // micro sign of the meter's unit
  Cw,   // "A" of the meter's unit
  Wb,   // attribution line
};

// Indexed by FontKey. Heights are character heights in px.
constexpr tk::FontSpec kFonts[] = {
    {"MS Sans Serif", 11, false, clWindowText},
    {"MS Sans Serif", 13, true, clWindowText},
    {"MS Sans Serif", 13, true, clBlack},
    {"Calibri", 21, true, clBlack},
    {"Tw Cen MT", 11, false, clWindowText},
    {"Arial", 15, true, clWindowText},
    // The micro sign is written directly; a symbol face would show it for "m". The faces
    // of the design set it 22 px and the "A" 20 px below their labels' tops, which stand
    // 2 px apart: the unit sits on one baseline.
    {"Arial", 21, true, clWhite, 22},
    {"Calibri", 21, true, clWhite, 20},
    {"MS Sans Serif", 11, false, clBlack},
};

static_assert(std::size(kFonts) == static_cast<std::size_t>(FontKey::Wb) + 1, "one font per key");

// The window itself.
constexpr const char* kCaption = "Quantolux  Gegenfeld-Methode";  // two blanks
constexpr tk::Color kWindowColor = 0x373737;                      // (55, 55, 55)
constexpr FontKey kWindowFont = FontKey::W;
// Client size as designed, px; the program shows the window maximised.
constexpr int kDesignClientWidth = 1016;
constexpr int kDesignClientHeight = 1264;

constexpr int kNoTab = -1;

struct Row {
  Kind kind;
  Member member;
  const char* name;
  Container container;
  int left, top, width, height;  // px, in the container
  Look look;
  const char* caption;  // UTF-8, trailing blanks are part of it
  FontKey font;
  Start start;
  int tab;
  void (F::*handler)();
};

#define ELEMENT(name) &F::name, #name

using enum Kind;
using enum Container;
using enum Start;
using enum FontKey;
using assets::SceneId;

// clang-format off
constexpr Row kLayout[] = {
// kind         element              container  left top width height look                                   caption                       font  start    tab     handler
  // The window, bottom to top
  {Shape,       ELEMENT(Shape2),     Window,       0,   0,  1016,   1264, Backdrop(0x3C3C3C, clBlack, 1),        "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(Image3),     Window,       8,   8,  1001,    616, Picture(Pic::Drawing),                 "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(ImageNull),  Window,     279, 750,   456,    287, ScenePicture(SceneId::LampOff),        "",                           W,    Hidden,  kNoTab, nullptr},
  {PaintBox,    ELEMENT(PaintBox1),  Window,     292,  57,   181,    276, Plain(),                               "",                           W,    Shown,   kNoTab, nullptr},
  {PaintBox,    ELEMENT(PaintBox3),  Window,     184, 393,   143,     73, Plain(),                               "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(Image1a),    Window,     279, 750,   456,    287, ScenePicture(SceneId::GelbHell),       "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(Image2a),    Window,     279, 750,   456,    287, ScenePicture(SceneId::GruenHell),      "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(image3a),    Window,     279, 750,   456,    287, ScenePicture(SceneId::TuerkisHell),    "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(image4a),    Window,     279, 750,   456,    287, ScenePicture(SceneId::BlauHell),       "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(image5a),    Window,     279, 750,   456,    287, ScenePicture(SceneId::ViolettHell),    "",                           W,    Hidden,  kNoTab, nullptr},
  {Label,       ELEMENT(Label5),     Window,     288, 465,    12,     27, Plain(),                               "µ",                          Mu,   Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label6),     Window,     302, 467,    13,     26, Plain(),                               "A",                          Cw,   Shown,   kNoTab, nullptr},
  {Shape,       ELEMENT(Shape1),     Window,       8,   8,  1001,    617, Outline(clWhite, 2),                   "",                           W,    Shown,   kNoTab, nullptr},
  {PaintBox,    ELEMENT(PaintBox2),  Window,     532, 452,   357,     77, Plain(),                               "",                           W,    Shown,   kNoTab, &F::PaintBox2Paint},
  {Shape,       ELEMENT(Shape3),     Window,     597, 524,   290,     25, Brush(0xB6B669, clBlack, 2),           "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(Image2),     Window,     638, 425,   164,     26, Picture(Pic::Caption),                 "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(Image1b),    Window,     279, 750,   456,    287, ScenePicture(SceneId::GelbDunkel),     "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(imageLeer),  Window,     279,  52,   456,    287, Picture(Pic::None),                    "",                           W,    Shown,   kNoTab, nullptr},
  {Image,       ELEMENT(Image2b),    Window,     279, 750,   456,    287, ScenePicture(SceneId::GruenDunkel),    "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(Image3b),    Window,     279, 750,   456,    287, ScenePicture(SceneId::TuerkisDunkel),  "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(Image4b),    Window,     279, 750,   456,    287, ScenePicture(SceneId::BlauDunkel),     "",                           W,    Hidden,  kNoTab, nullptr},
  {Image,       ELEMENT(Image5b),    Window,     279, 750,   456,    287, ScenePicture(SceneId::ViolettDunkel),  "",                           W,    Hidden,  kNoTab, nullptr},
  {Memo,        ELEMENT(Memo1),      Window,     536, 496,    53,     23, Plain(),                               "",                           Ar,   Shown,   7,      nullptr},
  {UpDown,      ELEMENT(UpDown1),    Window,     808, 430,    57,     17, Range(1, 200, 10),                     "",                           W,    Shown,   5,      &F::UpDown1Click},
  {TrackBar,    ELEMENT(TrackBar1),  Window,     599, 524,   288,     29, Slider(1, 200, 10, 0, 1, 19),          "",                           W,    Shown,   6,      &F::TrackBar1Change},
  {Panel,       ELEMENT(Panel1),     Window,       8, 624,  1001,     81, Fill(clSilver),                        "",                           W,    Shown,   0,      nullptr},
  {Panel,       ELEMENT(Panel2),     Window,     755, 178,   188,    209, Fill(clSilver),                        "",                           W,    Shown,   1,      nullptr},
  {Panel,       ELEMENT(Panel3),     Window,     755,  56,   188,    116, Fill(clSilver),                        "",                           W,    Shown,   2,      nullptr},
  {Panel,       ELEMENT(Panel4),     Window,      40,  56,   185,    185, Fill(clSilver),                        "",                           W,    Shown,   3,      nullptr},
  {Edit,        ELEMENT(Edit1),      Window,     192, 472,    33,     21, Plain(),                               "",                           W,    Shown,   8,      nullptr},
  {Panel,       ELEMENT(Panel5),     Window,       8,   8,  1001,    697, Fill(0x373737),                        "",                           W,    Shown,   4,      nullptr},
  // Panel1: run controls
  {Label,       ELEMENT(Label1),     Panel1,      24,  22,   192,     16, Plain(),                               "Simulationsgeschwindigkeit", Bk,   Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label8),     Panel1,     827,  64,   164,     13, Plain(),                               "Simulation: Quantolux",      Wb,   Shown,   kNoTab, nullptr},
  {Button,      ELEMENT(Button3),    Panel1,     392,  24,   105,     33, Plain(),                               "INFO",                       B,    Shown,   0,      &F::Button3Click},
  {Button,      ELEMENT(Button2),    Panel1,     520,  24,   105,     33, Plain(),                               "Ende",                       B,    Shown,   1,      &F::Button2Click},
  {ScrollBar,   ELEMENT(ScrollBar2), Panel1,      24,  44,   217,     12, Bar(1, 200, 50, 1, 1),                 "",                           W,    Shown,   3,      &F::ScrollBar2Change},
  {Button,      ELEMENT(Button6),    Panel1,     264,  24,   105,     33, Plain(),                               "Pause",                      B,    Shown,   4,      &F::Button6Click},
  {Button,      ELEMENT(Button7),    Panel1,     264,  24,   105,     33, Plain(),                               "Weiter",                     Bk,   Hidden,  5,      &F::Button7Click},
  {Button,      ELEMENT(SeriesButton), Panel1,   648,  24,   105,     33, Plain(),                               "Messreihe",                  B,    Shown,   2,      &F::SeriesButtonClick},
  // Panel2: filter
  {Label,       ELEMENT(Label2),     Panel2,      71,   8,    45,     26, Plain(),                               "Filter",                     C,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label9),     Panel2,      80,  40,    93,     16, Plain(),                               " (5,19·10   Hz)",            B,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label10),    Panel2,      80,  72,    93,     16, Plain(),                               " (5,49·10   Hz)",            B,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label11),    Panel2,      80, 104,    93,     16, Plain(),                               " (6,08·10   Hz)",            B,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label12),    Panel2,      80, 136,    93,     16, Plain(),                               " (6,88·10   Hz)",            B,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label13),    Panel2,      80, 168,    93,     16, Plain(),                               " (7,41·10   Hz)",            B,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label14),    Panel2,     136,  32,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label15),    Panel2,     136,  64,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label16),    Panel2,     136,  96,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label17),    Panel2,     136, 128,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab, nullptr},
  {Label,       ELEMENT(Label18),    Panel2,     136, 160,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab, nullptr},
  {RadioButton, ELEMENT(b1),         Panel2,      16,  40,    58,     17, Plain(),                               "gelb",                       B,    Checked, 0,      &F::b1Click},
  {RadioButton, ELEMENT(b2),         Panel2,      16,  72,    57,     17, Plain(),                               "grün    ",                   B,    Shown,   1,      &F::b2Click},
  {RadioButton, ELEMENT(b3),         Panel2,      16, 104,    65,     17, Plain(),                               "türkis   ",                  B,    Shown,   2,      &F::b3Click},
  {RadioButton, ELEMENT(b4),         Panel2,      16, 136,    57,     17, Plain(),                               "blau     ",                  B,    Shown,   3,      &F::b4Click},
  {RadioButton, ELEMENT(b5),         Panel2,      16, 168,    65,     17, Plain(),                               "violett",                    B,    Shown,   4,      &F::b5Click},
  // Panel3: lamp
  {Label,       ELEMENT(Label3),     Panel3,      50,   8,    87,     26, Plain(),                               "Hg-Lampe",                   C,    Shown,   kNoTab, nullptr},
  {Shape,       ELEMENT(Shape4),     Panel3,      32,  42,   124,     29, Brush(clWhite, clBlue, 2),             "",                           W,    Shown,   kNoTab, nullptr},
  {Button,      ELEMENT(Button4),    Panel3,      34,  44,   120,     25, Plain(),                               "Einschalten",                B,    Shown,   0,      &F::Button4Click},
  {Button,      ELEMENT(Button5),    Panel3,      34,  44,   120,     25, Plain(),                               "Ausschalten",                B,    Hidden,  1,      &F::Button5Click},
  {RadioButton, ELEMENT(hell),       Panel3,      34,  85,    49,     17, Plain(),                               "hell",                       B,    Checked, 2,      &F::hellClick},
  {RadioButton, ELEMENT(dunkel),     Panel3,      89,  85,    80,     17, Plain(),                               "dunkler",                    B,    Shown,   3,      &F::dunkelClick},
  // Panel4: photocell; listed (and tabbed) in another order than they stand
  {Label,       ELEMENT(Label7),     Panel4,      47,   8,    91,     26, Plain(),                               "Photozelle",                 C,    Shown,   kNoTab, nullptr},
  {RadioButton, ELEMENT(WolfCaes),   Panel4,      24,  48,   145,     17, Plain(),                               "Wolfram-Cäsium",             B,    Checked, 0,      &F::WolfCaesClick},
  {RadioButton, ELEMENT(Caesium),    Panel4,      24, 112,   113,     17, Plain(),                               "Cäsium",                     B,    Shown,   1,      &F::CaesiumClick},
  {RadioButton, ELEMENT(Natrium),    Panel4,      24, 144,   113,     17, Plain(),                               "Natrium",                    B,    Shown,   2,      &F::NatriumClick},
  {RadioButton, ELEMENT(Kalium),     Panel4,      24,  80,   113,     17, Plain(),                               "Kalium",                     B,    Shown,   3,      &F::KaliumClick},
  // Panel5: intro, over everything else
  {Image,       ELEMENT(Image1),     Panel5,      50,  44,   900,    576, Picture(Pic::Intro),                   "",                           W,    Shown,   kNoTab, nullptr},
  {Button,      ELEMENT(Button1),    Panel5,     432, 644,   137,     33, Plain(),                               "Simulation",                 B,    Shown,   0,      &F::Button1Click},
};
// clang-format on

#undef ELEMENT

static_assert(std::ranges::all_of(kLayout, [](const Row& row) {
                return row.member.index() == static_cast<std::size_t>(row.kind);
              }),
              "each element's kind matches its member's type");

// --- Building -------------------------------------------------------------------

QImage LoadPicture(const Look& look, assets::Density density = assets::Density::Normal) {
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
std::function<QImage()> SharpPicture(const Look& look) {
  // The scene is the simulation's pixel grid, enlarged by whole pixels.
  if (look.picture == Pic::Scene || look.picture == Pic::None) return {};
  return [look] { return LoadPicture(look, assets::Density::Double); };
}

const tk::FontSpec& FontOf(const Row& row) { return kFonts[static_cast<int>(row.font)]; }
QString CaptionOf(const Row& row) { return QString::fromUtf8(row.caption); }

// Each kind takes its look, caption and start state, then its handler, so that
// setting the start state runs no handler.
class Configurer {
 public:
  Configurer(F& form, const Row& row) : form_(form), row_(row) {}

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
    if (row_.handler == nullptr) return {};
    return [&form = form_, handler = row_.handler] { (form.*handler)(); };
  }

  F& form_;
  const Row& row_;
};

struct PanelSlot {
  Container container;
  tk::Panel* F::*member;
};
constexpr PanelSlot kPanels[] = {
    {Container::Panel1, &F::Panel1}, {Container::Panel2, &F::Panel2}, {Container::Panel3, &F::Panel3},
    {Container::Panel4, &F::Panel4}, {Container::Panel5, &F::Panel5},
};

Container ContainerHeldBy(const Row& panelRow) {
  const auto member = std::get<tk::Panel* F::*>(panelRow.member);
  return std::ranges::find(kPanels, member, &PanelSlot::member)->container;
}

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

std::vector<const Row*> TabStopsOf(Container container) {
  std::vector<const Row*> rows;
  for (const Row& row : kLayout) {
    if (row.container == container && row.tab != kNoTab) rows.push_back(&row);
  }
  std::ranges::sort(rows, {}, &Row::tab);
  return rows;
}

// The window first, then its windowed elements by their tab numbers, a panel
// standing for its own elements in theirs.
std::vector<QWidget*> TabChain(QWidget& window, const std::vector<QWidget*>& elements) {
  const auto elementOf = [&](const Row* row) { return elements[static_cast<std::size_t>(row - kLayout)]; };
  std::vector<QWidget*> chain = {&window};
  for (const Row* row : TabStopsOf(Container::Window)) {
    if (row->kind != Kind::Panel) {
      chain.push_back(elementOf(row));
      continue;
    }
    for (const Row* inner : TabStopsOf(ContainerHeldBy(*row))) chain.push_back(elementOf(inner));
  }
  return chain;
}

}  // namespace

void TForm1::BuildLayout() {
  // Before the first element exists: setting up an element already asks for its interface.
  tk::InstallAccessibility(*this);
  setWindowTitle(QString::fromUtf8(kCaption));
  QIcon icon(QPixmap::fromImage(assets::ApplicationIcon()));
  icon.addPixmap(QPixmap::fromImage(assets::ApplicationIcon(assets::Density::Double)));
  setWindowIcon(icon);
  setFont(tk::MakeFont(kFonts[static_cast<int>(kWindowFont)]));
  setAutoFillBackground(true);
  SetColor(kWindowColor);
  resize(kDesignClientWidth, kDesignClientHeight);

  const auto containerWidget = [this](Container container) -> QWidget* {
    for (const PanelSlot& panel : kPanels) {
      if (panel.container == container) return this->*panel.member;
    }
    return this;
  };

  std::vector<QWidget*> elements;  // in table order
  for (const Row& row : kLayout) {
    QWidget* parent = containerWidget(row.container);
    QWidget* created = std::visit(
        [&](auto F::*member) -> QWidget* {
          using Element = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
          auto* element = new Element(parent);
          this->*member = element;
          element->setObjectName(QString::fromLatin1(row.name));
          element->SetBounds(row.left, row.top, row.width, row.height);
          Configurer(*this, row)(*element);
          if (row.start == Start::Hidden) element->SetVisible(false);
          return element;
        },
        row.member);
    elements.push_back(created);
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
