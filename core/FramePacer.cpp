#include "FramePacer.h"

namespace core {

void FramePacer::Restart() {
  base_ = host_.Now();
  started_ = 0;
}

void FramePacer::WaitForNextFrame() {
  for (;;) {
    const auto now = host_.Now();
    // Index of the last frame whose time has come; frame n is due at base_ + n periods.
    const std::int64_t lastDue = (now - base_) / kFramePeriod;
    if (lastDue - started_ > kMaxBacklogFrames) {
      Restart();
      break;
    }
    if (started_ <= lastDue) break;
    // Early: sleep until a whole burst is due, then run it back to back.
    host_.WaitForMessages(base_ + (started_ + kBurstFrames - 1) * kFramePeriod);
  }
  ++started_;
}

}  // namespace core
