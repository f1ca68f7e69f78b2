#pragma once
// What a screen reader hears of the main window: the elements' names, the units of their
// values and the words that describe the scene.

#include <string>
#include <utility>
#include <vector>

#include "WindowElements.h"

namespace tables {

// The elements given a name, in the order they are named, with the name. Buttons and radio
// buttons not listed speak their own caption, blanks folded; windowless elements not listed
// are left out (the exponents, the unit letters, the caption picture, the backdrop).
std::vector<std::pair<const Element*, std::string>> ListedNames();

// The name a screen reader gives the element, as above; empty for one it leaves out.
std::string SpokenName(const Element& element);

// A caption as spoken: leading and trailing blanks dropped, inner runs folded to one.
std::string FoldBlanks(std::string_view text);

inline constexpr const char* kArrowDownName = "Bremsspannung verringern";
inline constexpr const char* kArrowUpName = "Bremsspannung erhöhen";
inline constexpr const char* kCurrentUnit = "µA";

// The scene view's description by what the electrons do.
struct SceneWords {
  const char* lampOff;
  const char* noEmission;   // h·f below the work function
  const char* allTurnBack;  // the counter field turns every electron back
  const char* reachAnode;   // current flows
};
inline constexpr SceneWords kSceneWords = {
    .lampOff = "Die Lampe ist aus.",
    .noEmission = "Die Frequenz liegt unter der Grenzfrequenz: Die Kathode gibt keine Elektronen ab.",
    .allTurnBack = "Alle Elektronen kehren vor der Anode um.",
    .reachAnode = "Elektronen erreichen die Anode.",
};

}  // namespace tables
