#include "LabCsv.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "CsvText.h"

namespace series {

namespace {

enum LabColumn { kLabNumber, kLabGroup, kLabWavelength, kLabFrequency, kLabVoltage, kLabCurrent, kLabDate, kLabNote };

// λ and f given both must describe the same light, within this share.
constexpr Real kLightAgreement = 0.005_r;
constexpr char kTab = '\t';

template <std::size_t N>
std::string JoinTitles(const std::array<std::string_view, N>& titles, char separator) {
  std::string line;
  for (std::string_view title : titles) {
    if (!line.empty()) line += separator;
    line += title;
  }
  return line;
}

std::string NotNumber(const std::string& cell, std::string_view title) {
  return QuotedExcerpt(cell) + " ist keine Zahl (Spalte " + std::string(title) + ").";
}

std::optional<std::string> ParseLabRow(const std::vector<std::string>& cells, char decimalPoint, LabRow& row) {
  const auto title = [](LabColumn c) { return kLabColumnTitles[static_cast<std::size_t>(c)]; };
  if (!IsRowNumber(cells[kLabNumber])) return QuotedExcerpt(cells[kLabNumber]) + " ist keine laufende Nummer (Spalte Nr).";
  row.group = TextOfCsvCell(cells[kLabGroup]);
  row.date = TextOfCsvCell(cells[kLabDate]);
  row.note = TextOfCsvCell(cells[kLabNote]);
  const bool hasWavelength = !cells[kLabWavelength].empty();
  const bool hasFrequency = !cells[kLabFrequency].empty();
  if (!hasWavelength && !hasFrequency) return "weder Wellenlänge noch Frequenz angegeben.";
  std::optional<Real> wavelength, frequency;
  if (hasWavelength && !(wavelength = ParseDecimal(cells[kLabWavelength], decimalPoint)))
    return NotNumber(cells[kLabWavelength], title(kLabWavelength));
  if (hasFrequency && !(frequency = ParseDecimal(cells[kLabFrequency], decimalPoint)))
    return NotNumber(cells[kLabFrequency], title(kLabFrequency));
  // The light as measured: a wavelength where one is given.
  row.unit = wavelength ? LightUnit::Wavelength : LightUnit::Frequency;
  row.light = wavelength ? *wavelength : *frequency;
  if (wavelength && frequency && !(std::fabs(WavelengthToFrequency(*wavelength) / *frequency - 1) <= kLightAgreement))
    return "Wellenlänge " + QuotedExcerpt(cells[kLabWavelength]) + " nm und Frequenz " +
           QuotedExcerpt(cells[kLabFrequency]) + "·10^14 Hz passen nicht zusammen.";
  const std::optional<Real> voltage = ParseDecimal(cells[kLabVoltage], decimalPoint);
  if (!voltage) return NotNumber(cells[kLabVoltage], title(kLabVoltage));
  row.stopVoltage = *voltage;
  if (!cells[kLabCurrent].empty()) {
    row.current = ParseDecimal(cells[kLabCurrent], decimalPoint);
    if (!row.current) return NotNumber(cells[kLabCurrent], title(kLabCurrent));
  }
  return LabRowFault(row);
}

template <LightUnit unit>
std::optional<std::string> ParsePlainRow(const std::vector<std::string>& cells, char decimalPoint, LabRow& row) {
  const auto& titles = unit == LightUnit::Wavelength ? kPlainWavelengthTitles : kPlainFrequencyTitles;
  const std::optional<Real> light = ParseDecimal(cells[0], decimalPoint);
  if (!light) return NotNumber(cells[0], titles[0]);
  const std::optional<Real> voltage = ParseDecimal(cells[1], decimalPoint);
  if (!voltage) return NotNumber(cells[1], titles[1]);
  row.unit = unit;
  row.light = *light;
  row.stopVoltage = *voltage;
  return LabRowFault(row);
}

// A kind of own-data file, known by its header.
struct LabFileKind {
  std::span<const std::string_view> titles;
  std::optional<std::string> (*parseRow)(const std::vector<std::string>& cells, char decimalPoint, LabRow& row);
};
constexpr LabFileKind kLabFileKinds[] = {
    {kLabColumnTitles, ParseLabRow},
    {kPlainWavelengthTitles, ParsePlainRow<LightUnit::Wavelength>},
    {kPlainFrequencyTitles, ParsePlainRow<LightUnit::Frequency>},
};

AnyCsvRead LabError(std::string error) {
  AnyCsvRead read;
  read.content = FileContent::LabData;
  read.error = std::move(error);
  return read;
}

AnyCsvRead ReadLabRows(CsvRecords& records, const LabFileKind& kind, Decimal decimal) {
  AnyCsvRead result;
  result.content = FileContent::LabData;
  CsvRecord record;
  while (records.Next(record)) {
    if (record.cells.size() != kind.titles.size()) {
      return LabError(AtLine(record.line, std::to_string(record.cells.size()) + " statt " +
                                              std::to_string(kind.titles.size()) + " Felder."));
    }
    LabRow row;
    if (const std::optional<std::string> fault = kind.parseRow(record.cells, DecimalPointOf(decimal), row))
      return LabError(AtLine(record.line, *fault));
    result.labRows.push_back(std::move(row));
  }
  if (!records.Error().empty()) return LabError(records.Error());
  return result;
}


}  // namespace

std::string WriteLabCsv(const std::vector<LabRow>& rows, Decimal decimal) {
  const char separator = SeparatorOf(decimal);
  const char point = DecimalPointOf(decimal);
  std::string text = std::string(kByteOrderMark) + JoinTitles(kLabColumnTitles, separator) + "\r\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LabRow& r = rows[i];
    const std::string cells[kLabColumnCount] = {
        std::to_string(i + 1),
        CsvTextCell(r.group, separator),
        r.unit == LightUnit::Wavelength ? ShortestDecimal(r.light, point) : std::string(),
        r.unit == LightUnit::Frequency ? ShortestDecimal(r.light, point) : std::string(),
        ShortestDecimal(r.stopVoltage, point),
        r.current ? ShortestDecimal(*r.current, point) : std::string(),
        CsvTextCell(r.date, separator),
        CsvTextCell(r.note, separator)};
    for (int c = 0; c < kLabColumnCount; ++c) {
      if (c > 0) text += separator;
      text += cells[c];
    }
    text += "\r\n";
  }
  return text;
}

AnyCsvRead ReadAnyCsv(std::string_view bytes) {
  if (bytes.size() > kMaxCsvBytes) return {FileContent::SimulatedSeries, {}, {}, TooLargeMessage(bytes.size())};
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.error.empty()) return {FileContent::SimulatedSeries, {}, {}, decoded.error};
  if (std::optional<CsvRead> read = ReadSimulatedSeries(decoded.text))
    return {FileContent::SimulatedSeries, std::move(read->readings), {}, std::move(read->error)};
  for (const Decimal decimal : {Decimal::Comma, Decimal::Point}) {
    for (const LabFileKind& kind : kLabFileKinds) {
      CsvRecords records(decoded.text, SeparatorOf(decimal), kind.titles.size());
      CsvRecord header;
      if (records.Next(header) && std::ranges::equal(header.cells, kind.titles)) return ReadLabRows(records, kind, decimal);
    }
  }
  const auto [line, header] = FirstNonBlankLine(decoded.text);
  if (header.empty()) return {FileContent::SimulatedSeries, {}, {}, "Die Datei ist leer."};
  return {FileContent::SimulatedSeries, {}, {},
          AtLine(line, "Die Kopfzeile passt weder zu einer Messreihe (erwartet: " + JoinTitles(kColumnTitles, ';') +
                           ") noch zu eigenen Messwerten (erwartet: " + JoinTitles(kLabColumnTitles, ';') + " oder " +
                           JoinTitles(kPlainWavelengthTitles, ';') + " oder " + JoinTitles(kPlainFrequencyTitles, ';') +
                           "); gefunden: " + QuotedExcerpt(header, 80) + ".")};
}

PastedRows ParsePastedLabRows(std::string_view text, std::string_view group) {
  constexpr std::size_t kMostCells = 3;  // light, U_G, I
  const char separator = text.find(kTab) != std::string_view::npos ? kTab : ';';
  CsvRecords records(text, separator, kMostCells);
  PastedRows pasted;
  CsvRecord record;
  std::optional<LightUnit> headerUnit;
  bool first = true;
  // Either decimal mark: a spreadsheet copies what its settings show.
  const auto number = [](const std::string& cell) {
    const std::optional<Real> comma = ParseDecimal(cell, ',');
    return comma ? comma : ParseDecimal(cell, '.');
  };
  while (records.Next(record)) {
    const bool isFirst = std::exchange(first, false);
    if (isFirst && record.cells.size() >= 2 && !number(record.cells[0])) {
      if (record.cells[0] == kPlainWavelengthTitles[0]) headerUnit = LightUnit::Wavelength;
      if (record.cells[0] == kPlainFrequencyTitles[0]) headerUnit = LightUnit::Frequency;
      continue;  // a header line
    }
    if (record.cells.size() < 2)
      return {{}, AtLine(record.line, "erwartet: Licht (nm oder 10^14 Hz), U_G in V und wahlweise I in µA.")};
    LabRow row;
    row.group = group;
    const std::optional<Real> light = number(record.cells[0]);
    if (!light) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[0]) + " ist keine Zahl (Licht).")};
    const std::optional<Real> voltage = number(record.cells[1]);
    if (!voltage) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[1]) + " ist keine Zahl (U_G in V).")};
    row.unit = headerUnit.value_or(UnitOfLight(*light));
    row.light = *light;
    row.stopVoltage = *voltage;
    if (record.cells.size() > 2 && !record.cells[2].empty()) {
      row.current = number(record.cells[2]);
      if (!row.current) return {{}, AtLine(record.line, QuotedExcerpt(record.cells[2]) + " ist keine Zahl (I in µA).")};
    }
    if (const std::optional<std::string> fault = LabRowFault(row)) return {{}, AtLine(record.line, *fault)};
    pasted.rows.push_back(std::move(row));
  }
  if (!records.Error().empty()) return {{}, records.Error()};
  if (pasted.rows.empty()) return {{}, "Keine Zeilen zum Einfügen gefunden."};
  return pasted;
}

}  // namespace series
