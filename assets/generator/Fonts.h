#pragma once
// The typefaces the pictures are set in. The generator stops if one is missing rather
// than let the system substitute another face silently.

#include <QFont>

namespace art {

QFont SansFont(int pixelSize, QFont::Weight weight = QFont::Normal);
QFont SerifFont(int pixelSize, QFont::Weight weight = QFont::Normal);

// Fails with a message naming the missing face; true when both faces resolve.
bool CheckFonts();

}  // namespace art
