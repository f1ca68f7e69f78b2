#pragma once
// The stopping voltages that the U–f diagram can show, one row each, with a check
// column for whether the fit uses the point. Checking asks for the switch; the window
// makes it an undoable step.

#include <QAbstractTableModel>
#include <functional>

#include "PlanckEvaluation.h"

namespace evaluation {

class StopListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kCountsColumn, kCathodeColumn, kFilterColumn, kBrightnessColumn, kVoltageColumn, kColumnCount };

  explicit StopListModel(QObject* parent = nullptr);

  void Show(const series::SeriesEvaluation& evaluation);
  const series::StopVoltage& StopAt(int row) const { return rows_[static_cast<std::size_t>(row)].stop; }

  // Called when the user checks or unchecks a row.
  std::function<void(const series::StopVoltage&)> SwitchRequested;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<series::PlotPoint> rows_;
};

}  // namespace evaluation
