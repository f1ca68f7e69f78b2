#pragma once
// The program's built-in pictures. Nothing is read from files at run time.

#include <QByteArray>
#include <QImage>

namespace assets {

// The eleven scenes of photocell and lamp, 456 x 287 each.
enum class SceneId {
  LampOff,      // ImageNull
  GelbHell,     // Image1a
  GruenHell,    // Image2a
  TuerkisHell,  // image3a
  BlauHell,     // image4a
  ViolettHell,  // image5a
  GelbDunkel,   // Image1b
  GruenDunkel,  // Image2b
  TuerkisDunkel,  // Image3b
  BlauDunkel,   // Image4b
  ViolettDunkel,  // Image5b
};
inline constexpr int kSceneCount = 11;

QImage ApparatusDrawing();       // 1000 x 616, opaque RGB
QImage Scene(SceneId id);        // 456 x 287, opaque RGB, exact colours
QImage CaptionPicture();         // 164 x 26, "Bremsspannung"
QByteArray IntroPageJpeg();      // the intro page as stored: baseline JPEG, 3 components
QImage IntroPage();              // 900 x 576, decoded from IntroPageJpeg() with libjpeg
QImage ApplicationIcon();        // 32 x 32, 16 colours

}  // namespace assets
