#pragma once
// The "Vorlesen" switch as both editions show it: where it stands in the run strip, its
// keys, the speaking rates to choose from, and whether it starts on. No Qt.

#include <array>
#include <string_view>

#include "TextKey.h"

namespace speech {

// In the run strip (Panel1), layout px: right of "Messreihe" and the "Ton" switch.
struct Place {
  int left, top, width, height;
};
inline constexpr Place kSwitchPlace = {896, 24, 97, 33};

// Keys as Qt's key sequences write them; the page reads the same names.
inline constexpr std::string_view kSwitchKey = "F8";        // "Vorlesen" on and off
inline constexpr std::string_view kRepeatKey = "F9";        // the last words again
inline constexpr std::string_view kSummaryKey = "Shift+F9"; // the results

// A speaking rate: its name in the catalogue and its speed against the voice's usual one.
struct Rate {
  texts::Key name;
  double factor;
};
inline constexpr std::array<Rate, 3> kRates = {{
    {texts::Key::speech_rate_slow, 0.7},
    {texts::Key::speech_rate_normal, 1.0},
    {texts::Key::speech_rate_fast, 1.5},
}};
inline constexpr int kNormalRate = 1;

// A remembered rate as an index into kRates; anything else is the usual rate.
int RateIndex(int remembered);

// Off by default; remembered on, it starts on unless a screen reader runs, which speaks
// already: then only the user's own switch turns it on.
bool StartsOn(bool remembered, bool screenReaderRunning);

// A rate factor on Qt's scale of speech rates, −1 .. 1 with 0 the voice's usual rate and
// each end an octave of speed away.
double EngineRate(double factor);

}  // namespace speech
