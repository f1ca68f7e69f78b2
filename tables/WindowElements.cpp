/*
 * The main window is held as one constant table, one row per element, and the functions below are
 * lookups over that table. Small constexpr helpers build the look of a row so that it names just
 * the fields its kind needs. The tab chain is worked out in two levels: the window's own stops are
 * sorted, then each panel among them is replaced by the sorted stops of the container it holds.
 * References, pointers and spans handed out lead into static storage, so they stay valid while the
 * program runs. Looking up an unknown element or a panel without a container throws
 * std::out_of_range.
 */
#include "WindowElements.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "Apparatus.h"
#include "Catalogue.h"

namespace tables {

namespace {

// Leaves each field at its default, for rows whose kind takes nothing from the look, such as
// labels, buttons and paint boxes.
constexpr Look Plain() { return {}; }
// The fill is painted because clear stays false. Designated initialisers must follow the order in
// which Look declares its fields, here and in the helpers below.
constexpr Look Brush(Color fill, Color pen, int penWidth) { return {.fill = fill, .penColor = pen, .penWidth = penWidth}; }
// Differs from Brush in fillsClient alone: the shape follows the window's client area and does not
// stay at the 1016 x 1264 of its row. The row using it comes first in the table, so it lies
// beneath everything else.
constexpr Look Backdrop(Color fill, Color pen, int penWidth) {
  return {.fill = fill, .penColor = pen, .penWidth = penWidth, .fillsClient = true};
}
// Setting clear matters because fill defaults to white. Shape1 covers nearly the whole drawing and
// is listed after it, so a filled shape would paint over the drawing and the elements listed
// before it.
constexpr Look Outline(Color pen, int penWidth) { return {.clear = true, .penColor = pen, .penWidth = penWidth}; }
// The scene field keeps its default, LampOff, which has a meaning just for Pic::Scene; use
// ScenePicture for those. Pic::None is a valid argument, as imageLeer shows.
constexpr Look Picture(Pic picture) { return {.picture = picture}; }
// Sets both fields, since a scene without Pic::Scene would leave the image without a picture. The
// eleven rows built with it share one place and size and all start hidden.
constexpr Look ScenePicture(SceneId scene) { return {.picture = Pic::Scene, .scene = scene}; }
constexpr Look Fill(Color fill) { return {.fill = fill}; }
// The step fields stay 0. UpDown1 and TrackBar1 carry the same range and start, 1 to 200 at 10, so
// keep the two rows in step. A position counts hundredths of a volt: three arrow steps from the
// start give 13, read aloud as 0,13 V.
constexpr Look Range(int min, int max, int position) { return {.min = min, .max = max, .position = position}; }
// The slider's black background is set at start-up.
constexpr Look Slider(int min, int max, int position, int lineSize, int pageSize, int thumbLength) {
  // The six arguments are bare ints, so two swapped ones still compile. TrackBar1 passes 1, 200,
  // 10, 0, 1, 19: range 1 to 200, start 10, line step 0, page step 1, thumb 19 px.
  return {.min = min, .max = max, .position = position, .lineSize = lineSize, .pageSize = pageSize,
          .thumbLength = thumbLength};
}
// The small change is stored as lineSize and the large change as pageSize, so a scroll bar shares
// these fields with the slider. thumbLength stays 0.
constexpr Look Bar(int min, int max, int position, int smallChange, int largeChange) {
  return {.min = min, .max = max, .position = position, .lineSize = smallChange, .pageSize = largeChange};
}

// Indexed by FontKey. Heights are character heights in px.
constexpr Font kFonts[] = {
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
// Checks the count but not the order: FontFor indexes by the key's value, so FontKey::C, value 3,
// must find the Calibri heading at index 3. kFontKeyCount is derived from Wb, so a key added
// behind Wb goes unnoticed here until that constant names the new last key.
static_assert(std::size(kFonts) == kFontKeyCount, "one font per key");

using enum Kind;
using enum Container;
using enum Start;
using enum FontKey;

// clang-format off
constexpr Element kElements[] = {
// kind         element              container  left top width height look                                   caption                       font  start    tab
  // The window, bottom to top
  {Shape,       "Shape2",            Window,       0,   0,  1016,   1264, Backdrop(0x3C3C3C, clBlack, 1),        "",                           W,    Shown,   kNoTab},
  {Image,       "Image3",            Window,       8,   8,  1001,    616, Picture(Pic::Drawing),                 "",                           W,    Shown,   kNoTab},
  {Image,       "ImageNull",         Window,     279, 750,   456,    287, ScenePicture(SceneId::LampOff),        "",                           W,    Hidden,  kNoTab},
  {PaintBox,    "PaintBox1",         Window,     292,  57,   181,    276, Plain(),                               "",                           W,    Shown,   kNoTab},
  {PaintBox,    "PaintBox3",         Window,     184, 393,   143,     73, Plain(),                               "",                           W,    Shown,   kNoTab},
  {Image,       "Image1a",           Window,     279, 750,   456,    287, ScenePicture(SceneId::GelbHell),       "",                           W,    Hidden,  kNoTab},
  {Image,       "Image2a",           Window,     279, 750,   456,    287, ScenePicture(SceneId::GruenHell),      "",                           W,    Hidden,  kNoTab},
  {Image,       "image3a",           Window,     279, 750,   456,    287, ScenePicture(SceneId::TuerkisHell),    "",                           W,    Hidden,  kNoTab},
  {Image,       "image4a",           Window,     279, 750,   456,    287, ScenePicture(SceneId::BlauHell),       "",                           W,    Hidden,  kNoTab},
  {Image,       "image5a",           Window,     279, 750,   456,    287, ScenePicture(SceneId::ViolettHell),    "",                           W,    Hidden,  kNoTab},
  {Label,       "Label5",            Window,     288, 465,    12,     27, Plain(),                               "µ",                          Mu,   Shown,   kNoTab},
  {Label,       "Label6",            Window,     302, 467,    13,     26, Plain(),                               "A",                          Cw,   Shown,   kNoTab},
  {Shape,       "Shape1",            Window,       8,   8,  1001,    617, Outline(clWhite, 2),                   "",                           W,    Shown,   kNoTab},
  {PaintBox,    "PaintBox2",         Window,     532, 452,   357,     77, Plain(),                               "",                           W,    Shown,   kNoTab},
  {Shape,       "Shape3",            Window,     597, 524,   290,     25, Brush(0xB6B669, clBlack, 2),           "",                           W,    Shown,   kNoTab},
  {Image,       "Image2",            Window,     638, 425,   164,     26, Picture(Pic::Caption),                 "",                           W,    Shown,   kNoTab},
  {Image,       "Image1b",           Window,     279, 750,   456,    287, ScenePicture(SceneId::GelbDunkel),     "",                           W,    Hidden,  kNoTab},
  {Image,       "imageLeer",         Window,     279,  52,   456,    287, Picture(Pic::None),                    "",                           W,    Shown,   kNoTab},
  {Image,       "Image2b",           Window,     279, 750,   456,    287, ScenePicture(SceneId::GruenDunkel),    "",                           W,    Hidden,  kNoTab},
  {Image,       "Image3b",           Window,     279, 750,   456,    287, ScenePicture(SceneId::TuerkisDunkel),  "",                           W,    Hidden,  kNoTab},
  {Image,       "Image4b",           Window,     279, 750,   456,    287, ScenePicture(SceneId::BlauDunkel),     "",                           W,    Hidden,  kNoTab},
  {Image,       "Image5b",           Window,     279, 750,   456,    287, ScenePicture(SceneId::ViolettDunkel),  "",                           W,    Hidden,  kNoTab},
  {Memo,        "Memo1",             Window,     536, 496,    53,     23, Plain(),                               "",                           Ar,   Shown,   7},
  {UpDown,      "UpDown1",           Window,     808, 430,    57,     17, Range(1, 200, 10),                     "",                           W,    Shown,   5},
  {TrackBar,    "TrackBar1",         Window,     599, 524,   288,     29, Slider(1, 200, 10, 0, 1, 19),          "",                           W,    Shown,   6},
  {Panel,       "Panel1",            Window,       8, 624,  1001,     81, Fill(clSilver),                        "",                           W,    Shown,   0},
  {Panel,       "Panel2",            Window,     755, 178,   188,    209, Fill(clSilver),                        "",                           W,    Shown,   1},
  {Panel,       "Panel3",            Window,     755,  56,   188,    116, Fill(clSilver),                        "",                           W,    Shown,   2},
  {Panel,       "Panel4",            Window,      40,  56,   185,    185, Fill(clSilver),                        "",                           W,    Shown,   3},
  {Edit,        "Edit1",             Window,     192, 472,    33,     21, Plain(),                               "",                           W,    Shown,   8},
  {Panel,       "Panel5",            Window,       8,   8,  1001,    697, Fill(0x373737),                        "",                           W,    Shown,   4},
  // Panel1: run controls
  {Label,       "Label1",            Panel1,      24,  22,   192,     16, Plain(),                               "Simulationsgeschwindigkeit", Bk,   Shown,   kNoTab},
  {Label,       "Label8",            Panel1,     827,  64,   164,     13, Plain(),                               "Simulation: Quantolux",      Wb,   Shown,   kNoTab},
  {Button,      "Button3",           Panel1,     392,  24,   105,     33, Plain(),                               "INFO",                       B,    Shown,   0},
  {Button,      "Button2",           Panel1,     520,  24,   105,     33, Plain(),                               "Ende",                       B,    Shown,   1},
  {ScrollBar,   "ScrollBar2",        Panel1,      24,  44,   217,     12, Bar(1, 200, 50, 1, 1),                 "",                           W,    Shown,   3},
  {Button,      "Button6",           Panel1,     264,  24,   105,     33, Plain(),                               "Pause",                      B,    Shown,   4},
  {Button,      "Button7",           Panel1,     264,  24,   105,     33, Plain(),                               "Weiter",                     Bk,   Hidden,  5},
  {Button,      "SeriesButton",      Panel1,     648,  24,   105,     33, Plain(),                               "Messreihe",                  B,    Shown,   2},
  {Button,      "ToneButton",        Panel1,     776,  24,    80,     33, Plain(),                               Caption::Worded(texts::Key::tone_switch), B, Shown, 6},
  // Panel2: filter
  {Label,       "Label2",            Panel2,      71,   8,    45,     26, Plain(),                               "Filter",                     C,    Shown,   kNoTab},
  {Label,       "Label9",            Panel2,      80,  40,    93,     16, Plain(),                               Caption::FrequencyOf(0),      B,    Shown,   kNoTab},
  {Label,       "Label10",           Panel2,      80,  72,    93,     16, Plain(),                               Caption::FrequencyOf(1),      B,    Shown,   kNoTab},
  {Label,       "Label11",           Panel2,      80, 104,    93,     16, Plain(),                               Caption::FrequencyOf(2),      B,    Shown,   kNoTab},
  {Label,       "Label12",           Panel2,      80, 136,    93,     16, Plain(),                               Caption::FrequencyOf(3),      B,    Shown,   kNoTab},
  {Label,       "Label13",           Panel2,      80, 168,    93,     16, Plain(),                               Caption::FrequencyOf(4),      B,    Shown,   kNoTab},
  {Label,       "Label14",           Panel2,     136,  32,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab},
  {Label,       "Label15",           Panel2,     136,  64,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab},
  {Label,       "Label16",           Panel2,     136,  96,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab},
  {Label,       "Label17",           Panel2,     136, 128,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab},
  {Label,       "Label18",           Panel2,     136, 160,    11,     14, Plain(),                               "14",                         T,    Shown,   kNoTab},
  {RadioButton, "b1",                Panel2,      16,  40,    58,     17, Plain(),                               "gelb",                       B,    Checked, 0},
  {RadioButton, "b2",                Panel2,      16,  72,    57,     17, Plain(),                               "grün    ",                   B,    Shown,   1},
  {RadioButton, "b3",                Panel2,      16, 104,    65,     17, Plain(),                               "türkis   ",                  B,    Shown,   2},
  {RadioButton, "b4",                Panel2,      16, 136,    57,     17, Plain(),                               "blau     ",                  B,    Shown,   3},
  {RadioButton, "b5",                Panel2,      16, 168,    65,     17, Plain(),                               "violett",                    B,    Shown,   4},
  // Panel3: lamp
  {Label,       "Label3",            Panel3,      50,   8,    87,     26, Plain(),                               "Hg-Lampe",                   C,    Shown,   kNoTab},
  {Shape,       "Shape4",            Panel3,      32,  42,   124,     29, Brush(clWhite, clBlue, 2),             "",                           W,    Shown,   kNoTab},
  {Button,      "Button4",           Panel3,      34,  44,   120,     25, Plain(),                               "Einschalten",                B,    Shown,   0},
  {Button,      "Button5",           Panel3,      34,  44,   120,     25, Plain(),                               "Ausschalten",                B,    Hidden,  1},
  {RadioButton, "hell",              Panel3,      34,  85,    49,     17, Plain(),                               "hell",                       B,    Checked, 2},
  {RadioButton, "dunkel",            Panel3,      89,  85,    80,     17, Plain(),                               "dunkler",                    B,    Shown,   3},
  // Panel4: photocell; listed (and tabbed) in another order than they stand
  {Label,       "Label7",            Panel4,      47,   8,    91,     26, Plain(),                               "Photozelle",                 C,    Shown,   kNoTab},
  {RadioButton, "WolfCaes",          Panel4,      24,  48,   145,     17, Plain(),                               "Wolfram-Cäsium",             B,    Checked, 0},
  {RadioButton, "Caesium",           Panel4,      24, 112,   113,     17, Plain(),                               "Cäsium",                     B,    Shown,   1},
  {RadioButton, "Natrium",           Panel4,      24, 144,   113,     17, Plain(),                               "Natrium",                    B,    Shown,   2},
  {RadioButton, "Kalium",            Panel4,      24,  80,   113,     17, Plain(),                               "Kalium",                     B,    Shown,   3},
  // Panel5: intro, over everything else
  {Image,       "Image1",            Panel5,      50,  44,   900,    576, Picture(Pic::Intro),                   "",                           W,    Shown,   kNoTab},
  {Button,      "Button1",           Panel5,     432, 644,   137,     33, Plain(),                               "Simulation",                 B,    Shown,   0},
};
// clang-format on

struct PanelSlot {
  // The container the panel holds, not the one it stands in; the panels themselves all stand in
  // Window.
  Container container;
  // Must equal the panel's name in kElements, letter for letter.
  std::string_view name;
};
// Element has no field for the container it holds, so this list makes the link. A new panel with a
// tab number needs an entry here too, or TabChain throws when it reaches it.
constexpr PanelSlot kPanels[] = {
    {Container::Panel1, "Panel1"}, {Container::Panel2, "Panel2"}, {Container::Panel3, "Panel3"},
    {Container::Panel4, "Panel4"}, {Container::Panel5, "Panel5"},
};

// Collects the container's tab stops in tab order. The start state is not considered, so the
// hidden Button5 and Button7 are among them. A container without stops gives an empty list.
std::vector<const Element*> TabStopsOf(Container container) {
  std::vector<const Element*> stops;
  // The loop variable has to be a reference: the addresses stored below must point into the table,
  // not at a copy that ends with the pass.
  for (const Element& element : kElements) {
    if (element.container == container && element.tab != kNoTab) stops.push_back(&element);
  }
  // Table order is painting order, so the stops must be sorted. Panel1 lists the numbers 0, 1, 3,
  // 4, 5, 2, 6, and sorting moves SeriesButton to third place, before ScrollBar2. std::sort keeps
  // no order among equals, so numbers must stay unique within a container, as they now are.
  std::sort(stops.begin(), stops.end(), [](const Element* a, const Element* b) { return a->tab < b->tab; });
  return stops;
}

}  // namespace

// The key is used as an index without a range check, so it must be one of the enumerators.
const Font& FontFor(FontKey key) { return kFonts[static_cast<int>(key)]; }

std::span<const Element> MainWindowElements() { return kElements; }

// Searches from the front and returns the first match, so names must be unique. Case counts: the
// table has "image3a" but "Image3b".
const Element& ElementNamed(std::string_view name) {
  // The string_view on the left makes this a comparison of characters; two plain char pointers
  // would be compared by address.
  const auto* found = std::find_if(std::begin(kElements), std::end(kElements),
                                   [&](const Element& element) { return name == element.name; });
  // Must come before the dereference, since the end pointer refers to no element. The name is
  // turned into a std::string because a string_view cannot be appended to a literal with + here.
  if (found == std::end(kElements)) throw std::out_of_range("no element " + std::string(name));
  return *found;
}

// Resolves the three forms of caption in turn. FrequencyOf and Worded both leave the fixed text
// empty, so their markers must be tested before it is used. The result is a copy, and a caller
// holding it does not see a later change of language.
std::string CaptionText(const Element& element) {
  // Tested with >= 0 because -1 marks "no key" and 0 may be a real key.
  if (element.caption.worded >= 0) return std::string(texts::Text(static_cast<texts::Key>(element.caption.worded)));
  // Filter 0 is valid, the first of the five, so just a negative value means fixed text. That text
  // is returned with its trailing blanks, as in "grün    "; folding them is left to the caller.
  if (element.caption.filter < 0) return element.caption.text;
  // The blanks leave room for the exponent "14", a label of its own.
  return " (" + FrequencyText(element.caption.filter) + "·10   Hz)";
}

// Goes by the name, since panel.container says where the panel stands: for Panel3 that is Window,
// while the result is Container::Panel3. An element that is no panel throws.
Container ContainerHeldBy(const Element& panel) {
  const auto* slot = std::find_if(std::begin(kPanels), std::end(kPanels),
                                  [&](const PanelSlot& s) { return s.name == panel.name; });
  if (slot == std::end(kPanels)) throw std::out_of_range(std::string(panel.name) + " holds no container");
  return slot->container;
}

// Walks the window's stops from 0 to 8: the five panels first, then UpDown1, TrackBar1, Memo1 and
// Edit1. With the panels replaced by their 7, 5, 4, 4 and 1 stops, the chain has 25 entries, from
// Button3 to Edit1.
std::vector<const Element*> TabChain() {
  std::vector<const Element*> chain;
  for (const Element* stop : TabStopsOf(Container::Window)) {
    // The kind has to be checked first, because ContainerHeldBy throws for anything that is not a
    // listed panel.
    if (stop->kind != Kind::Panel) {
      chain.push_back(stop);
      continue;
    }
    // The panel itself is not put in the chain, just its elements. This goes one level deep: a
    // panel inside a panel would be added as a stop of its own and its elements left out.
    for (const Element* inner : TabStopsOf(ContainerHeldBy(*stop))) chain.push_back(inner);
  }
  // Elements that start hidden are included, so Button4 and Button5, which share one place, follow
  // each other here.
  return chain;
}

}  // namespace tables
