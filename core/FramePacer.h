#pragma once
// Paces frames to kFramesPerSecond of wall time: frames run back to back in bursts
// of kBurstFrames, and between bursts the host waits for events with a deadline,
// so the window stays responsive and a running loop leaves the processor mostly idle.
// A machine that falls behind runs as fast as it can and forgets the backlog.

#include <chrono>
#include <cstdint>

#include "Constants.h"
#include "LoopHost.h"

namespace core {

class FramePacer {
 public:
  static constexpr std::chrono::nanoseconds kFramePeriod =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;

  // `maxBacklogFrames`: a host further behind forgets the backlog.
  explicit FramePacer(LoopHost& host, std::int64_t maxBacklogFrames = kMaxBacklogFrames)
      : host_(host), maxBacklogFrames_(maxBacklogFrames) {
    Restart();
  }

  // Counts from now on, without catching up on frames that were due earlier.
  void Restart();

  // Returns when the next frame is due; events that arrive meanwhile are handled.
  void WaitForNextFrame();

  // For a host that cannot wait (it is called back once per picture): how many frames
  // are due now, counted as started. A backlog is forgotten as WaitForNextFrame does.
  std::int64_t TakeDueFrames();

 private:
  // Index of the last frame whose time has come; frame n is due at base_ + n periods.
  std::int64_t LastDue() const { return (host_.Now() - base_) / kFramePeriod; }
  bool TooFarBehind(std::int64_t lastDue) const { return lastDue - started_ > maxBacklogFrames_; }

  LoopHost& host_;
  std::int64_t maxBacklogFrames_;
  LoopHost::Clock::time_point base_;
  std::int64_t started_ = 0;  // frames started since base_
};

}  // namespace core
