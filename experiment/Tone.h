#pragma once
// "Ton": the photocurrent heard as a tone, and the short cues of the apparatus. One rule
// that both editions play, free of any sound device: the desktop feeds its sink from
// ToneSynth, the page sets its oscillator to what ToneFor gives.

namespace experiment {

// What is heard: a sine of `frequency` Hz at `level` (amplitude, 1 is full scale).
// A level of 0 is silence, and then the frequency says nothing.
struct ToneSound {
  double frequency = 0;
  double level = 0;
  bool operator==(const ToneSound&) const = default;
};

// The key that switches "Ton" in both editions, as Qt's portable text and the page's
// aria-keyshortcuts write it.
inline constexpr const char* kToneSwitchKey = "Alt+T";

inline constexpr double kToneLowest = 220;  // Hz as the current leaves zero
inline constexpr double kToneOctaves = 2;   // over the meter's full scale
// Soft: a classroom of tablets must not drown the teacher. A larger current is a little louder.
inline constexpr double kToneQuietest = 0.06;
inline constexpr double kToneLoudest = 0.12;
// Every change of level or pitch, and a cue's start and end, is a ramp this long:
// a jump would click.
inline constexpr double kToneRampSeconds = 0.008;

// The tone for a photocurrent in µA: silent at exactly zero (and below, or not a number),
// rising in pitch and a little in loudness up to the meter's full scale, held above it.
ToneSound ToneFor(double currentMicroamps);

// The quiet sounds that mark a change.
enum class Cue { LampOn, LampOff, Apparatus, Reading };
inline constexpr int kCueCount = 4;

struct CueSound {
  double frequency;  // Hz
  double seconds;    // ramps included
  double level;
};

CueSound CueFor(Cue cue);

}  // namespace experiment
