#include <gtest/gtest.h>

#include <string>

#include "Catalogue.h"

namespace texts {
namespace {

TEST(CatalogueTest, GermanComesFirstAndIsTheTextShown) {
  ASSERT_FALSE(Languages().empty());
  EXPECT_EQ(Languages().front().code, "de");
  EXPECT_EQ(FindLanguage("de"), &Languages().front());
  EXPECT_EQ(FindLanguage("xx"), nullptr);
  EXPECT_EQ(Text(Key::series_record), "Messwert übernehmen");
  EXPECT_EQ(KeyName(Key::series_record), "series_record");
}

// Every text of every language reads as a pattern and names exactly the placeholders of
// its German text, so a translation cannot drop or misspell one.
TEST(CatalogueTest, EveryTextReadsWithTheGermanPlaceholders) {
  const Language& german = Languages().front();
  for (const Language& language : Languages()) {
    for (std::size_t k = 0; k < kKeyCount; ++k) {
      const std::string where = std::string(language.code) + " " + std::string(KeyName(static_cast<Key>(k)));
      const PatternCheck check = CheckPattern(language.texts[k]);
      EXPECT_EQ(check.error, "") << where;
      EXPECT_EQ(check.names, CheckPattern(german.texts[k]).names) << where;
    }
  }
}

TEST(CatalogueTest, FillsTheShownLanguagesPattern) {
  EXPECT_EQ(Text(Key::series_rows_deleted, {{"count", 1}}), "1 Zeile gelöscht.");
  EXPECT_EQ(Text(Key::series_clear_question, {{"count", 7}}), "Alle 7 Messwerte löschen?");
}

}  // namespace
}  // namespace texts
