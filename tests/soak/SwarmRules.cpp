/*
 * Tests one snapshot of the simulation state and returns what is wrong with it as text, without
 * changing it. The two counters are tested first, then the electron slots that the count declares
 * live. Findings go into one list, so a single call can report several broken rules together.
 */
#include "SwarmRules.h"

#include <algorithm>
#include <cmath>

namespace soak {

namespace {

// Enough to tell what went wrong without flooding the log when a whole swarm is bad.
constexpr int kReportedSlots = 3;

QString Number(long double value) { return QString::number(static_cast<double>(value), 'g', 12); }

QString SlotText(int slot, const core::TElectron& e) {
  return QStringLiteral("slot %1: X %2, Y %3, VX %4, VY %5")
      .arg(slot)
      .arg(Number(e.X), Number(e.Y), Number(e.VX), Number(e.VY));
}

bool Finite(const core::TElectron& e) {
  return std::isfinite(e.X) && std::isfinite(e.Y) && std::isfinite(e.VX) && std::isfinite(e.VY);
}

// Both ends count as inside. A NaN fails these comparisons too, which is why the caller asks for
// finiteness first and can then name the right reason.
bool InsideBounds(const core::TElectron& e) {
  return core::kCathodeX <= e.X && e.X <= core::kAnodeX && core::kLowestY <= e.Y && e.Y <= core::kHighestY;
}

}  // namespace

QStringList BrokenSwarmRules(const core::SimulationState& state) {
  QStringList broken;
  if (state.ElectronCount < 0 || state.ElectronCount > core::kMaxLiveElectrons) {
    broken << QStringLiteral("ElectronCount %1 outside 0 .. %2").arg(state.ElectronCount).arg(core::kMaxLiveElectrons);
  }
  if (state.RunningLoops < 0 || state.RunningLoops > core::kMaxNestingDepth) {
    broken << QStringLiteral("RunningLoops %1 outside 0 .. %2").arg(state.RunningLoops).arg(core::kMaxNestingDepth);
  }

  // Never past the array, even when the count itself is broken.
  const int live = std::clamp(state.ElectronCount, 0, core::kElectronSlots);
  int badSlots = 0;
  // Live electrons are counted from slot 1, and slot 0 is not examined: a count of 3 checks slots
  // 1, 2 and 3.
  for (int slot = 1; slot <= live; ++slot) {
    const core::TElectron& e = state.Electrons[slot];
    const bool finite = Finite(e);
    if (finite && InsideBounds(e)) continue;
    if (++badSlots <= kReportedSlots) {
      broken << (finite ? QStringLiteral("outside the absorption bounds, ") : QStringLiteral("not finite, ")) +
                    SlotText(slot, e);
    }
  }
  // Bad slots past the reported ones were still counted: with five bad slots, three get a line
  // each and this one says "and 2 more".
  if (badSlots > kReportedSlots) {
    broken << QStringLiteral("and %1 more bad live slots of %2").arg(badSlots - kReportedSlots).arg(live);
  }
  return broken;
}

}  // namespace soak
