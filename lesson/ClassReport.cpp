#include "ClassReport.h"

#include "NumberFormat.h"
#include "PlanckEvaluation.h"

namespace lesson {

namespace {

std::string WithError(const std::optional<series::Estimate>& e, double unit, char decimal) {
  if (!e) return "–";
  const long double error = e->error ? *e->error / unit : 0;
  return numbers::WithError(e->value / unit, error, decimal);
}

}  // namespace

std::vector<ClassRow> ClassRows(const ClassResult& result, char decimalSeparator) {
  std::vector<ClassRow> rows;
  for (const GroupResult& g : result.groups) {
    for (const GroupLine& l : g.lines) {
      std::optional<series::Estimate> h, w;
      if (l.figures) h = l.figures->planckJs, w = l.figures->workFunction;
      const std::string r2 =
          l.line && l.line->rSquared ? numbers::Fixed(*l.line->rSquared, 4, decimalSeparator) : std::string("–");
      rows.push_back({g.group, l.name, std::to_string(l.points), WithError(h, kPlanckUnit, decimalSeparator),
                      WithError(w, 1, decimalSeparator), r2,
                      l.answer ? AnswerWords(*l.answer, *l.verdict, decimalSeparator) : std::string(),
                      l.answer ? std::to_string(l.attempts) : std::string(), g.flag});
    }
  }
  return rows;
}

ClassSummary SummaryOf(const ClassResult& result, char decimalSeparator) {
  ClassSummary summary;
  const series::MarkedText power = series::Marked("·10^{−34}\u00A0J·s");
  if (result.meanPlanck) {
    const series::Estimate mean{*result.meanPlanck, result.meanError};
    summary.headline = series::Literal("h der Klasse: (" + WithError(mean, kPlanckUnit, decimalSeparator) + ")") + power;
    summary.rest = series::Literal(" (Mittelwert ± Standardfehler aus " + std::to_string(result.counted) +
                                   (result.counted == 1 ? " Gruppe)" : " Gruppen)"));
    if (result.spread) {
      summary.rest += series::Literal(", Standardabweichung " +
                                      numbers::Fixed(*result.spread / kPlanckUnit, 3, decimalSeparator)) + power;
      summary.rest += series::Literal("; Literaturwert " +
                                      numbers::Fixed(series::kReferencePlanck / kPlanckUnit, 3, decimalSeparator)) + power;
      summary.rest += series::Literal(".");
    }
  } else {
    summary.rest = series::Literal("Keine Gruppe hat eine Gerade: je Kathode mindestens zwei Filter messen.");
  }
  for (const GroupResult& g : result.groups)
    if (!g.flag.empty()) summary.notes.push_back("Auffällig: " + g.group + " – " + g.flag);
  for (const std::string& d : result.damaged) summary.notes.push_back("Nicht gelesen: " + d);
  return summary;
}

std::vector<StripPoint> StripPoints(const ClassResult& result) {
  std::vector<StripPoint> points;
  int row = 0;
  for (const GroupResult& g : result.groups) {
    ++row;
    if (g.planck) points.push_back({row, static_cast<double>(g.planck->value) / kPlanckUnit, g.group});
  }
  return points;
}

std::string StripDescription(const ClassResult& result, char decimalSeparator) {
  std::string words;
  for (const StripPoint& p : StripPoints(result)) {
    if (!words.empty()) words += "; ";
    words += p.group + ": " + numbers::Fixed(p.planck, 2, decimalSeparator);
  }
  return words;
}

}  // namespace lesson
