#pragma once
// "Ton" in the run strip: a checkable button and its key, off until switched on and
// then remembered. While on, the run is heard as the experiment's rule makes it; the
// window tells it what may be heard whenever that changes.

#include <QObject>

#include "TonePlayer.h"

class QAction;
class TForm1;

class ToneSwitch : public QObject {
 public:
  explicit ToneSwitch(TForm1& form);

  // Another device than the sound card, before "Ton" is first switched on: the tests' recorder.
  void UseSink(sound::TonePlayer::SinkMaker makeSink);

  void Toggle();
  bool On() const { return player_->On(); }
  // The meter and the run as they are now.
  void Follow();
  void Cue(experiment::Cue cue);
  // "Ende": nothing more is heard.
  void End();

  sound::SoundSink* Sink() const { return player_->Sink(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(bool on);
  sound::Hearing HearingNow() const;

  TForm1& form_;
  std::unique_ptr<sound::TonePlayer> player_;
  QAction* key_;
  bool ended_ = false;
};
