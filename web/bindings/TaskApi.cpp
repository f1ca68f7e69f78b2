// A class's task for the page: codes decoded and made, work functions drawn, a group's
// answer read and judged, the worksheet and the dialogs' words, all as the desktop has
// them. The page keeps a task as its code; every call here reads the code again.

#include <emscripten/emscripten.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "AnswerCheck.h"
#include "GroupSeries.h"
#include "Apparatus.h"
#include "HandOut.h"
#include "JsonWriter.h"
#include "LabRowForm.h"
#include "NumberFormat.h"
#include "PageLocale.h"
#include "ReportJson.h"
#include "SeriesNow.h"
#include "Task.h"
#include "TaskWords.h"
#include "Worksheet.h"

namespace {

using web::HandOut;


void WriteTask(json::JsonWriter& json, const lesson::Task& task) {
  json.BeginObject();
  json.Key("group").Number(task.group);
  json.Key("workFunctions").BeginArray();
  for (double w : task.workFunctions) json.Number(w);
  json.EndArray();
  json.Key("asksPlanck").Bool(task.asksPlanck);
  json.Key("asksThreshold").Bool(task.asksThreshold);
  json.Key("code").String(lesson::EncodeTask(task));
  json.EndObject();
}

void WriteMarked(json::JsonWriter& json, std::string_view marked) { series::WriteSpans(json, series::Marked(marked)); }

// The three answers' fields of a sample, in the order the page hands them in.
struct Field {
  std::optional<double> lesson::SampleAnswer::*member;
  std::string_view name;
  double unit;
};
const Field kFields[] = {
    {&lesson::SampleAnswer::workFunction, lesson::kWorkFunctionField, 1},
    {&lesson::SampleAnswer::planck, lesson::kPlanckField, lesson::kPlanckFieldUnit},
    {&lesson::SampleAnswer::threshold, lesson::kThresholdField, 1},
};

}  // namespace

extern "C" {

// The task a code stands for: {"task": {...} or null, "error": German}.
EMSCRIPTEN_KEEPALIVE const char* ql_task_decode(const char* code) {
  const lesson::DecodedTask decoded = lesson::DecodeTask(code);
  json::JsonWriter json;
  json.BeginObject().Key("task");
  decoded.task ? WriteTask(json, *decoded.task) : void(json.Null());
  json.Key("error").String(decoded.error);
  json.EndObject();
  return HandOut(json.Take());
}

// A task as the teacher set it: {"task": {... with its code}} or {"fault": German}.
EMSCRIPTEN_KEEPALIVE const char* ql_task_encode(int group, int count, double w0, double w1, double w2, double w3,
                                                int asksPlanck, int asksThreshold) {
  const double all[] = {w0, w1, w2, w3};
  const lesson::Task task{.group = group,
                          .workFunctions = std::vector<double>(all, all + std::clamp(count, 0, lesson::kMaxSamples)),
                          .asksPlanck = asksPlanck != 0,
                          .asksThreshold = asksThreshold != 0};
  json::JsonWriter json;
  json.BeginObject();
  if (const std::optional<std::string> fault = lesson::TaskFault(task)) {
    json.Key("fault").String(*fault);
  } else {
    json.Key("task");
    WriteTask(json, task);
  }
  json.EndObject();
  return HandOut(json.Take());
}

// Whether opening the task of `opened` onto the series in view (measured for `current`, "" for
// none, and holding readings or not) starts a series of its own: 1, else 0.
EMSCRIPTEN_KEEPALIVE int ql_task_needs_fresh_series(const char* current, int holdsReadings, const char* opened) {
  const lesson::DecodedTask next = lesson::DecodeTask(opened);
  if (!next.task) return 0;
  return lesson::NeedsFreshSeries(lesson::DecodeTask(current).task, holdsReadings != 0, *next.task) ? 1 : 0;
}

// The name a group's series is downloaded under today ("Gruppe 3 2026-12-18.csv"), empty
// without a task.
EMSCRIPTEN_KEEPALIVE const char* ql_task_file_name(const char* code) {
  const lesson::DecodedTask decoded = lesson::DecodeTask(code);
  return HandOut(decoded.task ? lesson::GroupFileName(decoded.task->group, numbers::LocalNow()) : std::string());
}

// A group's line of the copied codes with its link, and what the dialog says once they are copied.
EMSCRIPTEN_KEEPALIVE const char* ql_task_code_line(int group, const char* code, const char* link) {
  return HandOut(lesson::CodeLine(group, code, link));
}
EMSCRIPTEN_KEEPALIVE const char* ql_task_copied(int count, int links) {
  return HandOut(lesson::CopiedCodes(count, links != 0));
}

// Work functions for `count` samples from a seed of two 32-bit halves (the page's
// numbers hold no 64 bits).
EMSCRIPTEN_KEEPALIVE const char* ql_task_draw(int count, double seedHigh, double seedLow) {
  const unsigned long long seed = (static_cast<unsigned long long>(seedHigh) << 32) + static_cast<unsigned long long>(seedLow);
  json::JsonWriter json;
  json.BeginArray();
  for (double w : lesson::DrawWorkFunctions(count, seed)) json.Number(w);
  json.EndArray();
  return HandOut(json.Take());
}

// A work function typed over a drawn one, in hundredths as a code keeps it; NaN where
// the text holds no number.
EMSCRIPTEN_KEEPALIVE double ql_task_typed_work_function(const char* typed) {
  const std::optional<series::Real> value = series::ParseTypedNumber(typed);
  return value ? std::round(static_cast<double>(*value) * 100) / 100 : std::nan("");
}

// A work function as the teacher's table shows it.
EMSCRIPTEN_KEEPALIVE const char* ql_task_work_function_text(double eV) {
  return HandOut(numbers::Fixed(eV, 2, web::PageLocale()));
}

// A group's answer typed into the page: per sample W_A, h (before 10^-34 J·s) and f_G,
// one a line, empty where not given or not asked. Gives {"error": German, "field": index}
// for a text that is no number (nothing judged), else {"answers": [{workFunction, planck,
// threshold}], "time": the check's, "verdicts": [[{words: marked spans, right: true, false or
// null}…]]} with the desktop's sentences, judged by the readings the core holds.
EMSCRIPTEN_KEEPALIVE const char* ql_task_check(const char* code, const char* typed) {
  const lesson::DecodedTask decoded = lesson::DecodeTask(code);
  json::JsonWriter json;
  json.BeginObject();
  if (!decoded.task) {
    json.Key("error").String(decoded.error).Key("field").Number(-1).EndObject();
    return HandOut(json.Take());
  }
  const lesson::Task& task = *decoded.task;
  std::vector<std::string> lines;
  for (std::string_view rest = typed;;) {
    const std::size_t end = rest.find('\n');
    lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  std::vector<lesson::SampleAnswer> answers;
  for (std::size_t s = 0; s < task.workFunctions.size(); ++s) {
    lesson::SampleAnswer answer;
    for (std::size_t f = 0; f < std::size(kFields); ++f) {
      const std::size_t index = 3 * s + f;
      const std::string line = index < lines.size() ? lines[index] : std::string();
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const std::optional<series::Real> value = series::ParseTypedNumber(line);
      if (!value) {
        const std::size_t from = line.find_first_not_of(" \t");
        const std::string trimmed = line.substr(from, line.find_last_not_of(" \t\r") + 1 - from);
        json.Key("error").String(lesson::NotANumber(trimmed, lesson::SampleName(static_cast<int>(s)) + ", " + std::string(kFields[f].name)));
        json.Key("field").Number(static_cast<int>(index)).EndObject();
        return HandOut(json.Take());
      }
      answer.*kFields[f].member = static_cast<double>(*value) * kFields[f].unit;
    }
    answers.push_back(answer);
  }
  json.Key("answers").BeginArray();
  for (const lesson::SampleAnswer& a : answers) {
    json.BeginObject().Key("workFunction").Number(a.workFunction).Key("planck").Number(a.planck);
    json.Key("threshold").Number(a.threshold).EndObject();
  }
  json.EndArray();
  json.Key("time").String(lesson::NowText());
  json.Key("verdicts").BeginArray();
  for (const lesson::SampleVerdict& v : lesson::CheckAnswers(task, answers, web::SeriesEvaluationNow())) {
    json.BeginArray();
    const auto line = [&json](std::string_view words, std::optional<bool> right) {
      json.BeginObject().Key("words");
      WriteMarked(json, words);
      json.Key("right");
      right ? void(json.Bool(*right)) : void(json.Null());
      json.EndObject();
    };
    bool any = false;
    if (!v.measured) line(v.words, std::nullopt);
    for (const lesson::Verdict* one : {&v.workFunction, &v.planck, &v.threshold}) {
      if (!one->given) continue;
      line(one->words, one->right);
      any = true;
    }
    if (v.measured && !any) line(lesson::kNoAnswer, std::nullopt);
    json.EndArray();
  }
  json.EndArray();
  json.EndObject();
  return HandOut(json.Take());
}

// A kept answer as its field shows it (`field` 0 W_A, 1 h, 2 f_G).
EMSCRIPTEN_KEEPALIVE const char* ql_task_answer_text(double value, int field) {
  return HandOut(numbers::Fixed(value / kFields[std::clamp(field, 0, 2)].unit, 2, web::PageLocale()));
}

// The worksheet of the task a code stands for: {"task": report, "grid": {...}, "questions":
// report}; null for a code that stands for none.
EMSCRIPTEN_KEEPALIVE const char* ql_task_worksheet(const char* code) {
  const lesson::DecodedTask decoded = lesson::DecodeTask(code);
  if (!decoded.task) return HandOut("null");
  const numbers::Locale& locale = web::PageLocale();
  const lesson::Worksheet sheet = lesson::WorksheetFor(*decoded.task, lesson::EncodeTask(*decoded.task), locale);
  const lesson::WorksheetGrid& g = sheet.grid;
  json::JsonWriter grid;
  grid.BeginObject();
  grid.Key("lowestFrequency").Number(g.lowestFrequency).Key("highestFrequency").Number(g.highestFrequency);
  grid.Key("frequencyStep").Number(g.frequencyStep).Key("frequencyLabelEvery").Number(g.frequencyLabelEvery);
  grid.Key("lowestVoltage").Number(g.lowestVoltage).Key("highestVoltage").Number(g.highestVoltage);
  grid.Key("voltageStep").Number(g.voltageStep).Key("voltageLabelEvery").Number(g.voltageLabelEvery);
  // The labels as the desktop's print writes them.
  const auto labels = [&](const char* key, double lowest, double highest, double step, int every, int decimals) {
    grid.Key(key).BeginArray();
    const long lines = std::lround((highest - lowest) / step);
    for (long i = 0; i <= lines; i += every) grid.String(numbers::Fixed(lowest + static_cast<double>(i) * step, decimals, locale));
    grid.EndArray();
  };
  labels("frequencyLabels", g.lowestFrequency, g.highestFrequency, g.frequencyStep, g.frequencyLabelEvery, 0);
  labels("voltageLabels", g.lowestVoltage, g.highestVoltage, g.voltageStep, g.voltageLabelEvery, 1);
  grid.Key("frequencyAxis");
  WriteMarked(grid, g.frequencyAxis);
  grid.Key("voltageAxis");
  WriteMarked(grid, g.voltageAxis);
  grid.EndObject();
  return HandOut("{\"task\":" + series::ReportJson(sheet.task) + ",\"grid\":" + grid.Take() +
              ",\"questions\":" + series::ReportJson(sheet.questions) + "}");
}

// The teacher's key to the tasks of the codes given one a line: a report; codes that stand
// for no task are left out.
EMSCRIPTEN_KEEPALIVE const char* ql_task_key(const char* codes) {
  std::vector<lesson::Task> tasks;
  for (std::string_view rest = codes; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    if (lesson::DecodedTask decoded = lesson::DecodeTask(rest.substr(0, end)); decoded.task)
      tasks.push_back(std::move(*decoded.task));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return HandOut(series::ReportJson(lesson::KeyFor(tasks, web::PageLocale())));
}

// The photocells a reading can name: the cathodes, then a task's samples.
EMSCRIPTEN_KEEPALIVE const char* ql_photocells() {
  json::JsonWriter json;
  json.BeginArray();
  for (std::string_view name : tables::kPhotocellNames) json.String(name);
  json.EndArray();
  return HandOut(json.Take());
}

// The words of the task's commands and dialogs.
EMSCRIPTEN_KEEPALIVE const char* ql_task_words() {
  json::JsonWriter json;
  json.BeginObject();
  const auto word = [&json](const char* key, std::string_view value) { json.Key(key).String(web::WithoutMnemonic(value)); };
  word("createCommand", lesson::kCreateTaskCommand);
  word("openCommand", lesson::kOpenTaskCommand);
  word("checkCommand", lesson::kCheckAnswerCommand);
  word("worksheetCommand", lesson::kWorksheetCommand);
  word("createTip", lesson::kCreateTaskTip);
  word("openTip", lesson::kOpenTaskTip);
  word("openTitle", lesson::kOpenTaskTitle);
  word("openExplanation", lesson::kOpenTaskExplanation);
  word("codePlaceholder", lesson::kCodePlaceholder);
  word("codeLabel", lesson::kCodeLabel);
  word("codeName", lesson::kCodeName);
  word("openAccept", lesson::kOpenTaskAccept);
  word("cancel", lesson::kCancel);
  word("close", lesson::kClose);
  word("problemName", lesson::kProblemName);
  word("answerTitle", lesson::kAnswerTitle);
  word("answerExplanation", lesson::kAnswerExplanation);
  json.Key("answerHeadings").BeginArray();
  for (std::string_view heading : {lesson::kWorkFunctionHeading, lesson::kPlanckHeading, lesson::kThresholdHeading})
    WriteMarked(json, heading);
  json.EndArray();
  json.Key("answerFields").BeginArray();
  for (const Field& f : kFields) json.String(f.name);
  json.EndArray();
  word("check", lesson::kCheckAnswer);
  word("verdictName", lesson::kVerdictName);
  word("createTitle", lesson::kCreateTaskTitle);
  word("samplesLabel", lesson::kSamplesLabel);
  word("groupsLabel", lesson::kGroupsLabel);
  word("ownSamples", lesson::kOwnSamples);
  word("asksPlanck", lesson::kAsksPlanck);
  word("asksThreshold", lesson::kAsksThreshold);
  const numbers::Locale& locale = web::PageLocale();
  word("createExplanation", lesson::CreateTaskExplanation(numbers::Fixed(lesson::kLowestWorkFunction, 2, locale),
                                                          numbers::Fixed(lesson::kHighestWorkFunction, 2, locale)));
  word("keyTableName", lesson::kKeyTableName);
  word("groupHeading", lesson::kGroupHeading);
  word("codeHeading", lesson::kCodeHeading);
  word("linkHeading", lesson::kLinkHeading);
  json.Key("sampleHeadings").BeginArray();
  for (int s = 0; s < lesson::kMaxSamples; ++s) json.String(lesson::SampleName(s) + std::string(lesson::kSampleHeadingEnd));
  json.EndArray();
  word("redraw", lesson::kRedraw);
  word("copyCodes", lesson::kCopyCodes);
  word("redrawQuestion", lesson::kRedrawQuestion);
  word("redrawDetails", lesson::kRedrawDetails);
  word("printKey", lesson::kPrintKey);
  word("printWorksheets", lesson::kPrintWorksheets);
  word("notAWorkFunction", lesson::kNotAWorkFunction);
  word("keyHeading", lesson::kKeyHeading);
  word("keyAsksPlanck", lesson::kKeyAsksPlanck);
  word("keyAsksThreshold", lesson::kKeyAsksThreshold);
  json.Key("maxSamples").Number(lesson::kMaxSamples);
  json.Key("sampleNames").BeginArray();
  for (std::string_view name : tables::kSampleNames) json.String(name);
  json.EndArray();
  json.Key("maxGroup").Number(lesson::kMaxGroup);
  json.Key("suggestedGroups").Number(lesson::kSuggestedGroups);
  json.EndObject();
  return HandOut(json.Take());
}

}  // extern "C"
