// The measurement series for the page: the readings, their table cells and CSV, and
// the evaluation, all worked out by the series library. The page keeps its own undo
// history and hands in what changed after the part both lists share.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PlanckEvaluation.h"
#include "LabCsv.h"
#include "SeriesCsv.h"

namespace {

std::vector<series::Reading> readings;
std::string text;  // the last text handed out
std::string csvError;

const char* Hand(std::string value) {
  text = std::move(value);
  return text.c_str();
}

series::Decimal DecimalOf(int comma) { return comma ? series::Decimal::Comma : series::Decimal::Point; }

// JSON numbers in full precision; the page formats them for people.
class Json {
 public:
  void Open(char c) { Separate(), out_ += c, first_ = true; }
  void Close(char c) { out_ += c, first_ = false; }
  void Key(const char* key) { Separate(), out_ += '"', out_ += key, out_ += "\":", first_ = true; }
  void Number(double v) {
    Separate();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    out_ += buffer;
  }
  void Number(std::optional<series::Real> v) {
    if (v) {
      Number(static_cast<double>(*v));
    } else {
      Separate(), out_ += "null";
    }
  }
  void Field(const char* key, double v) { Key(key), Number(v); }
  void Field(const char* key, std::optional<series::Real> v) { Key(key), Number(v); }
  std::string Take() { return std::move(out_); }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

std::optional<series::Real> ValueOf(const std::optional<series::Estimate>& e) {
  return e ? std::optional(e->value) : std::nullopt;
}

// f_G and λ_G are null where the line does not rise to meet U = 0 at a positive frequency.
void WriteFigures(Json& json, const series::PlanckFigures& f) {
  json.Open('{');
  json.Field("planckJs", f.planckJs.value);
  json.Field("planckEvs", f.planckEvs.value);
  json.Field("deviationPercent", f.deviationPercent);
  json.Field("workFunction", f.workFunction.value);
  json.Field("threshold", ValueOf(f.threshold));
  json.Field("thresholdWavelength", ValueOf(f.thresholdWavelength));
  json.Close('}');
}

}  // namespace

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
EMSCRIPTEN_KEEPALIVE const char* ql_series_cell(int i, int column, int comma) {
  return Hand(series::CellText(readings.at(i), i, static_cast<series::Column>(column), DecimalOf(comma)));
}
EMSCRIPTEN_KEEPALIVE const char* ql_series_title(int column) { return Hand(std::string(series::kColumnTitles.at(column))); }
EMSCRIPTEN_KEEPALIVE const char* ql_number(double value, int comma) {
  return Hand(series::FormatHundredths(value, DecimalOf(comma)));
}

// The file's bytes (byte-order mark included); their count is ql_text_size().
EMSCRIPTEN_KEEPALIVE const char* ql_series_csv(int comma) { return Hand(series::WriteCsv(readings, DecimalOf(comma))); }
EMSCRIPTEN_KEEPALIVE int ql_text_size() { return static_cast<int>(text.size()); }

// Reads a CSV file of `size` bytes; on success it replaces the readings and returns 1,
// on a fault it keeps them and returns 0 with the message in ql_series_error.
EMSCRIPTEN_KEEPALIVE int ql_series_read_csv(const char* bytes, int size) {
  const auto length = static_cast<std::size_t>(size);
  if (length > series::kMaxCsvBytes) {
    csvError = series::TooLargeMessage(length);
    return 0;
  }
  series::AnyCsvRead read = series::ReadAnyCsv(std::string_view(bytes, length));
  if (read.Ok() && read.content == series::FileContent::LabData) {
    csvError = "Die Datei enthält eigene Messwerte; diese zeigt bisher nur das Programm für den Rechner "
               "(Fenster „Messreihe“, „Eigene Messwerte“).";
    return 0;
  }
  if (!read.Ok()) {
    csvError = read.error;
    return 0;
  }
  readings = std::move(read.readings);
  return 1;
}
EMSCRIPTEN_KEEPALIVE const char* ql_series_error() { return csvError.c_str(); }

// The evaluation as JSON: stopping voltages, each cathode's line and figures, the
// common slope.
EMSCRIPTEN_KEEPALIVE const char* ql_series_evaluation() {
  const series::SeriesEvaluation e = series::Evaluate(readings);
  Json json;
  json.Open('{');
  json.Key("stops");
  json.Open('[');
  for (const series::StopVoltage& stop : e.stops) {
    json.Open('{');
    json.Field("cathode", static_cast<int>(stop.cathode));
    json.Field("filter", stop.filter);
    json.Field("bright", stop.bright ? 1 : 0);
    json.Field("kind", static_cast<int>(stop.kind));
    json.Field("voltage", static_cast<double>(stop.voltage));
    json.Field("fitted", series::Counts(stop, e.choices) ? 1 : 0);
    json.Close('}');
  }
  json.Close(']');
  json.Key("cathodes");
  json.Open('[');
  for (const series::CathodeResult& c : e.cathodes) {
    json.Open('{');
    json.Field("cathode", static_cast<int>(c.cathode));
    json.Key("points");
    json.Open('[');
    for (const series::Point& p : c.points) {
      json.Open('[');
      json.Number(static_cast<double>(p.x));
      json.Number(static_cast<double>(p.y));
      json.Close(']');
    }
    json.Close(']');
    if (c.line) {
      json.Field("slope", c.line->slope);
      json.Field("intercept", c.line->intercept);
      json.Field("slopeError", c.line->slopeError);
    }
    if (c.figures) {
      json.Key("figures");
      WriteFigures(json, *c.figures);
    }
    json.Field("planckError", c.figures ? c.figures->planckJs.error : std::nullopt);
    json.Close('}');
  }
  json.Close(']');
  if (e.common) {
    json.Key("common");
    json.Open('{');
    json.Field("slope", e.common->slope);
    json.Field("slopeError", e.common->slopeError);
    json.Field("planckJs", e.commonFigures.front().planckJs.value);
    json.Field("planckError", e.commonFigures.front().planckJs.error);
    json.Key("cathodes");
    json.Open('[');
    for (std::size_t i = 0; i < e.commonCathodes.size(); ++i) {
      json.Open('{');
      json.Field("cathode", static_cast<int>(e.commonCathodes[i]));
      json.Field("intercept", e.common->intercepts.at(i));
      json.Key("figures");
      WriteFigures(json, e.commonFigures.at(i));
      json.Close('}');
    }
    json.Close(']');
    json.Close('}');
  }
  json.Close('}');
  return Hand(json.Take());
}

}  // extern "C"
