#include "Watchdog.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace soak {

namespace {

constexpr std::size_t kActionTextSize = 256;  // bytes, a log line's worth

std::atomic<int> lastNumber{0};
std::mutex lastTextMutex;
char lastText[kActionTextSize] = "";

}  // namespace

void NoteAction(int number, const QString& what) {
  const std::lock_guard lock(lastTextMutex);
  lastNumber = number;
  std::strncpy(lastText, what.toUtf8().constData(), kActionTextSize - 1);
}

void PrintLastAction(const char* headline) {
  // The death callback may run while the main thread holds the lock; then the
  // number alone has to do.
  std::unique_lock lock(lastTextMutex, std::try_to_lock);
  std::fprintf(stderr, "%s; last action started: %d (%s)\n", headline, lastNumber.load(),
               lock.owns_lock() ? lastText : "text not readable");
  std::fflush(stderr);
}

Watchdog::Watchdog(std::chrono::seconds limit)
    : mainThread_(pthread_self()), thread_([this, limit] { Watch(limit); }) {}

Watchdog::~Watchdog() {
  Disarm();
  thread_.join();
}

void Watchdog::Disarm() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  disarmed_.notify_all();
}

void Watchdog::Watch(std::chrono::seconds limit) {
  std::unique_lock lock(mutex_);
  if (disarmed_.wait_for(lock, limit, [this] { return done_; })) return;
  PrintLastAction("soak: FAIL: the program has not ended in time (a hang)");
  pthread_kill(mainThread_, SIGABRT);
}

}  // namespace soak
