// What the pictures cost the program's start: decoding every stored picture once, as the
// window does when it is built.

#include <benchmark/benchmark.h>

#include "EmbeddedPictures.h"
#include "JpegDecoder.h"

namespace {

// DoNotOptimize keeps the compiler from dropping a decode whose image nobody uses.
void BM_DecodeIntroPage(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(assets::DecodeJpeg(assets::embedded::IntroPageJpeg(assets::Density::Normal)));
}
BENCHMARK(BM_DecodeIntroPage)->Unit(benchmark::kMillisecond);

// Goes through Qt's PNG reader, whereas the intro page goes through DecodeJpeg.
void BM_DecodeDrawing(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(QImage::fromData(assets::embedded::ApparatusDrawingPng(assets::Density::Normal), "PNG"));
}
BENCHMARK(BM_DecodeDrawing)->Unit(benchmark::kMillisecond);

// One iteration decodes the whole 1x set, four single pictures and then the scenes, so the time is
// their sum and not an average per picture.
void BM_DecodeAllPictures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(assets::DecodeJpeg(assets::embedded::IntroPageJpeg(assets::Density::Normal)));
    benchmark::DoNotOptimize(QImage::fromData(assets::embedded::ApparatusDrawingPng(assets::Density::Normal), "PNG"));
    benchmark::DoNotOptimize(QImage::fromData(assets::embedded::CaptionPng(assets::Density::Normal), "PNG"));
    benchmark::DoNotOptimize(QImage::fromData(assets::embedded::IconPng(assets::Density::Normal), "PNG"));
    // ScenePng indexes its table with the id unchecked, so i must stay below kSceneCount, the
    // count the table is generated with.
    for (int i = 0; i < assets::kSceneCount; ++i)
      benchmark::DoNotOptimize(QImage::fromData(assets::embedded::ScenePng(static_cast<assets::SceneId>(i)), "PNG"));
  }
}
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond);

}  // namespace
