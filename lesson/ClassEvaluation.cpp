/*
 * Turns the bytes of many files into one class result: a readable file becomes one or more groups
 * with lines, h and notes, and CountGroups then works out the class mean, the spread and the
 * flags. Notes concern a group alone and are made once; flags depend on the other groups and are
 * rebuilt on each CountGroups call. The groups left out are kept as positions in
 * ClassResult::groups, so that choice holds only while the groups keep their order.
 */
#include "ClassEvaluation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "CsvText.h"
#include "GroupSeries.h"
#include "LabCsv.h"
#include "NumberFormat.h"

namespace lesson {

namespace {

// A group's h further than this many standard deviations of the other groups from their
// mean stands out; with fewer than this many other groups none is compared.
constexpr double kFarSpreads = 3.0;
constexpr std::size_t kFewestOthers = 3;

double Mean(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size()); }

// Sample standard deviation, dividing by n - 1: 6.5, 6.6 and 6.7 have the mean 6.6 and squared
// deviations summing to 0.02, which gives √(0.02 / 2) = 0.1. It needs at least two values;
// CountGroups checks that before both calls.
double Spread(const std::vector<double>& v) {
  const double m = Mean(v);
  double sum = 0;
  for (double x : v) sum += (x - m) * (x - m);
  return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : " ") + p;
  return text;
}

// What stands out of a group's own file, before it is compared with the others.
std::vector<std::string> NotesOf(const GroupResult& g, bool hasReadings) {
  std::vector<std::string> notes;
  if (!hasReadings) {
    notes.emplace_back("Keine Messwerte in der Datei.");
  } else if (!g.planck) {
    notes.emplace_back("Kein h: Keine Gerade durch mindestens zwei Frequenzen einer Kathode.");
  }
  for (const GroupLine& l : g.lines) {
    if (l.line && l.line->points == 2)
      notes.push_back("Die Gerade von " + l.name + " liegt durch nur zwei Punkte fest: kein Fehler von h.");
    if (!l.doubts.empty()) notes.push_back("Warnung in der Auswertung von " + l.name + ".");
  }
  return notes;
}

// Each sample the group answered, measured or not, in the order of the samples.
// How often the group checked an answer for the sample.
int AttemptsAt(const RecordedTask& task, std::size_t sample) {
  // The iterator pair: the page's standard library has no ranges::count_if.
  return static_cast<int>(std::count_if(task.attempts.begin(), task.attempts.end(), [&](const Attempt& a) {
    // An attempt may hold fewer answers than the task has samples, and one left blank for this
    // sample does not count as a try.
    return sample < a.answers.size() && a.answers[sample] != SampleAnswer{};
  }));
}

// Gives an answered sample without readings a line of its own with 0 points, so that its answer
// still shows. When the task could not be read, `verdicts` is empty and nothing is added.
void AddAnsweredSamples(GroupResult& g, const RecordedTask& task, const std::vector<SampleVerdict>& verdicts) {
  for (std::size_t s = 0; s < verdicts.size() && s < task.answers.size(); ++s) {
    if (task.answers[s] == SampleAnswer{}) continue;
    const std::string name = SampleName(static_cast<int>(s));
    // A measured sample got its answer in EvaluateClass already; the match relies on SampleName
    // and series::CathodeName giving the same text for a sample.
    if (std::ranges::any_of(g.lines, [&](const GroupLine& l) { return l.name == name; })) continue;
    GroupLine line{name, 0, {}, {}, {}, task.answers[s], verdicts[s], AttemptsAt(task, s)};
    // After the named cathodes and the samples before it.
    auto at = std::ranges::find_if(g.lines, [&](const GroupLine& l) { return l.answer && l.name > name; });
    g.lines.insert(at, std::move(line));
  }
}

}  // namespace

// Works in two passes, because comparing a group with the others needs every leftOut mark set
// first.
void CountGroups(ClassResult& result, const LeftOutGroups& leftOut) {
  std::vector<double> h;
  for (std::size_t i = 0; i < result.groups.size(); ++i) {
    GroupResult& g = result.groups[i];
    g.leftOut = leftOut.contains(i);
    if (g.planck && !g.leftOut) h.push_back(static_cast<double>(g.planck->value));
  }
  result.counted = static_cast<int>(h.size());
  // A repeated call may count fewer groups than before; without the reset an old mean or spread
  // would remain.
  result.meanPlanck.reset(), result.spread.reset(), result.meanError.reset();
  if (!h.empty()) result.meanPlanck = Mean(h);
  if (h.size() >= 2) {
    result.spread = Spread(h);
    result.meanError = *result.spread / std::sqrt(static_cast<double>(h.size()));
  }
  // Each group against the other counted groups: a group left out is still told how far it lies.
  for (GroupResult& g : result.groups) {
    // Starting from the notes, not from the old flag, keeps repeated calls from piling up
    // sentences.
    std::vector<std::string> reasons = g.notes;
    if (g.planck) {
      // The group's own h is kept out, since an outlier would pull the mean towards itself and
      // widen the spread it is measured by.
      std::vector<double> others;
      for (const GroupResult& o : result.groups)
        if (&o != &g && o.planck && !o.leftOut) others.push_back(static_cast<double>(o.planck->value));
      if (others.size() >= kFewestOthers) {
        const double mean = Mean(others), spread = Spread(others);
        const double distance = std::fabs(static_cast<double>(g.planck->value) - mean);
        // In 10^-34 J·s, others at 6.5, 6.6 and 6.7 give mean 6.6 and spread 0.1: a group at 7.0
        // lies 4.0 spreads off and is flagged, one at 6.8 lies 2.0 off and is not. Others that
        // agree exactly have spread 0, which gives no scale to divide by, so nothing is flagged
        // against them.
        if (spread > 0 && distance > kFarSpreads * spread) {
          reasons.push_back("h liegt " + numbers::Fixed(distance / spread, 1, numbers::Locale::German()) +
                            " Standardabweichungen vom Mittel der übrigen Gruppen entfernt (mehr als 3).");
        }
      }
    }
    g.flag = Joined(reasons);
  }
}

LeftOutGroups LeftOut(const ClassResult& result) {
  LeftOutGroups out;
  for (std::size_t i = 0; i < result.groups.size(); ++i)
    if (result.groups[i].leftOut) out.insert(i);
  return out;
}

// `leftOut` counts groups, not files: a file of lab data can give several groups and a damaged one
// gives none, so the same positions mean the same groups only for the same files in the same
// order.
ClassResult EvaluateClass(const std::vector<GroupFile>& files, const LeftOutGroups& leftOut) {
  ClassResult result;
  for (const GroupFile& file : files) {
    series::AnyCsvRead read = series::ReadAnyCsv(file.bytes);
    if (!read.Ok()) {
      result.damaged.push_back(series::GroupOfFile(file.name) + ": " + read.error);
      continue;
    }
    if (read.content == series::FileContent::LabData) {
      series::NameGroupsAfterFile(read.labRows, file.name);
      const std::vector<series::LabGroupResult> labs = series::EvaluateLab(read.labRows);
      if (labs.empty()) {
        GroupResult g{series::GroupOfFile(file.name), series::GroupOfFile(file.name), {}, {}, {}, false, {}};
        g.notes = NotesOf(g, false);
        result.groups.push_back(std::move(g));
      }
      for (const series::LabGroupResult& lab : labs) {
        GroupResult g{lab.group, series::GroupOfFile(file.name), {{lab.group, lab.points.size(), lab.line, lab.figures, lab.doubts, {}, {}}}, {}, {}, false, {}};
        if (lab.figures) g.planck = lab.figures->planckJs;
        g.notes = NotesOf(g, true);
        result.groups.push_back(std::move(g));
      }
      continue;
    }
    const series::SeriesEvaluation e = series::Evaluate(read.readings);
    GroupResult g{series::GroupOfFile(file.name), series::GroupOfFile(file.name), {}, GroupPlanck(e), {}, false, {}};
    // A task's answers, judged against the samples its code hides.
    RecordedTask task;
    std::vector<SampleVerdict> verdicts;
    if (read.task) {
      task = TaskOfRecord(*read.task);
      if (task.task) verdicts = CheckAnswers(*task.task, task.answers, e);
    }
    // A group's file names its group by the task's number, which stays when the file is renamed.
    if (task.task) g.group = GroupName(task.task->group);
    for (const series::CathodeResult& c : e.cathodes) {
      GroupLine line{std::string(series::CathodeName(c.cathode)), c.points.size(), c.line, c.figures, c.doubts, {}, {}};
      // Samples follow the named cathodes in the numbering, so the cathode numbered kCathodeCount
      // + 1 is sample 1, counted from 0. For a named cathode the subtraction wraps round to a huge
      // number, which the IsSample test rules out.
      const auto sample = static_cast<std::size_t>(c.cathode) - series::kCathodeCount;
      if (series::IsSample(c.cathode) && sample < verdicts.size()) {
        // Answer and verdict are set together, because ClassCsv and ClassRows dereference the
        // verdict wherever there is an answer. A sample beyond the end of the answer list
        // therefore gets an empty answer.
        line.answer = sample < task.answers.size() ? task.answers[sample] : SampleAnswer{};
        line.verdict = verdicts[sample];
        line.attempts = AttemptsAt(task, sample);
      }
      g.lines.push_back(std::move(line));
    }
    // Has to follow the loop above, which adds the measured samples' lines that this skips; the
    // notes then look at the finished lines.
    AddAnsweredSamples(g, task, verdicts);
    g.notes = NotesOf(g, !read.readings.empty());
    if (read.task && !task.task) g.notes.push_back("Die Aufgabe der Datei lässt sich nicht lesen: " + task.error);
    result.groups.push_back(std::move(g));
  }
  // Two files of one group, or of one name, are two rows the teacher tells apart.
  std::vector<std::string> names;
  for (const GroupResult& g : result.groups) names.push_back(g.group);
  names = DistinctNames(std::move(names));
  for (std::size_t i = 0; i < names.size(); ++i) result.groups[i].group = std::move(names[i]);
  CountGroups(result, leftOut);
  return result;
}

namespace {

constexpr int kCsvColumns = 14;
constexpr std::array<std::string_view, kCsvColumns> kCsvHeader = {
    "Gruppe", "Datei", "im Mittel", "h der Gruppe in 10^-34 J·s", "Fehler von h der Gruppe", "Kathode", "Punkte",
    "h in 10^-34 J·s", "Fehler von h", "W_A in eV", "Fehler von W_A", "R²", "Antwort", "Hinweis"};

// Pads short rows with empty cells to the full 14 columns. Cells are joined as they are, so text
// that may hold the separator goes through `text` in ClassCsv first.
std::string CsvRow(std::vector<std::string> cells, char separator) {
  cells.resize(kCsvColumns);
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? std::string(1, separator) : "") + cells[i];
  return line + "\r\n";
}

}  // namespace

std::string ClassCsv(const ClassResult& result, const numbers::Locale& locale) {
  // A missing figure gives an empty cell, not a 0; an h of 6.626e-34 is divided by its unit and
  // written as 6.626 with the locale's decimal sign.
  const auto cell = [&](const std::optional<series::Estimate>& e, double unit, int decimals) {
    return e ? numbers::Fixed(static_cast<double>(e->value) / unit, decimals, locale) : std::string();
  };
  const auto error = [&](const std::optional<series::Estimate>& e, double unit, int decimals) {
    return e && e->error ? numbers::Fixed(static_cast<double>(*e->error) / unit, decimals, locale) : std::string();
  };
  const auto text = [&](const std::string& t) { return series::CsvTextCell(t, locale.csvSeparator); };
  const auto row = [&](std::vector<std::string> cells) { return CsvRow(std::move(cells), locale.csvSeparator); };
  std::string csv = std::string(series::kByteOrderMark) + row(std::vector<std::string>(kCsvHeader.begin(), kCsvHeader.end()));
  for (const GroupResult& g : result.groups) {
    const std::string counted = g.leftOut ? "nein" : "ja";
    const std::string groupPlanck = cell(g.planck, 1e-34, 3), groupError = error(g.planck, 1e-34, 3);
    if (g.lines.empty()) csv += row({text(g.group), text(g.file), counted, groupPlanck, groupError, "", "0", "", "", "", "", "", "", text(g.flag)});
    // The group's h stands on each of its rows, unlike in ClassRows, so a single row can be read
    // without the one above.
    for (const GroupLine& l : g.lines) {
      std::optional<series::Estimate> h, w;
      if (l.figures) h = l.figures->planckJs, w = l.figures->workFunction;
      const std::string r2 = l.line && l.line->rSquared ? numbers::Fixed(static_cast<double>(*l.line->rSquared), 4, locale) : "";
      csv += row({text(g.group), text(g.file), counted, groupPlanck, groupError, text(l.name), std::to_string(l.points),
                  cell(h, 1e-34, 3), error(h, 1e-34, 3), cell(w, 1, 3), error(w, 1, 3), r2,
                  text(l.answer ? AnswerWords(*l.answer, *l.verdict, locale) : ""), text(g.flag)});
    }
  }
  if (result.meanPlanck) {
    csv += row({"Klasse", "", std::to_string(result.counted), numbers::Fixed(*result.meanPlanck / 1e-34, 3, locale),
                result.meanError ? numbers::Fixed(*result.meanError / 1e-34, 3, locale) : "", "", "", "", "", "", "", "", "",
                "Mittelwert und Standardfehler"});
  }
  if (result.spread) {
    csv += row({"Standardabweichung", "", std::to_string(result.counted), numbers::Fixed(*result.spread / 1e-34, 3, locale), "", "", "",
                "", "", "", "", "", "", "Standardabweichung der gezählten Gruppen"});
  }
  // The first cell names the kind of row here, so the group's name moves to the last column.
  for (const GroupResult& g : result.groups) {
    if (g.leftOut) csv += row({"Nicht im Mittel", text(g.file), "nein", cell(g.planck, 1e-34, 3), error(g.planck, 1e-34, 3),
                               "", "", "", "", "", "", "", "", text(g.group)});
  }
  for (const std::string& d : result.damaged) csv += row({"Nicht gelesen", "", "", "", "", "", "", "", "", "", "", "", "", text(d)});
  return csv;
}

}  // namespace lesson
