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

double Spread(const std::vector<double>& v) {
  const double m = Mean(v);
  double sum = 0;
  for (double x : v) sum += (x - m) * (x - m);
  return std::sqrt(sum / static_cast<double>(v.size() - 1));
}

std::string Number(double value, int decimals) { return numbers::Fixed(value, decimals, ','); }

void Flag(ClassResult& result) {
  for (GroupResult& g : result.groups) {
    if (!g.planck) continue;
    for (const GroupLine& l : g.lines) {
      if (!l.doubts.empty()) g.flag = "Warnung in der Auswertung von " + l.name + ".";
    }
    std::vector<double> others;
    for (const GroupResult& o : result.groups)
      if (&o != &g && o.planck) others.push_back(static_cast<double>(o.planck->value));
    if (others.size() < kFewestOthers) continue;
    const double mean = Mean(others), spread = Spread(others);
    const double distance = std::fabs(static_cast<double>(g.planck->value) - mean);
    if (spread > 0 && distance > kFarSpreads * spread) {
      g.flag = "h liegt " + Number(distance / spread, 1) +
               " Standardabweichungen vom Mittel der übrigen Gruppen entfernt (mehr als 3).";
    }
  }
}

}  // namespace

ClassResult EvaluateClass(const std::vector<GroupFile>& files) {
  ClassResult result;
  for (const GroupFile& file : files) {
    series::AnyCsvRead read = series::ReadAnyCsv(file.bytes);
    if (!read.Ok()) {
      result.damaged.push_back(series::GroupOfFile(file.name) + ": " + read.error);
      continue;
    }
    if (read.content == series::FileContent::LabData) {
      series::NameGroupsAfterFile(read.labRows, file.name);
      for (const series::LabGroupResult& lab : series::EvaluateLab(read.labRows)) {
        GroupResult g{lab.group, series::GroupOfFile(file.name), {{lab.group, lab.points.size(), lab.line, lab.figures, lab.doubts, {}, {}}}, {}, {}};
        if (lab.figures) g.planck = lab.figures->planckJs;
        result.groups.push_back(std::move(g));
      }
      continue;
    }
    const series::SeriesEvaluation e = series::Evaluate(read.readings);
    GroupResult g{series::GroupOfFile(file.name), series::GroupOfFile(file.name), {}, GroupPlanck(e), {}};
    // A task's answers, judged against the samples its code hides.
    RecordedTask task;
    std::vector<SampleVerdict> verdicts;
    if (read.task) {
      task = TaskOfRecord(*read.task);
      if (task.task) verdicts = CheckAnswers(*task.task, task.answers, e);
      else g.flag = "Die Aufgabe der Datei lässt sich nicht lesen: " + task.error;
    }
    // A group's file names its group by the task's number, which stays when the file is renamed.
    if (task.task) g.group = GroupName(task.task->group);
    for (const series::CathodeResult& c : e.cathodes) {
      GroupLine line{std::string(series::CathodeName(c.cathode)), c.points.size(), c.line, c.figures, c.doubts, {}, {}};
      const auto sample = static_cast<std::size_t>(c.cathode) - series::kCathodeCount;
      if (series::IsSample(c.cathode) && sample < verdicts.size()) {
        line.answer = sample < task.answers.size() ? task.answers[sample] : SampleAnswer{};
        line.verdict = verdicts[sample];
        line.attempts = static_cast<int>(std::count_if(task.attempts.begin(), task.attempts.end(), [&](const Attempt& a) {
          return sample < a.answers.size() && a.answers[sample] != SampleAnswer{};
        }));
      }
      g.lines.push_back(std::move(line));
    }
    result.groups.push_back(std::move(g));
  }
  // Two files of one group, or of one name, are two rows the teacher tells apart.
  std::vector<std::string> names;
  for (const GroupResult& g : result.groups) names.push_back(g.group);
  names = DistinctNames(std::move(names));
  for (std::size_t i = 0; i < names.size(); ++i) result.groups[i].group = std::move(names[i]);
  std::vector<double> h;
  for (const GroupResult& g : result.groups)
    if (g.planck) h.push_back(static_cast<double>(g.planck->value));
  result.counted = static_cast<int>(h.size());
  if (!h.empty()) result.meanPlanck = Mean(h);
  if (h.size() >= 2) {
    result.spread = Spread(h);
    result.meanError = *result.spread / std::sqrt(static_cast<double>(h.size()));
  }
  Flag(result);
  return result;
}

std::string ClassCsv(const ClassResult& result) {
  const auto cell = [](const std::optional<series::Estimate>& e, double unit, int decimals) {
    return e ? Number(static_cast<double>(e->value) / unit, decimals) : std::string();
  };
  const auto error = [](const std::optional<series::Estimate>& e, double unit, int decimals) {
    return e && e->error ? Number(static_cast<double>(*e->error) / unit, decimals) : std::string();
  };
  std::string csv = "\xEF\xBB\xBFGruppe;Datei;Kathode;Punkte;h in 10^-34 J·s;Fehler von h;W_A in eV;Fehler von W_A;R²;Antwort;Hinweis\r\n";
  for (const GroupResult& g : result.groups) {
    for (const GroupLine& l : g.lines) {
      std::optional<series::Estimate> h, w;
      if (l.figures) h = l.figures->planckJs, w = l.figures->workFunction;
      const std::string r2 = l.line && l.line->rSquared ? Number(static_cast<double>(*l.line->rSquared), 4) : "";
      const auto text = [](const std::string& t) { return series::CsvTextCell(t, ';'); };
      csv += text(g.group) + ";" + text(g.file) + ";" + text(l.name) + ";" + std::to_string(l.points) + ";" +
             cell(h, 1e-34, 3) + ";" + error(h, 1e-34, 3) + ";" + cell(w, 1, 3) + ";" + error(w, 1, 3) + ";" + r2 + ";" +
             text(l.answer ? AnswerWords(*l.answer, *l.verdict, ',') : "") + ";" + text(g.flag) + "\r\n";
    }
  }
  if (result.meanPlanck) {
    csv += "Klasse;;;" + std::to_string(result.counted) + ";" + Number(*result.meanPlanck / 1e-34, 3) + ";" +
           (result.meanError ? Number(*result.meanError / 1e-34, 3) : "") + ";;;;;Mittelwert und Standardfehler\r\n";
  }
  return csv;
}

}  // namespace lesson
