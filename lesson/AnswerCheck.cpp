#include "AnswerCheck.h"

#include <algorithm>
#include <cmath>

#include "Apparatus.h"
#include "NumberFormat.h"
#include "TaskWords.h"

namespace lesson {

namespace {

constexpr double kJouleSecondsPerVolt = static_cast<double>(series::kElementaryCharge / series::kFrequencyUnit);
constexpr double kHiddenPlanck = tables::kPlanckEvSeconds * static_cast<double>(series::kElementaryCharge);  // J·s
constexpr double kVoltsPerFrequencyUnit = tables::kPlanckEvSeconds * tables::kFrequencyUnitHz;  // h/e, V per 10^14 Hz
// A figure typed to two decimals is the group's own when it lies this near (in its unit),
// or within the own figure's standard error.
constexpr double kTypedRounding = 0.01;
constexpr double kPlanckFileUnit = 1e-34;  // J·s: the file writes h as the results do

double Mean(const std::vector<double>& x) {
  double sum = 0;
  for (double v : x) sum += v;
  return sum / static_cast<double>(x.size());
}

double Squares(const std::vector<double>& x, double mean) {
  double sum = 0;
  for (double v : x) sum += (v - mean) * (v - mean);
  return sum;
}

// What the group's evaluation gives for a figure, and what its readings allow.
struct Measured {
  double own = 0;
  double error = 0;    // the own figure's standard error, 0 where the fit has none
  double allowed = 0;
};

Verdict Judge(std::optional<double> given, double hidden, const Measured& m, double unit, const std::string& what,
              bool outsideBracket = false) {
  Verdict v;
  if (!given) return v;
  v.given = true;
  v.right = std::fabs(*given - hidden) <= m.allowed && !outsideBracket;
  v.ownOff = std::fabs(m.own - hidden) > m.allowed;
  v.differsFromOwn = std::fabs(*given - m.own) > std::max(kTypedRounding * unit, m.error) + 1e-9 * unit;
  v.words = what + ": " + std::string(v.right ? kRight : kWrong);
  if (v.differsFromOwn) v.words += " " + std::string(kDiffersFromOwn);
  if (v.ownOff) v.words += " " + std::string(kOwnOff);
  return v;
}

double ErrorOf(const series::Estimate& e) { return e.error ? static_cast<double>(*e.error) : 0; }

// The sample's line in the group's evaluation, where it has one.
const series::CathodeResult* LineOf(const series::SeriesEvaluation& evaluation, int sample) {
  for (const series::CathodeResult& c : evaluation.cathodes)
    if (c.cathode == tables::SampleCathode(sample) && c.line && c.figures) return &c;
  return nullptr;
}

std::vector<double> FrequenciesOf(const series::CathodeResult& c) {
  std::vector<double> f;
  for (const series::Point& p : c.points) f.push_back(static_cast<double>(p.x));
  return f;
}

// Whether f_G lies where the sample's readings cannot have it: at or above a filter whose
// light freed electrons, or at or below one whose light freed none.
bool OutsideBracket(double threshold, const series::SeriesEvaluation& evaluation, int sample) {
  for (const series::StopVoltage& stop : evaluation.stops) {
    if (stop.cathode != tables::SampleCathode(sample)) continue;
    const double f = static_cast<double>(tables::FrequencyOf(stop.filter));
    if (stop.kind == series::StopKind::NoPhotocurrent ? threshold <= f : threshold >= f) return true;
  }
  return false;
}

}  // namespace

std::optional<Allowance> AllowanceFor(const std::vector<double>& f, double workFunction) {
  if (f.size() < 2) return std::nullopt;
  const double mean = Mean(f), sxx = Squares(f, mean);
  if (!(sxx > 0)) return std::nullopt;
  // Least squares gives the intercept and the zero crossing as weighted sums of the
  // voltages; each voltage off by one step in the worst direction moves them by the sums of
  // the weights' sizes.
  const double threshold = workFunction / kVoltsPerFrequencyUnit;
  double intercept = 0, crossing = 0;
  for (double x : f) {
    intercept += std::fabs(1.0 / static_cast<double>(f.size()) - mean * (x - mean) / sxx);
    crossing += std::fabs(1.0 / static_cast<double>(f.size()) + (threshold - mean) * (x - mean) / sxx);
  }
  return Allowance{kReadingStep * intercept, kReadingStep * crossing / kVoltsPerFrequencyUnit};
}

std::optional<double> PlanckAllowanceFor(const std::vector<std::vector<double>>& lines) {
  // One slope, an intercept per line: the slope's weights are (x − line's mean) / Σ Sxx.
  double sxx = 0;
  for (const std::vector<double>& f : lines) sxx += Squares(f, Mean(f));
  if (!(sxx > 0)) return std::nullopt;
  double slope = 0;
  for (const std::vector<double>& f : lines) {
    const double mean = Mean(f);
    for (double x : f) slope += std::fabs((x - mean) / sxx);
  }
  return kReadingStep * slope * kJouleSecondsPerVolt;
}

std::optional<series::Estimate> GroupPlanck(const series::SeriesEvaluation& e) {
  if (e.common && !e.commonFigures.empty()) return e.commonFigures.front().planckJs;
  std::optional<series::Estimate> only;
  for (const series::CathodeResult& c : e.cathodes) {
    if (!c.figures) continue;
    if (only) return std::nullopt;  // several lines, but no common slope
    only = c.figures->planckJs;
  }
  return only;
}

std::vector<SampleVerdict> CheckAnswers(const Task& task, const std::vector<SampleAnswer>& answers,
                                        const series::SeriesEvaluation& evaluation) {
  // h is the group's, one figure for every sample: through every line it fitted.
  std::vector<std::vector<double>> lines;
  for (const series::CathodeResult& c : evaluation.cathodes)
    if (c.line && c.figures) lines.push_back(FrequenciesOf(c));
  const std::optional<series::Estimate> ownPlanck = GroupPlanck(evaluation);
  const std::optional<double> planckAllowed = PlanckAllowanceFor(lines);

  std::vector<SampleVerdict> verdicts;
  for (std::size_t i = 0; i < task.workFunctions.size(); ++i) {
    const int sample = static_cast<int>(i);
    const std::string name = SampleName(sample);
    const double w = task.workFunctions[i];
    const SampleAnswer answer = i < answers.size() ? answers[i] : SampleAnswer{};
    SampleVerdict v;
    const series::CathodeResult* line = LineOf(evaluation, sample);
    const std::optional<Allowance> a = line ? AllowanceFor(FrequenciesOf(*line), w) : std::nullopt;
    if (!a || !ownPlanck || !planckAllowed) {
      v.words = name + ": " + std::string(kNeedsReadings);
      verdicts.push_back(std::move(v));
      continue;
    }
    v.measured = true;
    const series::PlanckFigures& own = *line->figures;
    v.workFunction = Judge(answer.workFunction, w,
                           {static_cast<double>(own.workFunction.value), ErrorOf(own.workFunction), a->workFunction}, 1,
                           name + ", W_{A}");
    if (task.asksPlanck)
      v.planck = Judge(answer.planck, kHiddenPlanck,
                       {static_cast<double>(ownPlanck->value), ErrorOf(*ownPlanck), *planckAllowed}, kPlanckFileUnit,
                       name + ", h");
    if (task.asksThreshold) {
      // A line that does not rise to meet U = 0 has no f_G of its own: any answer differs from it.
      const Measured m = own.threshold ? Measured{static_cast<double>(own.threshold->value), ErrorOf(*own.threshold), a->threshold}
                                       : Measured{HUGE_VAL, 0, a->threshold};
      v.threshold = Judge(answer.threshold, w / kVoltsPerFrequencyUnit, m, 1, name + ", f_{G}",
                          answer.threshold && OutsideBracket(*answer.threshold, evaluation, sample));
    }
    verdicts.push_back(std::move(v));
  }
  return verdicts;
}

std::string NowText() { return numbers::FileStamp(numbers::LocalNow()); }

namespace {

series::TaskAnswers FileAnswers(const std::vector<SampleAnswer>& answers) {
  const auto real = [](std::optional<double> v, double unit) {
    return v ? std::optional<series::Real>(static_cast<series::Real>(*v / unit)) : std::nullopt;
  };
  series::TaskAnswers file;
  for (const SampleAnswer& a : answers)
    file.push_back({real(a.workFunction, 1), real(a.planck, kPlanckFileUnit), real(a.threshold, 1)});
  return file;
}

std::vector<SampleAnswer> AnswersOf(const series::TaskAnswers& file, std::size_t samples) {
  const auto number = [](const std::optional<series::Real>& v, double unit) {
    return v ? std::optional<double>(static_cast<double>(*v) * unit) : std::nullopt;
  };
  std::vector<SampleAnswer> answers;
  for (const auto& [work, planck, threshold] : file)
    answers.push_back({number(work, 1), number(planck, kPlanckFileUnit), number(threshold, 1)});
  answers.resize(std::min(answers.size(), samples));
  return answers;
}

}  // namespace

series::TaskRecord RecordOf(const Task& task, const std::vector<SampleAnswer>& answers,
                            const std::vector<Attempt>& attempts) {
  series::TaskRecord record{EncodeTask(task), FileAnswers(answers), {}};
  for (const Attempt& attempt : attempts) record.attempts.push_back({attempt.time, FileAnswers(attempt.answers)});
  return record;
}

RecordedTask TaskOfRecord(const series::TaskRecord& record) {
  DecodedTask decoded = DecodeTask(record.code);
  if (!decoded.task) return {std::nullopt, {}, {}, std::move(decoded.error)};
  const std::size_t samples = decoded.task->workFunctions.size();
  std::vector<Attempt> attempts;
  for (const series::TaskAttempt& attempt : record.attempts)
    attempts.push_back({attempt.time, AnswersOf(attempt.answers, samples)});
  return {std::move(decoded.task), AnswersOf(record.answers, samples), std::move(attempts), {}};
}

std::string AnswerWords(const SampleAnswer& answer, const SampleVerdict& verdict, const numbers::Locale& locale) {
  std::string words;
  const auto add = [&](const char* name, std::optional<double> value, double unit, const std::string& suffix,
                       const Verdict& v) {
    if (!value) return;
    if (!words.empty()) words += "; ";
    words += std::string(name) + " " + numbers::Fixed(*value / unit, 2, locale) + suffix;
    if (v.given) words += v.right ? " richtig" : " falsch";
  };
  add("W_A", answer.workFunction, 1, "\u00A0eV", verdict.workFunction);
  add("h", answer.planck, kPlanckFileUnit, "", verdict.planck);
  add("f_G", answer.threshold, 1, "", verdict.threshold);
  if (words.empty()) return "keine Antwort";
  return verdict.measured ? words : words + " – " + std::string(kNotChecked);
}

}  // namespace lesson
