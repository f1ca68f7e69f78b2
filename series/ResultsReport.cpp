/*
 * Lays out an evaluation as a list of headings, paragraphs, warnings and tables in German,
 * independent of how they are displayed. ReportOf runs the section functions in reading order;
 * each appends its blocks to one shared Builder, or nothing if it has no data. The section
 * functions only select and word what the evaluation already holds, apart from asking again
 * whether a stop counts. Cathodes and lab groups share FittedTables by way of FittedLine.
 */
#include "ResultsReport.h"

#include <algorithm>
#include <array>
#include <string>

#include "NumberFormat.h"

namespace series {

namespace {

// h is written in units of 10^-34 J·s.
constexpr int kPlanckExponent = -34;
constexpr Real kPlanckUnit = 1e-34_r;

// Between a number and its unit, and wherever words must stay together.
constexpr const char* kNbsp = "\u00A0";

// These headings carry the signs that Marked reads, so they must pass through TextCell and not
// Literal.
const char* const kPlanckHeading = "h in 10^{−34}\u00A0J·s";
const char* const kWorkHeading = "W_{A} in\u00A0eV";
const char* const kThresholdHeading = "f_{G} in 10^{14}\u00A0Hz";
const char* const kWavelengthHeading = "λ_{G} in\u00A0nm";

// Collects the blocks in the order of the calls and formats numbers for one locale. Headings and
// paragraphs are parsed for marks, so a name that may contain such signs must come in as a
// Literal.
class Builder {
 public:
  explicit Builder(const numbers::Locale& locale) : locale_(locale) {}

  std::string Fixed(Real value, int decimals) const { return numbers::Fixed(value, decimals, locale_); }
  std::string WithError(const Estimate& e, Real unit = 1) const {
    // Value and error are divided by the same unit: 6.7e-34 ± 1e-35 with a unit of 1e-34 becomes
    // 6.7 and 0.1. A missing error is passed on as 0.
    return numbers::WithError(e.value / unit, e.error ? *e.error / unit : 0, locale_);
  }
  // A dash stands for a figure that does not exist, such as the threshold of a line that does not
  // rise.
  std::string WithError(const std::optional<Estimate>& e) const { return e ? WithError(*e) : "\u2013"; }
  std::string RSquared(const std::optional<Real>& r) const { return r ? Fixed(*r, 4) : "\u2013"; }
  std::string Scaled(const Estimate& e, int exponent) const {
    return numbers::ScaledWithError(e.value, e.error.value_or(0), exponent, locale_, numbers::Power::Marked);
  }

  void Heading(std::string_view text) { blocks_.push_back({BlockKind::Heading, Marked(text), {}}); }
  void Paragraph(std::string_view text) { blocks_.push_back({BlockKind::Paragraph, Marked(text), {}}); }
  void Warning(const MarkedText& text) {
    blocks_.push_back({BlockKind::Warning, Marked("*{Warnung:} ") + text, {}});
  }
  void Table(ReportTable table) { blocks_.push_back({BlockKind::Table, {}, std::move(table)}); }

  // Moves the blocks out, so it belongs at the very end.
  std::vector<ReportBlock> Take() { return std::move(blocks_); }

 private:
  numbers::Locale locale_;
  std::vector<ReportBlock> blocks_;
};

ReportCell Number(std::string_view text) { return {Marked(text), CellKind::Number}; }
ReportCell NameCell(MarkedText text) { return {std::move(text), CellKind::Name}; }
ReportCell TextCell(std::string_view text, int columns = 1) { return {Marked(text), CellKind::Text, columns}; }

// The qualifier matters: without it the call would find this function instead of the one that
// returns the plain name.
MarkedText CathodeName(Cathode cathode) { return Literal(std::string(series::CathodeName(cathode))); }

// One stopping voltage as the table shows it.
std::string StopVoltageText(const Builder& b, const StopVoltage& stop, const FitChoices& choices) {
  // Parentheses mark a bracketed voltage left out of the fit, a star an upper bound left out of
  // it. StopsTable explains the signs below the table, so both places must change together.
  const bool counted = Counts(stop, choices);
  switch (stop.kind) {
    case StopKind::Bracketed:
      return counted ? b.Fixed(stop.voltage, 2) : "(" + b.Fixed(stop.voltage, 2) + ")";
    case StopKind::UpperBound:
      return std::string("≤") + kNbsp + b.Fixed(stop.voltage, 2) + (counted ? "" : std::string(kNbsp) + "*");
    case StopKind::NoPhotocurrent:
      return std::string("kein") + kNbsp + "Photostrom";
    case StopKind::NotReached:
      return std::string(">") + kNbsp + b.Fixed(stop.voltage, 2);
  }
  return {};
}

void StopsTable(Builder& b, const SeriesEvaluation& e) {
  // Only cathodes with at least one stop get a column. The headings and every row run through the
  // same list in the same order, which keeps cells under their headings.
  std::array<bool, kPhotocellCount> present{};
  for (const StopVoltage& s : e.stops) present[static_cast<std::size_t>(s.cathode)] = true;
  b.Heading("Bremsspannung U_{G} in\u00A0V");
  ReportTable table;
  table.headings = {TextCell("Filter"), TextCell("f in 10^{14}\u00A0Hz")};
  for (int k = 0; k < kPhotocellCount; ++k) {
    if (present[static_cast<std::size_t>(k)]) table.headings.push_back(NameCell(CathodeName(static_cast<Cathode>(k))));
  }
  bool excluded = false, upperBound = false, notReached = false, justAboveLowest = false;
  for (int f = 0; f < kFilterCount; ++f) {
    for (bool bright : {true, false}) {
      const auto here = [&](const StopVoltage& s) { return s.filter == f && s.bright == bright; };
      // A filter and brightness without any stop gets no row.
      if (std::ranges::none_of(e.stops, here)) continue;
      std::string filter(FilterName(f));
      if (!bright) filter += ", " + std::string(kDarkName);
      std::vector<ReportCell> row{NameCell(Literal(filter)), Number(b.Fixed(FrequencyOf(f), 2))};
      for (int k = 0; k < kPhotocellCount; ++k) {
        if (!present[static_cast<std::size_t>(k)]) continue;
        const auto stop = std::ranges::find_if(e.stops, [&](const StopVoltage& s) {
          return here(s) && static_cast<int>(s.cathode) == k;
        });
        if (stop == e.stops.end()) {
          // An empty cell holds the place; without it the later cathodes would slip one column to
          // the left.
          row.push_back(Number(""));
          continue;
        }
        const bool counted = Counts(*stop, e.choices);
        // The flags record which signs really occur in the table, so that only those are explained
        // beneath it.
        excluded |= stop->kind == StopKind::Bracketed && !counted;
        upperBound |= stop->kind == StopKind::UpperBound && !counted;
        // In hundredths the lowest voltage is 1, so this asks for a bound of exactly 0.02 V, where
        // the next step down is the lowest position. Whole numbers avoid an unreliable comparison
        // of fractions.
        justAboveLowest |= stop->kind == StopKind::UpperBound && !counted &&
                           Hundredths(stop->voltage) == Hundredths(kLowestVoltage) + 1;
        notReached |= stop->kind == StopKind::NotReached;
        row.push_back(Number(StopVoltageText(b, *stop, e.choices)));
      }
      table.rows.push_back(std::move(row));
    }
  }
  b.Table(std::move(table));
  if (excluded) b.Paragraph("( … ): aus der Auswertung genommen.");
  // The step below is one press of the lower arrow; below 0,02 V that is the lowest
  // position, which the readout shows as 0,00 V.
  if (upperBound)
    b.Paragraph(std::string("≤\u00A0…\u00A0*: nur eine obere Grenze, nicht in der Auswertung. Bremsspannung genauer "
                            "eingrenzen (mit dem linken Pfeil eine Stufe, 0,01\u00A0V, tiefer mit Strom messen) oder den "
                            "Punkt im Diagramm einbeziehen.") +
                (justAboveLowest ? " Die unterste Stufe zeigt 0,00\u00A0V an und misst mit 0,01\u00A0V." : ""));
  if (notReached) b.Paragraph(">\u00A0…: Gegenspannung erhöhen, bis 0,00\u00A0µA angezeigt wird.");
}

// The wording of whose brings its own preposition or article, as in "von …" or "der gemeinsamen
// Steigung", since it is set straight into the sentence. The figures are read only for the
// deviation from the reference.
MarkedText DoubtText(const Builder& b, Doubt doubt, const MarkedText& whose, const PlanckFigures& f) {
  switch (doubt) {
    case Doubt::NotRising:
      return Marked("Die Gerade ") + whose +
             Marked(" steigt nicht (Steigung ≤\u00A00). Die Bremsspannung muss mit der Frequenz wachsen; die "
                    "Messwerte prüfen.");
    case Doubt::FarFromReference:
      return Marked("h ") + whose +
             Marked(" weicht um " + b.Fixed(f.deviationPercent, 0) +
                    "\u00A0% von 6,626·10^{−34}\u00A0J·s ab, mehr als 10\u00A0%. Die Messwerte prüfen.");
  }
  return {};
}

// A fitted line as the results tables show it: a cathode's or a group's of own data.
struct FittedLine {
  MarkedText name;
  std::size_t points = 0;  // counted
  std::size_t drawn = 0;   // counted or not
  // These are references into the evaluation or the lab results, which must outlive the list of
  // lines.
  const std::optional<LineFit>& line;
  const std::optional<PlanckFigures>& figures;
  const std::vector<Doubt>& doubts;
};

// h with its deviation and R², then W_A, f_G and λ_G, one row per line; warnings after.
void FittedTables(Builder& b, const std::vector<FittedLine>& lines, std::string_view nameHeading) {
  ReportTable planck;
  planck.headings = {TextCell(nameHeading), TextCell("Punkte"), TextCell(kPlanckHeading), TextCell("Abweichung"),
                     TextCell("R²")};
  std::vector<MarkedText> warnings;
  for (const FittedLine& l : lines) {
    // Three counted points out of five drawn read "3 von 5"; if all are counted, the number stands
    // alone.
    const std::string points =
        std::to_string(l.points) + (l.drawn > l.points ? "\u00A0von\u00A0" + std::to_string(l.drawn) : "");
    std::vector<ReportCell> row{NameCell(l.name), Number(points)};
    if (!l.figures) {
      // The cell spans the columns for h, deviation and R², so that with name and points the row
      // still fills all five.
      row.push_back(TextCell("weniger als zwei Frequenzen: keine Gerade", 3));
    } else {
      row.push_back(Number(b.WithError(l.figures->planckJs, kPlanckUnit)));
      row.push_back(Number(b.Fixed(l.figures->deviationPercent, 1) + kNbsp + "%"));
      // The line is read without a check, so figures must never be present without it.
      row.push_back(Number(b.RSquared(l.line->rSquared)));
      // Warnings are gathered here and written after both tables, so they do not come between
      // them.
      for (Doubt d : l.doubts) warnings.push_back(DoubtText(b, d, Marked("von ") + l.name, *l.figures));
      // Two points fix the line exactly: R² is 1 and no scatter is left to estimate an error from.
      if (l.line->points == 2) {
        warnings.push_back(Marked("Die Gerade von ") + l.name +
                           Marked(" liegt durch nur zwei Punkte fest: Sie trifft beide genau (R²\u00A0=\u00A01), "
                                  "und zwei Punkte erlauben keine Fehlerabschätzung. Für einen Standardfehler "
                                  "mindestens drei Punkte messen."));
      }
    }
    planck.rows.push_back(std::move(row));
  }
  b.Table(std::move(planck));
  // If no line has figures, the second table would consist of headings alone and is left out.
  if (std::ranges::any_of(lines, [](const FittedLine& l) { return l.figures.has_value(); })) {
    ReportTable work;
    work.headings = {TextCell(nameHeading), TextCell(kWorkHeading), TextCell(kThresholdHeading),
                     TextCell(kWavelengthHeading)};
    for (const FittedLine& l : lines) {
      if (!l.figures) continue;
      work.rows.push_back({NameCell(l.name), Number(b.WithError(l.figures->workFunction)),
                           Number(b.WithError(l.figures->threshold)),
                           Number(b.WithError(l.figures->thresholdWavelength))});
    }
    b.Table(std::move(work));
  }
  for (const MarkedText& w : warnings) b.Warning(w);
}

void CathodeTables(Builder& b, const SeriesEvaluation& e) {
  if (e.cathodes.empty()) return;
  std::vector<FittedLine> lines;
  // The number of counted points is passed for both counts, so a cathode's row never shows the
  // "von" form, even when some of its marks are not counted.
  for (const CathodeResult& c : e.cathodes)
    lines.push_back({CathodeName(c.cathode), c.points.size(), c.points.size(), c.line, c.figures, c.doubts});
  b.Heading("Auswertung je Kathode");
  FittedTables(b, lines, "Kathode");
  if (e.cathodesDisagree)
    b.Warning(Marked("Die Werte von h der einzelnen Kathoden liegen weiter auseinander, als ihre Standardfehler "
                     "erlauben."));
}

void LabTables(Builder& b, const std::vector<LabGroupResult>& groups) {
  if (groups.empty()) return;
  std::vector<FittedLine> lines;
  // Here the marks give the number drawn, so points left out of the fit show up in the row. Group
  // names are taken literally, and signs in them stay visible characters.
  for (const LabGroupResult& g : groups)
    lines.push_back({Literal(g.group), g.points.size(), g.marks.size(), g.line, g.figures, g.doubts});
  b.Heading("Eigene Messwerte je Gruppe");
  FittedTables(b, lines, "Gruppe");
}

void CommonSlope(Builder& b, const SeriesEvaluation& e) {
  if (!e.common) return;
  // Every cathode's figures share the one slope, and with it h and its deviation.
  const PlanckFigures& shared = e.commonFigures.front();
  b.Heading("Alle Kathoden mit gemeinsamer Steigung");
  b.Paragraph("h\u00A0=\u00A0" + b.Scaled(shared.planckJs, kPlanckExponent) + "\u00A0J·s (Abweichung " +
              b.Fixed(shared.deviationPercent, 1) + "\u00A0%), aus " + std::to_string(e.common->points) +
              "\u00A0Punkten.");
  ReportTable table;
  table.headings = {TextCell("Kathode"), TextCell(kWorkHeading), TextCell(kThresholdHeading),
                    TextCell(kWavelengthHeading)};
  // Cathodes and figures are parallel lists filled by Evaluate in the same order; one index serves
  // both.
  for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
    const PlanckFigures& f = e.commonFigures[i];
    table.rows.push_back({NameCell(CathodeName(e.commonCathodes[i])), Number(b.WithError(f.workFunction)),
                          Number(b.WithError(f.threshold)), Number(b.WithError(f.thresholdWavelength))});
  }
  b.Table(std::move(table));
  for (Doubt d : e.commonDoubts) b.Warning(DoubtText(b, d, Marked("der gemeinsamen Steigung"), shared));
  // The conclusion needs more than a common fit: a doubt about the common slope or any single
  // cathode, or a disagreement between cathodes, leads to the cautious sentence.
  if (e.SupportsCommonConclusion()) {
    b.Paragraph("Eine Steigung passt zu allen Kathoden: h hängt nicht vom Material ab, nur die Austrittsarbeit "
                "W_{A}.");
  } else {
    b.Paragraph("Ob h vom Material abhängt, lässt sich aus diesen Messwerten nicht sicher sagen.");
  }
}

void Brightness(Builder& b, const SeriesEvaluation& e) {
  const BrightnessComparison& c = e.brightness;
  // The section appears once there is a stop at the lower brightness; until then there is nothing
  // to compare.
  if (std::ranges::none_of(e.stops, [](const StopVoltage& s) { return !s.bright; })) return;
  b.Heading("Helligkeit");
  // Stops at the lower brightness can exist without a pair, for instance if the bright one is
  // missing or not counted; the text then says what to measure.
  if (c.pairs == 0) {
    b.Paragraph("Zum Vergleich dieselbe Kathode mit demselben Filter bei „hell“ und „dunkler“ bis zur "
                "Bremsspannung messen.");
  } else if (c.agreeing == c.pairs) {
    const std::string pairs = std::to_string(c.pairs);
    b.Paragraph("Bei " + pairs + " von " + pairs +
                " Paaren stimmen die Bremsspannungen von „hell“ und „dunkler“ innerhalb einer Ablesestufe "
                "(0,01\u00A0V) überein: U_{G} hängt nicht von der Helligkeit ab, nur der Photostrom.");
  } else {
    // Counts the pairs that differ: with three pairs of which two agree, the sentence begins "Bei
    // 1 von 3".
    b.Paragraph("Bei " + std::to_string(c.pairs - c.agreeing) + " von " + std::to_string(c.pairs) +
                " Paaren weichen die Bremsspannungen von „hell“ und „dunkler“ um bis zu " +
                b.Fixed(c.largestDifference, 2) +
                "\u00A0V voneinander ab, mehr als eine Ablesestufe (0,01\u00A0V). Diese Paare genauer messen.");
  }
}

}  // namespace

ResultsReport ReportOf(const SeriesEvaluation& evaluation, const std::vector<LabGroupResult>& lab,
                       const numbers::Locale& locale) {
  Builder b(locale);
  // With lab results but no stops neither branch writes anything, and the report consists of the
  // lab tables alone. The notice about missing values appears only if both are empty.
  if (evaluation.stops.empty() && lab.empty()) {
    b.Paragraph("Noch keine Messwerte.");
  } else if (!evaluation.stops.empty()) {
    StopsTable(b, evaluation);
    CathodeTables(b, evaluation);
    CommonSlope(b, evaluation);
    Brightness(b, evaluation);
  }
  LabTables(b, lab);
  return {b.Take()};
}

}  // namespace series
