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
};

// Metric-compatible where one exists (Arial, Calibri), otherwise a plain sans.
constexpr std::array kStandIns = {
    StandIn{"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
    StandIn{"Arial", {"Liberation Sans", "DejaVu Sans"}},
    StandIn{"Calibri", {"Carlito", "Liberation Sans"}},
    StandIn{"Tw Cen MT", {"Liberation Sans", "DejaVu Sans"}},
};

QString InstalledFace(std::string_view face) {
  const QStringList installed = QFontDatabase::families();
  const QString wanted = QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
  if (installed.contains(wanted)) return wanted;
  for (const StandIn& standIn : kStandIns) {
    if (standIn.Face != face) continue;
    for (const char* candidate : standIn.Candidates) {
      if (installed.contains(QString::fromLatin1(candidate))) return QString::fromLatin1(candidate);
    }
  }
  return wanted;  // let the font matcher pick its nearest
}

}  // namespace

QFont MakeFont(const FontSpec& style) {
  QFont font(InstalledFace(style.Face));
  font.setPixelSize(style.Height);
  font.setBold(style.Bold);
  return font;
}

}  // namespace tk
