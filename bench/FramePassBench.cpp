// One frame's pass over the swarm, redraws included. The frame budget at the
// nominal 10,000 frames a second is 100 µs; the pass should use a small part of it.

#include <benchmark/benchmark.h>

#include <memory>

#include "SimulationLoop.h"
#include "Swarm.h"

namespace {

// A swarm of `count` electrons of 1.6645 eV spread over the gap, as after a long run.
void FillSwarm(core::SimulationState& s, core::RandomSource& random, int count) {
  s.ElectronCount = 0;
  s.MaxEnergy = 1.6645;
  s.EmissionSpeed = core::EmissionSpeedFor(s.MaxEnergy);
  for (int n = 0; n < count; ++n) {
    core::BuildNewElectron(s, random);
    const core::ElectronMotion& e = s.NewElectron;
    const long double x = 0.001L + 0.018L * n / count;
    core::AppendElectron(s, x, e.Y, e.VX, e.VY, core::BoxColumn(x), core::BoxRow(e.Y));
  }
}

// timeStep: s per frame. The program's fastest setting moves a box about every 25th
// frame; the large step moves every box every frame, the worst case for redrawing.
void RunPasses(benchmark::State& state, long double timeStep) {
  const int count = static_cast<int>(state.range(0));
  auto s = std::make_unique<core::SimulationState>();
  core::SeededRandom random(1);
  s->PlateGap = core::kPlateGap;
  s->FrameTimeStep = timeStep;
  FillSwarm(*s, random, count);
  for (auto _ : state) {
    benchmark::DoNotOptimize(core::StepSwarm(*s, 10));
    if (s->ElectronCount < count) {  // electrons reached the anode: top the swarm up
      state.PauseTiming();
      FillSwarm(*s, random, count);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FramePassFastestSpeed(benchmark::State& state) { RunPasses(state, 5e-12L); }
void BM_FramePassEveryBoxMoves(benchmark::State& state) { RunPasses(state, 1.5e-10L); }

BENCHMARK(BM_FramePassFastestSpeed)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePassEveryBoxMoves)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
