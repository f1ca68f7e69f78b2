/*
 * Both faces are built by one helper, so the check requests a font the same way the drawings do
 * and compares the family Qt resolved with the one asked for.
 */
#include "Fonts.h"

#include <QFontInfo>
#include <cstdio>

namespace art {

namespace {

const char* const kSansFamily = "Liberation Sans";
const char* const kSerifFamily = "Liberation Serif";

QFont MakeFont(const char* family, int pixelSize, QFont::Weight weight) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

bool Resolves(const char* family) {
  // QFont keeps the requested name even after a substitution; QFontInfo reports the face actually
  // matched.
  const QFontInfo info(MakeFont(family, 16, QFont::Normal));
  if (info.family() == QString::fromLatin1(family)) return true;
  std::fprintf(stderr, "font \"%s\" not found (got \"%s\"); install fonts-liberation2\n", family,
               info.family().toUtf8().constData());
  return false;
}

}  // namespace

QFont SansFont(int pixelSize, QFont::Weight weight) { return MakeFont(kSansFamily, pixelSize, weight); }
QFont SerifFont(int pixelSize, QFont::Weight weight) { return MakeFont(kSerifFamily, pixelSize, weight); }

// Stops at the first missing face, so a missing serif goes unreported until the sans resolves.
bool CheckFonts() { return Resolves(kSansFamily) && Resolves(kSerifFamily); }

}  // namespace art
