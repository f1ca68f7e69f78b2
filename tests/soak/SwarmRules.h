#pragma once
// What must hold of the shared state between any two frames, however the user
// has been pressing the controls.

#include <QStringList>

#include "core/SimulationState.h"

namespace soak {

// One line per broken rule; empty while the state is sound. Rules: 0 .. 1000 live
// electrons; every live slot holds finite numbers inside the absorption bounds
// (closed, since seeded and new electrons start at X = 0 exactly); no more running
// frame loops than the nesting bound allows.
QStringList BrokenSwarmRules(const core::SimulationState& state);

}  // namespace soak
