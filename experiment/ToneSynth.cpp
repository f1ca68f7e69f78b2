/*
 * Generates a mono stream one sample at a time: a gliding sine plus up to four cue voices added to
 * it. SetTone and PlayCue only set up state, and Fill is what advances it. Level, pitch and phases
 * carry over from one Fill to the next, so the size of the buffers doesn't affect the sound.
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace experiment {

namespace {

double Sine(double& phase, double frequency, int rate) {
  const double sample = std::sin(2 * std::numbers::pi * phase);
  phase += frequency / rate;
  // Keeps the phase in 0 .. 1, so precision doesn't fade over a long run.
  phase -= std::floor(phase);
  return sample;
}

}  // namespace

// At 48000 samples a second the ramp is 384 samples; the minimum of 1 keeps the divisions by ramp_
// valid.
ToneSynth::ToneSynth(int sampleRate)
    : rate_(sampleRate), ramp_(std::max(1, static_cast<int>(std::lround(kToneRampSeconds * sampleRate)))) {}

void ToneSynth::SetTone(ToneSound tone) {
  if (tone == target_) return;
  target_ = tone;
  // Out of silence the pitch needs no glide; into silence it stays where it was.
  if (level_ == 0 && rampLeft_ == 0) frequency_ = tone.frequency;
  const double frequency = tone.level > 0 ? tone.frequency : frequency_;
  // A change during a glide starts a full ramp from the level and pitch reached so far.
  rampLeft_ = ramp_;
  levelStep_ = (tone.level - level_) / ramp_;
  frequencyStep_ = (frequency - frequency_) / ramp_;
}

void ToneSynth::PlayCue(Cue cue) {
  const CueSound sound = CueFor(cue);
  // A free voice, else the one nearest its end.
  const auto done = [](const Voice& v) { return v.length == 0 ? 1.0 : static_cast<double>(v.position) / v.length; };
  // A free voice counts as 1.0 and a playing one stays below that, so a sounding cue is cut only
  // when all four are busy.
  Voice* voice = std::max_element(cues_.begin(), cues_.end(),
                                  [&](const Voice& a, const Voice& b) { return done(a) < done(b); });
  *voice = {sound.frequency, 0, std::max(2 * ramp_, static_cast<int>(std::lround(sound.seconds * rate_))), 0,
            sound.level};
}

void ToneSynth::Hush() {
  target_ = {};
  level_ = levelStep_ = frequencyStep_ = 0;
  rampLeft_ = 0;
  cues_ = {};
}

bool ToneSynth::Silent() const {
  return level_ == 0 && rampLeft_ == 0 && std::all_of(cues_.begin(), cues_.end(), [](const Voice& v) { return v.length == 0; });
}

double ToneSynth::NextToneSample() {
  if (rampLeft_ > 0) {
    level_ += levelStep_;
    frequency_ += frequencyStep_;
    if (--rampLeft_ == 0) {
      level_ = target_.level;  // no rounding error left over
      if (target_.level > 0) frequency_ = target_.frequency;
    }
  }
  if (level_ == 0) return 0;
  return level_ * Sine(phase_, frequency_, rate_);
}

double ToneSynth::NextCueSample(Voice& voice) const {
  if (voice.length == 0) return 0;
  // Zero on the first and the last sample, so the envelope rises from silence and returns to it.
  const int fromEdge = std::min(voice.position, voice.length - 1 - voice.position);
  const double envelope = std::min(1.0, static_cast<double>(fromEdge) / ramp_);
  const double sample = voice.level * envelope * Sine(voice.phase, voice.frequency, rate_);
  if (++voice.position >= voice.length) voice = {};
  return sample;
}

void ToneSynth::Fill(std::span<float> samples) {
  for (float& out : samples) {
    double sample = NextToneSample();
    for (Voice& voice : cues_) sample += NextCueSample(voice);
    out = static_cast<float>(std::clamp(sample, -1.0, 1.0));
  }
}

}  // namespace experiment
