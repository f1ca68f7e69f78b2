#pragma once
// Fonts by face name and character height in pixels. Faces the machine lacks are
// replaced by stand-ins of the same pixel height.

#include <QFont>

#include "Color.h"

namespace tk {

struct FontSpec {
  const char* Face;
  int Height;  // px, character height without internal leading
  bool Bold;
  Color TextColor;
};

QFont MakeFont(const FontSpec& style);

}  // namespace tk
