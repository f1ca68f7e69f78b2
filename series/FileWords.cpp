/*
 * Translates between the program's fixed keys and the words of each shipped language.
 * FileLanguages builds the list once from the catalogue and the apparatus tables, and
 * FileLanguageOf picks from it; the lookups match words exactly. Names are found by position, so a
 * name table must stand in the order of its keys.
 */
#include "FileWords.h"

#include <algorithm>

#include "Catalogue.h"

namespace series {

namespace {

template <std::size_t N>
std::optional<int> IndexOf(std::span<const std::string_view, N> names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace

bool FileLanguage::AreWords(const std::vector<std::string>& cells, std::span<const texts::Key> keys) const {
  // With both ends given, a missing or extra cell makes this false.
  return std::equal(cells.begin(), cells.end(), keys.begin(), keys.end(),
                    [&](const std::string& cell, texts::Key key) { return cell == Word(key); });
}

std::optional<Cathode> FileLanguage::PhotocellNamed(std::string_view name) const {
  const std::optional<int> index = IndexOf(photocells, name);
  if (!index) return std::nullopt;
  return static_cast<Cathode>(*index);
}

std::optional<int> FileLanguage::FilterNamed(std::string_view name) const { return IndexOf(filters, name); }

std::optional<bool> FileLanguage::BrightnessNamed(std::string_view name) const {
  // An empty result means an unknown word; dark is a present false, so callers must tell the two
  // apart.
  if (name == bright) return true;
  if (name == dark) return false;
  return std::nullopt;
}

std::span<const FileLanguage> FileLanguages() {
  static const std::vector<FileLanguage> languages = [] {
    std::vector<FileLanguage> all;
    for (const texts::Language& language : texts::Languages())
      all.push_back({language.code, language.texts, kPhotocellNames, kFilterNames, kBrightName, kDarkName});
    return all;
  }();
  return languages;
}

const FileLanguage& FileLanguageOf(const numbers::Locale& locale) {
  const std::span<const FileLanguage> languages = FileLanguages();
  const auto found = std::find_if(languages.begin(), languages.end(),
                                  [&](const FileLanguage& language) { return language.code == locale.language; });
  // Needs a list that is not empty. The reference stays valid, since the list is static and const.
  return found == languages.end() ? languages.front() : *found;
}

}  // namespace series
