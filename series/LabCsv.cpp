/*
 * Turns a school's own measurements into CSV text and back, and tells such files from simulated
 * series. ReadAnyCsv decodes the bytes, offers them to ReadSimulatedSeries and then tries
 * languages, locales and header kinds until a header matches; that kind's parser fills one LabRow
 * a record, and a block after the table may take rows out of the fit. Pasted text goes through
 * ParsePastedLabRows instead, which gets no language or locale and may have to infer the light's
 * unit. Both ways put each parsed row through LabRowFault and stop at the first fault, giving a
 * message and no rows.
 */
#include "LabCsv.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "Catalogue.h"
#include "CsvBlocks.h"
#include "CsvText.h"

namespace series {

namespace {

// The values index the cells of a row as well as kLabColumnKeys, so their order must stay that of
// the array and of the cells WriteLabCsv fills.
enum LabColumn { kLabNumber, kLabGroup, kLabWavelength, kLabFrequency, kLabVoltage, kLabCurrent, kLabDate, kLabNote };

// λ and f given both must describe the same light, within this share.
constexpr Real kLightAgreement = 0.005_r;
constexpr char kTab = '\t';
using texts::Key;

// Builds the header WriteLabCsv writes and the expected headers in ReadAnyCsv's message, so the
// two cannot drift apart.
template <std::size_t N>
std::string JoinTitles(const std::array<Key, N>& keys, const FileLanguage& language, char separator) {
  std::string line;
  for (std::string_view title : language.Words(keys)) {
    if (!line.empty()) line += separator;
    line += title;
  }
  return line;
}

std::string NotNumber(const std::string& cell, std::string_view title) {
  return QuotedExcerpt(cell) + " ist keine Zahl (Spalte " + std::string(title) + ").";
}

// Returns the first fault found, without its line, or nothing. The cells are indexed unchecked, so
// the caller must have compared their number with the titles first. After a fault `row` may be
// half filled and has to be dropped.
std::optional<std::string> ParseLabRow(const FileLanguage& language, const std::vector<std::string>& cells,
                                       const numbers::Locale& locale, LabRow& row) {
  const auto title = [&](LabColumn c) { return language.Word(kLabColumnKeys[static_cast<std::size_t>(c)]); };
  // The number is checked for its form and then dropped: a row is known by its position, and the
  // block of rows left out counts the same way.
  if (!IsRowNumber(cells[kLabNumber]))
    return QuotedExcerpt(cells[kLabNumber]) + " ist keine laufende Nummer (Spalte " + std::string(title(kLabNumber)) + ").";
  row.group = TextOfCsvCell(cells[kLabGroup]);
  row.date = TextOfCsvCell(cells[kLabDate]);
  row.note = TextOfCsvCell(cells[kLabNote]);
  const bool hasWavelength = !cells[kLabWavelength].empty();
  const bool hasFrequency = !cells[kLabFrequency].empty();
  if (!hasWavelength && !hasFrequency) return "weder Wellenlänge noch Frequenz angegeben.";
  std::optional<Real> wavelength, frequency;
  // The assignment inside the condition keeps the parsed value. A filled cell that is no number is
  // refused, not treated as missing, so after both checks each optional is set exactly when its
  // cell was filled.
  if (hasWavelength && !(wavelength = ParseDecimal(cells[kLabWavelength], locale)))
    return NotNumber(cells[kLabWavelength], title(kLabWavelength));
  if (hasFrequency && !(frequency = ParseDecimal(cells[kLabFrequency], locale)))
    return NotNumber(cells[kLabFrequency], title(kLabFrequency));
  // The light as measured: a wavelength where one is given.
  row.unit = wavelength ? LightUnit::Wavelength : LightUnit::Frequency;
  row.light = wavelength ? *wavelength : *frequency;
  // The decimals must come from the cell that gave row.light, as they are written back with that
  // number.
  row.lightDecimals = DecimalsToKeep(cells[wavelength ? kLabWavelength : kLabFrequency], row.light);
  // 500 nm is 5.996·10^14 Hz: beside a given 6.00 the share is off by 0.0007 and passes, beside
  // 6.10 by 0.017 and is refused. The negated <= also refuses NaN, for which a plain > would be
  // false.
  if (wavelength && frequency && !(std::fabs(WavelengthToFrequency(*wavelength) / *frequency - 1) <= kLightAgreement))
    return "Wellenlänge " + QuotedExcerpt(cells[kLabWavelength]) + " nm und Frequenz " +
           QuotedExcerpt(cells[kLabFrequency]) + "·10^14 Hz passen nicht zusammen.";
  const std::optional<Real> voltage = ParseDecimal(cells[kLabVoltage], locale);
  if (!voltage) return NotNumber(cells[kLabVoltage], title(kLabVoltage));
  row.stopVoltage = *voltage;
  row.voltageDecimals = DecimalsToKeep(cells[kLabVoltage], row.stopVoltage);
  // An empty cell leaves the current unset, which is not the same as a measured 0.
  if (!cells[kLabCurrent].empty()) {
    row.current = ParseDecimal(cells[kLabCurrent], locale);
    if (!row.current) return NotNumber(cells[kLabCurrent], title(kLabCurrent));
    row.currentDecimals = DecimalsToKeep(cells[kLabCurrent], *row.current);
  }
  return LabRowFault(row);
}

// The unit is a template parameter, so that both instances fit the plain function pointer in
// LabFileKind. Such a row has only light and voltage; current, group, date and note keep their
// empty defaults.
template <LightUnit unit>
std::optional<std::string> ParsePlainRow(const FileLanguage& language, const std::vector<std::string>& cells,
                                         const numbers::Locale& locale, LabRow& row) {
  const auto& keys = unit == LightUnit::Wavelength ? kPlainWavelengthKeys : kPlainFrequencyKeys;
  const std::optional<Real> light = ParseDecimal(cells[0], locale);
  if (!light) return NotNumber(cells[0], language.Word(keys[0]));
  const std::optional<Real> voltage = ParseDecimal(cells[1], locale);
  if (!voltage) return NotNumber(cells[1], language.Word(keys[1]));
  row.unit = unit;
  row.light = *light;
  row.stopVoltage = *voltage;
  row.lightDecimals = DecimalsToKeep(cells[0], row.light);
  row.voltageDecimals = DecimalsToKeep(cells[1], row.stopVoltage);
  return LabRowFault(row);
}

// A kind of own-data file, known by its header.
struct LabFileKind {
  // The header to match; its length is also the number of cells each row of the table must have.
  std::span<const Key> titles;
  // Called only once the cell count has matched `titles`, which is what lets the parsers index
  // without checks. The fault it returns lacks the line, which the caller adds.
  std::optional<std::string> (*parseRow)(const FileLanguage& language, const std::vector<std::string>& cells,
                                         const numbers::Locale& locale, LabRow& row);
};
// Each parser must stand beside the titles it reads: it finds cells by their position, and a plain
// row takes its unit from the header alone.
constexpr LabFileKind kLabFileKinds[] = {
    {kLabColumnKeys, ParseLabRow},
    {kPlainWavelengthKeys, ParsePlainRow<LightUnit::Wavelength>},
    {kPlainFrequencyKeys, ParsePlainRow<LightUnit::Frequency>},
};

// A file that is neither kind, or no text at all.
AnyCsvRead Unread(std::string error) {
  // `content` keeps its default, SimulatedSeries, so beside an error it does not prove that the
  // file was one.
  AnyCsvRead read;
  read.error = std::move(error);
  return read;
}

// For files whose header was recognised as own data but whose rows failed. Rows read before the
// fault are not handed on.
AnyCsvRead LabError(std::string error) {
  AnyCsvRead read;
  read.content = FileContent::LabData;
  read.error = std::move(error);
  return read;
}

// The rows the block of rows left out names, taken out of the fit.
std::string ReadLabBlocks(const FileLanguage& language, CsvRecords& records, CsvRecord first,
                          std::vector<LabRow>& rows) {
  const std::string_view titles[] = {language.Word(Key::file_lab_left_out)};
  // `first` has already been taken from `records` to recognise the block, so it is passed along;
  // `records` stands behind it.
  const CsvBlocksRead read = ReadCsvBlocks(records, std::move(first), titles);
  if (!read.error.empty()) return read.error;
  const CsvBlock* block = FindCsvBlock(read.blocks, titles[0]);
  // Without this block no row was left out, and all stay counted.
  if (block == nullptr) return {};
  for (const CsvRecord& record : block->rows) {
    const std::string& cell = record.cells.front();
    // The order of the tests matters: std::stoull sees only text that IsRowNumber has accepted.
    // With 12 rows, "12" clears rows[11] and "13" is refused; a number given twice does no harm.
    if (record.cells.size() != 1 || !IsRowNumber(cell) || std::stoull(cell) > rows.size())
      return AtLine(record.line, QuotedExcerpt(cell) + " ist keine Nummer einer Zeile (1 bis " +
                                     std::to_string(rows.size()) + ").");
    rows[std::stoull(cell) - 1].counted = false;
  }
  return {};
}

// `records` must stand behind the header. The table ends at the end of the text or where a block
// starts; a header without rows is a successful read with no rows.
AnyCsvRead ReadLabRows(const FileLanguage& language, CsvRecords& records, const LabFileKind& kind,
                       const numbers::Locale& locale) {
  AnyCsvRead result;
  result.content = FileContent::LabData;
  CsvRecord record;
  while (records.Next(record)) {
    // Has to come before the cell count, which would measure the block's opening record against
    // the table's titles.
    if (StartsCsvBlock(record)) {
      if (std::string error = ReadLabBlocks(language, records, std::move(record), result.labRows); !error.empty())
        return LabError(std::move(error));
      return result;
    }
    if (record.cells.size() != kind.titles.size()) {
      return LabError(AtLine(record.line, std::to_string(record.cells.size()) + " statt " +
                                              std::to_string(kind.titles.size()) + " Felder."));
    }
    // A new row each time, so that an optional value or text of the row before cannot carry over.
    LabRow row;
    if (const std::optional<std::string> fault = kind.parseRow(language, record.cells, locale, row))
      return LabError(AtLine(record.line, *fault));
    result.labRows.push_back(std::move(row));
  }
  // The loop ends on a reading fault as well as at the end of the text, so without this check a
  // file broken off midway would pass as complete.
  if (!records.Error().empty()) return LabError(records.Error());
  return result;
}


}  // namespace

// at() throws std::out_of_range for a column outside 0 to 7; a negative one becomes a huge index
// through the cast and throws too.
std::string_view LabColumnTitle(int column) { return texts::Text(kLabColumnKeys.at(static_cast<std::size_t>(column))); }

std::string WriteLabCsv(const std::vector<LabRow>& rows, const numbers::Locale& locale) {
  return WriteLabCsv(FileLanguageOf(locale), rows, locale);
}

std::string WriteLabCsv(const FileLanguage& language, const std::vector<LabRow>& rows, const numbers::Locale& locale) {
  const char separator = locale.csvSeparator;
  std::string text = std::string(kByteOrderMark) + JoinTitles(kLabColumnKeys, language, separator) + "\r\n";
  std::vector<std::vector<std::string>> leftOut;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LabRow& r = rows[i];
    // The number is the one in the row's first cell. The third row is noted as 3, and
    // ReadLabBlocks turns that back into rows[2].
    if (!r.counted) leftOut.push_back({std::to_string(i + 1)});
    const std::string light = DecimalAsTyped(r.light, r.lightDecimals, locale);
    // In the order of LabColumn. The light goes only into the column of its own unit, so
    // ParseLabRow restores the unit and the digits as entered instead of a converted value.
    const std::string cells[kLabColumnCount] = {
        std::to_string(i + 1),
        CsvTextCell(r.group, separator),
        r.unit == LightUnit::Wavelength ? light : std::string(),
        r.unit == LightUnit::Frequency ? light : std::string(),
        DecimalAsTyped(r.stopVoltage, r.voltageDecimals, locale),
        r.current ? DecimalAsTyped(*r.current, r.currentDecimals, locale) : std::string(),
        CsvTextCell(r.date, separator),
        CsvTextCell(r.note, separator)};
    for (int c = 0; c < kLabColumnCount; ++c) {
      if (c > 0) text += separator;
      text += cells[c];
    }
    text += "\r\n";
  }
  if (!leftOut.empty()) text += WriteCsvBlock(language.Word(Key::file_lab_left_out), leftOut, separator);
  return text;
}

AnyCsvRead ReadAnyCsv(std::string_view bytes, std::span<const FileLanguage> languages) {
  // Checked before decoding, so that an oversized file costs no further work.
  if (bytes.size() > kMaxCsvBytes) return Unread(TooLargeMessage(bytes.size()));
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.error.empty()) return Unread(decoded.error);
  // A result ends the search even when it carries an error, so its own message is shown and not
  // the one about an unknown header. The values follow AnyCsvRead's member order, {} standing for
  // labRows; a member added in between would shift them.
  if (std::optional<CsvRead> read = ReadSimulatedSeries(decoded.text, languages))
    return {FileContent::SimulatedSeries, std::move(read->readings), {}, std::move(read->error), std::move(read->choices),
            std::move(read->task)};
  for (const FileLanguage& language : languages) {
    for (const numbers::Locale& locale : numbers::ShippedLocales()) {
      for (const LabFileKind& kind : kLabFileKinds) {
        // Each try needs a reader of its own, since the separator changes how the text splits and
        // reading the header moves the reader on. The first locale whose separator yields the
        // titles also decides how numbers are read, so the order of ShippedLocales() counts.
        CsvRecords records(decoded.text, locale.csvSeparator, kind.titles.size());
        CsvRecord header;
        if (records.Next(header) && language.AreWords(header.cells, kind.titles))
          return ReadLabRows(language, records, kind, locale);
      }
    }
  }
  const auto [line, header] = FirstNonBlankLine(decoded.text);
  if (header.empty()) return Unread("Die Datei ist leer.");
  // The message is German, so the expected headers are too, whichever `languages` were tried. This
  // relies on German standing first in FileLanguages().
  const FileLanguage& german = FileLanguages().front();
  return Unread(AtLine(line, "Die Kopfzeile passt weder zu einer Messreihe (erwartet: " +
                                 JoinTitles(kColumnKeys, german, ';') + ") noch zu eigenen Messwerten (erwartet: " +
                                 JoinTitles(kLabColumnKeys, german, ';') + " oder " +
                                 JoinTitles(kPlainWavelengthKeys, german, ';') + " oder " +
                                 JoinTitles(kPlainFrequencyKeys, german, ';') + "); gefunden: " +
                                 QuotedExcerpt(header, 80) + "."));
}

// Reads all rows under one unit, then tests a unit that was only inferred as wavelength against
// the course of the voltages. Each accepted row gets `group`.
PastedRows ParsePastedLabRows(std::string_view text, std::string_view group) {
  constexpr std::size_t kMostCells = 3;  // light, U_G, I
  // A single tab anywhere makes the whole text tab-separated; semicolons are then ordinary
  // characters in a cell.
  const char separator = text.find(kTab) != std::string_view::npos ? kTab : ';';
  CsvRecords records(text, separator, kMostCells);
  PastedRows pasted;
  CsvRecord record;
  // A block has one unit: its header's, else that of its first row by its size.
  std::optional<LightUnit> unit;
  // Separates a unit named by the header from one inferred from size. Only the inferred one is
  // compared with later rows and with the slope at the end; under an "nm" title a light of 50
  // stays a wavelength and is refused by LabRowFault.
  bool unitFromHeader = false;
  // Stays 0 until the first record, so only that one can be a header; a later line without numbers
  // is refused as a row. It also gives the line for the message about rising voltages.
  std::size_t firstLine = 0;
  const auto unitWords = [](LightUnit u, bool plural) {
    if (u == LightUnit::Wavelength) return std::string(plural ? "Wellenlängen in nm" : "eine Wellenlänge in nm");
    return std::string(plural ? "Frequenzen in 10^14 Hz" : "eine Frequenz in 10^14 Hz");
  };
  while (records.Next(record)) {
    // A header is a first line without a number; its first title may name the unit.
    if (firstLine == 0 && std::ranges::none_of(record.cells, [&](const std::string& c) { return ParseAnyDecimal(c).has_value(); })) {
      firstLine = record.line;
      const std::string& title = record.cells.front();
      // Must be tested before "Hz", which "THz" contains: 519 THz would otherwise be read as
      // 519·10^14 Hz.
      if (title.find("THz") != std::string::npos)
        return {{}, AtLine(record.line, "Frequenzen in THz bitte in 10^14 Hz angeben (durch 100 teilen: 519 THz sind "
                                        "5,19·10^14 Hz) und die Kopfzeile „" + std::string(texts::Text(Key::file_column_frequency)) + "“ nennen.")};
      if (title.find("nm") != std::string::npos) unit = LightUnit::Wavelength;
      else if (title.find("Hz") != std::string::npos) unit = LightUnit::Frequency;
      // A title with neither unit still counts as a header, but leaves the unit to the first row.
      unitFromHeader = unit.has_value();
      continue;
    }
    if (firstLine == 0) firstLine = record.line;
    if (record.cells.size() < 2)
      return {{}, AtLine(record.line, "erwartet: Licht (nm oder 10^14 Hz), U_G in V und wahlweise I in µA.")};
    LabRow row;
    row.group = group;
    const std::optional<Real> light = ParseAnyDecimal(record.cells[0]);
    if (!light) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[0]) + " ist keine Zahl (Licht).")};
    const std::optional<Real> voltage = ParseAnyDecimal(record.cells[1]);
    if (!voltage) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[1]) + " ist keine Zahl (U_G in V).")};
    // A first light of 546,1 makes the block wavelengths, one of 5,49 frequencies.
    if (!unit) unit = UnitOfLight(*light);
    if (!unitFromHeader && UnitOfLight(*light) != *unit)
      return {{}, AtLine(record.line, QuotedExcerpt(record.cells[0]) + " ist " + unitWords(UnitOfLight(*light), false) +
                                          ", die Zeilen davor sind " + unitWords(*unit, true) +
                                          ". Ein Block hat eine Einheit: die Teile getrennt einfügen.")};
    row.unit = *unit;
    row.light = *light;
    row.stopVoltage = *voltage;
    row.lightDecimals = DecimalsToKeep(record.cells[0], row.light);
    row.voltageDecimals = DecimalsToKeep(record.cells[1], row.stopVoltage);
    if (record.cells.size() > 2 && !record.cells[2].empty()) {
      row.current = ParseAnyDecimal(record.cells[2]);
      if (!row.current) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[2]) + " ist keine Zahl (I in µA).")};
      row.currentDecimals = DecimalsToKeep(record.cells[2], *row.current);
    }
    if (const std::optional<std::string> fault = LabRowFault(row)) return {{}, AtLine(record.line, *fault)};
    pasted.rows.push_back(std::move(row));
  }
  // Asked before the test for no rows, so that a reading fault is not reported as an empty paste.
  if (!records.Error().empty()) return {{}, records.Error()};
  if (pasted.rows.empty()) return {{}, "Keine Zeilen zum Einfügen gefunden."};
  // As wavelengths the stopping voltage falls as the number grows. Rising, the numbers are
  // frequencies, most likely in THz, which look like nanometres.
  if (!unitFromHeader && unit == LightUnit::Wavelength) {
    // 519 and 688 with 0,2 and 0,9 V pass row by row as nanometres, but the slope of 0.7/169 is
    // positive and gives them away. Where no line can be fitted the rows are taken as they are. A
    // header naming nm skips this test, which is why the message suggests one.
    std::vector<Point> points;
    for (const LabRow& row : pasted.rows) points.push_back({row.light, row.stopVoltage});
    if (const std::optional<LineFit> line = FitLine(points); line && line->slope > 0) {
      return {{}, AtLine(firstLine, "als Wellenlängen in nm gelesen, stiege die Bremsspannung mit der Wellenlänge; "
                                    "sie fällt aber mit ihr. Sind es Frequenzen in THz? Dann in 10^14 Hz angeben "
                                    "(durch 100 teilen). Sind es Wellenlängen, die Kopfzeile „" +
                                        std::string(texts::Text(Key::file_lab_wavelength)) + "“ darüber setzen.")};
    }
  }
  return pasted;
}

}  // namespace series
