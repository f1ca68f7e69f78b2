#include "SeriesCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "CsvText.h"
#include "NumberFormat.h"

namespace series {

namespace {

// A frequency matches its filter when it reads the same to the hundredth.
constexpr Real kHalfHundredth = 0.005_r;

std::string JoinLine(const std::array<std::string_view, kColumnCount>& cells, char separator) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    line += cells[i];
  }
  return line;
}

std::string WriteLines(const std::vector<Reading>& readings, Decimal decimal, char separator,
                       std::string_view lineEnd) {
  std::string text = JoinLine(kColumnTitles, separator);
  text += lineEnd;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const std::array<std::string, kColumnCount> cells = RowCells(readings[i], i, decimal);
    std::array<std::string_view, kColumnCount> views;
    std::ranges::copy(cells, views.begin());
    text += JoinLine(views, separator);
    text += lineEnd;
  }
  return text;
}

template <std::size_t N>
std::optional<int> IndexOfName(const std::array<std::string_view, N>& names, std::string_view cell) {
  const auto found = std::ranges::find(names, cell);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

// One data line; the error names the column.
std::optional<std::string> ParseRow(const std::vector<std::string>& cells, char decimalPoint, Reading& r) {
  const auto title = [](Column c) { return std::string(kColumnTitles[c]); };
  const auto quoted = [&](Column c) { return QuotedExcerpt(cells[c]); };
  const auto notNumber = [&](Column c) { return quoted(c) + " ist keine Zahl (Spalte " + title(c) + ")."; };

  if (!IsRowNumber(cells[kNumberColumn])) return quoted(kNumberColumn) + " ist keine laufende Nummer (Spalte Nr).";
  const std::optional<int> cathode = IndexOfName(kPhotocellNames, cells[kCathodeColumn]);
  if (!cathode) return "unbekannte Kathode " + quoted(kCathodeColumn) + ".";
  const std::optional<int> filter = IndexOfName(kFilterNames, cells[kFilterColumn]);
  if (!filter) return "unbekannter Filter " + quoted(kFilterColumn) + ".";
  const std::optional<Real> frequency = ParseDecimal(cells[kFrequencyColumn], decimalPoint);
  if (!frequency) return notNumber(kFrequencyColumn);
  if (!(std::fabs(*frequency - FrequencyOf(*filter)) < kHalfHundredth))
    return "die Frequenz " + quoted(kFrequencyColumn) + " passt nicht zum Filter " + std::string(FilterName(*filter)) +
           ".";
  const std::string_view brightness = cells[kBrightnessColumn];
  if (brightness != kBrightName && brightness != kDarkName)
    return "unbekannte Helligkeit " + quoted(kBrightnessColumn) + " (erwartet: hell oder dunkler).";
  const std::optional<Real> voltage = ParseDecimal(cells[kVoltageColumn], decimalPoint);
  if (!voltage) return notNumber(kVoltageColumn);
  if (*voltage < kLowestVoltage || *voltage > kHighestVoltage)
    return "die Spannung " + quoted(kVoltageColumn) + " V liegt außerhalb von 0 bis 2 V.";
  const std::optional<Real> current = ParseDecimal(cells[kCurrentColumn], decimalPoint);
  if (!current) return notNumber(kCurrentColumn);
  if (*current < 0 || *current > kHighestCurrent)
    return "der Strom " + quoted(kCurrentColumn) + " µA liegt außerhalb von 0 bis 7 µA.";

  r.cathode = static_cast<Cathode>(*cathode);
  r.filter = *filter;
  r.bright = brightness == kBrightName;
  r.voltage = AsShown(*voltage);
  r.current = AsShown(*current);
  return std::nullopt;
}

// A kind of file, known by its header: the column titles and how one row becomes a reading.
struct FileKind {
  std::span<const std::string_view> titles;
  std::optional<std::string> (*parseRow)(const std::vector<std::string>& cells, char decimalPoint, Reading& reading);
};
constexpr FileKind kFileKinds[] = {{kColumnTitles, ParseRow}};

CsvRead ReadRows(CsvRecords& records, const FileKind& kind, Decimal decimal) {
  CsvRead result;
  CsvRecord record;
  while (records.Next(record)) {
    if (record.cells.size() != kind.titles.size()) {
      return {{}, AtLine(record.line, std::to_string(record.cells.size()) + " statt " +
                                          std::to_string(kind.titles.size()) + " Felder.")};
    }
    Reading reading;
    if (const std::optional<std::string> fault = kind.parseRow(record.cells, DecimalPointOf(decimal), reading))
      return {{}, AtLine(record.line, *fault)};
    result.readings.push_back(reading);
  }
  if (!records.Error().empty()) return {{}, records.Error()};
  return result;
}

std::string Megabytes(std::size_t bytes) {
  constexpr Real kMegabyte = 1024.0_r * 1024.0_r;
  return numbers::FormatFixed(bytes / kMegabyte, 1, ',');
}

}  // namespace

char SeparatorOf(Decimal decimal) { return decimal == Decimal::Comma ? ';' : ','; }
char DecimalPointOf(Decimal decimal) { return decimal == Decimal::Comma ? ',' : '.'; }

std::string FormatHundredths(Real value, Decimal decimal) {
  return numbers::FormatFixed(value, 2, DecimalPointOf(decimal));
}

std::string CellText(const Reading& r, std::size_t index, Column column, Decimal decimal) {
  switch (column) {
    case kNumberColumn:
      return std::to_string(index + 1);
    case kCathodeColumn:
      return std::string(CathodeName(r.cathode));
    case kFilterColumn:
      return std::string(FilterName(r.filter));
    case kFrequencyColumn:
      return FormatHundredths(FrequencyOf(r.filter), decimal);
    case kBrightnessColumn:
      return std::string(BrightnessName(r.bright));
    case kVoltageColumn:
      return FormatHundredths(r.voltage, decimal);
    case kCurrentColumn:
      return FormatHundredths(r.current, decimal);
  }
  return {};
}

std::array<std::string, kColumnCount> RowCells(const Reading& r, std::size_t index, Decimal decimal) {
  std::array<std::string, kColumnCount> cells;
  for (int column = 0; column < kColumnCount; ++column)
    cells[static_cast<std::size_t>(column)] = CellText(r, index, static_cast<Column>(column), decimal);
  return cells;
}

std::string WriteCsv(const std::vector<Reading>& readings, Decimal decimal) {
  return std::string(kByteOrderMark) + WriteLines(readings, decimal, SeparatorOf(decimal), "\r\n");
}

std::string WriteTabSeparated(const std::vector<Reading>& readings, Decimal decimal) {
  return WriteLines(readings, decimal, '\t', "\n");
}

std::string TooLargeMessage(std::size_t bytes) {
  return "Die Datei ist zu groß (" + Megabytes(bytes) + " MB); eine Messreihe umfasst höchstens " +
         std::to_string(kMaxCsvMegabytes) + " MB.";
}

std::string TooLargeToSaveMessage(std::size_t bytes) {
  return "Die Messreihe ergäbe eine Datei von " + Megabytes(bytes) + " MB; eine Messreihe umfasst höchstens " +
         std::to_string(kMaxCsvMegabytes) + " MB. Bitte nicht mehr benötigte Messwerte löschen.";
}

std::optional<CsvRead> ReadSimulatedSeries(std::string_view text) {
  for (const FileKind& kind : kFileKinds) {
    for (const Decimal decimal : {Decimal::Comma, Decimal::Point}) {
      CsvRecords records(text, SeparatorOf(decimal), kind.titles.size());
      CsvRecord header;
      if (records.Next(header) && std::ranges::equal(header.cells, kind.titles)) return ReadRows(records, kind, decimal);
    }
  }
  return std::nullopt;
}

CsvRead ReadCsv(std::string_view bytes) {
  if (bytes.size() > kMaxCsvBytes) return {{}, TooLargeMessage(bytes.size())};
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.error.empty()) return {{}, decoded.error};
  if (std::optional<CsvRead> read = ReadSimulatedSeries(decoded.text)) return std::move(*read);
  const auto [line, header] = FirstNonBlankLine(decoded.text);
  if (header.empty()) return {{}, "Die Datei ist leer."};
  return {{}, AtLine(line, "Die Kopfzeile passt nicht zu einer Messreihe (erwartet: " + JoinLine(kColumnTitles, ';') +
                               "; gefunden: " + QuotedExcerpt(header, 80) + ").")};
}

}  // namespace series
