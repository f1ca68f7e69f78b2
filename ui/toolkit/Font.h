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
  // px from the top of a label to its baseline, where the designed face sets it; 0 leaves it
  // to the face in use. Labels side by side in different faces then keep one baseline
  // whatever stand-ins the machine has.
  int Baseline = 0;
};

QFont MakeFont(const FontSpec& style);

}  // namespace tk
