#include "AnswerCheck.h"

#include <cmath>

#include "Apparatus.h"
#include "NumberFormat.h"
#include "PlanckEvaluation.h"

namespace lesson {

namespace {

constexpr double kJouleSecondsPerVoltStep = static_cast<double>(series::kElementaryCharge / series::kFrequencyUnit);

std::string Fixed(double value, int decimals) { return numbers::Fixed(value, decimals, ','); }

Verdict Judge(std::optional<double> given, double hidden, double allowed, const std::string& what,
              const std::string& unit, int decimals, double scale = 1) {
  Verdict v;
  if (!given) return v;
  v.given = true;
  v.off = std::fabs(*given - hidden);
  v.allowed = allowed;
  v.right = v.off <= allowed;
  // "0,03 eV", "0,07·10⁻³⁴ J·s": a power of ten joins its number.
  const std::string gap = unit.starts_with("·") ? "" : "\u00A0";
  v.words = what + ": " + Fixed(v.off / scale, decimals) + gap + unit + " daneben, erlaubt sind ±" +
            Fixed(allowed / scale, decimals) + gap + unit + " (Ablesen in Schritten von 0,01\u00A0V): " +
            (v.right ? "richtig." : "falsch. Die Bremsspannungen nochmals prüfen.");
  return v;
}

}  // namespace

Allowance AllowanceFor(double workFunction) {
  // The filters whose light frees electrons, as frequencies (10^14 Hz).
  std::vector<double> f;
  for (int filter = 0; filter < tables::kFilterCount; ++filter) {
    if (tables::EnergyFor(filter, workFunction) > core::kNoEmissionEnergy)
      f.push_back(static_cast<double>(tables::FrequencyOf(filter)));
  }
  Allowance a;
  if (f.size() < 2) return {HUGE_VAL, HUGE_VAL, HUGE_VAL};
  double mean = 0;
  for (double x : f) mean += x;
  mean /= static_cast<double>(f.size());
  double sxx = 0;
  for (double x : f) sxx += (x - mean) * (x - mean);
  // Least squares gives slope and intercept as weighted sums of the voltages; each voltage
  // off by one step in the worst direction moves them by the sums of the weights' sizes.
  double slope = 0, intercept = 0;
  for (double x : f) {
    slope += std::fabs((x - mean) / sxx);
    intercept += std::fabs(1.0 / static_cast<double>(f.size()) - mean * (x - mean) / sxx);
  }
  a.workFunction = kReadingStep * intercept;  // eV: W_A = −e·intercept
  const double h = tables::kPlanckEvSeconds * tables::kFrequencyUnitHz;  // eV per 10^14 Hz
  a.planck = kReadingStep * slope * kJouleSecondsPerVoltStep;
  // f_G = W_A / h: both errors at once, to first order.
  const double threshold = workFunction / h;
  a.threshold = threshold * (a.workFunction / workFunction + kReadingStep * slope / h);
  return a;
}

std::vector<SampleVerdict> CheckAnswers(const Task& task, const std::vector<SampleAnswer>& answers) {
  std::vector<SampleVerdict> verdicts;
  const double hPlanck = tables::kPlanckEvSeconds * static_cast<double>(series::kElementaryCharge);  // J·s
  for (std::size_t i = 0; i < task.workFunctions.size(); ++i) {
    const double w = task.workFunctions[i];
    const SampleAnswer answer = i < answers.size() ? answers[i] : SampleAnswer{};
    const Allowance a = AllowanceFor(w);
    SampleVerdict v;
    v.workFunction = Judge(answer.workFunction, w, a.workFunction, SampleName(static_cast<int>(i)) + ", W_A", "eV", 2);
    if (task.asksPlanck)
      v.planck = Judge(answer.planck, hPlanck, a.planck, SampleName(static_cast<int>(i)) + ", h", "·10⁻³⁴\u00A0J·s", 2, 1e-34);
    if (task.asksThreshold)
      v.threshold = Judge(answer.threshold, w / (tables::kPlanckEvSeconds * tables::kFrequencyUnitHz), a.threshold,
                          SampleName(static_cast<int>(i)) + ", f_G", "·10¹⁴\u00A0Hz", 2);
    verdicts.push_back(std::move(v));
  }
  return verdicts;
}

namespace {
constexpr double kPlanckFileUnit = 1e-34;  // J·s: the file writes h as the results do
}  // namespace

series::TaskRecord RecordOf(const Task& task, const std::vector<SampleAnswer>& answers) {
  series::TaskRecord record{EncodeTask(task), {}};
  const auto real = [](std::optional<double> v, double unit) {
    return v ? std::optional<series::Real>(static_cast<series::Real>(*v / unit)) : std::nullopt;
  };
  for (const SampleAnswer& a : answers)
    record.answers.push_back({real(a.workFunction, 1), real(a.planck, kPlanckFileUnit), real(a.threshold, 1)});
  return record;
}

RecordedTask TaskOfRecord(const series::TaskRecord& record) {
  DecodedTask decoded = DecodeTask(record.code);
  if (!decoded.task) return {std::nullopt, {}, std::move(decoded.error)};
  const auto number = [](const std::optional<series::Real>& v, double unit) {
    return v ? std::optional<double>(static_cast<double>(*v) * unit) : std::nullopt;
  };
  std::vector<SampleAnswer> answers;
  for (const auto& [work, planck, threshold] : record.answers)
    answers.push_back({number(work, 1), number(planck, kPlanckFileUnit), number(threshold, 1)});
  answers.resize(std::min(answers.size(), decoded.task->workFunctions.size()));
  return {std::move(decoded.task), std::move(answers), {}};
}

std::string AnswerWords(const SampleAnswer& answer, const SampleVerdict& verdict, char decimalSeparator) {
  std::string words;
  const auto add = [&](const char* name, std::optional<double> value, double unit, const std::string& suffix,
                       const Verdict& v) {
    if (!v.given || !value) return;
    if (!words.empty()) words += "; ";
    words += std::string(name) + " " + numbers::Fixed(*value / unit, 2, decimalSeparator) + suffix + " " +
             (v.right ? "richtig" : "falsch");
  };
  add("W_A", answer.workFunction, 1, "\u00A0eV", verdict.workFunction);
  add("h", answer.planck, kPlanckFileUnit, "", verdict.planck);
  add("f_G", answer.threshold, 1, "", verdict.threshold);
  return words.empty() ? "keine Antwort" : words;
}

}  // namespace lesson
