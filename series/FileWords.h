#pragma once
// The words a file names things by: column and block titles, the words in its cells and
// the apparatus' names. The program keeps fixed keys (a column, a cathode, a filter, a
// brightness); a file shows the words of the language it is written in, and a reader
// accepts the words of every shipped language, one language a file. The titles and words
// stand in the catalogue (po/), the apparatus' names in its tables (tables/Apparatus.h),
// which every language shows alike until they move into the catalogue.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Locale.h"
#include "Reading.h"
#include "TextKey.h"

namespace series {

struct FileLanguage {
  std::string_view code;  // "de", "en", ...
  std::span<const std::string_view, texts::kKeyCount> texts;  // the catalogue's, by key
  std::span<const std::string_view, kPhotocellCount> photocells;  // by Cathode
  std::span<const std::string_view, kFilterCount> filters;
  std::string_view bright;
  std::string_view dark;

  std::string_view Word(texts::Key key) const { return texts[static_cast<std::size_t>(key)]; }
  // The words of `keys` in their order: a file's or a block's titles.
  template <std::size_t N>
  std::array<std::string_view, N> Words(const std::array<texts::Key, N>& keys) const {
    std::array<std::string_view, N> words;
    for (std::size_t i = 0; i < N; ++i) words[i] = Word(keys[i]);
    return words;
  }
  // Whether `cells` are the words of `keys`, in order: a header of this language.
  bool AreWords(const std::vector<std::string>& cells, std::span<const texts::Key> keys) const;
  std::string_view Photocell(Cathode cathode) const { return photocells[static_cast<std::size_t>(cathode)]; }
  std::string_view Filter(int filter) const { return filters[static_cast<std::size_t>(filter)]; }
  std::string_view Brightness(bool isBright) const { return isBright ? bright : dark; }
  // The key a name stands for; nothing for a name this language does not have.
  std::optional<Cathode> PhotocellNamed(std::string_view name) const;
  std::optional<int> FilterNamed(std::string_view name) const;
  std::optional<bool> BrightnessNamed(std::string_view name) const;
};

// The shipped languages, German first: the catalogue's.
std::span<const FileLanguage> FileLanguages();
// The language a file is written in under `locale`: the catalogue's of its language,
// German where the catalogue has none.
const FileLanguage& FileLanguageOf(const numbers::Locale& locale);

}  // namespace series
