/*
 * Words a finished ClassResult for display, as table rows, a summary and the strip's points,
 * without changing it. Flags and class figures are taken as they stand, so CountGroups has to have
 * run on the result first. Values of h are divided by kPlanckUnit before they are written, and a
 * group's place in ClassResult::groups ties its rows to it.
 */
#include "ClassReport.h"


#include "NumberFormat.h"
#include "PlanckEvaluation.h"

namespace lesson {

namespace {

// A missing estimate gives a dash; a value without an error, as from a line through two points,
// hands on 0 as its error.
std::string WithError(const std::optional<series::Estimate>& e, double unit, const numbers::Locale& locale) {
  if (!e) return "–";
  const long double error = e->error ? *e->error / unit : 0;
  return numbers::WithError(e->value / unit, error, locale);
}

// "Gruppe 3, Gruppe 12": the groups taken out of the class's figures.
std::string LeftOutNames(const ClassResult& result) {
  std::string names;
  for (const GroupResult& g : result.groups)
    if (g.leftOut) names += (names.empty() ? "" : ", ") + g.group;
  return names;
}

}  // namespace

std::vector<ClassRow> ClassRows(const ClassResult& result, const numbers::Locale& locale) {
  std::vector<ClassRow> rows;
  for (std::size_t i = 0; i < result.groups.size(); ++i) {
    const GroupResult& g = result.groups[i];
    const std::string counted(g.leftOut ? kLeftOutWord : kCountedWord);
    const std::string groupPlanck = WithError(g.planck, kPlanckUnit, locale);
    // The single row of such a group is marked as its first, so it still carries the check box.
    if (g.lines.empty()) {
      rows.push_back({{counted, g.group, groupPlanck, "–", "0", "–", "–", "–", "", "", g.flag}, i, true, g.leftOut});
    }
    for (const GroupLine& l : g.lines) {
      std::optional<series::Estimate> h, w;
      if (l.figures) h = l.figures->planckJs, w = l.figures->workFunction;
      const std::string r2 =
          l.line && l.line->rSquared ? numbers::Fixed(*l.line->rSquared, 4, locale) : std::string("–");
      // Compared by address, so two lines of the same name are still told apart.
      const bool first = &l == &g.lines.front();
      // The cells have to stand in the order of kClassColumns. An empty answer cell means the line
      // has no task answer, a dash that a figure is missing.
      rows.push_back({{first ? counted : "", g.group, first ? groupPlanck : "", l.name, std::to_string(l.points),
                       WithError(h, kPlanckUnit, locale), WithError(w, 1, locale), r2,
                       l.answer ? AnswerWords(*l.answer, *l.verdict, locale) : std::string(),
                       l.answer ? std::to_string(l.attempts) : std::string(), g.flag},
                      i, first, g.leftOut});
    }
  }
  return rows;
}

std::string ClassCsvName(const numbers::CalendarTime& day) {
  return std::string(kClassTitle) + " " + numbers::FileDate(day) + ".csv";
}

ClassSummary SummaryOf(const ClassResult& result, const numbers::Locale& locale) {
  ClassSummary summary;
  const series::MarkedText power = series::Marked("·10^{−34}\u00A0J·s");
  if (result.meanPlanck) {
    const series::Estimate mean{*result.meanPlanck, result.meanError};
    summary.headline = series::Literal("h der Klasse: (" + WithError(mean, kPlanckUnit, locale) + ")") + power;
    const std::string groups = result.counted == 1 ? "1 Gruppe" : std::to_string(result.counted) + " Gruppen";
    const std::string leftOut = LeftOutNames(result);
    summary.rest = series::Literal(" (Mittelwert ± Standardfehler aus " + groups +
                                   (leftOut.empty() ? "" : "; nicht im Mittel: " + leftOut) + ")");
    // There is a spread only from two counted groups on, and the literature value is given only
    // along with it.
    if (result.spread) {
      summary.rest += series::Literal(", Standardabweichung " +
                                      numbers::Fixed(*result.spread / kPlanckUnit, 3, locale)) + power;
      summary.rest += series::Literal("; Literaturwert " +
                                      numbers::Fixed(series::kReferencePlanck / kPlanckUnit, 3, locale)) + power;
      summary.rest += series::Literal(".");
    }
  } else if (!LeftOutNames(result).empty()) {
    // Also reached when other groups are still counted in but none of them has an h.
    summary.rest = series::Literal("Keine Gruppe im Mittel; nicht im Mittel: " + LeftOutNames(result) + ".");
  } else {
    summary.rest = series::Literal("Keine Gruppe hat eine Gerade: je Kathode mindestens zwei Filter messen.");
  }
  // Groups left out are listed too, since CountGroups flags them as well.
  for (const GroupResult& g : result.groups)
    if (!g.flag.empty()) summary.notes.push_back("Auffällig: " + g.group + " – " + g.flag);
  for (const std::string& d : result.damaged) summary.notes.push_back("Nicht gelesen: " + d);
  return summary;
}

std::vector<StripPoint> StripPoints(const ClassResult& result) {
  std::vector<StripPoint> points;
  int row = 0;
  for (const GroupResult& g : result.groups) {
    // Counted before the h is tested: of three groups with the second lacking an h, the points get
    // rows 1 and 3.
    ++row;
    if (g.planck) points.push_back({row, static_cast<double>(g.planck->value) / kPlanckUnit, g.group, g.leftOut});
  }
  return points;
}

std::string StripDescription(const ClassResult& result, const numbers::Locale& locale) {
  std::string words;
  // Built from the drawn points, so a group without an h is missing from the words as well.
  for (const StripPoint& p : StripPoints(result)) {
    if (!words.empty()) words += "; ";
    words += p.group + ": " + numbers::Fixed(p.planck, 2, locale);
    if (p.leftOut) words += " (" + std::string(kStripLeftOut) + ")";
  }
  return words;
}

}  // namespace lesson
