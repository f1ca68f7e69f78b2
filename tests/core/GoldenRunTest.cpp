// A fixed seed and a fixed run must give the same swarm and scene, bit for bit.
// When the hash changes, the printed values show what moved.

#include <gtest/gtest.h>

#include "GoldenRun.h"

namespace {

TEST(GoldenRunTest, SeededRunHashesToTheRecordedValue) {
  const golden::Result result = golden::Run();
  EXPECT_EQ(result.swarmHash, 0xC0F075F6B1390B9DULL) << result.details;
  EXPECT_EQ(result.sceneHash, 0x1A3EE4F0506C378BULL) << "scene hash changed; " << result.details;
}

}  // namespace
