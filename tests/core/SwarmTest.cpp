// The swarm operations, the emission recipe and the inverting boxes they draw.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "Swarm.h"

namespace {

using core::SimulationState;

// A fresh state after the program's start-up steps that touch the swarm.
std::unique_ptr<SimulationState> StartedState(core::RandomSource& random) {
  // ClearElectrons puts the slots in their rest state first, and SeedElectrons then fills the
  // first fifty.
  auto s = std::make_unique<SimulationState>();
  core::ClearElectrons(*s);
  core::SeedElectrons(*s, random);
  return s;
}

TEST(SwarmTest, SeedDrawsEachElectronsAngleThenHeightFromTheirRanges) {
  SimulationState s;
  // The script repeats every four draws, so odd electrons get 79 and 119, even ones 0 and 0. An
  // angle is its draw minus 40 and a start row is 80 plus its draw: electron 1 leaves at +39
  // degrees from row 199, electron 2 at -40 degrees from row 80.
  ScriptedRandom random({79, 119, 0, 0});
  core::SeedElectrons(s, random);
  // Fifty electrons with two draws each. A third draw anywhere in the recipe would shift all later
  // ones and change every seeded run.
  ASSERT_EQ(random.bounds.size(), 100u);
  for (std::size_t k = 0; k < random.bounds.size(); k += 2) {
    EXPECT_EQ(random.bounds[k], 80) << "angle of electron " << k / 2 + 1;
    EXPECT_EQ(random.bounds[k + 1], 120) << "height of electron " << k / 2 + 1;
  }
  EXPECT_GT(s.Electrons[1].VY, 0) << "+39 degrees";
  EXPECT_EQ(core::BoxRow(s.Electrons[1].Y), 199);
  EXPECT_LT(s.Electrons[2].VY, 0) << "-40 degrees";
  EXPECT_EQ(core::BoxRow(s.Electrons[2].Y), 80);
}

TEST(SwarmTest, SeedReplacesTheSwarmWithFiftyElectronsOnTheCathodeStrip) {
  core::SeededRandom random(7);
  auto s = StartedState(random);
  // Makes the swarm larger than a seeded one, so a SeedElectrons that appended, or left the old
  // count, would fail the check for 50.
  for (int n = 0; n < 30; ++n) core::AppendElectron(*s, 0.01L, 0.01L, 0, 0, 5, 5);
  core::SeedElectrons(*s, random);
  ASSERT_EQ(s->ElectronCount, 50);
  for (int i = 1; i <= 50; ++i) {
    const core::TElectron& e = s->Electrons[i];
    // Column 3 is where X = 0, the cathode, falls in the scene.
    EXPECT_EQ(core::BoxColumn(e.X), 3) << "electron " << i;
    EXPECT_GE(core::BoxRow(e.Y), 80) << "electron " << i;
    EXPECT_LE(core::BoxRow(e.Y), 199) << "electron " << i;
    // Seeding leaves PixX and PixY at 1, 1. They do not yet match the box position that X and Y
    // give, which is column 3 and a row from 80 to 199.
    EXPECT_EQ(e.PixX, 1);
    EXPECT_EQ(e.PixY, 1);
    // The angles run from -40 to +39 degrees, so the cosine, and with it VX, stays positive.
    EXPECT_GT(e.VX, 0) << "every new electron leaves towards the anode";
  }
}

// One emission with its draws and the expected outcome. The speed grows with the square root of
// the energy: about 593100 m/s at 1 eV, so 0.0001 eV gives a hundredth of that, 5931.
struct RecipeCase {
  const char* name;
  double maxEnergy;  // eV
  int angleDraw;     // 0 .. 79
  int heightDraw;    // 0 .. 119
  double speed;      // m/s, expected to within 1
  int angle;         // degrees
  int row;           // pixel row of the start box
};

class EmissionRecipeTest : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(EmissionRecipeTest, BuildsTheElectronFromSpeedAngleAndHeight) {
  const RecipeCase& c = GetParam();
  SimulationState s;
  s.MaxEnergy = c.maxEnergy;
  // BuildNewElectron takes the speed from the state, so it has to be set before the call.
  s.EmissionSpeed = core::EmissionSpeedFor(c.maxEnergy);
  ScriptedRandom random({c.angleDraw, c.heightDraw});
  core::BuildNewElectron(s, random);

  EXPECT_EQ(random.bounds, (std::vector<int>{80, 120})) << "the angle first, from 80 values, then the height";
  EXPECT_NEAR(s.EmissionSpeed, c.speed, 1.0);
  EXPECT_EQ(s.EmissionAngle, c.angle);
  EXPECT_EQ(s.NewElectron.X, 0.0L);
  EXPECT_EQ(core::BoxRow(s.NewElectron.Y), c.row);
  const long double speed = std::hypot(s.NewElectron.VX, s.NewElectron.VY);
  EXPECT_NEAR(static_cast<double>(speed), s.EmissionSpeed, 1e-6);
  // Exact comparison is possible here because sine 0 and cosine 1 carry no rounding error; at
  // other angles only the sign of VY is checked.
  if (c.angle == 0) {
    EXPECT_EQ(s.NewElectron.VY, 0.0L);
    EXPECT_EQ(s.NewElectron.VX, static_cast<long double>(s.EmissionSpeed));
  } else {
    EXPECT_EQ(s.NewElectron.VY < 0, c.angle < 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmissionRecipeTest,
    ::testing::Values(RecipeCase{"LampOff", 0.0001, 40, 0, 5931, 0, 80},
                      RecipeCase{"CaesiumGelb", 0.2064, 0, 119, 269451, -40, 199},
                      RecipeCase{"WolfCaesGelb", 0.7464, 79, 60, 512403, 39, 140},
                      RecipeCase{"WolfCaesViolett", 1.6645, 10, 1, 765187, -30, 81}),
    [](const auto& info) { return std::string(info.param.name); });

struct RemoveCase {
  const char* name;
  int count;
  int removed;
};

class RemoveElectronTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveElectronTest, KeepsTheOthersInOrderAndTheLastSlotsContents) {
  const RemoveCase& c = GetParam();
  SimulationState s;
  // X and PixX carry the original slot number, so each record can be recognised after it has
  // moved.
  for (int i = 1; i <= c.count; ++i) core::AppendElectron(s, i, 0, 0, 0, i, i);
  const core::TElectron formerLast = s.Electrons[c.count];

  core::RemoveElectron(s, c.removed);

  ASSERT_EQ(s.ElectronCount, c.count - 1);
  // The number expected in a slot skips the removed one. With 3 removed out of 5, slots 1 to 4
  // must hold 1, 2, 4, 5.
  int expected = 1;
  for (int i = 1; i <= s.ElectronCount; ++i, ++expected) {
    if (expected == c.removed) ++expected;
    EXPECT_EQ(s.Electrons[i].X, expected) << "slot " << i;
    EXPECT_EQ(s.Electrons[i].PixX, expected) << "slot " << i;
  }
  // AnodeReachTest depends on this: it reads the final position of an absorbed electron from the
  // slot just above the count.
  EXPECT_EQ(s.Electrons[c.count].X, formerLast.X) << "the former last slot keeps its contents";
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveElectronTest,
                         ::testing::Values(RemoveCase{"First", 5, 1}, RemoveCase{"Middle", 5, 3},
                                           RemoveCase{"Last", 5, 5}, RemoveCase{"Only", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RemoveManyCase {
  const char* name;
  int count;
  std::vector<std::int32_t> removed;  // ascending
};

class RemoveElectronsTest : public ::testing::TestWithParam<RemoveManyCase> {};

// Deleting a list in one pass leaves the live slots as deleting them one by one,
// from the highest down, does; the slots above the new count are not touched.
TEST_P(RemoveElectronsTest, LeavesTheSwarmOfSingleDeletions) {
  const RemoveManyCase& c = GetParam();
  auto batch = std::make_unique<SimulationState>();
  auto single = std::make_unique<SimulationState>();
  for (int i = 1; i <= c.count; ++i) {
    // Each field gets a different multiple of the slot number, so a record put together from two
    // slots would show.
    core::AppendElectron(*batch, i, -i, 10 * i, 0, i, 2 * i);
    core::AppendElectron(*single, i, -i, 10 * i, 0, i, 2 * i);
  }
  const auto before = batch->Electrons;

  // The "None" case passes a count of zero, and the pointer may then be null.
  core::RemoveElectrons(*batch, c.removed.data(), static_cast<int>(c.removed.size()));
  // Going downwards keeps the remaining numbers valid. Removing 2 first would move the electron
  // from slot 5 to slot 4.
  for (auto k = c.removed.rbegin(); k != c.removed.rend(); ++k) core::RemoveElectron(*single, *k);

  ASSERT_EQ(batch->ElectronCount, single->ElectronCount);
  for (int i = 1; i <= batch->ElectronCount; ++i) {
    EXPECT_EQ(batch->Electrons[i].X, single->Electrons[i].X) << "slot " << i;
    EXPECT_EQ(batch->Electrons[i].VX, single->Electrons[i].VX) << "slot " << i;
    EXPECT_EQ(batch->Electrons[i].PixY, single->Electrons[i].PixY) << "slot " << i;
  }
  // These slots are compared with the earlier contents, not with the single deletions, which do
  // overwrite some of them. In "Scattered", slot 7 still holds 7 after the batch but 9 after three
  // single deletions.
  for (int i = batch->ElectronCount + 1; i <= c.count; ++i) {
    EXPECT_EQ(batch->Electrons[i].X, before[i].X) << "slot " << i << " above the count was written";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveElectronsTest,
                         ::testing::Values(RemoveManyCase{"None", 4, {}}, RemoveManyCase{"FirstAndLast", 6, {1, 6}},
                                           RemoveManyCase{"Neighbours", 7, {3, 4, 5}},
                                           RemoveManyCase{"Scattered", 9, {2, 5, 8}},
                                           RemoveManyCase{"All", 3, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneBoxesTest, InvertingBoxCoversExactlyTwoByTwoAndTwiceRestores) {
  core::Bitmap scene(20, 10, 0x373737);
  scene.SetPixel(5, 5, 0x00FFFF);  // yellow
  core::Pen& pen = scene.CanvasPen();
  // NotXor writes the complement of pen xor pixel. With a black pen that is the complement of the
  // pixel itself, so a second drawing restores it.
  pen.Mode = core::PenMode::NotXor;
  pen.Color = core::kBlack;

  scene.Rectangle(4, 4, 6, 6);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The right and bottom edges are exclusive: 4 to 6 covers pixels 4 and 5.
      const bool inBox = x >= 4 && x <= 5 && y >= 4 && y <= 5;
      const std::uint32_t before = (x == 5 && y == 5) ? 0x00FFFF : 0x373737;
      EXPECT_EQ(scene.Pixel(x, y), inBox ? (~before & 0xFFFFFF) : before) << x << "," << y;
    }
  }
  EXPECT_EQ(scene.Pixel(5, 5), 0xFF0000u) << "yellow inverts to blue";

  scene.Rectangle(4, 4, 6, 6);
  EXPECT_EQ(scene.Pixel(4, 4), 0x373737u);
  EXPECT_EQ(scene.Pixel(5, 5), 0x00FFFFu);
}

TEST(SceneBoxesTest, BoxesOffTheBitmapAreClipped) {
  core::Bitmap scene(20, 10, 0x373737);
  scene.CanvasPen().Mode = core::PenMode::NotXor;
  scene.Rectangle(3, -9, 5, -7);    // a cleared slot's box: above the bitmap
  scene.Rectangle(19, 9, 21, 11);  // one pixel of it inside
  // Counting over the whole bitmap also catches a box that wraps into another row instead of being
  // cut off.
  int changed = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) changed += scene.Pixel(x, y) != 0x373737u;
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(scene.Pixel(19, 9), 0xC8C8C8u);
}

TEST(DrawElectronsTest, DrawsEveryLiveBoxInTheCanvasModeAndNothingForClearedSlots) {
  core::SeededRandom random(3);
  auto s = StartedState(random);
  const core::Bitmap blank = s->SceneBitmap;

  core::DrawElectrons(*s);  // copy mode until a frame loop has run: black boxes
  for (int i = 1; i <= s->ElectronCount; ++i) {
    const core::TElectron& e = s->Electrons[i];
    // This holds even where boxes overlap, since copy mode leaves black black. Inverting boxes
    // would cancel each other there.
    EXPECT_EQ(s->SceneBitmap.Pixel(core::BoxColumn(e.X) + 1, core::BoxRow(e.Y) + 1), 0u);
  }

  s->SceneBitmap = blank;
  core::ClearElectrons(*s);  // the live slots now hold rest-state records
  core::DrawElectrons(*s);
  // A rest-state box lies above the bitmap in this column. Were its row clamped to 0 instead of
  // clipped, it would show here.
  EXPECT_EQ(s->SceneBitmap.Pixel(3, 0), blank.Pixel(3, 0));
  EXPECT_TRUE(std::equal(blank.Data(), blank.Data() + 456 * 287, s->SceneBitmap.Data()));

  s->ElectronCount = 0;
  core::DrawElectrons(*s);
  EXPECT_TRUE(std::equal(blank.Data(), blank.Data() + 456 * 287, s->SceneBitmap.Data()));
}

}  // namespace
