#pragma once
// Catches a soak that never ends: past its deadline it says which action was last
// started and raises SIGABRT in the main thread, whose stack the sanitizer runtime
// then prints (ASAN_OPTIONS=handle_abort=1); without sanitizers the abort alone
// fails the run.

#include <pthread.h>

#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace soak {

// The action the soak started last, readable from the watchdog's thread and from
// the sanitizer runtime's death callback.
void NoteAction(int number, const QString& what);
void PrintLastAction(const char* headline);

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit);  // call from the main thread
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  void Disarm();

 private:
  void Watch(std::chrono::seconds limit);

  pthread_t mainThread_;
  std::mutex mutex_;
  std::condition_variable disarmed_;
  bool done_ = false;
  std::thread thread_;
};

}  // namespace soak
