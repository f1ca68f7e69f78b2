/*
 * Turns changes of the model into sentences and keeps the last one for Repeat. Voltage steps only
 * set a deadline in due_, which the caller collects through Due; other changes, and a recorded
 * reading, clear it and speak straight away. New sentences leave through Said, which stores them;
 * Repeat reads the store without changing it.
 */
#include "Announcer.h"

#include "Catalogue.h"
#include "SpokenNames.h"
#include "SpokenSummary.h"

namespace speech {

namespace {

// What the screen reader calls a panel ("Filter", "Hg-Lampe", "Photozelle").
std::string PanelName(const char* panel) { return tables::SpokenName(tables::ElementNamed(panel)); }

std::string Choice(const char* panel, std::string_view choice, const std::string& reading) {
  return texts::Text(texts::Key::speech_choice, {{"panel", PanelName(panel)}, {"choice", choice}, {"reading", reading}});
}

}  // namespace

std::string Announcer::Changed(Change change, double nowMs) {
  if (change == Change::Voltage) {
    // Each step moves the deadline: steps at 0 and 300 ms are spoken once, from 700 ms on.
    due_ = nowMs + kRestMs;
    return {};
  }
  // Where the sentence below includes the reading, a waiting step would only say it twice.
  due_.reset();
  const std::string reading = model_.ReadingWords();
  switch (change) {
    case Change::Filter:
      return Said(Choice("Panel2", tables::kFilterNames[static_cast<std::size_t>(model_.Filter())], reading));
    case Change::Cathode:
      return Said(Choice("Panel4", model_.ButtonName(model_.SelectedCathode()), reading));
    case Change::Brightness:
      return Said(Choice("Panel3", model_.Bright() ? tables::kBright.name : tables::kDark.name, reading));
    case Change::Lamp:
      if (!model_.LampOn()) return Said(std::string(model_.SceneWords()));
      return Said(texts::Text(texts::Key::speech_lamp_on, {{"scene", model_.SceneWords()}, {"reading", reading}}));
    // Already returned above; the case keeps the switch complete over the enum.
    case Change::Voltage:
      break;
  }
  return {};
}

std::string Announcer::Due(double nowMs) {
  if (!due_ || nowMs < *due_) return {};
  // Cleared so that a polling caller gets the reading once; the words come from the model as it
  // stands now, not as it stood at the step.
  due_.reset();
  return Said(model_.ReadingWords());
}

std::string Announcer::Recorded(int number) {
  due_.reset();
  const std::string recorded = texts::Text(texts::Key::series_recorded, {{"number", number}});
  return Said(texts::Text(texts::Key::speech_recorded, {{"recorded", recorded}, {"reading", model_.ReadingWords()}}));
}

std::string Announcer::Summary(const series::ResultsReport& report) {
  const std::string summary = SpokenSummary(report);
  return Said(summary.empty() ? std::string(texts::Text(texts::Key::speech_no_results)) : summary);
}

std::string Announcer::SwitchedOn() { return Said(std::string(texts::Text(texts::Key::speech_on))); }

std::string Announcer::Repeat() const {
  return last_.empty() ? std::string(texts::Text(texts::Key::speech_nothing_yet)) : last_;
}

std::string Announcer::Said(std::string words) {
  last_ = words;
  return words;
}

}  // namespace speech
