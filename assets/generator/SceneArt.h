#pragma once
// The photocell with lamp and filter as the lamp view shows it: one geometry for all
// eleven scenes, also painted into the apparatus drawing so that the two meet seamlessly.

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <optional>

#include "Pictures.h"

namespace art {

inline constexpr QSize kSceneSize{456, 287};

struct SceneColours {
  std::optional<QRgb> beam;       // light between filter and cathode; none with the lamp off
  QRgb filter;
  std::optional<QRgb> lampLight;  // light between lamp and filter and inside the ring; none when off
  QRgb lampDisc;
};

SceneColours ColoursOf(assets::SceneId id);

// Draws the scene with its upper-left corner at `origin` of `target` (Format_RGB32).
void DrawScene(QImage& target, QPoint origin, const SceneColours& colours);

QImage SceneImage(assets::SceneId id);

}  // namespace art
