/*
 * Each constructor here stores what redo and undo will need, the latter taken from the model as it
 * stands, so a command must be built on the very state its first redo will meet.
 */
#include "SeriesCommands.h"

#include <algorithm>

namespace evaluation {

AppendReading::AppendReading(SeriesModel& model, const series::Reading& reading)
    : QUndoCommand(QStringLiteral("Messwert übernehmen")), model_(model), reading_(reading) {}

RemoveReadings::RemoveReadings(SeriesModel& model, std::vector<int> rows)
    : QUndoCommand(rows.size() == 1 ? QStringLiteral("Zeile löschen") : QStringLiteral("Zeilen löschen")),
      model_(model) {
  // The model's Remove and Insert rely on ascending rows: 4 and 1 are stored as 1, 4.
  std::ranges::sort(rows);
  for (int row : rows) removed_.emplace_back(row, model.Readings()[static_cast<std::size_t>(row)]);
}

ReplaceSeries::ReplaceSeries(SeriesModel& model, std::vector<series::Reading> readings, const QString& text,
                             series::FitChoices choices, QUndoCommand* parent)
    : QUndoCommand(text, parent),
      model_(model),
      before_(model.Readings()),
      after_(std::move(readings)),
      choicesBefore_(model.Choices()),
      choicesAfter_(std::move(choices)) {}

void ReplaceSeries::redo() {
  // Both calls emit SeriesChanged, so listeners run twice, the first time with the new choices
  // beside the old readings.
  model_.SetChoices(choicesAfter_);
  model_.Replace(after_);
}

void ReplaceSeries::undo() {
  model_.SetChoices(choicesBefore_);
  model_.Replace(before_);
}

// Text and target both come from the choices before the switch.
SwitchPoint::SwitchPoint(SeriesModel& model, const series::StopVoltage& stop)
    : QUndoCommand(series::Counts(stop, model.Choices()) ? QStringLiteral("Punkt aus der Auswertung nehmen")
                                                          : QStringLiteral("Punkt in die Auswertung nehmen")),
      model_(model),
      before_(model.Choices()),
      after_(series::Toggled(model.Choices(), stop)) {}

}  // namespace evaluation
