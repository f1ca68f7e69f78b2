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

// One picture's decoded forms, one per density.
using DensityCache = std::array<QImage, 2>;

// The picture for `density` from `cache`, decoded on the first call for that density.
template <typename Decode>
QImage Cached(DensityCache& cache, Density density, Decode decode) {
  QImage& image = cache[density == Density::Double ? 1 : 0];
  if (image.isNull()) {
    image = decode(density);
    image.setDevicePixelRatio(static_cast<int>(density));
  }
  return image;
}

}  // namespace

QImage ApparatusDrawing(Density density) {
  static DensityCache cache;
  return Cached(cache, density, [](Density d) { return DecodePng(embedded::ApparatusDrawingPng(d)); });
}

QImage Scene(SceneId id) {
  static const std::array<QImage, kSceneCount> scenes = [] {
    std::array<QImage, kSceneCount> all;
    for (int i = 0; i < kSceneCount; ++i) all[i] = DecodePng(embedded::ScenePng(static_cast<SceneId>(i)));
    return all;
  }();
  return scenes.at(static_cast<std::size_t>(id));
}

QImage CaptionPicture(Density density) {
  static DensityCache cache;
  return Cached(cache, density, [](Density d) { return DecodePng(embedded::CaptionPng(d)); });
}

QByteArray IntroPageJpeg(Density density) {
  const QByteArrayView stored = embedded::IntroPageJpeg(density);
  // Shares the program's own copy instead of duplicating it.
  return QByteArray::fromRawData(stored.data(), stored.size());
}

QImage IntroPage(Density density) {
  static DensityCache cache;
  return Cached(cache, density, [](Density d) { return DecodeJpeg(embedded::IntroPageJpeg(d)); });
}

QImage ApplicationIcon(Density density) {
  // Kept indexed: the icon is a 16-colour picture.
  static DensityCache cache;
  return Cached(cache, density, [](Density d) { return QImage::fromData(embedded::IconPng(d), "PNG"); });
}

}  // namespace assets
