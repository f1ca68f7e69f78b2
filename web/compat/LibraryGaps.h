#pragma once
// Included before every source of the browser build. Debian's emscripten (3.1.6) ships
// the C++ library of LLVM 14, which lacks a few C++20 pieces the core and the series
// use; they are supplied here for that build only, with the standard's meaning.
// Remove once the emscripten in use has them.

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

// Locale-independent as the standard's: the browser build never leaves the "C" locale.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const string text(first, last);
  if (text.empty() || !(text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9')))
    return {first, errc::invalid_argument};
  char* end = nullptr;
  const double parsed = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  value = parsed;
  return {first + (end - text.c_str()), errc()};
}

namespace ranges {

template <class Range, class Value>
auto find(Range&& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value);
}

template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}

template <class Range, class Output>
auto copy(Range&& range, Output out) {
  return std::copy(std::begin(range), std::end(range), out);
}

}  // namespace ranges
}  // namespace std

#endif
