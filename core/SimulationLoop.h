#pragma once

#include <cstdint>

#include "LoopHost.h"
#include "Random.h"
#include "SimulationState.h"

namespace core {

// Animates the swarm until a stop is requested: set-up once, then frames of
// pump, pause wait, pass over the swarm, copy to the view and emission.
// Loops nest when a handler run from the pump enters it again; one stop request
// ends them all. Returns after a frame that ended with StopRequested set.
void RunSimulation(SimulationState& s, LoopHost& host, RandomSource& random);

// The set-up on entering a run: time step and emission interval from the speed bar,
// counter voltage and readouts, the swarm drawn into the scene.
void SetUpRun(SimulationState& s, LoopHost& host);

// One frame of a run after the pump: the pass at the slider's position, then the
// emission when one is due. Hosts without a loop of their own (a browser's animation
// frames) call this for each frame that FramePacer::TakeDueFrames hands out.
void AdvanceFrame(SimulationState& s, RandomSource& random, int counterPosition);

// Simulated time per frame for a speed setting (ScrollBar2.Position, 1 .. 200), s.
Real TimeStepFor(int speedPosition);
// Frames between two emissions before the brightness factor: round(4e-10 s / timeStep).
std::int32_t EmissionIntervalFor(Real timeStep);

// One pass over the swarm (steps every live electron, redraws the moved boxes,
// removes the absorbed ones); returns how many electrons it stepped.
int StepSwarm(SimulationState& s, int counterPosition);

}  // namespace core
