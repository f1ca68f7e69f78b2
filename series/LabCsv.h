#pragma once
// Own lab data as text: its CSV file, the plain two-column tables a spreadsheet writes,
// rows pasted from the clipboard, and the reader that tells the file kinds of the
// program apart by their headers.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LabData.h"
#include "SeriesCsv.h"

namespace series {

inline constexpr int kLabColumnCount = 8;
// The header names the kind: a simulated series starts "Nr;Kathode", own data "Nr;Gruppe".
// Of λ and f a row gives one, the way it was measured; the other cell stays empty.
inline constexpr std::array<texts::Key, kLabColumnCount> kLabColumnKeys = {
    texts::Key::file_column_number,    texts::Key::file_lab_group,        texts::Key::file_lab_wavelength,
    texts::Key::file_column_frequency, texts::Key::file_lab_stop_voltage, texts::Key::file_column_current,
    texts::Key::file_lab_date,         texts::Key::file_lab_note};
// What a spreadsheet writes with only the light and the stopping voltage.
inline constexpr std::array<texts::Key, 2> kPlainWavelengthKeys = {texts::Key::file_lab_wavelength,
                                                                   texts::Key::file_lab_stop_voltage};
inline constexpr std::array<texts::Key, 2> kPlainFrequencyKeys = {texts::Key::file_column_frequency,
                                                                  texts::Key::file_lab_stop_voltage};
// The column's title in the language shown.
std::string_view LabColumnTitle(int column);

// Header and rows, lines ended by CR LF, UTF-8 with a byte-order mark; cells with a
// separator, quote or line break are quoted. Text that a spreadsheet would take for a
// formula (starting with =, +, - or @) or that starts with an apostrophe gets an
// apostrophe before it, which the reader drops. Numbers keep the decimals they were typed
// with; the rows left out follow in their block (CsvBlocks.h, file_lab_left_out), one row
// number a line.
std::string WriteLabCsv(const std::vector<LabRow>& rows, const numbers::Locale& locale);
// The same with the titles of `language` instead of the locale's.
std::string WriteLabCsv(const FileLanguage& language, const std::vector<LabRow>& rows, const numbers::Locale& locale);

enum class FileContent { SimulatedSeries, LabData };

struct AnyCsvRead {
  FileContent content = FileContent::SimulatedSeries;
  std::vector<Reading> readings;  // a simulated series
  std::vector<LabRow> labRows;    // own data; an empty group stays empty (the caller names it)
  std::string error;              // German, naming the line; empty when the file was read
  FitChoices choices;             // a simulated series' switched points
  std::optional<TaskRecord> task;  // and its task
  bool Ok() const { return error.empty(); }
};
// A file of either kind, told apart by its header, in any of `languages` (one a file).
AnyCsvRead ReadAnyCsv(std::string_view bytes, std::span<const FileLanguage> languages = FileLanguages());

struct PastedRows {
  std::vector<LabRow> rows;
  std::string error;  // German, naming the line
};
// Rows copied from a spreadsheet (tabs) or typed (semicolons): light, U_G and optionally
// I in µA; decimal comma or point. A first line without a number is a header; its first
// title may name the unit ("nm", "Hz"; THz is refused). Else the first row's size gives
// the unit of the whole block (below 100 a frequency in 10^14 Hz, else a wavelength in nm,
// the two ranges do not meet): a row of the other unit is refused, and so are wavelengths
// whose stopping voltage rises with them, which are frequencies in THz.
PastedRows ParsePastedLabRows(std::string_view text, std::string_view group);

}  // namespace series
