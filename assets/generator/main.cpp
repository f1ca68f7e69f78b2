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
  // Each picture for both densities: kName for 1x, kName_2x for 2x.
  for (const char* name : {"ApparatusDrawingPng:kApparatusPng", "CaptionPng:kCaptionPng",
                           "IntroPageJpeg:kIntroJpeg", "IconPng:kIconPng"}) {
    const QStringList parts = QString::fromLatin1(name).split(':');
    code += QString("QByteArrayView %1(Density density) {\n"
                    "  if (density == Density::Double) return {%2_2x, sizeof %2_2x};\n"
                    "  return {%2, sizeof %2};\n}\n")
                .arg(parts[0], parts[1]);
  }
  code += "\n";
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

  std::vector<Output> outputs;
  // The scenes are the simulation's pixel grid and stay 1x; every other picture also
  // comes at 2x for high-density screens.
  for (int scale : {1, 2}) {
    const QString file = scale == 1 ? QString() : QStringLiteral("@2x");
    const QString array = scale == 1 ? QString() : QStringLiteral("_2x");
    const QByteArray introJpeg = art::EncodeBaselineJpeg(art::IntroImage(scale), kIntroJpegQuality);
    if (introJpeg.isEmpty()) return 1;
    outputs.push_back({"apparatus" + file + ".png", "kApparatusPng" + array, Png(art::ApparatusImage(scale))});
    outputs.push_back({"caption" + file + ".png", "kCaptionPng" + array, Png(art::CaptionImage(scale))});
    outputs.push_back({"intro" + file + ".jpg", "kIntroJpeg" + array, introJpeg});
    outputs.push_back({"icon" + file + ".png", "kIconPng" + array, Png(art::IconImage(scale))});
  }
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
