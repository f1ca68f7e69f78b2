#pragma once
// Text files as spreadsheets write them: the encoding recognised and turned into UTF-8,
// and the records split into cells, quoted or not, without the blanks around them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Locale.h"
#include "Real.h"

namespace series {

using core::Real;

struct DecodedText {
  std::string text;   // UTF-8, without byte-order mark
  std::string error;  // German, saying what the file is instead; empty when decoded
};
// UTF-8 with or without byte-order mark, UTF-16 (either byte order) with one, and
// Windows-1252 when the bytes are not UTF-8. Anything else is named in the error.
DecodedText DecodeText(std::string_view bytes);

struct CsvRecord {
  std::size_t line = 0;  // where the record starts, from 1
  std::vector<std::string> cells;
  bool afterBlankLine = false;  // a line holding only blanks came before it
};

// The records of decoded text, one after another; lines holding only blanks are passed by.
// A record of more than `maxCells` cells is a fault, so that no input makes millions of them.
class CsvRecords {
 public:
  CsvRecords(std::string_view text, char separator, std::size_t maxCells)
      : text_(text), separator_(separator), maxCells_(maxCells) {}
  // False at the end of the text, or on a fault, which Error() then names with its line.
  bool Next(CsvRecord& record);
  const std::string& Error() const { return error_; }

 private:
  bool AtLineEnd() const;
  void SkipLineEnd();
  void SkipBlanks();
  bool ReadQuoted(std::string& cell);
  void ReadPlain(std::string& cell);

  std::string_view text_;
  char separator_;
  std::size_t maxCells_;
  std::size_t at_ = 0;
  std::size_t line_ = 1;
  std::string error_;
};

// The first line that is not blank, and its number (from 1).
std::pair<std::size_t, std::string_view> FirstNonBlankLine(std::string_view text);
// A row number: digits only, from 1 up; a number too long for any counter is none either.
bool IsRowNumber(std::string_view cell);
// A number typed by a user or read from a file: optional minus, digits, at most one of
// `locale`'s decimal separator. Nothing when the text is no such number.
std::optional<Real> ParseDecimal(std::string_view text, const numbers::Locale& locale);
// As ParseDecimal in the first shipped locale that reads it: what a user types or a
// spreadsheet copies follows the settings of wherever it came from.
std::optional<Real> ParseAnyDecimal(std::string_view text);
// The shortest fixed-point text that ParseDecimal reads back as `value`.
std::string ShortestDecimal(Real value, const numbers::Locale& locale);
// The digits after the decimal mark (comma or point) of `number`, which reads as `value`,
// where they are more than ShortestDecimal writes ("0,40" keeps 2, "365,0" 1), else 0.
int DecimalsToKeep(std::string_view number, Real value);
// ShortestDecimal with trailing zeros up to `decimals` digits after the mark, so that a
// value reads as it was typed ("365,0", "0,40").
std::string DecimalAsTyped(Real value, int decimals, const numbers::Locale& locale);
// A text cell of a file the program writes: quoted where it holds `separator`, a quote, a
// line break or blanks at its ends, and with an apostrophe before text that a spreadsheet
// would run as a formula (=, +, -, @) or that starts with an apostrophe itself.
std::string CsvTextCell(std::string_view text, char separator);
// The text of such a cell as read: our apostrophe dropped.
std::string TextOfCsvCell(const std::string& cell);
// "Zeile 3: " before `what`.
std::string AtLine(std::size_t line, std::string_view what);
// `text` in German quotation marks, cut after at most `limit` bytes between two UTF-8
// characters, with "…" where it was cut.
std::string QuotedExcerpt(std::string_view text, std::size_t limit = 40);

}  // namespace series
