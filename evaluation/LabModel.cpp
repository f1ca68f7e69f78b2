#include "LabModel.h"

#include "LabRowForm.h"
#include "NumberText.h"
#include "SeriesModel.h"

namespace evaluation {

namespace {

const QString kWavelengthUnit = QStringLiteral("nm");
// What may stand after a frequency: its power of ten and unit, in any of the forms typed.
const QStringList kFrequencyUnits = {QStringLiteral("·10¹⁴ Hz"), QStringLiteral("·10^14 Hz"), QStringLiteral("10^14 Hz"),
                                     QStringLiteral("10¹⁴ Hz"), QStringLiteral("Hz")};

QString Decimal(series::Real value) {
  return QString::fromStdString(series::ShortestDecimal(value, DecimalSeparator()));
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString LightText(const series::LabRow& row, bool plain) {
  if (row.unit == series::LightUnit::Wavelength) return Decimal(row.light) + QStringLiteral(" nm");
  return Decimal(row.light) + (plain ? QStringLiteral("·10^14 Hz") : QStringLiteral("·10¹⁴ Hz"));
}

QString FaultSentence(const std::string& fault) { return QString::fromStdString(series::FaultSentence(fault)); }

std::optional<series::Real> ParseTypedNumber(const QString& text) { return series::ParseTypedNumber(text.toStdString()); }

std::optional<std::pair<series::LightUnit, series::Real>> ParseLight(const QString& text) {
  QString number = text.trimmed();
  std::optional<series::LightUnit> unit;
  if (number.endsWith(kWavelengthUnit)) {
    unit = series::LightUnit::Wavelength;
    number.chop(kWavelengthUnit.size());
  } else {
    for (const QString& suffix : kFrequencyUnits) {
      if (!number.endsWith(suffix)) continue;
      unit = series::LightUnit::Frequency;
      number.chop(suffix.size());
      break;
    }
  }
  const std::optional<series::Real> value = ParseTypedNumber(number);
  if (!value) return std::nullopt;
  return std::pair{unit.value_or(series::UnitOfLight(*value)), *value};
}

LabModel::LabModel(QObject* parent) : QAbstractTableModel(parent) {}

void LabModel::Replace(std::vector<series::LabRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  emit RowsChanged();
}

int LabModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int LabModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant LabModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const series::LabRow& row = rows_[static_cast<std::size_t>(index.row())];
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() == kLightColumn || index.column() == kVoltageColumn || index.column() == kCurrentColumn;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
  const bool edit = role == Qt::EditRole;
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && !edit) return {};
  switch (static_cast<Column>(index.column())) {
    case kGroupColumn:
      return Utf8(row.group);
    case kLightColumn:
      return LightText(row, role == Qt::AccessibleTextRole);
    case kVoltageColumn:
      return Decimal(row.stopVoltage);
    case kCurrentColumn:
      return row.current ? Decimal(*row.current) : QString();
    case kDateColumn:
      return Utf8(row.date);
    case kNoteColumn:
      return Utf8(row.note);
    case kColumnCount:
      break;
  }
  return {};
}

bool LabModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount() || role != Qt::EditRole) return false;
  const QString text = value.toString();
  std::vector<series::LabRow> rows = rows_;
  series::LabRow& row = rows[static_cast<std::size_t>(index.row())];
  const auto refuse = [this](const QString& message) {
    emit InputRefused(message);
    return false;
  };
  switch (static_cast<Column>(index.column())) {
    case kGroupColumn:
      row.group = text.trimmed().toStdString();
      break;
    case kLightColumn: {
      const auto light = ParseLight(text);
      if (!light) return refuse(QStringLiteral("„%1“ ist keine Angabe des Lichts: eine Wellenlänge in nm oder eine Frequenz in 10^14 Hz eintragen.").arg(text));
      row.unit = light->first;
      row.light = light->second;
      break;
    }
    case kVoltageColumn: {
      const std::optional<series::Real> voltage = ParseTypedNumber(text);
      if (!voltage) return refuse(QStringLiteral("„%1“ ist keine Zahl (U_G in V).").arg(text));
      row.stopVoltage = *voltage;
      break;
    }
    case kCurrentColumn:
      if (text.trimmed().isEmpty()) {
        row.current.reset();
      } else {
        row.current = ParseTypedNumber(text);
        if (!row.current) return refuse(QStringLiteral("„%1“ ist keine Zahl (I in µA).").arg(text));
      }
      break;
    case kDateColumn:
      row.date = text.trimmed().toStdString();
      break;
    case kNoteColumn:
      row.note = text.trimmed().toStdString();
      break;
    case kColumnCount:
      return false;
  }
  if (const std::optional<std::string> fault = series::LabRowFault(row)) return refuse(FaultSentence(*fault));
  if (row == rows_[static_cast<std::size_t>(index.row())]) return true;
  if (ChangeRequested) ChangeRequested(std::move(rows), QStringLiteral("Eigenen Messwert ändern"));
  return true;
}

Qt::ItemFlags LabModel::flags(const QModelIndex& index) const {
  return QAbstractTableModel::flags(index) | (index.isValid() ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QVariant LabModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  static const std::array<QString, kColumnCount> titles = {
      QStringLiteral("Gruppe"), QStringLiteral("Licht"), QStringLiteral("U_G in V"),
      QStringLiteral("I in µA"), QStringLiteral("Datum"), QStringLiteral("Notiz")};
  if (section < 0 || section >= kColumnCount) return {};
  return titles[static_cast<std::size_t>(section)];
}

}  // namespace evaluation
