#pragma once
// The tables of tables/ as one JSON document for the browser edition (shape in DESIGN.md).

#include <string>

namespace webexport {

// The intro page's words, which the desktop takes from assets/IntroText.
struct IntroWords {
  std::string heading;
  std::string text;  // plain, one line per paragraph
};

std::string WindowTableJson(const IntroWords& intro);

}  // namespace webexport
