/*
 * Turns a series into CSV or tab-separated text and reads CSV back. Writing goes from Cells
 * through JoinLine to WriteLines, after which WriteCsv appends the blocks for switched points,
 * task and attempts. Reading starts in ReadCsv: ReadSimulatedSeries finds language and separators
 * by the header, ReadRows parses readings until a block's title comes, and ReadBlocks takes the
 * rest. The two halves must change together, since the parsers demand the columns, words and row
 * order that the writers produce. Row parsers return a German sentence for a fault, or nothing,
 * and their callers add the line.
 */
#include "SeriesCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "CsvBlocks.h"
#include "Catalogue.h"
#include "CsvText.h"
#include "NumberFormat.h"

namespace series {

namespace {

// A frequency matches its filter when it reads the same to the hundredth.
constexpr Real kHalfHundredth = 0.005_r;

using texts::Key;
constexpr auto kSamples = static_cast<std::size_t>(kSampleCount);

// Joins the cells as they stand, without quoting; the separator goes before each cell but the
// first, so none trails at the end.
std::string JoinLine(const std::array<std::string_view, kColumnCount>& cells, char separator) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += separator;
    line += cells[i];
  }
  return line;
}

// The frequency is not stored in a reading but derived from its filter, which is why ParseRow only
// compares that cell and keeps nothing of it. The number likewise comes from the position: index 0
// is written as "1".
std::string Cell(const FileLanguage& language, const Reading& r, std::size_t index, Column column,
                 const numbers::Locale& locale) {
  switch (column) {
    case kNumberColumn:
      return std::to_string(index + 1);
    case kCathodeColumn:
      return std::string(language.Photocell(r.cathode));
    case kFilterColumn:
      return std::string(language.Filter(r.filter));
    case kFrequencyColumn:
      return FormatHundredths(FrequencyOf(r.filter), locale);
    case kBrightnessColumn:
      return std::string(language.Brightness(r.bright));
    case kVoltageColumn:
      return FormatHundredths(r.voltage, locale);
    case kCurrentColumn:
      return FormatHundredths(r.current, locale);
  }
  // Reached only by a value that is none of the seven columns; the cell is then empty.
  return {};
}

std::array<std::string, kColumnCount> Cells(const FileLanguage& language, const Reading& r, std::size_t index,
                                            const numbers::Locale& locale) {
  std::array<std::string, kColumnCount> cells;
  for (int column = 0; column < kColumnCount; ++column)
    cells[static_cast<std::size_t>(column)] = Cell(language, r, index, static_cast<Column>(column), locale);
  return cells;
}

// Shared by the CSV file and the clipboard table, which differ here only in separator and line
// end.
std::string WriteLines(const FileLanguage& language, const std::vector<Reading>& readings,
                       const numbers::Locale& locale, char separator, std::string_view lineEnd) {
  std::string text = JoinLine(language.Words(kColumnKeys), separator);
  text += lineEnd;
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const std::array<std::string, kColumnCount> cells = Cells(language, readings[i], i, locale);
    // The views point into `cells`, so both live for one pass of the loop and the line must be
    // joined before it ends.
    std::array<std::string_view, kColumnCount> views;
    std::ranges::copy(cells, views.begin());
    text += JoinLine(views, separator);
    text += lineEnd;
  }
  return text;
}

// Cathode, filter and brightness as a file names them; the error names the cell.
std::optional<std::string> ParsePointKey(const FileLanguage& language, const std::string& cathodeCell,
                                         const std::string& filterCell, const std::string& brightnessCell,
                                         PointKey& key) {
  // Serves the readings and the switched points alike. The cells are looked up from left to right
  // and the first unknown one ends the search, so `key` is written only when all three are known.
  const std::optional<Cathode> cathode = language.PhotocellNamed(cathodeCell);
  if (!cathode) return "unbekannte Kathode " + QuotedExcerpt(cathodeCell) + ".";
  const std::optional<int> filter = language.FilterNamed(filterCell);
  if (!filter) return "unbekannter Filter " + QuotedExcerpt(filterCell) + ".";
  const std::optional<bool> bright = language.BrightnessNamed(brightnessCell);
  if (!bright)
    return "unbekannte Helligkeit " + QuotedExcerpt(brightnessCell) + " (erwartet: " + std::string(language.bright) +
           " oder " + std::string(language.dark) + ").";
  key = {*cathode, *filter, *bright};
  return std::nullopt;
}

// One data line; the error names the column.
std::optional<std::string> ParseRow(const FileLanguage& language, const std::vector<std::string>& cells,
                                    const numbers::Locale& locale, Reading& r) {
  // Titles are quoted in the file's own language, so that the user finds the column, while the
  // sentence around them is German.
  const auto title = [&](Column c) { return std::string(language.Word(kColumnKeys[c])); };
  const auto quoted = [&](Column c) { return QuotedExcerpt(cells[c]); };
  const auto notNumber = [&](Column c) { return quoted(c) + " ist keine Zahl (Spalte " + title(c) + ")."; };

  // Only the cell itself is looked at, not the row's position, and the number is then dropped:
  // rows that were sorted or deleted in a spreadsheet still read, and are numbered afresh when
  // written.
  if (!IsRowNumber(cells[kNumberColumn]))
    return quoted(kNumberColumn) + " ist keine laufende Nummer (Spalte " + title(kNumberColumn) + ").";
  PointKey key;
  if (std::optional<std::string> fault =
          ParsePointKey(language, cells[kCathodeColumn], cells[kFilterColumn], cells[kBrightnessColumn], key))
    return fault;
  const std::optional<Real> frequency = ParseDecimal(cells[kFrequencyColumn], locale);
  if (!frequency) return notNumber(kFrequencyColumn);
  // Needs the filter parsed above. With a filter frequency of 5.19, a cell "5,19" differs by 0 and
  // passes, while "5,20" differs by 0.01 and is refused. The negated comparison also refuses a
  // difference that is not a number.
  if (!(std::fabs(*frequency - FrequencyOf(key.filter)) < kHalfHundredth))
    return "die Frequenz " + quoted(kFrequencyColumn) + " passt nicht zum Filter " +
           std::string(language.Filter(key.filter)) + ".";
  const std::optional<Real> voltage = ParseDecimal(cells[kVoltageColumn], locale);
  if (!voltage) return notNumber(kVoltageColumn);
  // The limits are tested on the value as written, before AsShown is applied: 2,004 V is refused
  // although it would show as 2,00.
  if (*voltage < 0 || *voltage > kHighestVoltage)
    return "die Spannung " + quoted(kVoltageColumn) + " V liegt außerhalb von 0 bis 2 V.";
  const std::optional<Real> current = ParseDecimal(cells[kCurrentColumn], locale);
  if (!current) return notNumber(kCurrentColumn);
  if (*current < 0 || *current > kHighestCurrent)
    return "der Strom " + quoted(kCurrentColumn) + " µA liegt außerhalb von 0 bis 7 µA.";

  // The reading is filled only from here on, after every check has passed, so a refused row leaves
  // it as it was.
  r.cathode = key.cathode;
  r.filter = key.filter;
  r.bright = key.bright;
  // Files of earlier versions kept a reading at the lowest position, 0,01 V, as the readout
  // shows it: 0,00 V.
  r.voltage = std::max(AsShown(*voltage), kLowestVoltage);
  r.current = AsShown(*current);
  return std::nullopt;
}

// Starts from a fresh result, so an error never comes with the readings, choices or task that were
// parsed before the fault.
CsvRead Failed(std::string error) {
  CsvRead read;
  read.error = std::move(error);
  return read;
}

// A kind of file, known by its header: the column titles and how one row becomes a reading.
struct FileKind {
  std::span<const Key> titles;
  // Indexes `cells` by column without a check of its own; ReadRows compares the number of cells
  // with `titles` before it calls this.
  std::optional<std::string> (*parseRow)(const FileLanguage& language, const std::vector<std::string>& cells,
                                         const numbers::Locale& locale, Reading& reading);
};
// ReadSimulatedSeries tries the entries in order. A further kind needs its titles and a row parser
// here, and ReadRows then serves it unchanged.
constexpr FileKind kFileKinds[] = {{kColumnKeys, ParseRow}};

// One row of the switched points' block into `choices`; the error names the cell.
std::optional<std::string> ParseSwitchedPoint(const FileLanguage& language, const std::vector<std::string>& cells,
                                              FitChoices& choices) {
  constexpr std::size_t kCells = 4;
  const std::string counted(language.Word(Key::file_counted));
  const std::string notCounted(language.Word(Key::file_not_counted));
  // Must come before the cells are indexed. The message lists the expected columns in the file's
  // language.
  if (cells.size() != kCells)
    return std::to_string(cells.size()) + " statt " + std::to_string(kCells) + " Felder (" +
           std::string(language.Word(Key::file_column_cathode)) + ", " +
           std::string(language.Word(Key::file_column_filter)) + ", " +
           std::string(language.Word(Key::file_column_brightness)) + ", " + counted + ").";
  PointKey key;
  if (std::optional<std::string> fault = ParsePointKey(language, cells[0], cells[1], cells[2], key)) return fault;
  // The fourth cell has to equal one of the two words exactly; anything else is a fault rather
  // than a default, so a typing error cannot switch a point.
  if (cells[3] == counted) {
    choices.included.insert(key);
  } else if (cells[3] == notCounted) {
    choices.excluded.insert(key);
  } else {
    return QuotedExcerpt(cells[3]) + " ist weder „" + counted + "“ noch „" + notCounted + "“.";
  }
  return std::nullopt;
}

// One sample's three answers from `cells` (W_A, h, f_G, empty where not given).
std::optional<std::string> ParseAnswerCells(std::span<const std::string> cells, const numbers::Locale& locale,
                                            std::array<std::optional<Real>, 3>& answer) {
  // Runs over the three answers, not over the cells, so the caller must have checked that three
  // cells are there. An empty cell leaves its answer unset, which differs from a given 0.
  for (std::size_t k = 0; k < answer.size(); ++k) {
    if (cells[k].empty()) continue;
    answer[k] = ParseDecimal(cells[k], locale);
    if (!answer[k]) return QuotedExcerpt(cells[k]) + " ist keine Zahl.";
  }
  return std::nullopt;
}

// The inverse of SampleNamed: sample 0 gives the name of the first sample cathode.
std::string_view SampleName(const FileLanguage& language, std::size_t sample) {
  return language.Photocell(SampleCathode(static_cast<int>(sample)));
}

// The sample a cell names, or -1.
std::ptrdiff_t SampleNamed(const FileLanguage& language, std::string_view cell) {
  const std::optional<Cathode> cathode = language.PhotocellNamed(cell);
  // Samples follow the ordinary cathodes in Cathode, so the value kCathodeCount is sample 0 and
  // kCathodeCount + 1 is sample 1. An ordinary cathode gives -1 just as an unknown name does.
  return cathode && IsSample(*cathode) ? static_cast<std::ptrdiff_t>(*cathode) - kCathodeCount : -1;
}

// The task's block: the code, the columns' titles, then a row per sample in order.
std::string ParseTask(const FileLanguage& language, const CsvBlock& block, const numbers::Locale& locale,
                      TaskRecord& task) {
  const std::vector<CsvRecord>& rows = block.rows;
  const std::string_view codeWord = language.Word(Key::file_task_code);
  // An absent row has no line of its own to name, so the line is counted from the block's: code in
  // the first after it, titles in the second.
  if (rows.empty() || rows[0].cells.size() != 2 || rows[0].cells[0] != codeWord)
    return AtLine(block.line + 1, "Erwartet: „" + std::string(codeWord) + "“ und der Code der Aufgabe.");
  task.code = rows[0].cells[1];
  if (rows.size() < 2 || !std::ranges::equal(rows[1].cells, language.Words(kTaskColumnKeys)))
    return AtLine(block.line + 2, "Erwartet: die Spalten Probe, W_A, h und f_G der Antwort.");
  for (std::size_t i = 2; i < rows.size(); ++i) {
    const std::vector<std::string>& cells = rows[i].cells;
    // Rows 0 and 1 are code and titles, so row 2 must be sample 0, row 3 sample 1, and so on. The
    // block may stop early, as TaskBlocks writes only the samples answered, but may not skip one.
    const std::size_t sample = i - 2;
    // The bound is tested first, so that SampleName is not asked for a sample that does not exist.
    // In the message std::min does the same: a surplus row names the last sample.
    if (sample >= kSamples || cells.size() != kTaskColumnKeys.size() || cells[0] != SampleName(language, sample))
      return AtLine(rows[i].line, "Erwartet: " + std::string(SampleName(language, std::min(sample, kSamples - 1))) +
                                      " und drei Felder der Antwort.");
    std::array<std::optional<Real>, 3> answer;
    if (auto fault = ParseAnswerCells(std::span(cells).subspan(1), locale, answer))
      return AtLine(rows[i].line, *fault);
    task.answers.push_back(answer);
  }
  return {};
}

// The attempts' block: the columns' titles, then a row per sample of each attempt, the
// samples of one attempt in order under the same time.
std::string ParseAttempts(const FileLanguage& language, const CsvBlock& block, const numbers::Locale& locale,
                          TaskRecord& task) {
  const std::vector<CsvRecord>& rows = block.rows;
  // One column more than in the task's block, the time in front; the remaining titles are compared
  // with the same kTaskColumnKeys.
  if (rows.empty() || rows[0].cells.size() != kTaskColumnKeys.size() + 1 ||
      rows[0].cells[0] != language.Word(Key::file_attempt_time) ||
      !std::ranges::equal(std::span(rows[0].cells).subspan(1), language.Words(kTaskColumnKeys)))
    return AtLine(block.line + 1, "Erwartet: die Spalten Zeit, Probe, W_A, h und f_G der Versuche.");
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string>& cells = rows[i].cells;
    // A row with the wrong number of cells also becomes -1, so one test below refuses it together
    // with unknown names.
    const std::ptrdiff_t sample = cells.size() == kTaskColumnKeys.size() + 1 ? SampleNamed(language, cells[1]) : -1;
    // A row continues the last attempt when the time is equal and its sample is the next due: with
    // one answer stored, only sample 1 does. Sample 0 under the same time therefore opens a new
    // attempt, which keeps two checks within one second apart. Sample 2 at that point neither
    // continues nor opens one and is refused.
    const bool continues = !task.attempts.empty() && task.attempts.back().time == cells[0] &&
                           static_cast<std::size_t>(sample) == task.attempts.back().answers.size();
    if (sample < 0 || cells[0].empty() || (!continues && sample != 0))
      return AtLine(rows[i].line, "Erwartet: die Zeit des Versuchs, die Probe und drei Felder der Antwort.");
    if (!continues) task.attempts.push_back({cells[0], {}});
    std::array<std::optional<Real>, 3> answer;
    if (auto fault = ParseAnswerCells(std::span(cells).subspan(2), locale, answer))
      return AtLine(rows[i].line, *fault);
    task.attempts.back().answers.push_back(answer);
  }
  return {};
}

// The blocks after the readings.
std::string ReadBlocks(const FileLanguage& language, CsvRecords& records, CsvRecord first,
                       const numbers::Locale& locale, CsvRead& result) {
  const std::string_view switchedTitle = language.Word(Key::file_switched_points);
  const std::string_view taskTitle = language.Word(Key::file_task);
  const std::string_view attemptsTitle = language.Word(Key::file_attempts);
  const std::string_view titles[] = {switchedTitle, taskTitle, attemptsTitle};
  // ReadRows has already taken the first block's title out of `records`, so that record is handed
  // on here; otherwise the block would lose its title. Titles are expected in the language the
  // header named.
  const CsvBlocksRead read = ReadCsvBlocks(records, std::move(first), titles);
  if (!read.error.empty()) return read.error;
  FitChoices choices;
  if (const CsvBlock* block = FindCsvBlock(read.blocks, switchedTitle)) {
    for (const CsvRecord& row : block->rows) {
      if (const std::optional<std::string> fault = ParseSwitchedPoint(language, row.cells, choices))
        return AtLine(row.line, *fault);
    }
  }
  // Stop voltages are found from the complete readings, which is why the blocks are parsed only
  // after the last row. This also runs without a switched points' block, then with empty choices.
  result.choices = SwitchedPoints(FindStopVoltages(result.readings), choices);
  if (const CsvBlock* block = FindCsvBlock(read.blocks, taskTitle)) {
    TaskRecord task;
    if (std::string fault = ParseTask(language, *block, locale, task); !fault.empty()) return fault;
    if (const CsvBlock* attempts = FindCsvBlock(read.blocks, attemptsTitle)) {
      // Attempts are stored inside the task's record, so they are parsed after the task, and a
      // block of attempts without a task is refused below.
      if (std::string fault = ParseAttempts(language, *attempts, locale, task); !fault.empty()) return fault;
    }
    result.task = std::move(task);
  } else if (const CsvBlock* attempts = FindCsvBlock(read.blocks, attemptsTitle)) {
    return AtLine(attempts->line, std::string(attemptsTitle) + " ohne den Abschnitt „" + std::string(taskTitle) + "“.");
  }
  return {};
}

CsvRead ReadRows(const FileLanguage& language, CsvRecords& records, const FileKind& kind,
                 const numbers::Locale& locale) {
  CsvRead result;
  CsvRecord record;
  while (records.Next(record)) {
    // Must precede the count of cells, because a block's title is not a row of readings and would
    // be reported as having too few fields.
    if (StartsCsvBlock(record)) {
      std::string error = ReadBlocks(language, records, std::move(record), locale, result);
      return error.empty() ? result : Failed(std::move(error));
    }
    if (record.cells.size() != kind.titles.size()) {
      return Failed(AtLine(record.line, std::to_string(record.cells.size()) + " statt " +
                                            std::to_string(kind.titles.size()) + " Felder."));
    }
    Reading reading;
    if (const std::optional<std::string> fault = kind.parseRow(language, record.cells, locale, reading))
      return Failed(AtLine(record.line, *fault));
    result.readings.push_back(reading);
  }
  // Next returns false at a fault as well as at the end of the text; without this test a file
  // broken in the middle would pass as a shorter series.
  if (!records.Error().empty()) return Failed(records.Error());
  return result;
}

// Counts 1024 * 1024 bytes as a megabyte, as kMaxCsvBytes does: 8,912,896 bytes give "8,5". The
// locale is fixed to German because the messages are German.
std::string Megabytes(std::size_t bytes) {
  constexpr Real kMegabyte = 1024.0_r * 1024.0_r;
  return numbers::FormatFixed(bytes / kMegabyte, 1, numbers::Locale::German());
}

// The points switched against the rule, as a block; nothing when there are none.
std::string SwitchedPointsBlock(const FileLanguage& language, const std::vector<Reading>& readings,
                                const numbers::Locale& locale, const FitChoices& choices) {
  const std::vector<StopVoltage> stops = FindStopVoltages(readings);
  const FitChoices switched = SwitchedPoints(stops, choices);
  // Without a switched point the title is left out too, not just the rows.
  if (switched == FitChoices{}) return {};
  std::vector<std::vector<std::string>> rows;
  // Goes through the stop voltages rather than the two sets, so the rows come in the order
  // FindStopVoltages gives. The four cells must stay in the order ParseSwitchedPoint reads.
  for (const StopVoltage& stop : stops) {
    const bool excluded = switched.excluded.contains(stop.Key());
    if (!excluded && !switched.included.contains(stop.Key())) continue;
    rows.push_back({std::string(language.Photocell(stop.cathode)), std::string(language.Filter(stop.filter)),
                    std::string(language.Brightness(stop.bright)),
                    std::string(language.Word(excluded ? Key::file_not_counted : Key::file_counted))});
  }
  return WriteCsvBlock(language.Word(Key::file_switched_points), rows, locale.csvSeparator);
}

// The answers of one sample, empty where the group gave none.
void AppendAnswers(std::vector<std::string>& row, const std::array<std::optional<Real>, 3>& answers,
                   const numbers::Locale& locale) {
  // An unset answer becomes an empty cell and a 0 is written as a number, so ParseAnswerCells can
  // tell them apart again.
  for (const std::optional<Real>& value : answers) row.push_back(value ? ShortestDecimal(*value, locale) : std::string());
}

// The task's block and the attempts' after it.
std::string TaskBlocks(const FileLanguage& language, const TaskRecord& task, const numbers::Locale& locale) {
  const std::array<std::string_view, 4> columns = language.Words(kTaskColumnKeys);
  // Code first, titles second: ParseTask expects these two rows at these places.
  std::vector<std::vector<std::string>> rows = {{std::string(language.Word(Key::file_task_code)), task.code},
                                                {columns.begin(), columns.end()}};
  // Each row starts with one cell, the sample's name, and AppendAnswers adds three, giving the
  // four that ParseTask counts. Answers beyond kSamples are left out, since the parser refuses
  // such rows.
  for (std::size_t sample = 0; sample < task.answers.size() && sample < kSamples; ++sample)
    AppendAnswers(rows.emplace_back(1, std::string(SampleName(language, sample))), task.answers[sample], locale);
  std::string text = WriteCsvBlock(language.Word(Key::file_task), rows, locale.csvSeparator);
  // Without attempts no empty block is written, so the file ends with the task.
  if (task.attempts.empty()) return text;
  std::vector<std::vector<std::string>> tried = {{std::string(language.Word(Key::file_attempt_time))}};
  tried[0].insert(tried[0].end(), columns.begin(), columns.end());
  for (const TaskAttempt& attempt : task.attempts) {
    // Time and sample make two cells, the answers three more. The time is repeated in each row of
    // an attempt, because ParseAttempts groups the rows by it.
    for (std::size_t sample = 0; sample < attempt.answers.size() && sample < kSamples; ++sample)
      AppendAnswers(tried.emplace_back(std::vector<std::string>{attempt.time, std::string(SampleName(language, sample))}),
                    attempt.answers[sample], locale);
  }
  return text + WriteCsvBlock(language.Word(Key::file_attempts), tried, locale.csvSeparator);
}

}  // namespace


std::string FormatHundredths(Real value, const numbers::Locale& locale) {
  return numbers::FormatFixed(value, 2, locale);
}

// Takes the title from the language shown, whereas the functions writing files take it from a
// FileLanguage. A value outside the columns throws std::out_of_range from at().
std::string_view ColumnTitle(Column column) { return texts::Text(kColumnKeys.at(static_cast<std::size_t>(column))); }

std::string CellText(const Reading& r, std::size_t index, Column column, const numbers::Locale& locale) {
  return Cell(FileLanguageOf(locale), r, index, column, locale);
}

std::array<std::string, kColumnCount> RowCells(const Reading& r, std::size_t index, const numbers::Locale& locale) {
  return Cells(FileLanguageOf(locale), r, index, locale);
}

std::string WriteCsv(const std::vector<Reading>& readings, const numbers::Locale& locale, const FitChoices& choices,
                     const std::optional<TaskRecord>& task) {
  return WriteCsv(FileLanguageOf(locale), readings, locale, choices, task);
}

// The readings must come first: ReadRows stops at the first block, and the switched points are
// evaluated against the readings before them. Decimals and separator follow `locale` even where
// `language` is another one.
std::string WriteCsv(const FileLanguage& language, const std::vector<Reading>& readings, const numbers::Locale& locale,
                     const FitChoices& choices, const std::optional<TaskRecord>& task) {
  std::string text = std::string(kByteOrderMark) + WriteLines(language, readings, locale, locale.csvSeparator, "\r\n");
  text += SwitchedPointsBlock(language, readings, locale, choices);
  if (task) text += TaskBlocks(language, *task, locale);
  return text;
}

// Carries neither byte-order mark nor blocks, so ReadCsv's extra sections have no counterpart
// here.
std::string WriteTabSeparated(const std::vector<Reading>& readings, const numbers::Locale& locale) {
  return WriteLines(FileLanguageOf(locale), readings, locale, '\t', "\n");
}

std::string TooLargeMessage(std::size_t bytes) {
  return "Die Datei ist zu groß (" + Megabytes(bytes) + " MB); eine Messreihe umfasst höchstens " +
         std::to_string(kMaxCsvMegabytes) + " MB.";
}

std::string TooLargeToSaveMessage(std::size_t bytes) {
  return "Die Messreihe ergäbe eine Datei von " + Megabytes(bytes) + " MB; eine Messreihe umfasst höchstens " +
         std::to_string(kMaxCsvMegabytes) + " MB. Bitte nicht mehr benötigte Messwerte löschen.";
}

// Language and locale are tried independently, so German titles with the English separators are
// found as well. The first combination whose header fits is final: a fault in a later row is
// returned as the error and no other combination is tried. An empty result means only that no
// header fitted.
std::optional<CsvRead> ReadSimulatedSeries(std::string_view text, std::span<const FileLanguage> languages) {
  for (const FileKind& kind : kFileKinds) {
    for (const FileLanguage& language : languages) {
      for (const numbers::Locale& locale : numbers::ShippedLocales()) {
        // Made anew for each try, because Next consumes the header. After a match it stands at the
        // first row, where ReadRows goes on.
        CsvRecords records(text, locale.csvSeparator, kind.titles.size());
        CsvRecord header;
        if (records.Next(header) && language.AreWords(header.cells, kind.titles))
          return ReadRows(language, records, kind, locale);
      }
    }
  }
  return std::nullopt;
}

CsvRead ReadCsv(std::string_view bytes, std::span<const FileLanguage> languages) {
  // The size is tested before decoding, so that an oversized file costs no further work. A file of
  // exactly kMaxCsvBytes is still read.
  if (bytes.size() > kMaxCsvBytes) return Failed(TooLargeMessage(bytes.size()));
  const DecodedText decoded = DecodeText(bytes);
  if (!decoded.error.empty()) return Failed(decoded.error);
  if (std::optional<CsvRead> read = ReadSimulatedSeries(decoded.text, languages)) return std::move(*read);
  // Only reached when no header fitted: a text of blank lines counts as empty, and anything else
  // has its first line with content quoted.
  const auto [line, header] = FirstNonBlankLine(decoded.text);
  if (header.empty()) return Failed("Die Datei ist leer.");
  // The expected header is shown in the first of FileLanguages() with semicolons, whichever
  // `languages` were passed, and the found one is cut to an excerpt so that a long line does not
  // swamp the message.
  return Failed(AtLine(line, "Die Kopfzeile passt nicht zu einer Messreihe (erwartet: " +
                                 JoinLine(FileLanguages().front().Words(kColumnKeys), ';') +
                                 "; gefunden: " + QuotedExcerpt(header, 80) + ")."));
}

}  // namespace series
