/*
 * Builds the printed matter of a task as report blocks: the pupils' sheet and the teacher's key.
 * WorksheetFor fills three parts in turn, the instructions with an empty table, the limits of the
 * diagram, and the questions, all from the same Task. KeyFor takes the tasks of a whole class and
 * encodes each one itself, whereas WorksheetFor prints the code it is handed. Both write numbers
 * in the caller's locale; the sentences are German whatever the locale.
 */
#include "Worksheet.h"

#include <algorithm>
#include <cmath>

#include "Apparatus.h"
#include "NumberFormat.h"
#include "TaskWords.h"

namespace lesson {

namespace {

using series::BlockKind;
using series::CellKind;
using series::Marked;
using series::ReportBlock;
using series::ReportCell;

// For blocks of text alone; the table member stays empty. Table blocks are put together where they
// are needed, with an empty text instead.
ReportBlock Block(BlockKind kind, std::string_view text) { return {kind, Marked(text), {}}; }

// A name: samples, filters.
ReportCell Name(std::string_view text) { return {series::Literal(std::string(text)), CellKind::Name}; }

// The samples as the task names them: "Probe A", "Probe A und Probe B", "Probe A bis Probe D".
std::string SamplesText(int count) {
  // Expects a count from 1 to kMaxSamples, since the last sample is looked up at count - 1.
  if (count == 1) return SampleName(0);
  if (count == 2) return SampleName(0) + " und " + SampleName(1);
  return SampleName(0) + " bis " + SampleName(count - 1);
}

}  // namespace

// The code is printed as given and not compared with the task, so the caller must pass the one
// that EncodeTask gives for this very task.
Worksheet WorksheetFor(const Task& task, const std::string& code, const numbers::Locale& locale) {
  const int samples = static_cast<int>(task.workFunctions.size());
  Worksheet sheet;
  auto& blocks = sheet.task.blocks;
  blocks.push_back(Block(BlockKind::Heading, "Photoeffekt: Austrittsarbeit unbekannter Proben"));
  blocks.push_back(Block(BlockKind::Paragraph, "Gruppe " + std::to_string(task.group) + " · Code *{" + code +
                                                   "} · Namen: ______________________________"));
  blocks.push_back(Block(
      BlockKind::Paragraph,
      "In der Photozelle stecken " + SamplesText(samples) +
          ". Ihre Austrittsarbeit W_{A} ist unbekannt. Öffnet die Aufgabe mit dem Code („Aufgabe öffnen…“). Messt für jede Probe mit jedem Filter die Bremsspannung U_{G}: die Gegenspannung "
          "erhöhen, bis das Messgerät 0,00\u00A0µA zeigt, und in Schritten von 0,01\u00A0V genau eingrenzen."));
  series::ReportTable table;
  table.headings = {{Marked("Filter"), CellKind::Text}, {Marked("f in 10^{14}\u00A0Hz"), CellKind::Text}};
  for (int s = 0; s < samples; ++s)
    table.headings.push_back({Marked(SampleName(s) + ": U_{G} in\u00A0V"), CellKind::Text});
  // One row per filter: its name, its frequency and a blank cell per sample for the measured
  // voltage. That makes 2 + samples cells, as many as there are headings.
  for (int f = 0; f < tables::kFilterCount; ++f) {
    std::vector<ReportCell> row{
        Name(tables::kFilterNames[static_cast<std::size_t>(f)]),
        {Marked(numbers::Fixed(tables::FrequencyOf(f), 2, locale)), CellKind::Number}};
    for (int s = 0; s < samples; ++s) row.push_back({{}, CellKind::Number});
    table.rows.push_back(std::move(row));
  }
  blocks.push_back({BlockKind::Table, {}, std::move(table)});

  // Whole labelled steps around the lines: from −W_A/e of the highest work function at f = 0
  // up to the stopping voltage of the lowest under the highest filter.
  WorksheetGrid& grid = sheet.grid;
  const auto [lowestAt, highestAt] = std::minmax_element(task.workFunctions.begin(), task.workFunctions.end());
  const double lowest = task.workFunctions.empty() ? kLowestWorkFunction : *lowestAt;
  const double highest = task.workFunctions.empty() ? kHighestWorkFunction : *highestAt;
  // With the grid's defaults a labelled step is 0.1 * 5 = 0,5 V.
  const double label = grid.voltageStep * grid.voltageLabelEvery;
  // Takes the last filter for the one with the highest frequency, so the filter table has to stay
  // in rising order or the axis ends too early.
  const double topFrequency = static_cast<double>(tables::FrequencyOf(tables::kFilterCount - 1));
  // Rounds up to a whole labelled step of 1,0: a top frequency of 7,4 gives an axis up to 8.
  grid.highestFrequency = std::ceil(topFrequency / (grid.frequencyStep * grid.frequencyLabelEvery)) *
                          grid.frequencyStep * grid.frequencyLabelEvery;
  // In volts W_A/e has the same number as W_A in eV. 2,45 / 0,5 = 4,9 goes up to 5, so the axis
  // starts at −2,5 V. The 1e-9 keeps an exact multiple from gaining a step through rounding error:
  // 2,00 eV stays at −2,0 V.
  grid.lowestVoltage = -std::ceil(highest / label - 1e-9) * label;
  // The highest stopping voltage is h·f − W_A, taken with the lowest work function. At 7,4·10^14
  // Hz and 1,30 eV that is about 3,06 − 1,30 = 1,76 V, rounded up to 2,0 V. The max keeps at least
  // one labelled step above zero, even if the difference is tiny or negative.
  grid.highestVoltage =
      std::max(label, std::ceil((tables::kPlanckEvSeconds * topFrequency * tables::kFrequencyUnitHz - lowest) / label) * label);
  sheet.grid.frequencyAxis = "f in 10^{14}\u00A0Hz";
  sheet.grid.voltageAxis = "U_{G} in\u00A0V";

  auto& questions = sheet.questions.blocks;
  questions.push_back(Block(BlockKind::Heading, "Fragen"));
  // The first two questions are fixed; each later one takes its number from the list's size, so
  // leaving one out makes no gap. With only the threshold asked it is question 3 and the closing
  // one 4; with h as well they are 4 and 5.
  std::vector<std::string> asked = {
      "1. Tragt für jede Probe U_{G} über f ein und legt eine Ausgleichsgerade durch die Punkte.",
      "2. Verlängert jede Gerade bis f\u00A0=\u00A00: Dort schneidet sie die U-Achse bei −W_{A}/e. Bestimmt daraus die "
      "Austrittsarbeit W_{A} jeder Probe in eV.",
  };
  if (task.asksPlanck)
    asked.push_back(std::to_string(asked.size() + 1) +
                    ". Bestimmt aus der Steigung das Plancksche Wirkungsquantum h in J·s.");
  if (task.asksThreshold)
    asked.push_back(std::to_string(asked.size() + 1) + ". Bestimmt die Grenzfrequenz f_{G} jeder Probe: Dort schneidet ihre Gerade die f-Achse.");
  asked.push_back(std::to_string(asked.size() + 1) +
                  ". Gebt eure Antwort ein („Antwort prüfen…“) und speichert die Messreihe. "
                  "Liegt eine Antwort daneben: Woran kann es liegen?");
  for (const std::string& question : asked) questions.push_back(Block(BlockKind::Paragraph, question));
  return sheet;
}

// Expects tasks that TaskFault accepts, because their codes are made here. An empty class gives
// the heading and a table without rows.
series::ResultsReport KeyFor(const std::vector<Task>& tasks, const numbers::Locale& locale) {
  series::ResultsReport key;
  key.blocks.push_back(Block(BlockKind::Heading, kKeyHeading));
  // What is asked is said once for the whole class, so one task that asks for it is enough.
  const bool planck = std::ranges::any_of(tasks, [](const Task& t) { return t.asksPlanck; });
  const bool threshold = std::ranges::any_of(tasks, [](const Task& t) { return t.asksThreshold; });
  // The sentences carry their own trailing space, so they can be joined directly.
  std::string asks = std::string(planck ? kKeyAsksPlanck : "") + std::string(threshold ? kKeyAsksThreshold : "");
  if (!asks.empty()) key.blocks.push_back(Block(BlockKind::Paragraph, asks));
  series::ReportTable table;
  for (std::string_view heading : kKeyHeadings) table.headings.push_back({Marked(heading), CellKind::Name});
  const auto number = [&](double value) -> ReportCell {
    return {Marked(numbers::Fixed(value, 2, locale)), CellKind::Number};
  };
  for (const Task& task : tasks) {
    for (std::size_t s = 0; s < task.workFunctions.size(); ++s) {
      const double w = task.workFunctions[s];
      const bool first = s == 0;
      // Group and code stand in a task's first row and are blank in the others, so its samples
      // read as one group. The last cell is f_G = W_A / h in 10^14 Hz: 1,85 eV / 0,4136 gives
      // 4,47.
      table.rows.push_back({{Marked(first ? std::to_string(task.group) : ""), CellKind::Number},
                            Name(first ? EncodeTask(task) : ""),
                            Name(SampleName(static_cast<int>(s))),
                            number(w),
                            number(w / (tables::kPlanckEvSeconds * tables::kFrequencyUnitHz))});
    }
  }
  key.blocks.push_back({BlockKind::Table, {}, std::move(table)});
  return key;
}

}  // namespace lesson
