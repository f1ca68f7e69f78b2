/*
 * Splits a stored colour into its bytes, red first: 0x00FF8000 becomes red 0, green 128, blue 255.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor ToQColor(Color color) {
  if (color == clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace tk
