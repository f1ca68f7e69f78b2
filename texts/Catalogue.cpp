/*
 * Finds a language by its exact code, and a text by using its key as index into the first
 * language's table; patterns are then filled by Format.
 */
#include "Catalogue.h"

#include <algorithm>

namespace texts {

const Language* FindLanguage(std::string_view code) {
  const auto languages = Languages();
  const auto found = std::find_if(languages.begin(), languages.end(), [&](const Language& l) { return l.code == code; });
  return found == languages.end() ? nullptr : &*found;
}

std::string_view Text(Key key) { return Languages().front().texts[static_cast<std::size_t>(key)]; }

std::string Text(Key key, std::initializer_list<Argument> arguments) { return Format(Text(key), arguments); }

}  // namespace texts
