// The measurement series for the page: the readings, their table cells and CSV, and
// the evaluation, all worked out by the series library. The page keeps its own undo
// history and hands in what changed after the part both lists share.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AnswerCheck.h"
#include "ChartColours.h"
#include "HandOut.h"
#include "JsonWriter.h"
#include "LabCsv.h"
#include "LabRowForm.h"
#include "PageLocale.h"
#include "PlanckEvaluation.h"
#include "ReportJson.h"
#include "ResultsReport.h"
#include "SeriesCsv.h"
#include "SeriesNow.h"

namespace {

std::vector<series::Reading> readings;
std::vector<series::LabRow> labRows;  // "Eigene Messwerte"
series::FitChoices choices;           // the points switched out of the fit or into it
std::optional<series::TaskRecord> task;  // the group's task and answers, written with the series
series::LabField problemField = series::LabField::Light;
std::string csvError;
// Beyond what a number may be typed with, the decimals of a kept row are no typist's.
constexpr int kMostTypedDecimals = 32;

using web::HandOut;

std::optional<series::Real> ValueOf(const std::optional<series::Estimate>& e) {
  return e ? std::optional(e->value) : std::nullopt;
}

// (f in 10^14 Hz, U_G in V) pairs.
void WritePoints(json::JsonWriter& json, const std::vector<series::Point>& points) {
  json.BeginArray();
  for (const series::Point& p : points) {
    json.BeginArray();
    json.Number(static_cast<double>(p.x));
    json.Number(static_cast<double>(p.y));
    json.EndArray();
  }
  json.EndArray();
}

// f_G and λ_G are null where the line does not rise to meet U = 0 at a positive frequency.
void WriteFigures(json::JsonWriter& json, const series::PlanckFigures& f) {
  json.BeginObject();
  json.Key("planckJs").Number(f.planckJs.value);
  json.Key("planckEvs").Number(f.planckEvs.value);
  json.Key("deviationPercent").Number(f.deviationPercent);
  json.Key("workFunction").Number(f.workFunction.value);
  json.Key("threshold").Number(ValueOf(f.threshold));
  json.Key("thresholdWavelength").Number(ValueOf(f.thresholdWavelength));
  json.EndObject();
}

}  // namespace

series::SeriesEvaluation web::SeriesEvaluationNow() { return series::Evaluate(readings, choices); }

series::ResultsReport web::ReportNow() {
  return series::ReportOf(SeriesEvaluationNow(), series::EvaluateLab(labRows), web::PageLocale());
}

extern "C" {

EMSCRIPTEN_KEEPALIVE void ql_series_clear() { readings.clear(); }

// A reading as the readouts show it (V, µA); kept in hundredths as the desktop keeps it.
EMSCRIPTEN_KEEPALIVE void ql_series_add(int cathode, int filter, int bright, double voltage, double current) {
  readings.push_back({.cathode = static_cast<series::Cathode>(cathode),
                      .filter = filter,
                      .bright = bright != 0,
                      .voltage = series::AsShown(voltage),
                      .current = series::AsShown(current)});
}

// Keeps the first `count` readings: undoing the last reading need not hand in the list again.
EMSCRIPTEN_KEEPALIVE void ql_series_truncate(int count) {
  if (count >= 0 && static_cast<std::size_t>(count) < readings.size()) readings.resize(static_cast<std::size_t>(count));
}

EMSCRIPTEN_KEEPALIVE int ql_series_count() { return static_cast<int>(readings.size()); }
EMSCRIPTEN_KEEPALIVE int ql_series_cathode(int i) { return static_cast<int>(readings.at(i).cathode); }
EMSCRIPTEN_KEEPALIVE int ql_series_filter(int i) { return readings.at(i).filter; }
EMSCRIPTEN_KEEPALIVE int ql_series_bright(int i) { return readings.at(i).bright ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE double ql_series_voltage(int i) { return static_cast<double>(readings.at(i).voltage); }
EMSCRIPTEN_KEEPALIVE double ql_series_current(int i) { return static_cast<double>(readings.at(i).current); }

// Cell `column` (0 Nr .. 6 I in µA) of row `i` as the table shows it.
EMSCRIPTEN_KEEPALIVE const char* ql_series_cell(int i, int column) {
  return HandOut(series::CellText(readings.at(i), i, static_cast<series::Column>(column), web::PageLocale()));
}
EMSCRIPTEN_KEEPALIVE const char* ql_series_title(int column) {
  return HandOut(std::string(series::ColumnTitle(static_cast<series::Column>(column))));
}
EMSCRIPTEN_KEEPALIVE const char* ql_number(double value) {
  return HandOut(series::FormatHundredths(value, web::PageLocale()));
}

// The file's bytes (byte-order mark included); their count is ql_text_size().
EMSCRIPTEN_KEEPALIVE const char* ql_series_csv() {
  return HandOut(series::WriteCsv(readings, web::PageLocale(), choices, task));
}

// The task the series is written with: its code (empty: none), then each sample's answer
// in turn (W_A in eV, h in J·s, f_G in 10^14 Hz; NaN where not given), as the page keeps them.
EMSCRIPTEN_KEEPALIVE void ql_series_set_task(const char* code) {
  task.reset();
  if (*code) task = series::TaskRecord{code, {}};
}
EMSCRIPTEN_KEEPALIVE void ql_series_add_answer(double workFunction, double planck, double threshold) {
  const auto given = [](double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); };
  if (!task) return;
  lesson::RecordedTask recorded = lesson::TaskOfRecord(*task);
  if (!recorded.task) return;
  recorded.answers.push_back({given(workFunction), given(planck), given(threshold)});
  task = lesson::RecordOf(*recorded.task, recorded.answers, recorded.attempts);
}
// An attempt checked at `time`, then each sample's answer in it in turn, as the last.
EMSCRIPTEN_KEEPALIVE void ql_series_add_attempt(const char* time) {
  if (task) task->attempts.push_back({time, {}});
}
EMSCRIPTEN_KEEPALIVE void ql_series_add_attempt_answer(double workFunction, double planck, double threshold) {
  const auto given = [](double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); };
  if (!task || task->attempts.empty()) return;
  lesson::RecordedTask recorded = lesson::TaskOfRecord(*task);
  if (!recorded.task) return;
  recorded.attempts.back().answers.push_back({given(workFunction), given(planck), given(threshold)});
  task = lesson::RecordOf(*recorded.task, recorded.answers, recorded.attempts);
}
// The task the last series read carries, as {code, answers: [{workFunction, planck, threshold}],
// attempts: [{time, answers}]} in the page's units, or null.
EMSCRIPTEN_KEEPALIVE const char* ql_series_task() {
  if (!task) return HandOut("null");
  const lesson::RecordedTask recorded = lesson::TaskOfRecord(*task);
  json::JsonWriter json;
  const auto answers = [&json](const std::vector<lesson::SampleAnswer>& list) {
    json.BeginArray();
    for (const lesson::SampleAnswer& a : list) {
      json.BeginObject().Key("workFunction").Number(a.workFunction).Key("planck").Number(a.planck);
      json.Key("threshold").Number(a.threshold).EndObject();
    }
    json.EndArray();
  };
  json.BeginObject().Key("code").String(task->code).Key("answers");
  answers(recorded.answers);
  json.Key("attempts").BeginArray();
  for (const lesson::Attempt& attempt : recorded.attempts) {
    json.BeginObject().Key("time").String(attempt.time).Key("answers");
    answers(attempt.answers);
    json.EndObject();
  }
  json.EndArray().EndObject();
  return HandOut(json.Take());
}
EMSCRIPTEN_KEEPALIVE int ql_text_size() { return static_cast<int>(web::HandedOutSize()); }

// Reads a CSV file of `size` bytes of either kind. A series replaces the readings and
// gives 1, own lab data replaces the own rows and gives 2; on a fault both stay and it
// returns 0 with the message in ql_series_error. A series' switched points replace the
// choices (ql_series_choices). Rows of own data without a group take the name of the file (`name`).
EMSCRIPTEN_KEEPALIVE int ql_series_read_csv(const char* bytes, int size, const char* name) {
  const auto length = static_cast<std::size_t>(size);
  if (length > series::kMaxCsvBytes) {
    csvError = series::TooLargeMessage(length);
    return 0;
  }
  series::AnyCsvRead read = series::ReadAnyCsv(std::string_view(bytes, length));
  if (!read.Ok()) {
    csvError = read.error;
    return 0;
  }
  if (read.content == series::FileContent::LabData) {
    labRows = std::move(read.labRows);
    series::NameGroupsAfterFile(labRows, name);
    return 2;
  }
  readings = std::move(read.readings);
  choices = std::move(read.choices);
  task = std::move(read.task);
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* ql_series_error() { return csvError.c_str(); }

// --- Points switched out of the fit or into it -------------------------------------------

EMSCRIPTEN_KEEPALIVE void ql_series_choices_clear() { choices = {}; }

// Adds a point to the choices: `counted` 0 leaves it out, 1 takes an upper bound in.
EMSCRIPTEN_KEEPALIVE void ql_series_choose(int cathode, int filter, int bright, int counted) {
  if (cathode < 0 || cathode >= series::kPhotocellCount || filter < 0 || filter >= series::kFilterCount) return;
  const series::PointKey key{static_cast<series::Cathode>(cathode), filter, bright != 0};
  (counted ? choices.included : choices.excluded).insert(key);
}

// Switches the point of the readings' stopping voltage to the other state, as the
// desktop's "gezählt" column does; 0 where the readings give no such point.
EMSCRIPTEN_KEEPALIVE int ql_series_toggle(int cathode, int filter, int bright) {
  for (const series::StopVoltage& stop : series::FindStopVoltages(readings)) {
    if (stop.Key() != series::PointKey{static_cast<series::Cathode>(cathode), filter, bright != 0} || !series::HasPoint(stop))
      continue;
    choices = series::Toggled(choices, stop);
    return 1;
  }
  return 0;
}

EMSCRIPTEN_KEEPALIVE const char* ql_stop_list_title(int column) {
  return HandOut(std::string(series::kStopListTitles.at(column)));
}

// The choices as JSON: {"out": [[cathode, filter, bright], ...], "in": [...]}.
EMSCRIPTEN_KEEPALIVE const char* ql_series_choices() {
  json::JsonWriter json;
  const auto keys = [&json](const char* name, const std::set<series::PointKey>& set) {
    json.Key(name).BeginArray();
    for (const series::PointKey& k : set) {
      json.BeginArray().Number(static_cast<int>(k.cathode)).Number(k.filter).Number(k.bright ? 1 : 0).EndArray();
    }
    json.EndArray();
  };
  json.BeginObject();
  keys("out", choices.excluded);
  keys("in", choices.included);
  json.EndObject();
  return HandOut(json.Take());
}

// The evaluation as JSON: stopping voltages, each cathode's line and figures, its points
// to draw (counted or not, with the voltage as the point list shows it), the common slope.
EMSCRIPTEN_KEEPALIVE const char* ql_series_evaluation() {
  const series::SeriesEvaluation e = series::Evaluate(readings, choices);
  json::JsonWriter json;
  json.BeginObject();
  json.Key("stops");
  json.BeginArray();
  for (const series::StopVoltage& stop : e.stops) {
    json.BeginObject();
    json.Key("cathode").Number(static_cast<int>(stop.cathode));
    json.Key("filter").Number(stop.filter);
    json.Key("bright").Number(stop.bright ? 1 : 0);
    json.Key("kind").Number(static_cast<int>(stop.kind));
    json.Key("voltage").Number(static_cast<double>(stop.voltage));
    json.Key("fitted").Number(series::Counts(stop, e.choices) ? 1 : 0);
    json.EndObject();
  }
  json.EndArray();
  json.Key("cathodes");
  json.BeginArray();
  for (const series::CathodeResult& c : e.cathodes) {
    json.BeginObject();
    json.Key("cathode").Number(static_cast<int>(c.cathode));
    json.Key("points");
    WritePoints(json, c.points);
    json.Key("marks").BeginArray();
    for (const series::PlotPoint& p : c.marks) {
      const bool bound = p.stop.kind == series::StopKind::UpperBound;
      json.BeginObject();
      json.Key("filter").Number(p.stop.filter);
      json.Key("bright").Number(p.stop.bright ? 1 : 0);
      json.Key("at").BeginArray().Number(static_cast<double>(p.at.x)).Number(static_cast<double>(p.at.y)).EndArray();
      json.Key("voltage").String((bound ? "≤ " : "") + series::FormatHundredths(p.stop.voltage, web::PageLocale()));
      json.Key("counted").Bool(p.counted);
      json.EndObject();
    }
    json.EndArray();
    if (c.line) {
      json.Key("slope").Number(c.line->slope);
      json.Key("intercept").Number(c.line->intercept);
      json.Key("slopeError").Number(c.line->slopeError);
    }
    if (c.figures) {
      json.Key("figures");
      WriteFigures(json, *c.figures);
    }
    json.Key("planckError").Number(c.figures ? c.figures->planckJs.error : std::nullopt);
    json.EndObject();
  }
  json.EndArray();
  // The groups of own lab data, each with its points (those the fit leaves out too) and line.
  json.Key("groups");
  json.BeginArray();
  for (const series::LabGroupResult& g : series::EvaluateLab(labRows)) {
    json.BeginObject();
    json.Key("group").String(g.group);
    json.Key("points");
    std::vector<series::Point> drawn;
    for (const series::LabMark& m : g.marks) drawn.push_back(m.at);
    WritePoints(json, drawn);
    if (g.line) {
      json.Key("slope").Number(g.line->slope);
      json.Key("intercept").Number(g.line->intercept);
    }
    json.EndObject();
  }
  json.EndArray();
  if (e.common) {
    json.Key("common");
    json.BeginObject();
    json.Key("slope").Number(e.common->slope);
    json.Key("slopeError").Number(e.common->slopeError);
    json.Key("planckJs").Number(e.commonFigures.front().planckJs.value);
    json.Key("planckError").Number(e.commonFigures.front().planckJs.error);
    json.Key("cathodes");
    json.BeginArray();
    for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
      json.BeginObject();
      json.Key("cathode").Number(static_cast<int>(e.commonCathodes[i]));
      json.Key("intercept").Number(e.common->intercepts.at(i));
      json.Key("figures");
      WriteFigures(json, e.commonFigures.at(i));
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndObject();
  return HandOut(json.Take());
}

// The results as the desktop's results view shows them (series/ReportJson.h).
EMSCRIPTEN_KEEPALIVE const char* ql_series_report() {
  return HandOut(series::ReportJson(web::ReportNow()));
}

// The diagrams' colours as CSS: {"cathodes": [...] (a sample as its button), "lab": [...], "characteristic": [bright, dark],
// "strip": [groups, reference, mean]}.
EMSCRIPTEN_KEEPALIVE const char* ql_chart_colours() {
  json::JsonWriter json;
  const auto list = [&json](const char* key, const auto& colours) {
    json.Key(key).BeginArray();
    for (std::uint32_t c : colours) {
      char css[8];
      std::snprintf(css, sizeof css, "#%06x", static_cast<unsigned>(c));
      json.String(css);
    }
    json.EndArray();
  };
  json.BeginObject();
  std::array<std::uint32_t, series::kPhotocellCount> photocells{};
  for (int k = 0; k < series::kPhotocellCount; ++k) photocells[static_cast<std::size_t>(k)] = series::CathodeColour(static_cast<series::Cathode>(k));
  list("cathodes", photocells);
  list("lab", series::kLabColours);
  list("characteristic", series::kCharacteristicColours);
  list("strip", std::array{series::kStripGroupColour, series::kStripReferenceColour, series::kStripMeanColour});
  json.EndObject();
  return HandOut(json.Take());
}

// --- Own lab data ----------------------------------------------------------------------

EMSCRIPTEN_KEEPALIVE void ql_lab_clear() { labRows.clear(); }
EMSCRIPTEN_KEEPALIVE int ql_lab_count() { return static_cast<int>(labRows.size()); }

// The own rows as JSON: group, unit ("nm" or "f"), light, stopVoltage, current (or null),
// date, note, whether the fit counts the row, and the decimals its numbers were typed
// with, as the page keeps them between changes.
EMSCRIPTEN_KEEPALIVE const char* ql_lab_rows() {
  json::JsonWriter json;
  json.BeginArray();
  for (const series::LabRow& r : labRows) {
    json.BeginObject().Key("group").String(r.group);
    json.Key("unit").String(r.unit == series::LightUnit::Wavelength ? "nm" : "f");
    json.Key("light").Number(static_cast<double>(r.light));
    json.Key("stopVoltage").Number(static_cast<double>(r.stopVoltage));
    json.Key("current");
    r.current ? json.Number(static_cast<double>(*r.current)) : json.Null();
    json.Key("date").String(r.date).Key("note").String(r.note);
    json.Key("counted").Bool(r.counted);
    json.Key("lightDecimals").Number(r.lightDecimals);
    json.Key("voltageDecimals").Number(r.voltageDecimals);
    json.Key("currentDecimals").Number(r.currentDecimals).EndObject();
  }
  json.EndArray();
  return HandOut(json.Take());
}

// Adds one own row as the page kept it (a negative `hasCurrent` leaves I empty); rows are
// checked by the same rule as the desktop's, and a faulty one is refused with 0 and its
// message in ql_series_error.
EMSCRIPTEN_KEEPALIVE int ql_lab_add(const char* group, int wavelength, double light, double stopVoltage,
                                    int hasCurrent, double current, const char* date, const char* note, int counted,
                                    int lightDecimals, int voltageDecimals, int currentDecimals) {
  const auto decimals = [](int d) { return std::clamp(d, 0, kMostTypedDecimals); };
  series::LabRow row{.group = group,
                     .unit = wavelength ? series::LightUnit::Wavelength : series::LightUnit::Frequency,
                     .light = light,
                     .stopVoltage = stopVoltage,
                     .current = hasCurrent > 0 ? std::optional<series::Real>(current) : std::nullopt,
                     .date = date,
                     .note = note,
                     .counted = counted != 0,
                     .lightDecimals = decimals(lightDecimals),
                     .voltageDecimals = decimals(voltageDecimals),
                     .currentDecimals = decimals(currentDecimals)};
  if (auto fault = series::LabRowFault(row)) {
    csvError = *fault;
    return 0;
  }
  labRows.push_back(std::move(row));
  return 1;
}

// The form "Eigenen Messwert hinzufügen" as JSON: title, accept, cancel, problemName,
// fields [{field, label, name}] (labels without the desktop's mnemonic mark), units.
EMSCRIPTEN_KEEPALIVE const char* ql_lab_form() {
  json::JsonWriter json;
  json.BeginObject();
  json.Key("title").String(series::kLabRowTitle);
  json.Key("accept").String(series::kLabRowAccept);
  json.Key("cancel").String(series::kLabRowCancel);
  json.Key("problemName").String(series::kLabRowProblemName);
  json.Key("fields").BeginArray();
  for (const series::LabFieldText& f : series::kLabFields) {
    json.BeginObject().Key("field").Number(static_cast<int>(f.field)).Key("label").String(web::WithoutMnemonic(f.label));
    json.Key("name").String(f.name).EndObject();
  }
  json.EndArray();
  json.Key("units").BeginArray();
  for (std::string_view unit : series::kLightUnitNames) json.String(unit);
  json.EndArray();
  json.EndObject();
  return HandOut(json.Take());
}

// Adds the row typed into the form (`unit` in the order of the form's units), read by the
// desktop dialog's rules; 0 when refused, with the German message in ql_series_error and
// the field to correct in ql_lab_problem_field.
EMSCRIPTEN_KEEPALIVE int ql_lab_add_typed(const char* light, int unit, const char* voltage, const char* current,
                                          const char* group, const char* date, const char* note) {
  const series::TypedLabRowResult read = series::ReadTypedLabRow(
      {.light = light, .unit = unit ? series::LightUnit::Frequency : series::LightUnit::Wavelength, .voltage = voltage,
       .current = current, .group = group, .date = date, .note = note});
  if (!read.row) {
    csvError = read.problem;
    problemField = read.field;
    return 0;
  }
  labRows.push_back(*read.row);
  return 1;
}
EMSCRIPTEN_KEEPALIVE int ql_lab_problem_field() { return static_cast<int>(problemField); }

// Rows copied from a spreadsheet, added to the group `group`, or an empty one a group of
// their own; 0 and the message on a fault.
EMSCRIPTEN_KEEPALIVE int ql_lab_paste(const char* text, const char* group) {
  const std::string name = *group != '\0' ? std::string(group) : series::UnusedGroupName(labRows);
  series::PastedRows pasted = series::ParsePastedLabRows(text, name);
  if (!pasted.error.empty()) {
    csvError = pasted.error;
    return 0;
  }
  labRows.insert(labRows.end(), pasted.rows.begin(), pasted.rows.end());
  return 1;
}

// Cell `column` (as the file's columns: 0 Nr .. 7 Notiz) of own row `i`.
EMSCRIPTEN_KEEPALIVE const char* ql_lab_cell(int i, int column) {
  const series::LabRow& r = labRows.at(i);
  const numbers::Locale& locale = web::PageLocale();
  const auto light = [&](series::LightUnit unit) {
    return r.unit == unit ? series::DecimalAsTyped(r.light, r.lightDecimals, locale) : std::string();
  };
  switch (column) {
    case 0: return HandOut(std::to_string(i + 1));
    case 1: return HandOut(r.group);
    case 2: return HandOut(light(series::LightUnit::Wavelength));
    case 3: return HandOut(light(series::LightUnit::Frequency));
    case 4: return HandOut(series::DecimalAsTyped(r.stopVoltage, r.voltageDecimals, locale));
    case 5: return HandOut(r.current ? series::DecimalAsTyped(*r.current, r.currentDecimals, locale) : std::string());
    case 6: return HandOut(r.date);
    default: return HandOut(r.note);
  }
}
EMSCRIPTEN_KEEPALIVE const char* ql_lab_title(int column) {
  return HandOut(std::string(series::LabColumnTitle(column)));
}
EMSCRIPTEN_KEEPALIVE const char* ql_lab_csv() { return HandOut(series::WriteLabCsv(labRows, web::PageLocale())); }

}  // extern "C"
