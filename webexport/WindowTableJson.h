#pragma once
// The tables of tables/ as one JSON document for the browser edition (shape in DESIGN.md).

#include <string>

#include "ExportShape.h"

namespace webexport {

// The intro page's words, which the desktop takes from assets/IntroText.
struct IntroWords {
  std::string heading;
  std::string text;  // plain, one line per paragraph
};

std::string WindowTableJson(const IntroWords& intro);

// The shape of that document, and the page's TypeScript types generated from it.
Shape WindowTableShape();
std::string WindowTableTypes();

}  // namespace webexport
