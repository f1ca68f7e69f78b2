#pragma once
// The main window as data: its own settings and every element with container, place,
// look, caption, font, start state and tab order. Each container's elements are listed
// bottom to top; that is the order they are created in and painted in.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Colors.h"
#include "TextKey.h"

namespace tables {

enum class Kind { Shape, Image, Label, PaintBox, Panel, Button, RadioButton, Memo, Edit, UpDown, TrackBar, ScrollBar };

enum class Container { Window, Panel1, Panel2, Panel3, Panel4, Panel5 };

enum class Start { Shown, Hidden, Checked };

enum class Pic { None, Drawing, Caption, Intro, Scene };

// The eleven scenes of photocell and lamp, 456 x 287 each: the lamp off, then the five
// filters "hell", then the five "dunkler".
enum class SceneId {
  LampOff,
  GelbHell,
  GruenHell,
  TuerkisHell,
  BlauHell,
  ViolettHell,
  GelbDunkel,
  GruenDunkel,
  TuerkisDunkel,
  BlauDunkel,
  ViolettDunkel,
};
inline constexpr int kSceneCount = 11;

// The look of an element; each kind reads only its own fields.
struct Look {
  Color fill = clWhite;           // shapes: brush; panels: fill
  bool clear = false;             // shapes: no fill
  Color penColor = clBlack;       // shapes
  int penWidth = 1;               // shapes, px
  bool fillsClient = false;       // follows the window's client area
  Pic picture = Pic::None;        // images
  SceneId scene = SceneId::LampOff;
  int min = 0;                    // arrow pair, sliders
  int max = 0;
  int position = 0;
  int lineSize = 0;               // arrow-key step
  int pageSize = 0;               // page step
  int thumbLength = 0;            // px
};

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
inline constexpr int kFontKeyCount = static_cast<int>(FontKey::Wb) + 1;

struct Font {
  const char* face;  // as designed; a machine without it uses a stand-in of the same height
  int height;        // px, character height without internal leading
  bool bold;
  Color textColor;
  int baseline = 0;  // px from a label's top to its baseline, where the design fixes it; 0 leaves it to the face
};

const Font& FontFor(FontKey key);

// A caption: fixed text, the frequency of a filter as its panel writes it, or a text of
// the catalogue in the language shown.
struct Caption {
  constexpr Caption(const char* fixed) : text(fixed) {}
  static constexpr Caption FrequencyOf(int filter) {
    Caption caption("");
    caption.filter = filter;
    return caption;
  }
  static constexpr Caption Worded(texts::Key key) {
    Caption caption("");
    caption.worded = static_cast<int>(key);
    return caption;
  }

  const char* text;  // UTF-8, trailing blanks are part of it
  int filter = -1;   // 0 .. 4: the caption shows this filter's frequency
  int worded = -1;   // a texts::Key: the caption is that text
};

inline constexpr int kNoTab = -1;

struct Element {
  Kind kind;
  const char* name;
  Container container;
  int left, top, width, height;  // px, in the container
  Look look;
  Caption caption;
  FontKey font;
  Start start;
  int tab;  // place in the container's tab order, or kNoTab
};

// The window itself.
struct WindowSettings {
  const char* caption;
  Color color;
  FontKey font;
  int designWidth;   // client size as designed, px; the program shows the window maximised
  int designHeight;
};
inline constexpr WindowSettings kWindow = {
    .caption = "Quantolux  Gegenfeld-Methode",  // two blanks
    .color = 0x373737,                           // (55, 55, 55)
    .font = FontKey::W,
    .designWidth = 1016,
    .designHeight = 1264,
};

// A held arrow of the arrow pair steps again after the delay, then at each interval (ms).
struct ArrowRepeat {
  int delayMs;
  int intervalMs;
};
inline constexpr ArrowRepeat kArrowRepeat = {.delayMs = 400, .intervalMs = 60};

// Every element in table order.
std::span<const Element> MainWindowElements();

// The element named so; fatal if there is none.
const Element& ElementNamed(std::string_view name);

// The caption's text, with any frequency written out.
std::string CaptionText(const Element& element);

// The container that a panel element holds.
Container ContainerHeldBy(const Element& panel);

// The window's tab chain: its tab stops by their numbers, a panel standing for its own
// elements in theirs.
std::vector<const Element*> TabChain();

}  // namespace tables
