// Draws every built-in picture and writes them into the build tree: each as a file to look
// at, and all together as a C++ source with byte arrays that the program is built with.
// Usage: quantolux_picture_generator -platform offscreen <output directory>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "ApparatusArt.h"
#include "CaptionArt.h"
#include "DesktopIconArt.h"
#include "Fonts.h"
#include "IconArt.h"
#include "IntroArt.h"
#include "JpegWriter.h"
#include "SceneArt.h"
#include "SourceWriter.h"

namespace {

constexpr int kIntroJpegQuality = 92;

struct Output {
  QString fileName;
  QString arrayName;
  QByteArray bytes;
};

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QString Accessors(int sceneCount) {
  QString code;
  code += "QByteArrayView ApparatusDrawingPng() { return {kApparatusPng, sizeof kApparatusPng}; }\n";
  code += "QByteArrayView CaptionPng() { return {kCaptionPng, sizeof kCaptionPng}; }\n";
  code += "QByteArrayView IntroPageJpeg() { return {kIntroJpeg, sizeof kIntroJpeg}; }\n";
  code += "QByteArrayView IconPng() { return {kIconPng, sizeof kIconPng}; }\n\n";
  code += "QByteArrayView ScenePng(SceneId id) {\n  static const QByteArrayView scenes[] = {\n";
  for (int i = 0; i < sceneCount; ++i) code += QString("      {kScene%1Png, sizeof kScene%1Png},\n").arg(i);
  code += "  };\n  return scenes[static_cast<int>(id)];\n}\n";
  return code;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The menu icons are installed files, not built in: <size>.png and scalable.svg.
bool WriteDesktopIcons(const QDir& dir) {
  if (!dir.mkpath(QStringLiteral("."))) return false;
  for (int size : art::kDesktopIconSizes)
    if (!WriteFile(dir.filePath(QString("%1.png").arg(size)), Png(art::DesktopIconImage(size)))) return false;
  return WriteFile(dir.filePath(QStringLiteral("scalable.svg")), art::DesktopIconSvg());
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s -platform offscreen <output directory>\n", argv[0]);
    return 2;
  }
  if (!art::CheckFonts()) return 1;
  const QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("."))) return 1;

  const QByteArray introJpeg = art::EncodeBaselineJpeg(art::IntroImage(), kIntroJpegQuality);
  if (introJpeg.isEmpty()) return 1;

  std::vector<Output> outputs{
      {"apparatus.png", "kApparatusPng", Png(art::ApparatusImage())},
      {"caption.png", "kCaptionPng", Png(art::CaptionImage())},
      {"intro.jpg", "kIntroJpeg", introJpeg},
      {"icon.png", "kIconPng", Png(art::IconImage())},
  };
  for (int i = 0; i < assets::kSceneCount; ++i)
    outputs.push_back({QString("scene%1.png").arg(i), QString("kScene%1Png").arg(i),
                       Png(art::SceneImage(static_cast<assets::SceneId>(i)))});

  std::vector<art::EmbeddedPicture> embedded;
  for (const Output& o : outputs) {
    if (!WriteFile(out.filePath(o.fileName), o.bytes)) return 1;
    embedded.push_back({o.arrayName, o.bytes});
  }
  if (!WriteDesktopIcons(QDir(out.filePath(QStringLiteral("desktop-icons"))))) return 1;
  if (!art::WriteEmbeddedSource(out.filePath("EmbeddedPictures.cpp"), embedded, Accessors(assets::kSceneCount)))
    return 1;
  return 0;
}
