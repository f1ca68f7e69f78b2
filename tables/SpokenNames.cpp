#include "SpokenNames.h"

#include <algorithm>
#include <iterator>

#include "Apparatus.h"

namespace tables {

namespace {

enum class From {
  Text,                // the given text
  OwnCaption,          // the element's own caption
  Other,               // what another element is called
  OwnCaptionAndOther,  // own caption, a comma, what another element is called
  OwnFrequency,        // the frequency the element's caption shows, with its power of ten
};

struct Spoken {
  const char* element;
  From from;
  const char* text;  // the name, or the other element; listed before any row that uses it
};

// clang-format off
constexpr Spoken kSpoken[] = {
  // Run controls
  {"Panel1",     From::Text,               "Ablauf der Simulation"},
  {"Label1",     From::OwnCaption,         nullptr},
  {"ScrollBar2", From::Other,              "Label1"},
  {"Label8",     From::OwnCaption,         nullptr},
  // Filter: each button carries its frequency
  {"Label2",     From::OwnCaption,         nullptr},
  {"Panel2",     From::Other,              "Label2"},
  {"Label9",     From::OwnFrequency,       nullptr},
  {"Label10",    From::OwnFrequency,       nullptr},
  {"Label11",    From::OwnFrequency,       nullptr},
  {"Label12",    From::OwnFrequency,       nullptr},
  {"Label13",    From::OwnFrequency,       nullptr},
  {"b1",         From::OwnCaptionAndOther, "Label9"},
  {"b2",         From::OwnCaptionAndOther, "Label10"},
  {"b3",         From::OwnCaptionAndOther, "Label11"},
  {"b4",         From::OwnCaptionAndOther, "Label12"},
  {"b5",         From::OwnCaptionAndOther, "Label13"},
  // Lamp and photocell
  {"Label3",     From::OwnCaption,         nullptr},
  {"Panel3",     From::Other,              "Label3"},
  {"Label7",     From::OwnCaption,         nullptr},
  {"Panel4",     From::Other,              "Label7"},
  // Apparatus
  {"PaintBox1",  From::Text,               "Elektronen in der Photozelle"},
  {"PaintBox3",  From::Text,               "Strommesser"},
  {"Edit1",      From::Text,               "Photostrom"},
  {"TrackBar1",  From::Text,               "Bremsspannung"},
  {"UpDown1",    From::Text,               "Bremsspannung in Schritten"},
  {"Memo1",      From::Text,               "Bremsspannung"},
  // Intro
  {"Panel5",     From::Text,               "Einführung"},
};
// clang-format on

const Spoken* ListingOf(std::string_view element) {
  const auto* found = std::find_if(std::begin(kSpoken), std::end(kSpoken),
                                   [&](const Spoken& row) { return element == row.element; });
  return found == std::end(kSpoken) ? nullptr : found;
}

bool SpeaksOwnCaption(Kind kind) { return kind == Kind::Button || kind == Kind::RadioButton; }

std::string OwnCaption(const Element& element) { return FoldBlanks(CaptionText(element)); }

// What another element is called: its name if it has one, else its caption.
std::string CalledAs(std::string_view name) {
  const Element& other = ElementNamed(name);
  const std::string spoken = SpokenName(other);
  return spoken.empty() ? OwnCaption(other) : spoken;
}

std::string NameFrom(const Spoken& row, const Element& element) {
  switch (row.from) {
    case From::Text:
      return row.text;
    case From::OwnCaption:
      return OwnCaption(element);
    case From::Other:
      return CalledAs(row.text);
    case From::OwnCaptionAndOther:
      return OwnCaption(element) + ", " + CalledAs(row.text);
    case From::OwnFrequency:
      return FrequencyText(element.caption.filter) + "·10^14 Hz";
  }
  return {};
}

}  // namespace

std::string FoldBlanks(std::string_view text) {
  std::string folded;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      blank = !folded.empty();
      continue;
    }
    if (blank) folded += ' ';
    blank = false;
    folded += c;
  }
  return folded;
}

std::vector<std::pair<const Element*, std::string>> ListedNames() {
  std::vector<std::pair<const Element*, std::string>> names;
  for (const Spoken& row : kSpoken) {
    const Element& element = ElementNamed(row.element);
    names.emplace_back(&element, NameFrom(row, element));
  }
  return names;
}

std::string SpokenName(const Element& element) {
  if (const Spoken* row = ListingOf(element.name)) return NameFrom(*row, element);
  return SpeaksOwnCaption(element.kind) ? OwnCaption(element) : std::string();
}

}  // namespace tables
