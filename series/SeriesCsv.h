#pragma once
// The series as text: CSV files (header with units) and the tab-separated table
// for the clipboard. Written in a locale's separators (German: semicolons and decimal
// commas, English: commas and points); reading accepts those of every shipped locale, in
// the encodings and quoting that spreadsheets write (CsvText.h), and names the line of any
// fault. Titles and names are written in the locale's language and read in every shipped
// one (FileWords.h).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FileWords.h"
#include "Locale.h"
#include "Reading.h"
#include "StoppingVoltage.h"

namespace series {

// Put before a file's text, so that spreadsheets read the umlauts.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline constexpr int kColumnCount = 7;
enum Column { kNumberColumn, kCathodeColumn, kFilterColumn, kFrequencyColumn, kBrightnessColumn, kVoltageColumn,
              kCurrentColumn };
inline constexpr std::array<texts::Key, kColumnCount> kColumnKeys = {
    texts::Key::file_column_number,     texts::Key::file_column_cathode, texts::Key::file_column_filter,
    texts::Key::file_column_frequency,  texts::Key::file_column_brightness, texts::Key::file_column_voltage,
    texts::Key::file_column_current};
// The column's title in the language shown.
std::string_view ColumnTitle(Column column);

// Largest CSV file, written or read: about 150,000 readings, far more than a lesson records.
inline constexpr std::size_t kMaxCsvMegabytes = 8;
inline constexpr std::size_t kMaxCsvBytes = kMaxCsvMegabytes * 1024 * 1024;

// Cell `column` of row `index` (0-based; numbered from 1) as the table shows it.
std::string CellText(const Reading& reading, std::size_t index, Column column, const numbers::Locale& locale);
// All cells of that row.
std::array<std::string, kColumnCount> RowCells(const Reading& reading, std::size_t index, const numbers::Locale& locale);
// A number with two decimals.
std::string FormatHundredths(Real value, const numbers::Locale& locale);

// After the readings, in blocks (CsvBlocks.h): the points switched against the rule
// (file_switched_points), one row per point, in German "Kathode;Filter;Helligkeit;gezählt"
// or "nicht gezählt"; and a group's task kept with its series (file_task): the code as
// handed out (file_task_code), then per sample ("Probe A" ..) what the group answered, in
// the units of kTaskColumnKeys, empty where it gave nothing. What the code means is the
// lesson's business.
inline constexpr std::array<texts::Key, 4> kTaskColumnKeys = {texts::Key::file_task_sample,
                                                              texts::Key::file_task_work_function,
                                                              texts::Key::file_task_planck,
                                                              texts::Key::file_task_threshold};
using TaskAnswers = std::vector<std::array<std::optional<Real>, 3>>;  // by sample: W_A, h, f_G
// Every answer the group had checked, with the time it was checked ("2026-12-18 09:41:07"),
// kept in a block of its own after the task's (file_attempts, a column file_attempt_time
// before the task's), so that files without it read as before.
struct TaskAttempt {
  std::string time;
  TaskAnswers answers;
  bool operator==(const TaskAttempt&) const = default;
};
struct TaskRecord {
  std::string code;
  TaskAnswers answers;  // the last checked
  std::vector<TaskAttempt> attempts;  // oldest first
  bool operator==(const TaskRecord&) const = default;
};

// Header and rows, each line ended by CR LF, UTF-8 with a byte-order mark so that
// spreadsheets read the umlauts; the switched points and the task after them, where there
// are any.
std::string WriteCsv(const std::vector<Reading>& readings, const numbers::Locale& locale, const FitChoices& choices = {},
                     const std::optional<TaskRecord>& task = std::nullopt);
// The same with the titles and names of `language` instead of the locale's.
std::string WriteCsv(const FileLanguage& language, const std::vector<Reading>& readings, const numbers::Locale& locale,
                     const FitChoices& choices = {}, const std::optional<TaskRecord>& task = std::nullopt);
// Header and rows separated by tabs, lines ended by LF.
std::string WriteTabSeparated(const std::vector<Reading>& readings, const numbers::Locale& locale);

struct CsvRead {
  std::vector<Reading> readings;
  std::string error;  // German, naming the line; empty when the file was read
  FitChoices choices;  // as SwitchedPoints gives them
  std::optional<TaskRecord> task;
  bool Ok() const { return error.empty(); }
};
// A file in any of `languages`: its header names the language, and every title and name
// after it is to be of that language.
CsvRead ReadCsv(std::string_view bytes, std::span<const FileLanguage> languages = FileLanguages());
// The rows of decoded text (CsvText.h) whose header is a simulated series' header;
// nothing when it is another header.
std::optional<CsvRead> ReadSimulatedSeries(std::string_view text, std::span<const FileLanguage> languages);
// The messages for a file of `bytes` bytes beyond kMaxCsvBytes, read and about to be saved.
std::string TooLargeMessage(std::size_t bytes);
std::string TooLargeToSaveMessage(std::size_t bytes);

}  // namespace series
