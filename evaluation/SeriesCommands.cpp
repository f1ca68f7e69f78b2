#include "SeriesCommands.h"

#include <algorithm>

namespace evaluation {

AppendReading::AppendReading(SeriesModel& model, const series::Reading& reading)
    : QUndoCommand(QStringLiteral("Messwert übernehmen")), model_(model), reading_(reading) {}

RemoveReadings::RemoveReadings(SeriesModel& model, std::vector<int> rows)
    : QUndoCommand(rows.size() == 1 ? QStringLiteral("Zeile löschen") : QStringLiteral("Zeilen löschen")),
      model_(model) {
  std::ranges::sort(rows);
  for (int row : rows) removed_.emplace_back(row, model.Readings()[static_cast<std::size_t>(row)]);
}

ReplaceSeries::ReplaceSeries(SeriesModel& model, std::vector<series::Reading> readings, const QString& text)
    : QUndoCommand(text), model_(model), before_(model.Readings()), after_(std::move(readings)) {}

}  // namespace evaluation
