#pragma once
// Every text the programs show, under its key, in each language the build found in po/
// (texts/catalogue.py writes the keys and the tables). German is the source language and
// comes first. No Qt: both the desktop and the page's WebAssembly core link it.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "Pattern.h"
#include "TextKey.h"

namespace texts {

struct Language {
  std::string_view code;  // "de", "en", ...
  std::span<const std::string_view, kKeyCount> texts;
};

// The shipped languages, German first.
std::span<const Language> Languages();

// The language of that code, or null.
const Language* FindLanguage(std::string_view code);

// The key as the catalogue writes it ("series_record").
std::string_view KeyName(Key key);

// The text in the language shown: German until the program chooses another.
std::string_view Text(Key key);
// The text's pattern filled in.
std::string Text(Key key, std::initializer_list<Argument> arguments);

}  // namespace texts
