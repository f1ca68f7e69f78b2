#pragma once
// Included before every source of the browser build. Debian's emscripten (3.1.6) ships
// the C++ library of LLVM 14, which lacks a few C++20 pieces the core and the series
// use; they are supplied here for that build only, with the standard's meaning.
// Remove once the emscripten in use has them.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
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

// The shortest text that reads back as the same double, as the standard's (finite values).
inline to_chars_result to_chars(char* first, char* last, double value) {
  char text[32];
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = snprintf(text, sizeof text, "%.*g", digits, value);
    if (strtod(text, nullptr) == value) break;
  }
  if (length > last - first) return {last, errc::value_too_large};
  return {copy(text, text + length, first), errc()};
}

namespace ranges {

// The range algorithms without projections, over whole ranges, as the sources use them.
template <class Range, class Value>
auto find(Range&& range, const Value& value) {
  return std::find(std::begin(range), std::end(range), value);
}
template <class Range, class Predicate>
auto find_if(Range&& range, Predicate predicate) {
  return std::find_if(std::begin(range), std::end(range), predicate);
}
template <class Range, class Predicate>
bool any_of(Range&& range, Predicate predicate) {
  return std::any_of(std::begin(range), std::end(range), predicate);
}
template <class Range, class Predicate>
bool all_of(Range&& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), predicate);
}
template <class Range, class Predicate>
bool none_of(Range&& range, Predicate predicate) {
  return std::none_of(std::begin(range), std::end(range), predicate);
}
template <class Range, class Output>
auto copy(Range&& range, Output out) {
  return std::copy(std::begin(range), std::end(range), out);
}
template <class Range1, class Range2>
bool equal(const Range1& a, const Range2& b) {
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
}
template <class Range, class Compare = std::less<>>
void sort(Range&& range, Compare compare = {}) {
  std::sort(std::begin(range), std::end(range), compare);
}
template <class Range1, class Range2, class Output, class Compare = std::less<>>
auto set_difference(const Range1& a, const Range2& b, Output out, Compare compare = {}) {
  return std::set_difference(std::begin(a), std::end(a), std::begin(b), std::end(b), out, compare);
}

}  // namespace ranges
}  // namespace std

#endif
