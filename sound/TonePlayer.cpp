/*
 * Opens the device on the first switch-on, then starts or stops it to match the switch, the
 * allowed hearing and the sounds still fading. SetOn and Follow store their values and pass
 * through Update; Cue adds a sound on top. One single-shot timer delays the stop. sink_ and synth_
 * are created together, so a test of sink_ covers both.
 */
#include "TonePlayer.h"

#include <algorithm>

namespace sound {

namespace {

// A fade out and what the device still holds, before the device stops.
constexpr double kFadeSeconds = experiment::kToneRampSeconds + 0.05;

}  // namespace

TonePlayer::TonePlayer(SinkMaker makeSink) : makeSink_(std::move(makeSink)) {
  stopTimer_.setSingleShot(true);
  // The device stops once what it was given has faded and no cue still sounds.
  QObject::connect(&stopTimer_, &QTimer::timeout, [this] {
    if (!sink_ || !sink_->Running() || (on_ && hearing_ == Hearing::Tone)) return;
    if (synth_->Silent()) {
      sink_->Stop();
    } else {
      StopSoon(kFadeSeconds);
    }
  });
}

// synth_ is destroyed before sink_, whose fill callback uses it, so the sink has to stop first.
TonePlayer::~TonePlayer() {
  if (sink_) sink_->Stop();
}

void TonePlayer::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (on_) EnsureSink();
  Update();
}

void TonePlayer::Follow(double currentMicroamps, Hearing hearing) {
  current_ = currentMicroamps;
  hearing_ = hearing;
  Update();
}

void TonePlayer::Cue(experiment::Cue cue) {
  if (!on_ || hearing_ == Hearing::Nothing) return;
  synth_->PlayCue(cue);
  StartSink();
  if (hearing_ != Hearing::Tone) StopSoon(experiment::CueFor(cue).seconds + kFadeSeconds);
}

void TonePlayer::Update() {
  if (!sink_) return;
  if (!on_ || hearing_ == Hearing::Nothing) {
    stopTimer_.stop();
    synth_->Hush();
    sink_->Stop();
    return;
  }
  if (hearing_ == Hearing::CuesOnly) {
    synth_->SetTone({});
    // A timer already running is kept: repeated calls to Follow would otherwise keep pushing the
    // stop back, or cut short the longer wait for a cue.
    if (sink_->Running() && !stopTimer_.isActive()) StopSoon(kFadeSeconds);
    return;
  }
  stopTimer_.stop();
  synth_->SetTone(experiment::ToneFor(current_));
  StartSink();
}

void TonePlayer::EnsureSink() {
  if (sink_) return;
  sink_ = makeSink_();
  synth_ = std::make_unique<experiment::ToneSynth>(sink_->SampleRate());
}

void TonePlayer::StartSink() {
  if (!sink_->Running()) sink_->Start([this](std::span<float> samples) { synth_->Fill(samples); });
}

void TonePlayer::StopSoon(double seconds) {
  stopTimer_.start(std::max(1, static_cast<int>(seconds * 1000 + 0.5)));
}

}  // namespace sound
