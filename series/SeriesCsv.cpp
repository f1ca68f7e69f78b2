#include "SeriesCsv.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace series {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char SeparatorOf(Decimal decimal) { return decimal == Decimal::Comma ? ';' : ','; }
char DecimalPointOf(Decimal decimal) { return decimal == Decimal::Comma ? ',' : '.'; }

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

// True when `text` is well-formed UTF-8 without NUL bytes.
bool IsText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    if (c == 0) return false;
    if (c < 0x80) {
      follow = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      follow = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      follow = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      follow = 3;
    } else {
      return false;
    }
    if (i + follow >= text.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

// A plain decimal number (digits, at most one decimal separator, optional sign).
std::optional<Real> ParseNumber(std::string_view cell, char decimalPoint) {
  if (cell.empty() || cell.size() > 32) return std::nullopt;
  std::string text(cell);
  bool seenPoint = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& c = text[i];
    if (c == decimalPoint && !seenPoint) {
      seenPoint = true;
      c = '.';
    } else if (!(c >= '0' && c <= '9') && !(c == '-' && i == 0)) {
      return std::nullopt;
    }
  }
  double value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return static_cast<Real>(value);
}

template <std::size_t N>
std::optional<int> IndexOfName(const std::array<std::string_view, N>& names, std::string_view cell) {
  const auto found = std::ranges::find(names, cell);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

std::string Quoted(std::string_view cell) {
  constexpr std::size_t kShown = 40;
  std::string shown(cell.substr(0, kShown));
  if (cell.size() > kShown) shown += "…";
  return "„" + shown + "“";
}

std::string AtLine(std::size_t line, const std::string& what) { return "Zeile " + std::to_string(line) + ": " + what; }

// One data line; the error names the column.
std::optional<std::string> ParseRow(const std::vector<std::string_view>& cells, char decimalPoint, Reading& r) {
  const auto title = [](Column c) { return std::string(kColumnTitles[c]); };
  const auto notNumber = [&](Column c) { return Quoted(cells[c]) + " ist keine Zahl (Spalte " + title(c) + ")."; };

  const std::optional<Real> number = ParseNumber(cells[kNumberColumn], decimalPoint);
  if (!number || *number < 1 || *number != static_cast<long long>(*number))
    return Quoted(cells[kNumberColumn]) + " ist keine laufende Nummer (Spalte Nr).";
  const std::optional<int> cathode = IndexOfName(kCathodeNames, cells[kCathodeColumn]);
  if (!cathode) return "unbekannte Kathode " + Quoted(cells[kCathodeColumn]) + ".";
  const std::optional<int> filter = IndexOfName(kFilterNames, cells[kFilterColumn]);
  if (!filter) return "unbekannter Filter " + Quoted(cells[kFilterColumn]) + ".";
  const std::optional<Real> frequency = ParseNumber(cells[kFrequencyColumn], decimalPoint);
  if (!frequency) return notNumber(kFrequencyColumn);
  if (Hundredths(*frequency) != Hundredths(FrequencyOf(*filter)))
    return "die Frequenz " + Quoted(cells[kFrequencyColumn]) + " passt nicht zum Filter " +
           std::string(FilterName(*filter)) + ".";
  const std::string_view brightness = cells[kBrightnessColumn];
  if (brightness != kBrightName && brightness != kDarkName)
    return "unbekannte Helligkeit " + Quoted(brightness) + " (erwartet: hell oder dunkler).";
  const std::optional<Real> voltage = ParseNumber(cells[kVoltageColumn], decimalPoint);
  if (!voltage) return notNumber(kVoltageColumn);
  if (*voltage < kLowestVoltage || *voltage > kHighestVoltage)
    return "die Spannung " + Quoted(cells[kVoltageColumn]) + " V liegt außerhalb von 0 bis 2 V.";
  const std::optional<Real> current = ParseNumber(cells[kCurrentColumn], decimalPoint);
  if (!current) return notNumber(kCurrentColumn);
  if (*current < 0 || *current > kHighestCurrent)
    return "der Strom " + Quoted(cells[kCurrentColumn]) + " µA liegt außerhalb von 0 bis 7 µA.";

  r.cathode = static_cast<Cathode>(*cathode);
  r.filter = *filter;
  r.bright = brightness == kBrightName;
  r.voltage = AsShown(*voltage);
  r.current = AsShown(*current);
  return std::nullopt;
}

}  // namespace

std::string FormatHundredths(Real value, Decimal decimal) {
  return instruments::FormatFixed(value, 2, DecimalPointOf(decimal));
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
  constexpr Real kMegabyte = 1024.0_r * 1024.0_r;
  return "Die Datei ist zu groß (" + instruments::FormatFixed(bytes / kMegabyte, 1, ',') +
         " MB); eine Messreihe umfasst höchstens 1 MB.";
}

CsvRead ReadCsv(std::string_view bytes) {
  if (bytes.size() > kMaxCsvBytes) return {{}, TooLargeMessage(bytes.size())};
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  std::vector<std::string_view> lines = Split(bytes, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsText(lines[i])) return {{}, AtLine(i + 1, "Die Datei ist keine Textdatei (Binärdaten).")};
  }

  std::optional<Decimal> decimal;
  for (Decimal d : {Decimal::Comma, Decimal::Point}) {
    if (lines.front() == JoinLine(kColumnTitles, SeparatorOf(d))) decimal = d;
  }
  if (!decimal) {
    return {{}, AtLine(1, "Die Kopfzeile passt nicht zu einer Messreihe (erwartet: " +
                              JoinLine(kColumnTitles, ';') + ").")};
  }

  CsvRead result;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> cells = Split(lines[i], SeparatorOf(*decimal));
    if (cells.size() != kColumnCount) {
      return {{}, AtLine(i + 1, std::to_string(cells.size()) + " statt " + std::to_string(kColumnCount) +
                                    " Felder.")};
    }
    Reading reading;
    if (const std::optional<std::string> fault = ParseRow(cells, DecimalPointOf(*decimal), reading)) {
      return {{}, AtLine(i + 1, *fault)};
    }
    result.readings.push_back(reading);
  }
  return result;
}

}  // namespace series
