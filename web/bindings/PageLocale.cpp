#include "PageLocale.h"

#include <emscripten/emscripten.h>

#include <string>

#include "HandOut.h"
#include "JsonWriter.h"

namespace {

numbers::Locale pageLocale = numbers::Locale::German();

const char* DirectionName(numbers::TextDirection direction) {
  return direction == numbers::TextDirection::RightToLeft ? "rtl" : "ltr";
}

}  // namespace

const numbers::Locale& web::PageLocale() { return pageLocale; }

extern "C" {

// Chooses the locale by the page's language code ("de", "en-GB"; German for any other) and
// hands out what the page needs of it: {"language", "decimalSeparator", "direction"}.
EMSCRIPTEN_KEEPALIVE const char* ql_use_language(const char* code) {
  pageLocale = numbers::Locale::ForLanguage(code);
  json::JsonWriter json;
  json.BeginObject();
  json.Key("language").String(std::string(pageLocale.language));
  json.Key("decimalSeparator").String(std::string(1, pageLocale.decimalSeparator));
  json.Key("direction").String(DirectionName(pageLocale.direction));
  json.EndObject();
  return web::HandOut(json.Take());
}

// Today as a date field proposes it ("18.12.26").
EMSCRIPTEN_KEEPALIVE const char* ql_typed_today() {
  return web::HandOut(pageLocale.TypedDate(numbers::LocalNow()));
}

}  // extern "C"
