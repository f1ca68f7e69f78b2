#pragma once
// The system's speech server through Qt's TextToSpeech (speech-dispatcher on Debian), in
// German. Connected only on the first words: a program that never speaks never asks it.

#include <memory>

#include "Voice.h"

class QTextToSpeech;

class SystemVoice final : public Voice {
 public:
  SystemVoice();
  ~SystemVoice() override;
  void Say(const QString& words) override;
  void SetRate(double rate) override;
  void Stop() override;

 private:
  QTextToSpeech& Engine();

  std::unique_ptr<QTextToSpeech> engine_;
  double rate_ = 0;
};
