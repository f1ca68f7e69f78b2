/*
 * Appends JSON to one string, with two flags in place of a nesting stack. Keys, values and opening
 * brackets pass through Separate, which decides on the comma. Matching brackets and keys inside
 * objects are left to the caller.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace json {

JsonWriter& JsonWriter::Key(std::string_view key) {
  Separate();
  WriteString(key);
  text_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  Separate();
  WriteString(value);
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  // JSON has no infinity or NaN.
  if (!std::isfinite(value)) return Null();
  // Null separates for itself, so the non-finite case returns before this call; otherwise the
  // comma would be written twice.
  Separate();
  char digits[32];
  // The shortest form of a double takes at most 24 characters, so 32 are enough.
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, end);
  return *this;
}

JsonWriter& JsonWriter::Number(long long value) {
  Separate();
  text_ += std::to_string(value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Separate();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Separate();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
  Separate();
  text_ += bracket;
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  // The closed container is itself an element of the outer one, so whatever follows needs a comma.
  first_ = false;
  return *this;
}

// For {"a":1,"b":2} key a finds first_ set, 1 finds afterKey_ set, and only key b writes a comma.
void JsonWriter::Separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_) text_ += ',';
  first_ = false;
}

void JsonWriter::WriteString(std::string_view value) {
  text_ += '"';
  for (char c : value) {
    switch (c) {
      case '"':
        text_ += "\\\"";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\n':
        text_ += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          text_ += escaped;
        } else {
          text_ += c;  // UTF-8 passes through
        }
    }
  }
  text_ += '"';
}

}  // namespace json
