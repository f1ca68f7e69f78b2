// The golden run of the browser build: the native scenario in double, hashed. The
// hashes differ from the native ones (another number type); a change shows a change
// of what the core computes in the browser.

#include <cstdio>

#include "GoldenRun.h"

int main() {
  static_assert(sizeof(core::Real) == sizeof(double), "the browser build runs in double");
  constexpr std::uint64_t kSwarmHash = 0x776D0134D3445895ULL;
  constexpr std::uint64_t kSceneHash = 0x1A3EE4F0506C378BULL;  // the same scene as natively
  const golden::Result result = golden::Run();
  const bool same = result.swarmHash == kSwarmHash && result.sceneHash == kSceneHash;
  std::printf("%s: %s\n", same ? "golden run unchanged" : "golden run CHANGED", result.details.c_str());
  return same ? 0 : 1;
}
