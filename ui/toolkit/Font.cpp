#include "Font.h"

#include <QFontDatabase>
#include <QString>
#include <array>
#include <string_view>

namespace tk {

namespace {

struct StandIn {
  std::string_view Face;
  std::array<const char*, 2> Candidates;  // first one installed wins
  // The designed face's blanks are wider than the stand-ins': this share of the pixel height
  // is added to every run of blanks (once per run, as Qt spaces words). The layout puts the
  // exponents "14" between "10" and the three blanks before "Hz".
  double WiderBlanks = 0;
};

// Metric-compatible where one exists (Arial, Calibri), otherwise a plain sans.
constexpr std::array kStandIns = {
    StandIn{"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, 0.31},
    StandIn{"Arial", {"Liberation Sans", "DejaVu Sans"}},
    StandIn{"Calibri", {"Carlito", "Liberation Sans"}},
    StandIn{"Tw Cen MT", {"Liberation Sans", "DejaVu Sans"}},
};

struct Resolved {
  QString Family;
  const StandIn* Replaces = nullptr;  // the stand-in's entry when the face itself is missing
};

Resolved InstalledFace(std::string_view face) {
  const QStringList installed = QFontDatabase::families();
  const QString wanted = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
  if (installed.contains(wanted)) return {wanted};
  for (const StandIn& standIn : kStandIns) {
    if (standIn.Face != face) continue;
    for (const char* candidate : standIn.Candidates) {
      if (installed.contains(QString::fromLatin1(candidate))) return {QString::fromLatin1(candidate), &standIn};
    }
  }
  return {wanted};  // let the font matcher pick its nearest
}

}  // namespace

QFont MakeFont(const FontSpec& style) {
  const Resolved face = InstalledFace(style.Face);
  QFont font(face.Family);
  font.setPixelSize(style.Height);
  font.setBold(style.Bold);
  // Set also where it is zero, so that an element does not take its container's spacing.
  const double widerBlanks = face.Replaces != nullptr ? face.Replaces->WiderBlanks : 0;
  font.setWordSpacing(widerBlanks * style.Height);
  return font;
}

}  // namespace tk
