#pragma once
// The series as text: CSV files (header with units) and the tab-separated table
// for the clipboard. Written in a locale's separators (German: semicolons and decimal
// commas, English: commas and points); reading accepts those of every shipped locale, in
// the encodings and quoting that spreadsheets write (CsvText.h), and names the line of any
// fault.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Locale.h"
#include "Reading.h"
#include "StoppingVoltage.h"

namespace series {

// Put before a file's text, so that spreadsheets read the umlauts.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline constexpr int kColumnCount = 7;
inline constexpr std::array<std::string_view, kColumnCount> kColumnTitles = {
    "Nr", "Kathode", "Filter", "f in 10^14 Hz", "Helligkeit", "U in V", "I in µA"};
enum Column { kNumberColumn, kCathodeColumn, kFilterColumn, kFrequencyColumn, kBrightnessColumn, kVoltageColumn,
              kCurrentColumn };

// Largest CSV file, written or read: about 150,000 readings, far more than a lesson records.
inline constexpr std::size_t kMaxCsvMegabytes = 8;
inline constexpr std::size_t kMaxCsvBytes = kMaxCsvMegabytes * 1024 * 1024;

// Cell `column` of row `index` (0-based; numbered from 1) as the table shows it.
std::string CellText(const Reading& reading, std::size_t index, Column column, const numbers::Locale& locale);
// All cells of that row.
std::array<std::string, kColumnCount> RowCells(const Reading& reading, std::size_t index, const numbers::Locale& locale);
// A number with two decimals.
std::string FormatHundredths(Real value, const numbers::Locale& locale);

// The block after the readings that keeps the points switched against the rule
// (CsvBlocks.h): one row per point, "Kathode;Filter;Helligkeit;gezählt" or "nicht gezählt".
inline constexpr std::string_view kSwitchedPointsTitle = "Umgeschaltete Punkte";
inline constexpr std::string_view kCountedWord = "gezählt";
inline constexpr std::string_view kNotCountedWord = "nicht gezählt";

// A group's task kept with its series (a block after the readings): the code as handed
// out, then per sample ("Probe A" ..) what the group answered, in the units of
// kTaskColumns, empty where it gave nothing. What the code means is the lesson's business.
inline constexpr std::string_view kTaskTitle = "Aufgabe";
inline constexpr std::string_view kTaskCodeWord = "Code";
inline constexpr std::array<std::string_view, 4> kTaskColumns = {"Probe", "W_A in eV", "h in 10^-34 J·s",
                                                                 "f_G in 10^14 Hz"};
using TaskAnswers = std::vector<std::array<std::optional<Real>, 3>>;  // by sample: W_A, h, f_G
// Every answer the group had checked, with the time it was checked ("2026-12-18 09:41:07"),
// kept in a block of its own after the task's, so that files without it read as before.
inline constexpr std::string_view kAttemptsTitle = "Versuche";
inline constexpr std::string_view kAttemptTimeColumn = "Zeit";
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
// Header and rows separated by tabs, lines ended by LF.
std::string WriteTabSeparated(const std::vector<Reading>& readings, const numbers::Locale& locale);

struct CsvRead {
  std::vector<Reading> readings;
  std::string error;  // German, naming the line; empty when the file was read
  FitChoices choices;  // as SwitchedPoints gives them
  std::optional<TaskRecord> task;
  bool Ok() const { return error.empty(); }
};
CsvRead ReadCsv(std::string_view bytes);
// The rows of decoded text (CsvText.h) whose header is a simulated series' header;
// nothing when it is another header.
std::optional<CsvRead> ReadSimulatedSeries(std::string_view text);
// The messages for a file of `bytes` bytes beyond kMaxCsvBytes, read and about to be saved.
std::string TooLargeMessage(std::size_t bytes);
std::string TooLargeToSaveMessage(std::size_t bytes);

}  // namespace series
