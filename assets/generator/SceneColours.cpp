// Colours of the eleven scenes: per filter a bright and a darker lamp, and the lamp off.

#include "SceneArt.h"

namespace art {

namespace {

constexpr QRgb kBrightLight = qRgb(244, 244, 255);
constexpr QRgb kDarkerLight = qRgb(210, 210, 210);
constexpr QRgb kBrightDisc = qRgb(192, 192, 192);
constexpr QRgb kDarkerDisc = qRgb(156, 156, 156);

}  // namespace

SceneColours ColoursOf(assets::SceneId id) {
  using assets::SceneId;
  switch (id) {
    case SceneId::LampOff:
      return {std::nullopt, qRgb(96, 96, 96), std::nullopt, kBrightDisc};
    case SceneId::GelbHell:
      return {qRgb(255, 255, 0), qRgb(255, 255, 0), kBrightLight, kBrightDisc};
    case SceneId::GruenHell:
      return {qRgb(125, 239, 0), qRgb(125, 239, 0), kBrightLight, kBrightDisc};
    case SceneId::TuerkisHell:
      return {qRgb(0, 254, 234), qRgb(0, 254, 234), kBrightLight, kBrightDisc};
    case SceneId::BlauHell:
      return {qRgb(57, 136, 255), qRgb(0, 100, 255), kBrightLight, kBrightDisc};
    case SceneId::ViolettHell:
      return {qRgb(153, 0, 255), qRgb(153, 0, 255), kBrightLight, kBrightDisc};
    case SceneId::GelbDunkel:
      return {qRgb(211, 211, 124), qRgb(255, 255, 0), kDarkerLight, kDarkerDisc};
    case SceneId::GruenDunkel:
      return {qRgb(133, 182, 109), qRgb(125, 239, 0), kDarkerLight, kDarkerDisc};
    case SceneId::TuerkisDunkel:
      return {qRgb(120, 199, 187), qRgb(0, 254, 234), kDarkerLight, kDarkerDisc};
    case SceneId::BlauDunkel:
      // The blue lamp is a shade darker than the other darker ones.
      return {qRgb(0, 0, 172), qRgb(0, 100, 255), kDarkerLight, qRgb(154, 154, 154)};
    case SceneId::ViolettDunkel:
      return {qRgb(100, 54, 131), qRgb(153, 0, 255), kDarkerLight, kDarkerDisc};
  }
  return {};
}

}  // namespace art
