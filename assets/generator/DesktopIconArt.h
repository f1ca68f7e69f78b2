#pragma once
// The application icon for menus and software centres: the photocell in its light beam,
// drawn as vector shapes so that one drawing serves every size and the scalable file.
// (The window's own 32 x 32 icon is IconArt's lettering.)

#include <QByteArray>
#include <QImage>
#include <vector>

namespace art {

// Edge lengths of the bitmap icons a desktop's icon theme looks for, px; the build lists
// them once (QUANTOLUX_ICON_SIZES in the top CMakeLists.txt).
inline const std::vector<int> kDesktopIconSizes{QUANTOLUX_ICON_SIZES};

QImage DesktopIconImage(int size);  // size x size, transparent corners
QByteArray DesktopIconSvg();        // the same drawing as SVG

}  // namespace art
