#include "FramePacer.h"

namespace core {

void FramePacer::Restart() {
  base_ = host_.Now();
  started_ = 0;
}

void FramePacer::WaitForNextFrame() {
  for (;;) {
    const std::int64_t lastDue = LastDue();
    if (TooFarBehind(lastDue)) {
      Restart();
      break;
    }
    if (started_ <= lastDue) break;
    // Early: sleep until a whole burst is due, then run it back to back.
    host_.WaitForMessages(base_ + (started_ + kBurstFrames - 1) * kFramePeriod);
  }
  ++started_;
}

std::int64_t FramePacer::TakeDueFrames() {
  std::int64_t lastDue = LastDue();
  if (TooFarBehind(lastDue)) {
    Restart();
    lastDue = 0;
  }
  const std::int64_t due = lastDue < started_ ? 0 : lastDue - started_ + 1;
  started_ += due;
  return due;
}

}  // namespace core
