#pragma once
// Drives the random user over the main window from single-shot timers and checks
// the shared state after every action. An action may enter a frame loop and return
// only when that loop ends, so each step schedules the next one before it acts:
// later actions then run inside the loop's own event pump.

#include <QStringList>
#include <chrono>
#include <cstdint>
#include <vector>

#include "Form1.h"
#include "RandomUser.h"
#include "SeriesUser.h"
#include "core/Random.h"

namespace soak {

struct SoakLimits {
  int actions = 0;
  std::chrono::seconds timeBudget{};  // past this no new action starts; the close follows
  bool trace = false;                 // log every action before it is performed
};

class SoakRun {
 public:
  SoakRun(TForm1& form, std::uint64_t seed, SoakLimits limits);

  // Schedules the first action; the last one requests the close.
  void Start();
  // Once the top-level loop has returned `exitStatus`: prints the summary and one
  // line per failure; true if the run passed.
  bool Verdict(int exitStatus) const;

 private:
  using Clock = std::chrono::steady_clock;

  void Step(int number);
  void RequestClose(int number);
  void Perform(int number, const UserAction& action);
  void Check(int number, const char* when);
  int NextGapMs();

  TForm1& form_;
  std::uint64_t seed_;
  SoakLimits limits_;
  core::SeededRandom random_;
  RandomUser user_;
  SeriesUser series_;
  Clock::time_point start_{};
  Clock::duration actionTime_{};

  std::vector<QString> log_;  // what each action was, by number - 1
  int actionsStarted_ = 0;
  int closeRequestedAt_ = 0;  // the close request's number; 0 while none was made
  int violations_ = 0;
  int deepestNesting_ = 0;
  int largestSwarm_ = 0;
};

}  // namespace soak
