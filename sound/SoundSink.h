#pragma once
// Where the program's samples go: the sound card through Qt Multimedia in the program,
// a recorder in the tests. Mono samples, -1 .. 1, at the sink's rate.

#include <functional>
#include <span>

namespace sound {

class SoundSink {
 public:
  using Fill = std::function<void(std::span<float>)>;

  virtual ~SoundSink() = default;
  virtual int SampleRate() const = 0;
  // The sink asks `fill` for samples as it needs them, on the thread that called Start.
  virtual void Start(Fill fill) = 0;
  // At once: what it still holds is dropped.
  virtual void Stop() = 0;
  virtual bool Running() const = 0;
};

}  // namespace sound
