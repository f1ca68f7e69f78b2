#pragma once
// The sound card: a QAudioSink in pull mode. Its device is fed from the event loop's
// timers, which the frame loop pumps each burst; what one feed costs is a few hundred
// samples of a sine. Without a sound device it stays silent and says nothing.

#include <QIODevice>
#include <memory>

#include "SoundSink.h"

class QAudioSink;

namespace sound {

class AudioSinkOutput : public SoundSink {
 public:
  AudioSinkOutput();
  ~AudioSinkOutput() override;

  int SampleRate() const override { return kRate; }
  void Start(Fill fill) override;
  void Stop() override;
  bool Running() const override;

 private:
  static constexpr int kRate = 44100;

  // Hands the sink 16-bit samples from `fill`, as many as it asks for.
  class PullDevice : public QIODevice {
   public:
    Fill fill;
    qint64 bytesAvailable() const override;

   protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }
  };

  PullDevice device_;
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace sound
