// The eleven scenes of photocell, filter and lamp: where each part lies (the electrons fly
// over them and invert their pixels), the colours of each scene, and nothing in between.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <tuple>

#include "PictureTestSupport.h"
#include "Pictures.h"

namespace {

using assets::SceneId;
using namespace picture_test;

// What varies from scene to scene; colours shared by all scenes stand in Expected() instead. An
// empty beam or light does not mean black: Expected() then falls back to whatever lies behind that
// part. The name also becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct SceneRow {
  const char* name;
  SceneId id;
  std::optional<Rgb> beam;   // none with the lamp off
  // Kept apart from the beam, since the two can differ: the filter keeps one colour in the bright
  // and the dark scene, while the beam changes, as from (255, 255, 0) to (211, 211, 124) for
  // yellow. With the lamp off the filter is still there, in grey.
  Rgb filter;
  std::optional<Rgb> light;  // light from the lamp and ring filling; none with the lamp off
  Rgb disc;
};

constexpr Rgb kBrightLight{244, 244, 255}, kDarkerLight{210, 210, 210};
// The disc of BlauDunkel is 154 instead of 156, so its row spells the colour out. Comparisons are
// exact, and the shared constant would fail there.
constexpr Rgb kBrightDisc{192, 192, 192}, kDarkerDisc{156, 156, 156};

// Each row carries its own id, so the order of the rows is free and need not follow the
// enumeration. The number of rows must equal assets::kSceneCount, which
// ElevenScenesArePairwiseDifferent checks.
const SceneRow kScenes[] = {
    {"LampOff", SceneId::LampOff, std::nullopt, {96, 96, 96}, std::nullopt, kBrightDisc},
    {"GelbHell", SceneId::GelbHell, Rgb{255, 255, 0}, {255, 255, 0}, kBrightLight, kBrightDisc},
    {"GelbDunkel", SceneId::GelbDunkel, Rgb{211, 211, 124}, {255, 255, 0}, kDarkerLight, kDarkerDisc},
    {"GruenHell", SceneId::GruenHell, Rgb{125, 239, 0}, {125, 239, 0}, kBrightLight, kBrightDisc},
    {"GruenDunkel", SceneId::GruenDunkel, Rgb{133, 182, 109}, {125, 239, 0}, kDarkerLight, kDarkerDisc},
    {"TuerkisHell", SceneId::TuerkisHell, Rgb{0, 254, 234}, {0, 254, 234}, kBrightLight, kBrightDisc},
    {"TuerkisDunkel", SceneId::TuerkisDunkel, Rgb{120, 199, 187}, {0, 254, 234}, kDarkerLight, kDarkerDisc},
    {"BlauHell", SceneId::BlauHell, Rgb{57, 136, 255}, {0, 100, 255}, kBrightLight, kBrightDisc},
    {"BlauDunkel", SceneId::BlauDunkel, Rgb{0, 0, 172}, {0, 100, 255}, kDarkerLight, {154, 154, 154}},
    {"ViolettHell", SceneId::ViolettHell, Rgb{153, 0, 255}, {153, 0, 255}, kBrightLight, kBrightDisc},
    {"ViolettDunkel", SceneId::ViolettDunkel, Rgb{100, 54, 131}, {153, 0, 255}, kDarkerLight, kDarkerDisc},
};

// Names a kind of surface rather than a colour, so that one list of probes serves all scenes. The
// values must run from 0 without gaps and Disc must stay last, because HoldsOnlyThePartsColours
// loops from 0 to Disc; a part added after it would be left out of the allowed colours.
enum class Part {
  Background,
  Frame,
  TubeInside,
  Cathode,
  Anode,
  RedWire,
  Black,
  BeamInTube,   // the tube's dark inside with the lamp off
  BeamOutside,  // background with the lamp off
  Filter,
  Light,        // background with the lamp off
  LightEdge,    // black edge of the lamp's light; background with the lamp off
  Disc,
};

// Turns a part into its exact colour in scene s. The two beam parts differ only with the lamp off:
// BeamInTube then gives the tube's (60, 60, 60), BeamOutside the background's (87, 87, 87). With
// GelbHell both give (255, 255, 0).
Rgb Expected(Part part, const SceneRow& s) {
  constexpr Rgb kTubeInside{60, 60, 60};
  switch (part) {
    case Part::Background: return kBackground;
    case Part::Frame: return kWhite;
    case Part::TubeInside: return kTubeInside;
    // One level below the anode's 160. The comparison is exact, so swapping the two greys fails
    // the probes although the eye would hardly notice.
    case Part::Cathode: return {159, 159, 159};
    case Part::Anode: return {160, 160, 160};
    case Part::RedWire: return {254, 0, 0};
    case Part::Black: return kBlack;
    case Part::BeamInTube: return s.beam.value_or(kTubeInside);
    case Part::BeamOutside: return s.beam.value_or(kBackground);
    case Part::Filter: return s.filter;
    case Part::Light: return s.light.value_or(kBackground);
    // Only the presence of light matters here, not its colour: bright and dark scenes both have
    // the black edge.
    case Part::LightEdge: return s.light ? kBlack : kBackground;
    case Part::Disc: return s.disc;
  }
  // Reached only by a value that is no enumerator. It yields (0, 0, 0), the same as Part::Black,
  // so a new part without a case would silently be expected black.
  return {};
}

// One pixel and the part that must cover it. The text goes only into the failure message, together
// with the coordinates.
struct Probe {
  const char* what;
  QPoint at;  // scene pixel
  Part part;
};

// Most edges are pinned by a pair of probes, the last pixel of a part and the first beyond it. At
// column 14, rows 84 and 202 are tube and rows 85 and 201 beam, so the beam is 117 rows high
// there; at column 192 it is 70, from 108 to 177. The five openings are 7 rows each, but the
// dashes between them are 7, 6, 6 and 5, so their rows cannot be computed from one fixed step.
// Before the filter, rows 127 and 157 are left unprobed between the black edge and the background.
const Probe kProbes[] = {
    {"top row above the tube", {0, 0}, Part::Background},
    {"top row above the tube's right edge", {205, 0}, Part::Background},
    {"right column", {455, 142}, Part::Background},
    {"bottom right corner", {455, 286}, Part::Background},
    {"frame, top left", {0, 1}, Part::Frame},
    {"frame, top right", {205, 1}, Part::Frame},
    {"frame, bottom left", {0, 286}, Part::Frame},
    {"frame, bottom right", {205, 286}, Part::Frame},
    {"frame's inner edge, top", {100, 5}, Part::Frame},
    {"frame's inner edge, bottom", {100, 282}, Part::Frame},
    {"frame's inner edge, left", {4, 20}, Part::Frame},
    {"frame's inner edge, right", {201, 20}, Part::Frame},
    {"right of the tube", {206, 20}, Part::Background},
    {"inside, top left", {5, 6}, Part::TubeInside},
    {"inside, bottom right", {200, 281}, Part::TubeInside},
    {"scene view's top row", {100, 6}, Part::TubeInside},
    {"scene view's bottom row", {100, 280}, Part::TubeInside},
    // The scene view's first column is the cathode's face.
    {"cathode, back", {5, 100}, Part::Cathode},
    {"cathode face, top", {13, 30}, Part::Cathode},
    {"cathode face, bottom", {13, 257}, Part::Cathode},
    {"cathode face, middle", {13, 140}, Part::Cathode},
    {"above the cathode", {13, 29}, Part::TubeInside},
    {"below the cathode", {13, 258}, Part::TubeInside},
    {"in front of the cathode", {14, 40}, Part::TubeInside},
    {"red stub, top", {0, 144}, Part::RedWire},
    {"red stub, bottom at the plate", {4, 146}, Part::RedWire},
    {"frame above the stub", {0, 143}, Part::Frame},
    {"frame below the stub", {0, 147}, Part::Frame},
    // The scene view's last column is the anode's first.
    {"anode, top", {193, 29}, Part::Anode},
    {"anode, top right", {196, 29}, Part::Anode},
    {"above the anode", {193, 28}, Part::TubeInside},
    {"left of the anode", {192, 60}, Part::TubeInside},
    {"right of the anode", {197, 60}, Part::TubeInside},
    {"anode crossing the bottom frame", {194, 286}, Part::Anode},
    {"anode low in the tube", {195, 250}, Part::Anode},
    // Openings where the beam passes, and the dashes between them.
    {"anode above the openings", {194, 112}, Part::Anode},
    {"opening 1 first row", {194, 113}, Part::BeamInTube},
    {"opening 1 last row", {196, 119}, Part::BeamInTube},
    {"dash 1", {194, 120}, Part::Anode},
    {"dash 1 end", {194, 126}, Part::Anode},
    {"opening 2 first row", {193, 127}, Part::BeamInTube},
    {"opening 2 last row", {194, 133}, Part::BeamInTube},
    {"dash 2", {194, 134}, Part::Anode},
    {"dash 2 end", {194, 139}, Part::Anode},
    {"opening 3 first row", {194, 140}, Part::BeamInTube},
    {"opening 3 last row", {194, 146}, Part::BeamInTube},
    {"dash 3", {194, 147}, Part::Anode},
    {"dash 3 end", {194, 152}, Part::Anode},
    {"opening 4 first row", {194, 153}, Part::BeamInTube},
    {"opening 4 last row", {194, 159}, Part::BeamInTube},
    {"dash 4", {194, 160}, Part::Anode},
    {"dash 4 end", {194, 164}, Part::Anode},
    {"opening 5 first row", {195, 165}, Part::BeamInTube},
    {"opening 5 last row", {194, 171}, Part::BeamInTube},
    {"anode below the openings", {194, 172}, Part::Anode},
    // Beam rows: 85 ... 201 at the cathode's face, 96 ... 190 at column 100, 108 ... 177 at the anode.
    {"beam's top at the face", {14, 85}, Part::BeamInTube},
    {"beam's bottom at the face", {14, 201}, Part::BeamInTube},
    {"above the beam at the face", {14, 84}, Part::TubeInside},
    {"below the beam at the face", {14, 202}, Part::TubeInside},
    {"beam's top at column 100", {100, 96}, Part::BeamInTube},
    {"beam's bottom at column 100", {100, 190}, Part::BeamInTube},
    {"above the beam at column 100", {100, 95}, Part::TubeInside},
    {"below the beam at column 100", {100, 191}, Part::TubeInside},
    {"beam's top at the anode", {192, 108}, Part::BeamInTube},
    {"beam's bottom at the anode", {192, 177}, Part::BeamInTube},
    {"above the beam at the anode", {192, 107}, Part::TubeInside},
    {"below the beam at the anode", {192, 178}, Part::TubeInside},
    // Outside the tube: 129 ... 155 at column 353, with black edges.
    {"beam outside the tube", {280, 142}, Part::BeamOutside},
    {"beam's top before the filter", {353, 129}, Part::BeamOutside},
    {"beam's bottom before the filter", {353, 155}, Part::BeamOutside},
    {"beam's top edge before the filter", {353, 128}, Part::LightEdge},
    {"beam's bottom edge before the filter", {353, 156}, Part::LightEdge},
    {"above the beam before the filter", {353, 126}, Part::Background},
    {"below the beam before the filter", {353, 158}, Part::Background},
    // Filter bar, columns 354 ... 363 and rows 113 ... 172, black outline.
    {"filter outline, top left", {354, 113}, Part::Black},
    {"filter outline, bottom right", {363, 172}, Part::Black},
    {"filter outline, left", {354, 140}, Part::Black},
    {"filter inside, top left", {355, 114}, Part::Filter},
    {"filter inside, bottom right", {362, 171}, Part::Filter},
    {"filter middle", {358, 142}, Part::Filter},
    {"above the filter", {358, 112}, Part::Background},
    {"below the filter", {358, 173}, Part::Background},
    // Light from the lamp: 131 ... 153 at the filter.
    {"light's top at the filter", {364, 131}, Part::Light},
    {"light's bottom at the filter", {364, 153}, Part::Light},
    {"light's top edge at the filter", {364, 130}, Part::LightEdge},
    {"light's bottom edge at the filter", {364, 154}, Part::LightEdge},
    {"light between filter and lamp", {385, 142}, Part::Light},
    // Lamp disc 418 ... 443 x 130 ... 155 in a black ring reaching column 454.
    {"disc, left", {418, 142}, Part::Disc},
    {"disc, right", {443, 142}, Part::Disc},
    {"disc, top", {430, 130}, Part::Disc},
    {"disc, bottom", {430, 155}, Part::Disc},
    {"disc, centre", {430, 142}, Part::Disc},
    {"ring filling left of the disc", {417, 142}, Part::Light},
    {"ring filling right of the disc", {444, 142}, Part::Light},
    {"ring filling above the disc", {430, 129}, Part::Light},
    {"ring, right edge", {454, 142}, Part::Black},
    {"ring, top", {430, 119}, Part::Black},
    {"ring, bottom", {430, 166}, Part::Black},
    {"above the ring", {430, 118}, Part::Background},
    {"below the ring", {430, 167}, Part::Background},
    {"ring, closed part on the left", {411, 130}, Part::Black},
    {"ring's opening towards the filter", {407, 142}, Part::Light},
};

// Runs every test below once per row of kScenes.
class SceneTest : public testing::TestWithParam<SceneRow> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() may be used in
  // this initialiser. Each test asks for its scene anew.
  QImage scene = assets::Scene(GetParam().id);
};

// The size makes (455, 286) the last valid pixel, which is also the furthest corner the probes
// read.
TEST_P(SceneTest, IsAnOpaquePictureOfTheLampViewsSize) {
  EXPECT_EQ(scene.size(), QSize(456, 287));
  EXPECT_FALSE(scene.hasAlphaChannel());
}

// EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists all misplaced
// parts of a scene. Probes sample single pixels only; what lies between them is covered, by colour
// alone, in the next test.
TEST_P(SceneTest, ShowsEveryPartWhereTheLayoutPutsIt) {
  for (const Probe& probe : kProbes)
    EXPECT_EQ(At(scene, probe.at), Expected(probe.part, GetParam()))
        << probe.what << " at (" << probe.at.x() << ", " << probe.at.y() << ")";
}

// Electrons invert the pixels beneath them, so each pixel must hold one of the parts'
// colours exactly: no blended edge colours anywhere.
TEST_P(SceneTest, HoldsOnlyThePartsColours) {
  // Tuples, because Rgb defines equality but no order, which std::set needs. Parts of equal colour
  // fold into one entry: with the lamp off, the 13 parts leave 9 colours, as beam, light and light
  // edge take those of the tube's inside or the background.
  std::set<std::tuple<int, int, int>> allowed;
  for (int part = 0; part <= static_cast<int>(Part::Disc); ++part) {
    const Rgb c = Expected(static_cast<Part>(part), GetParam());
    allowed.insert({c.r, c.g, c.b});
  }
  int strays = 0;
  for (int y = 0; y < scene.height(); ++y)
    for (int x = 0; x < scene.width(); ++x) {
      const Rgb c = At(scene, {x, y});
      // The count rises only for a colour that is not allowed, and goes on past five while the
      // messages stop there, so a wholly blended picture does not flood the log and the final
      // check still reports the full number.
      if (!allowed.count({c.r, c.g, c.b}) && ++strays <= 5)
        ADD_FAILURE() << "stray colour " << c << " at (" << x << ", " << y << ")";
    }
  EXPECT_EQ(strays, 0);
}

// The row's name replaces the default numeric suffix, so a failure names the scene at once.
INSTANTIATE_TEST_SUITE_P(AllScenes, SceneTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneRow>& info) { return std::string(info.param.name); });

// Catches two ids that yield the same picture, which could pass unnoticed if their rows in kScenes
// were alike too. Eleven scenes make 11 * 10 / 2 = 55 pairs; b starts at a + 1, so no scene meets
// itself and no pair comes twice. QImage compares contents here, not identity.
TEST(SceneSetTest, ElevenScenesArePairwiseDifferent) {
  // Ties the table to the enumeration's count, so a scene added without a row fails here instead
  // of going untested. The casts below rely on the ids running from 0 to kSceneCount - 1.
  ASSERT_EQ(std::size(kScenes), static_cast<std::size_t>(assets::kSceneCount));
  for (int a = 0; a < assets::kSceneCount; ++a)
    for (int b = a + 1; b < assets::kSceneCount; ++b)
      EXPECT_NE(assets::Scene(static_cast<SceneId>(a)), assets::Scene(static_cast<SceneId>(b)))
          << "scenes " << a << " and " << b;
}

}  // namespace
