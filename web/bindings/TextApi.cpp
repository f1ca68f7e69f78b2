// The catalogue's patterns filled in for the page, by the same formatter the desktop uses.
// The page keeps its texts as JSON (texts-CODE.json) and hands a pattern in with its
// arguments, so that the rules of placeholders and plurals stand once.

#include <emscripten/emscripten.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "HandOut.h"
#include "PageLocale.h"
#include "Pattern.h"

extern "C" {

// `arguments`: per argument its name, a kind ('n' a whole number, 't' a text) and its
// value, each ended by \x1f.
EMSCRIPTEN_KEEPALIVE const char* ql_format(const char* pattern, const char* arguments) {
  std::vector<std::string_view> parts;
  for (std::string_view rest = arguments; !rest.empty();) {
    const std::size_t end = rest.find('\x1f');
    parts.push_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::vector<texts::Argument> filled;
  for (std::size_t i = 0; i + 3 <= parts.size(); i += 3) {
    const std::string_view name = parts[i], kind = parts[i + 1], value = parts[i + 2];
    long long number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (kind == "n" && error == std::errc() && end == value.data() + value.size()) {
      filled.emplace_back(name, number);
    } else {
      filled.emplace_back(name, value);
    }
  }
  return web::HandOut(texts::Format(pattern, filled, web::PageLocale().plural));
}

}  // extern "C"
