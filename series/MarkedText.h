#pragma once
// Text with raised and lowered parts ("10¹⁴", "W_A") and emphasis, kept apart from any
// one way of showing it: the desktop writes it as HTML, the page as DOM nodes, a screen
// reader hears "10^14" and "W_A".

#include <string>
#include <string_view>
#include <vector>

namespace series {

enum class Mark { Plain, Raised, Lowered, Strong };

struct Span {
  std::string text;  // UTF-8
  Mark mark = Mark::Plain;
  bool operator==(const Span&) const = default;
};

using MarkedText = std::vector<Span>;

// The program's own words with marks: "^{14}" raises, "_{G}" lowers, "*{Warnung:}"
// emphasises what stands in the braces. Text from users never goes through here.
MarkedText Marked(std::string_view text);
// A name as the user wrote it, marks and all, taken literally.
MarkedText Literal(std::string text);

MarkedText& operator+=(MarkedText& text, const MarkedText& more);
MarkedText operator+(MarkedText text, const MarkedText& more);

// As a screen reader should hear it: raised parts after "^", lowered after "_".
std::string SpokenText(const MarkedText& text);

}  // namespace series
