// Thousands of seeded random clicks, key presses and drags on the real main window, and
// recording, deleting, undoing, clearing, saving and opening in the measurement series,
// with the swarm's, the window's and the series' rules checked after every action; at the
// end a close request, from inside whatever frame loop runs, must end the program with
// status 0 and no loop left.
//
// QUANTOLUX_SOAK_SEED=<n> repeats a run's choices of actions (the frames run between
// them depend on timing); QUANTOLUX_SOAK_TRACE=1 logs every action as it starts.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "Form1.h"
#include "SoakRun.h"
#include "Watchdog.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr std::uint64_t kDefaultSeed = 20261217;  // any fixed value; CI runs the same choices
// Enough for every control to be used many times and for the loops to reach the
// nesting bound, in about fifteen seconds under the sanitizers.
constexpr int kActions = 3000;
// A slow machine (a sanitizer build on a busy runner) does fewer actions, then closes.
constexpr std::chrono::seconds kActionTimeBudget{40};
// Past this the program is taken to hang: no action returns to the pump, or the close
// does not end the loops.
constexpr std::chrono::seconds kRunLimit{60};

std::uint64_t SeedFromEnvironment() {
  bool ok = false;
  const std::uint64_t seed = qEnvironmentVariable("QUANTOLUX_SOAK_SEED").toULongLong(&ok);
  return ok ? seed : kDefaultSeed;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  // What the windows remember ("Ton" among it, which a random key may switch) stays in the run.
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] { soak::PrintLastAction("soak: FAIL: the sanitizer stopped the program"); });
#endif

  const std::uint64_t seed = SeedFromEnvironment();
  std::printf("soak: seed %llu (QUANTOLUX_SOAK_SEED=%llu repeats its actions)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  std::fflush(stdout);

  soak::Watchdog watchdog(kRunLimit);
  bool passed = false;
  {
    TForm1 form;
    form.Random.Reseed(seed);
    // At its designed size rather than maximised: the offscreen screen is smaller than
    // the layout, and controls outside the window could not be reached.
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
      std::fprintf(stderr, "soak: FAIL: the window was never shown\n");
      return 1;
    }
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
      std::fprintf(stderr, "soak: FAIL: the window never became active\n");
      return 1;
    }

    soak::SoakRun run(form, seed,
                      {.actions = kActions,
                       .timeBudget = kActionTimeBudget,
                       .trace = qEnvironmentVariableIntValue("QUANTOLUX_SOAK_TRACE") != 0});
    run.Start();
    const int status = QApplication::exec();
    watchdog.Disarm();
    passed = run.Verdict(status);
  }
  return passed ? 0 : 1;
}
