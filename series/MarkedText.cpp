/*
 * Turns strings with inline signs into a list of marked spans, and such a list into text to be
 * spoken. Marked scans from sign to sign and hands each piece to Append, which drops empty pieces
 * and joins a piece to the last span if the mark is the same. Literal and the operators build on
 * Append too.
 */
#include "MarkedText.h"

namespace series {

namespace {

void Append(MarkedText& text, std::string_view part, Mark mark) {
  if (part.empty()) return;
  if (!text.empty() && text.back().mark == mark) {
    text.back().text += part;
  } else {
    text.push_back({std::string(part), mark});
  }
}

Mark MarkOf(char sign) {
  switch (sign) {
    case '^':
      return Mark::Raised;
    case '_':
      return Mark::Lowered;
    default:
      return Mark::Strong;
  }
}

}  // namespace

MarkedText Marked(std::string_view text) {
  MarkedText marked;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t sign = text.find_first_of("^_*", start);
    if (sign == std::string_view::npos) {
      Append(marked, text.substr(start), Mark::Plain);
      break;
    }
    const std::size_t close = text.find('}', sign);
    // A sign without its braces is a character of the text ("____" for a name to write in).
    if (sign + 1 >= text.size() || text[sign + 1] != '{' || close == std::string_view::npos) {
      // Takes the sign along, so the scan moves on by at least one character; "a_b" still ends as
      // one plain span.
      Append(marked, text.substr(start, sign + 1 - start), Mark::Plain);
      start = sign + 1;
      continue;
    }
    Append(marked, text.substr(start, sign - start), Mark::Plain);
    // In "10^{14}" sign is 2 and close is 6, so the part starts at 4 and is 6 − 2 − 2 = 2 long.
    // The first closing brace ends it: braces do not nest.
    Append(marked, text.substr(sign + 2, close - sign - 2), MarkOf(text[sign]));
    start = close + 1;
  }
  return marked;
}

MarkedText Literal(std::string text) {
  MarkedText marked;
  Append(marked, text, Mark::Plain);
  return marked;
}

MarkedText& operator+=(MarkedText& text, const MarkedText& more) {
  for (const Span& span : more) Append(text, span.text, span.mark);
  return text;
}

MarkedText operator+(MarkedText text, const MarkedText& more) { return text += more; }

std::string SpokenText(const MarkedText& text) {
  std::string spoken;
  for (const Span& span : text) {
    if (span.mark == Mark::Raised) spoken += '^';
    if (span.mark == Mark::Lowered) spoken += '_';
    spoken += span.text;
  }
  return spoken;
}

}  // namespace series
