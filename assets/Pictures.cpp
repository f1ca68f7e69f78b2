// Hands out the built-in pictures. Each is decoded once, on first use.

#include "Pictures.h"

#include <array>

#include "EmbeddedPictures.h"
#include "JpegDecoder.h"

namespace assets {

namespace {

QImage DecodePng(QByteArrayView bytes) {
  return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage ApparatusDrawing() {
  static const QImage image = DecodePng(embedded::ApparatusDrawingPng());
  return image;
}

QImage Scene(SceneId id) {
  static const std::array<QImage, kSceneCount> scenes = [] {
    std::array<QImage, kSceneCount> all;
    for (int i = 0; i < kSceneCount; ++i) all[i] = DecodePng(embedded::ScenePng(static_cast<SceneId>(i)));
    return all;
  }();
  return scenes.at(static_cast<std::size_t>(id));
}

QImage CaptionPicture() {
  static const QImage image = DecodePng(embedded::CaptionPng());
  return image;
}

QByteArray IntroPageJpeg() {
  const QByteArrayView stored = embedded::IntroPageJpeg();
  // Shares the program's own copy instead of duplicating it.
  return QByteArray::fromRawData(stored.data(), stored.size());
}

QImage IntroPage() {
  static const QImage image = DecodeJpeg(embedded::IntroPageJpeg());
  return image;
}

QImage ApplicationIcon() {
  // Kept indexed: the icon is a 16-colour picture.
  static const QImage image = QImage::fromData(embedded::IconPng(), "PNG");
  return image;
}

}  // namespace assets
