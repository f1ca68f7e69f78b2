#pragma once
// The one JSON writer: the tables the desktop build exports for the browser edition and
// everything the page's core hands out (readings, evaluation, the results report).

#include <optional>
#include <string>
#include <string_view>

namespace json {

// Writes JSON text; values are separated by commas as they are added.
class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }

  JsonWriter& Key(std::string_view key);
  JsonWriter& String(std::string_view value);
  // The shortest text that reads back as the same double; null where it is no number.
  JsonWriter& Number(double value);
  // null where there is no value.
  JsonWriter& Number(std::optional<double> value) { return value ? Number(*value) : Null(); }
  JsonWriter& Number(long long value);
  JsonWriter& Number(int value) { return Number(static_cast<long long>(value)); }
  JsonWriter& Number(unsigned value) { return Number(static_cast<long long>(value)); }
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  void Separate();
  void WriteString(std::string_view value);

  std::string text_;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace json
