#pragma once
// The program's built-in pictures. Nothing is read from files at run time.

#include <QByteArray>
#include <QImage>

#include "WindowElements.h"

namespace assets {

// The eleven scenes of photocell and lamp, 456 x 287 each, as the window's table names them.
using tables::kSceneCount;
using tables::SceneId;

// Picture pixels per layout pixel. Double is for high-density screens: the same picture
// drawn at twice the pixels, with device pixel ratio 2, so that it covers the same layout
// area. The scenes have no double: they are the simulation's pixel grid.
enum class Density { Normal = 1, Double = 2 };

// Sizes in layout pixels.
QImage ApparatusDrawing(Density density = Density::Normal);  // 1000 x 616, opaque RGB
QImage Scene(SceneId id);        // 456 x 287, opaque RGB, exact colours
QImage CaptionPicture(Density density = Density::Normal);    // 164 x 26, "Bremsspannung"
// The intro page as stored: baseline JPEG, 3 components.
QByteArray IntroPageJpeg(Density density = Density::Normal);
QImage IntroPage(Density density = Density::Normal);  // 900 x 576, decoded with libjpeg
QImage ApplicationIcon(Density density = Density::Normal);   // 32 x 32, 16 colours

}  // namespace assets
