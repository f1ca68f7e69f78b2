/*
 * Parks each text in one shared string that backs both pointer and size.
 */
#include "HandOut.h"

#include <algorithm>

namespace web {

namespace {
std::string handedOut;
}  // namespace

const char* HandOut(std::string text) {
  handedOut = std::move(text);
  return handedOut.c_str();
}

// Counts bytes, including embedded nulls but not the terminator.
std::size_t HandedOutSize() { return handedOut.size(); }

std::string WithoutMnemonic(std::string_view label) {
  std::string shown(label);
  std::erase(shown, '&');
  return shown;
}

}  // namespace web
