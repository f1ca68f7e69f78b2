#pragma once
// The recorded readings as a table model: one row per reading, the columns of the
// CSV file. Changes go through the undo commands (SeriesCommands.h).

#include <QAbstractTableModel>
#include <vector>

#include "Reading.h"
#include "StoppingVoltage.h"
#include "SeriesCsv.h"

namespace evaluation {

class SeriesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit SeriesModel(QObject* parent = nullptr);

  const std::vector<series::Reading>& Readings() const { return readings_; }
  // The points of the U–f diagram the user switched out of the fit or into it.
  const series::FitChoices& Choices() const { return choices_; }
  void SetChoices(const series::FitChoices& choices);

  // Rows (ascending, 0-based) with their readings, for removing and putting back.
  using Rows = std::vector<std::pair<int, series::Reading>>;
  void Append(const series::Reading& reading);
  void RemoveLast();
  void Insert(const Rows& rows);
  void Remove(const Rows& rows);
  void Replace(std::vector<series::Reading> readings);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // After every change of the readings.
  void SeriesChanged();

 private:
  std::vector<series::Reading> readings_;
  series::FitChoices choices_;
};

}  // namespace evaluation
