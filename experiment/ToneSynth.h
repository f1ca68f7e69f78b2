#pragma once
// The samples of "Ton": the current's tone and the cues over it, mono, -1 .. 1. Every
// change is a ramp of kToneRampSeconds, so that the stream never clicks. Cheap enough
// to be filled from the thread that runs the frame loop.

#include <array>
#include <span>

#include "Tone.h"

namespace experiment {

class ToneSynth {
 public:
  explicit ToneSynth(int sampleRate);
  int SampleRate() const { return rate_; }

  // Glides to `tone`; a silent one fades out, and a tone out of silence starts at its pitch.
  void SetTone(ToneSound tone);
  ToneSound Target() const { return target_; }
  // Sounds `cue` over the tone; cues that overlap are mixed.
  void PlayCue(Cue cue);
  // Silence from the next sample on, cues dropped: for a sink that stops at the same time.
  void Hush();
  // Whether the next samples are silence until SetTone or PlayCue.
  bool Silent() const;

  void Fill(std::span<float> samples);

 private:
  struct Voice {
    double frequency = 0;
    double phase = 0;  // in turns, 0 .. 1
    int length = 0;    // samples, 0: free
    int position = 0;
    double level = 0;
  };
  double NextToneSample();
  double NextCueSample(Voice& voice) const;

  int rate_;
  int ramp_;  // samples
  ToneSound target_;
  double level_ = 0, levelStep_ = 0;
  double frequency_ = 0, frequencyStep_ = 0;
  int rampLeft_ = 0;
  double phase_ = 0;
  std::array<Voice, 4> cues_{};
};

}  // namespace experiment
