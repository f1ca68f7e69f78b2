#pragma once
// Own lab data as an editable table: one row per measured stopping voltage. An edit
// is checked first and refused with a German message; an accepted one is handed to
// the window as the rows it would give, which makes it an undoable step.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "LabData.h"

namespace evaluation {

class LabModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kGroupColumn, kLightColumn, kVoltageColumn, kCurrentColumn, kDateColumn, kNoteColumn, kColumnCount };

  explicit LabModel(QObject* parent = nullptr);

  const std::vector<series::LabRow>& Rows() const { return rows_; }
  void Replace(std::vector<series::LabRow> rows);

  // Asked with the rows an edit gives and the name of the step.
  std::function<void(std::vector<series::LabRow> rows, const QString& step)> ChangeRequested;
  // Asked when the user checks or unchecks a row's point (the group's cell holds the box).
  std::function<void(int row)> SwitchRequested;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  void RowsChanged();
  // An edit was refused: what was wrong, in German.
  void InputRefused(const QString& message);

 private:
  std::vector<series::LabRow> rows_;
};

// The light as the table shows it: "546,1 nm" or "7,41·10¹⁴ Hz" (plain: "10^14").
QString LightText(const series::LabRow& row, bool plain = false);
// A typed number and the digits typed after its decimal mark.
struct TypedNumber {
  series::Real value = 0;
  int decimals = 0;
};
// A typed light: a number, with "nm" or "Hz" after it or its unit from its size.
// Nothing when it is no such text.
std::optional<std::pair<series::LightUnit, TypedNumber>> ParseLight(const QString& text);
// A row's fault (series::LabRowFault) as a sentence of its own.
QString FaultSentence(const std::string& fault);
// A typed number with either decimal mark; nothing when it is none.
std::optional<TypedNumber> ParseTypedNumber(const QString& text);
// A number of an own row as it was typed or read ("0,40").
QString NumberAsTyped(series::Real value, int decimals);

}  // namespace evaluation
