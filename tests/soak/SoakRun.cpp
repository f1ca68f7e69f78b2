#include "SoakRun.h"

#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "SwarmRules.h"
#include "WindowRules.h"
#include "Watchdog.h"

namespace soak {

namespace {

// Between two actions the innermost loop runs a few dozen frames (10,000 frames/s).
constexpr int kMaxGapMs = 4;
// Now and then a longer gap, so that electrons are emitted and get some way.
constexpr int kLongGapOneIn = 50;
constexpr int kLongGapMs = 40;
constexpr int kProgressEvery = 500;      // actions between progress lines
constexpr int kReportedViolations = 10;  // the first few are enough to find the fault
constexpr int kReportedNested = 20;      // actions that ran inside a failing one, listed
constexpr int kSeriesOneIn = 6;          // actions at the measurement series, one in n
constexpr int kAnswerPollMs = 20;        // how often a question is looked for while closing

}  // namespace

SoakRun::SoakRun(TForm1& form, std::uint64_t seed, SoakLimits limits)
    : form_(form), seed_(seed), limits_(limits), random_(seed), user_(form, random_), series_(form, random_) {}

void SoakRun::Start() {
  start_ = Clock::now();
  QTimer::singleShot(0, [this] { Step(1); });
}

int SoakRun::NextGapMs() {
  if (random_.Below(kLongGapOneIn) == 0) return kLongGapMs;
  return random_.Below(kMaxGapMs + 1);
}

void SoakRun::Step(int number) {
  if (number > 1) Check(number - 1, "at the next action");
  if (number > limits_.actions || Clock::now() - start_ > limits_.timeBudget) {
    RequestClose(number);
    return;
  }
  // A question that is up is answered first: the windows below it take no input.
  const UserAction action = series_.QuestionShown() ? series_.Answer(false)
                            : random_.Below(kSeriesOneIn) == 0 && !series_.Busy() ? series_.Next()
                                                                                    : user_.Next();
  // Scheduled first: the action may not return until a stop request ends its loop.
  QTimer::singleShot(NextGapMs(), [this, number] { Step(number + 1); });
  Perform(number, action);
  Check(number, "when it returned");
}

void SoakRun::RequestClose(int number) {
  actionTime_ = Clock::now() - start_;
  const UserAction close = user_.RequestClose();
  closeRequestedAt_ = number;
  // The close may ask about unsaved readings: answered with "Verwerfen".
  auto* answerer = new QTimer(&form_);
  QObject::connect(answerer, &QTimer::timeout, answerer, [this] {
    if (series_.QuestionShown()) series_.Answer(true).perform();
  });
  answerer->start(kAnswerPollMs);
  std::printf("soak: close request %d: %s, with %d frame loops running%s\n", number, qUtf8Printable(close.what),
              form_.State.RunningLoops, form_.State.Paused ? ", paused" : "");
  std::fflush(stdout);
  Perform(number, close);
}

void SoakRun::Perform(int number, const UserAction& action) {
  actionsStarted_ = number;
  log_.push_back(action.what);
  NoteAction(number, action.what);
  if (limits_.trace) std::fprintf(stderr, "soak: action %d: %s\n", number, qUtf8Printable(action.what));
  if (number % kProgressEvery == 0) {
    std::printf("soak: action %d, %d frame loops running, %d electrons, %llu frames so far\n", number,
                form_.State.RunningLoops, form_.State.ElectronCount,
                static_cast<unsigned long long>(form_.State.FramesRun));
    std::fflush(stdout);
  }
  action.perform();
}

void SoakRun::Check(int number, const char* when) {
  const core::SimulationState& s = form_.State;
  deepestNesting_ = std::max(deepestNesting_, s.RunningLoops);
  largestSwarm_ = std::max(largestSwarm_, s.ElectronCount);
  QStringList broken = BrokenSwarmRules(s) + series_.TakeBroken();
  // "Ende" and the close request clear LampOn and Paused and leave the buttons as they are:
  // the window's rules hold until the close is requested.
  if (closeRequestedAt_ == 0) broken += BrokenWindowRules(form_);
  if (broken.isEmpty()) return;
  if (++violations_ > kReportedViolations) return;
  std::fprintf(stderr, "soak: FAIL: seed %llu, after action %d (%s), %s: %s\n",
               static_cast<unsigned long long>(seed_), number, qUtf8Printable(log_[number - 1]), when,
               qUtf8Printable(broken.join(QStringLiteral("; "))));
  // Actions that ran inside this one before it returned, since timing decides them.
  for (int later = number + 1; later <= std::min(actionsStarted_, number + kReportedNested); ++later)
    std::fprintf(stderr, "soak:   inside it, action %d: %s\n", later, qUtf8Printable(log_[later - 1]));
}

bool SoakRun::Verdict(int exitStatus) const {
  const ActionCounts& counts = user_.Counts();
  const SeriesCounts& at = series_.Counts();
  std::printf(
      "soak: series: %d records, %d deletes, %d undos and redos, %d clears, %d saves (%d where none can succeed), "
      "%d opens, %d answers, at most %d readings\n",
      at.records, at.deletes, at.undos, at.clears, at.saves, at.failedSaves, at.opens, at.answers,
      series_.LongestSeries());
  const double seconds = std::chrono::duration<double>(actionTime_).count();
  std::printf(
      "soak: seed %llu: %d actions (%d clicks, %d keys, %d drags) in %.1f s, %llu frames, "
      "at most %d nested frame loops and %d live electrons, %d rule violations\n",
      static_cast<unsigned long long>(seed_), std::max(closeRequestedAt_ - 1, 0), counts.clicks, counts.keys,
      counts.drags, seconds, static_cast<unsigned long long>(form_.State.FramesRun), deepestNesting_,
      largestSwarm_, violations_);

  bool passed = true;
  const auto fail = [&](const QString& why) {
    std::fprintf(stderr, "soak: FAIL: seed %llu: %s\n", static_cast<unsigned long long>(seed_), qUtf8Printable(why));
    passed = false;
  };
  if (closeRequestedAt_ == 0) {
    fail(QStringLiteral("the program ended before the close request, during action %1 (%2)")
             .arg(actionsStarted_)
             .arg(log_.empty() ? QString() : log_.back()));
  }
  if (exitStatus != 0) fail(QStringLiteral("the program ended with status %1, not 0").arg(exitStatus));
  if (form_.State.RunningLoops != 0) {
    fail(QStringLiteral("%1 frame loops still count as running after the end").arg(form_.State.RunningLoops));
  }
  if (violations_ > 0) fail(QStringLiteral("%1 checks found broken rules (first ones above)").arg(violations_));
  std::fflush(stdout);
  return passed;
}

}  // namespace soak
