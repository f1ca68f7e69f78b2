/*
 * Lays the main window's tables out as one JSON document and describes that document as a shape,
 * from which the TypeScript types come. WindowTableJson opens the root object and passes one
 * writer through the Write functions, which append their keys in turn; WindowTableShape states the
 * same keys and kinds of value in parallel. Enum values written as names take them from the arrays
 * at the top, and the same arrays feed the unions in the shape, so the spelling agrees on both
 * sides. A key changed in a Write function has to change in its shape too.
 */
#include "WindowTableJson.h"

#include <string_view>

#include "Apparatus.h"
#include "ApparatusButtons.h"
#include "ExportShape.h"
#include "JsonWriter.h"
#include "SpeechJson.h"
#include "SpokenNames.h"
#include "Tone.h"
#include "WindowElements.h"

namespace webexport {

namespace {

using json::JsonWriter;
using tables::Element;

// The name tables are indexed by the enumerator's numeric value, so their order must be that of
// the enums. Renaming an entry changes both the JSON and the generated union.
constexpr const char* kKindNames[] = {"Shape",  "Image",  "Label", "PaintBox", "Panel",    "Button",
                                      "RadioButton", "Memo", "Edit", "UpDown", "TrackBar", "ScrollBar"};
constexpr const char* kContainerNames[] = {"Window", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5"};
constexpr const char* kStartNames[] = {"Shown", "Hidden", "Checked"};
constexpr const char* kPictureNames[] = {"None", "Drawing", "Caption", "Intro", "Scene"};
constexpr const char* kFontKeyNames[] = {"W", "B", "Bk", "C", "T", "Ar", "Mu", "Cw", "Wb"};
// Each check ties a table's length to its enum: with 12 kind names, ScrollBar must have the value
// 11. It compares lengths only, so two swapped names still compile. An enumerator added after the
// last one has to take its place in the check.
static_assert(std::size(kKindNames) == static_cast<std::size_t>(tables::Kind::ScrollBar) + 1);
static_assert(std::size(kContainerNames) == static_cast<std::size_t>(tables::Container::Panel5) + 1);
static_assert(std::size(kPictureNames) == static_cast<std::size_t>(tables::Pic::Scene) + 1);
static_assert(std::size(kFontKeyNames) == tables::kFontKeyCount);
// These become the keys of "cues", in the order of the Cue values that WriteTone counts through.
constexpr const char* kCueNames[] = {"LampOn", "LampOff", "Apparatus", "Reading"};
static_assert(std::size(kCueNames) == experiment::kCueCount);

// The value is used as an index without a range check, so it must be an enumerator the table
// covers; the value 1 in kKindNames gives "Image".
template <typename Enum, std::size_t N>
const char* NameOf(const char* const (&names)[N], Enum value) {
  return names[static_cast<std::size_t>(value)];
}

// Writes a bare object, so the caller has to write the key first. All fields go out whatever the
// element's kind, because LookShape declares none of them optional.
void WriteLook(JsonWriter& json, const tables::Look& look) {
  json.BeginObject();
  json.Key("fill").Number(look.fill).Key("clear").Bool(look.clear);
  json.Key("penColor").Number(look.penColor).Key("penWidth").Number(look.penWidth);
  json.Key("fillsClient").Bool(look.fillsClient);
  // The picture goes out by name but the scene as its plain number, which the page reads by the
  // numbering noted in LookShape.
  json.Key("picture").String(NameOf(kPictureNames, look.picture)).Key("scene").Number(static_cast<int>(look.scene));
  json.Key("min").Number(look.min).Key("max").Number(look.max).Key("position").Number(look.position);
  json.Key("lineSize").Number(look.lineSize).Key("pageSize").Number(look.pageSize);
  json.Key("thumbLength").Number(look.thumbLength);
  json.EndObject();
}

// Writes one entry of the "elements" array. The intro is passed in because its heading comes from
// the caller and not from the element table.
void WriteElement(JsonWriter& json, const Element& e, const IntroWords& intro) {
  json.BeginObject();
  json.Key("kind").String(NameOf(kKindNames, e.kind)).Key("name").String(e.name);
  json.Key("container").String(NameOf(kContainerNames, e.container));
  json.Key("left").Number(e.left).Key("top").Number(e.top).Key("width").Number(e.width).Key("height").Number(e.height);
  json.Key("look");
  WriteLook(json, e.look);
  json.Key("caption").String(tables::CaptionText(e)).Key("font").String(NameOf(kFontKeyNames, e.font));
  json.Key("start").String(NameOf(kStartNames, e.start)).Key("tab").Number(e.tab);
  // The intro page is called by its heading.
  json.Key("spokenName").String(e.look.picture == tables::Pic::Intro ? intro.heading : tables::SpokenName(e));
  json.EndObject();
}

// Adds several keys to the open root object, not only "window": the fonts, the elements, the arrow
// repeat and the tab chain follow beside it.
void WriteWindow(JsonWriter& json, const IntroWords& intro) {
  const tables::WindowSettings& w = tables::kWindow;
  json.Key("window").BeginObject();
  json.Key("caption").String(w.caption).Key("color").Number(w.color).Key("font").String(NameOf(kFontKeyNames, w.font));
  json.Key("designWidth").Number(w.designWidth).Key("designHeight").Number(w.designHeight);
  json.EndObject();

  json.Key("fonts").BeginObject();
  // The keys come from the table that also names each element's font, so an element's "font" can
  // be looked up directly in "fonts".
  for (int k = 0; k < tables::kFontKeyCount; ++k) {
    const tables::Font& font = tables::FontFor(static_cast<tables::FontKey>(k));
    json.Key(kFontKeyNames[k]).BeginObject();
    json.Key("face").String(font.face).Key("height").Number(font.height).Key("bold").Bool(font.bold);
    json.Key("textColor").Number(font.textColor).Key("baseline").Number(font.baseline);
    json.EndObject();
  }
  json.EndObject();

  json.Key("elements").BeginArray();
  // The table's order is kept because it carries the stacking: later elements of a container lie
  // above earlier ones.
  for (const Element& e : tables::MainWindowElements()) WriteElement(json, e, intro);
  json.EndArray();
  json.Key("arrowRepeat").BeginObject();
  json.Key("delayMs").Number(tables::kArrowRepeat.delayMs).Key("intervalMs").Number(tables::kArrowRepeat.intervalMs);
  json.EndObject();
  json.Key("tabChain").BeginArray();
  // A stop is written only as its element's name, so the page has to find the element by that
  // name.
  for (const Element* stop : tables::TabChain()) json.String(stop->name);
  json.EndArray();
}

// The arrow names are a fixed pair, down before up; the shape declares a tuple, so both the count
// and the order matter.
void WriteSpoken(JsonWriter& json, const IntroWords& intro) {
  json.Key("arrowNames").BeginArray().String(tables::kArrowDownName).String(tables::kArrowUpName).EndArray();
  json.Key("currentUnit").String(tables::kCurrentUnit);
  json.Key("introHeading").String(intro.heading).Key("introText").String(intro.text);
}

// Filters and cathodes are identified by their index throughout: the same number picks the name,
// the values and the radio button, and then the row and column of the energy table. Reordering one
// table alone would pair a filter with another one's button.
void WriteApparatus(JsonWriter& json) {
  json.Key("filters").BeginArray();
  for (int f = 0; f < tables::kFilterCount; ++f) {
    json.BeginObject();
    json.Key("name").String(tables::kFilters[static_cast<std::size_t>(f)].name);
    // The cast hands the writer a double whatever number type FrequencyOf returns.
    json.Key("frequency").Number(static_cast<double>(tables::FrequencyOf(f)));
    json.Key("frequencyText").String(tables::FrequencyText(f));
    json.Key("button").String(tables::kFilterButtons[static_cast<std::size_t>(f)]);
    json.EndObject();
  }
  json.EndArray();
  json.Key("cathodes").BeginArray();
  for (int k = 0; k < tables::kCathodeCount; ++k) {
    const tables::CathodeKind& cathode = tables::kCathodes[static_cast<std::size_t>(k)];
    json.BeginObject().Key("name").String(cathode.name).Key("workFunction").Number(cathode.workFunction);
    json.Key("button").String(tables::kCathodeButtons[static_cast<std::size_t>(k)]).EndObject();
  }
  json.EndArray();
  json.Key("energyTable").BeginArray();
  // One inner array per row: energyTable[2][1] in the JSON is the third filter with the second
  // cathode.
  for (const auto& row : tables::kEnergyTable) {
    json.BeginArray();
    for (double energy : row) json.Number(energy);
    json.EndArray();
  }
  json.EndArray();
  // Bright comes first here and in the factors below, so index 0 of both arrays belongs to kBright
  // and index 1 to kDark.
  json.Key("brightness").BeginArray().String(tables::kBright.name).String(tables::kDark.name).EndArray();
  json.Key("brightnessIntervalFactors").BeginArray();
  json.Number(tables::kBright.intervalFactor).Number(tables::kDark.intervalFactor).EndArray();
}

// "Ton": what the page needs besides the tone itself, which it asks the core for.
void WriteTone(JsonWriter& json) {
  json.Key("tone").BeginObject();
  json.Key("switchKey").String(experiment::kToneSwitchKey);
  json.Key("rampSeconds").Number(experiment::kToneRampSeconds);
  json.Key("cues").BeginObject();
  for (int c = 0; c < experiment::kCueCount; ++c) {
    // The counter serves as the Cue value and as the index of its name, so kCueNames must follow
    // the enum or a sound would go out under another cue's key.
    const experiment::CueSound cue = experiment::CueFor(static_cast<experiment::Cue>(c));
    json.Key(kCueNames[c]).BeginObject();
    json.Key("frequency").Number(cue.frequency).Key("seconds").Number(cue.seconds).Key("level").Number(cue.level);
    json.EndObject();
  }
  json.EndObject();
  json.EndObject();
}

// Makes a named union from a whole name table. The array is taken by reference so that its length
// is known; NameOf writes from the same arrays, so the type admits just the strings the JSON can
// hold.
template <std::size_t N>
Shape Names(const char* typeName, const char* const (&names)[N]) {
  return NamesShape(typeName, std::vector<std::string>(std::begin(names), std::end(names)));
}

// The counterpart of WriteLook: the same keys in the same order, with the picture as a union and
// the scene as a number.
Shape LookShape() {
  return ObjectShape("Look", {
      {"fill", NumberShape(), "0x00BBGGRR"},
      {"clear", BooleanShape(), ""},
      {"penColor", NumberShape(), ""},
      {"penWidth", NumberShape(), "px"},
      {"fillsClient", BooleanShape(), ""},
      {"picture", Names("Picture", kPictureNames), ""},
      {"scene", NumberShape(), "0 lamp off, 1..5 the filters \"hell\", 6..10 \"dunkler\""},
      {"min", NumberShape(), ""},
      {"max", NumberShape(), ""},
      {"position", NumberShape(), ""},
      {"lineSize", NumberShape(), ""},
      {"pageSize", NumberShape(), ""},
      {"thumbLength", NumberShape(), "px"},
  });
}

// The counterpart of WriteElement. Its named parts, such as Look and Kind, become types of their
// own, declared ahead of Element.
Shape ElementShape() {
  return ObjectShape("Element", {
      {"kind", Names("Kind", kKindNames), ""},
      {"name", StringShape(), ""},
      {"container", Names("Container", kContainerNames), "the window or a panel"},
      {"left", NumberShape(), "px in the container"},
      {"top", NumberShape(), ""},
      {"width", NumberShape(), ""},
      {"height", NumberShape(), ""},
      {"look", LookShape(), ""},
      {"caption", StringShape(), ""},
      {"font", Names("FontKey", kFontKeyNames), ""},
      {"start", Names("Start", kStartNames), ""},
      {"tab", NumberShape(), "-1: no tab stop"},
      {"spokenName", StringShape(), "empty: left out of the accessibility tree"},
  });
}

// Describes one value of the "fonts" record, as WriteWindow writes it for each font key.
Shape FontShape() {
  return ObjectShape("Font", {
      {"face", StringShape(), ""},
      {"height", NumberShape(), "px"},
      {"bold", BooleanShape(), ""},
      {"textColor", NumberShape(), ""},
      {"baseline", NumberShape(), "px from a label's top, 0: the face's own"},
  });
}

}  // namespace

// Describes the whole document, section by section in the order WindowTableJson writes it. FontKey
// appears three times, for the window, the record's keys and the elements, and is declared once;
// shapes sharing a type name must therefore be the same, as only the first is written out. Shapes
// with an empty type name are spelled out in place.
Shape WindowTableShape() {
  const Shape pair = TupleShape({StringShape(), StringShape()});
  return ObjectShape("WindowTable", {
      {"window", ObjectShape("", {
          {"caption", StringShape(), ""},
          {"color", NumberShape(), ""},
          {"font", Names("FontKey", kFontKeyNames), ""},
          {"designWidth", NumberShape(), "px"},
          {"designHeight", NumberShape(), "px"},
      }), ""},
      {"fonts", RecordShape(Names("FontKey", kFontKeyNames), FontShape()), ""},
      {"elements", ListShape(ElementShape()), "in table order, bottom to top per container"},
      {"arrowRepeat", ObjectShape("", {
          {"delayMs", NumberShape(), "a held arrow steps again after the delay ..."},
          {"intervalMs", NumberShape(), "... then at each interval"},
      }), ""},
      {"tabChain", ListShape(StringShape()), "element names in Tab order"},
      {"arrowNames", pair, "the arrow pair's down and up"},
      {"currentUnit", StringShape(), ""},
      {"introHeading", StringShape(), ""},
      {"introText", StringShape(), ""},
      {"filters", ListShape(ObjectShape("Filter", {
          {"name", StringShape(), ""},
          {"frequency", NumberShape(), "10^14 Hz"},
          {"frequencyText", StringShape(), ""},
          {"button", StringShape(), "the radio button that chooses it"},
      })), "gelb .. violett"},
      {"cathodes", ListShape(ObjectShape("Cathode", {
          {"name", StringShape(), ""},
          {"workFunction", NumberShape(), "eV"},
          {"button", StringShape(), "the radio button that chooses it"},
      })), ""},
      {"energyTable", ListShape(ListShape(NumberShape())), "eV by filter, then cathode"},
      {"brightness", pair, "\"hell\", \"dunkler\""},
      {"brightnessIntervalFactors", TupleShape({NumberShape(), NumberShape()}), ""},
      {"tone", ObjectShape("Tone", {
          {"switchKey", StringShape(), "switches \"Ton\", as aria-keyshortcuts writes it"},
          {"rampSeconds", NumberShape(), "every change of pitch or level, a cue's start and end"},
          {"cues", RecordShape(Names("Cue", kCueNames), ObjectShape("CueSound", {
              {"frequency", NumberShape(), "Hz"},
              {"seconds", NumberShape(), "ramps included"},
              {"level", NumberShape(), "amplitude, 1 full scale"},
          })), ""},
      }), "the tone itself comes from the core (Core.tone)"},
      {"speech", SpeechShape(), "the \"Vorlesen\" switch"},
  });
}

// Needs no intro words, since they fill in values and do not affect the shape.
std::string WindowTableTypes() { return TypeScriptOf(WindowTableShape(), "WindowTable"); }

// The Write functions rely on the root object being open and add their keys to it, so they have to
// run between BeginObject and EndObject. Their order sets the order of the keys in the text, which
// ends with a newline.
std::string WindowTableJson(const IntroWords& intro) {
  JsonWriter json;
  json.BeginObject();
  WriteWindow(json, intro);
  WriteSpoken(json, intro);
  WriteApparatus(json);
  WriteTone(json);
  WriteSpeech(json);
  json.EndObject();
  return json.Text() + '\n';
}

}  // namespace webexport
