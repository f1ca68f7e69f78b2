#pragma once
// A sound device that plays nothing: the test pulls what the program would have played.

#include <vector>

#include "SoundSink.h"

class RecordingSink : public sound::SoundSink {
 public:
  static constexpr int kRate = 48000;

  int SampleRate() const override { return kRate; }
  void Start(Fill fill) override {
    fill_ = std::move(fill);
    ++starts;
  }
  void Stop() override { fill_ = nullptr; }
  bool Running() const override { return static_cast<bool>(fill_); }

  // The next `seconds` of the stream; silence while stopped, as a stopped card plays.
  std::vector<float> Pull(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    if (fill_) fill_(samples);
    return samples;
  }

  int starts = 0;

 private:
  Fill fill_;
};
