#pragma once
// The pictures as stored in the program: PNG (lossless) for everything but the intro page,
// which is a baseline JPEG. The definitions are generated during the build.

#include <QByteArrayView>

#include "Pictures.h"

namespace assets::embedded {

QByteArrayView ApparatusDrawingPng();
QByteArrayView ScenePng(SceneId id);
QByteArrayView CaptionPng();
QByteArrayView IntroPageJpeg();
QByteArrayView IconPng();

}  // namespace assets::embedded
