#pragma once
// The pictures as stored in the program: PNG (lossless) for everything but the intro page,
// which is a baseline JPEG. The definitions are generated during the build.

#include <QByteArrayView>

#include "Pictures.h"

namespace assets::embedded {

QByteArrayView ApparatusDrawingPng(Density density);
QByteArrayView ScenePng(SceneId id);
QByteArrayView CaptionPng(Density density);
QByteArrayView IntroPageJpeg(Density density);
QByteArrayView IconPng(Density density);

}  // namespace assets::embedded
