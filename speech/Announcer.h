#pragma once
// What "Vorlesen" says after a change, and when. The words are the experiment model's
// reading ("0,11 V, Photostrom 5,98 µA") and the names the screen reader hears, joined by
// the catalogue's patterns. A voltage step is said only once the voltage rests, so a held
// arrow or a dragged slider is heard once, at the value it came to. No clock of its own:
// every call takes the caller's time in milliseconds.

#include <iterator>
#include <optional>
#include <string>

#include "ExperimentModel.h"
#include "ResultsReport.h"

namespace speech {

// How long the voltage must stay put before its reading is said.
inline constexpr double kRestMs = 400;

enum class Change { Voltage, Filter, Cathode, Brightness, Lamp };
// The changes by name, in the enum's order, as the page names them.
inline constexpr const char* kChangeNames[] = {"Voltage", "Filter", "Cathode", "Brightness", "Lamp"};
static_assert(std::size(kChangeNames) == static_cast<std::size_t>(Change::Lamp) + 1);

class Announcer {
 public:
  explicit Announcer(const experiment::Experiment& model) : model_(model) {}

  // The user changed something; call after the model took it. A change of the apparatus is
  // said at once (the words returned) and drops a voltage step still waiting; a voltage
  // step returns nothing and waits for the voltage to rest (DueAt, Due).
  std::string Changed(Change change, double nowMs);
  // The reading the model shows was recorded as row `number` of the series.
  std::string Recorded(int number);
  // The results' sentences and warnings, or that there are none yet.
  std::string Summary(const series::ResultsReport& report);
  // Said when the switch is turned on.
  std::string SwitchedOn();

  // When a waiting voltage step falls due; none while nothing waits.
  std::optional<double> DueAt() const { return due_; }
  // The reading as it is now, once the voltage rested for kRestMs; else nothing.
  std::string Due(double nowMs);
  // Forgets a waiting step (the switch turned off, the experiment left).
  void Drop() { due_.reset(); }

  // The last words said again, or that nothing was said yet.
  std::string Repeat() const;

 private:
  std::string Said(std::string words);

  const experiment::Experiment& model_;
  std::optional<double> due_;
  std::string last_;
};

}  // namespace speech
