#pragma once
// When "Ton" is heard and what: the run's tone while it may sound, the cues of the
// apparatus, nothing while "Ton" is off or the window cannot be seen. The sound device
// is opened only once "Ton" is first switched on.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "SoundSink.h"
#include "ToneSynth.h"

namespace sound {

// What the run allows to be heard.
enum class Hearing {
  Nothing,   // the window hidden or minimised, the program ending
  CuesOnly,  // the lamp off, the run held or left for the intro page
  Tone,      // the lamp on and the frames running: the current's tone and the cues
};

class TonePlayer {
 public:
  using SinkMaker = std::function<std::unique_ptr<SoundSink>()>;
  explicit TonePlayer(SinkMaker makeSink);
  ~TonePlayer();

  void SetOn(bool on);
  bool On() const { return on_; }
  // The meter's current in µA and what may be heard now; called whenever either changes.
  void Follow(double currentMicroamps, Hearing hearing);
  void Cue(experiment::Cue cue);

  // The device, once opened; null before.
  SoundSink* Sink() const { return sink_.get(); }

 private:
  void Update();
  void EnsureSink();
  void StartSink();
  void StopSoon(double seconds);

  SinkMaker makeSink_;
  std::unique_ptr<SoundSink> sink_;
  std::unique_ptr<experiment::ToneSynth> synth_;
  bool on_ = false;
  double current_ = 0;
  Hearing hearing_ = Hearing::Nothing;
  QTimer stopTimer_;
};

}  // namespace sound
