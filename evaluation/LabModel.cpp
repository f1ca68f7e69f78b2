/*
 * Presents the user's own lab rows as an editable table and converts between typed text and
 * numbers. Replace is where new rows come in; setData leaves rows_ alone, edits a copy and hands
 * it to ChangeRequested, while a click on a check mark goes to SwitchRequested. An edit therefore
 * shows only once the receiver of the request has put the new rows into the model. Each number
 * travels with its count of decimals, which the value alone cannot carry.
 */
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

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The value cannot tell "0,50" from "0,5"; the separate count of decimals makes that difference.
QString NumberAsTyped(series::Real value, int decimals) {
  return QString::fromStdString(series::DecimalAsTyped(value, decimals, SystemLocale()));
}

// Both spellings of the power of ten are among the endings ParseLight accepts, so the text of a
// cell can be typed back unchanged.
QString LightText(const series::LabRow& row, bool plain) {
  const QString number = NumberAsTyped(row.light, row.lightDecimals);
  if (row.unit == series::LightUnit::Wavelength) return number + QStringLiteral(" nm");
  return number + (plain ? QStringLiteral("·10^14 Hz") : QStringLiteral("·10¹⁴ Hz"));
}

QString FaultSentence(const std::string& fault) { return QString::fromStdString(series::FaultSentence(fault)); }

// Trimming matters to ParseLight too: once "nm" is cut from "546 nm", the number still ends in a
// space.
std::optional<TypedNumber> ParseTypedNumber(const QString& text) {
  const std::string typed = text.trimmed().toStdString();
  const std::optional<series::Real> value = series::ParseTypedNumber(typed);
  if (!value) return std::nullopt;
  return TypedNumber{*value, series::DecimalsToKeep(typed, *value)};
}

// Cuts a known unit off the end and parses what remains, so "546 nm" becomes 546 as a wavelength.
// Text whose remainder is no number gives nullopt, also when its unit was recognised.
std::optional<std::pair<series::LightUnit, TypedNumber>> ParseLight(const QString& text) {
  QString number = text.trimmed();
  std::optional<series::LightUnit> unit;
  if (number.endsWith(kWavelengthUnit)) {
    unit = series::LightUnit::Wavelength;
    number.chop(kWavelengthUnit.size());
  } else {
    // The order of the list counts, because the first match ends the search. "5,5·10^14 Hz" also
    // ends with "10^14 Hz" and "Hz"; were "Hz" tried first, "5,5·10^14" would be left for the
    // number parser instead of "5,5".
    for (const QString& suffix : kFrequencyUnits) {
      if (!number.endsWith(suffix)) continue;
      unit = series::LightUnit::Frequency;
      number.chop(suffix.size());
      break;
    }
  }
  const std::optional<TypedNumber> typed = ParseTypedNumber(number);
  if (!typed) return std::nullopt;
  // A written unit decides; only a bare number is classified by its value through UnitOfLight.
  return std::pair{unit.value_or(series::UnitOfLight(typed->value)), *typed};
}

LabModel::LabModel(QObject* parent) : QAbstractTableModel(parent) {}

// RowsChanged comes after the reset has ended, so its listeners and the views already find the new
// rows. The reset also drops the views' selection and current cell.
void LabModel::Replace(std::vector<series::LabRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  emit RowsChanged();
}

// A table has no children, hence zero rows below any valid index.
int LabModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(rows_.size()); }

int LabModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant LabModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const series::LabRow& row = rows_[static_cast<std::size_t>(index.row())];
  // Answered before the filter on text roles further down, which would turn the check state away.
  if (index.column() == kGroupColumn && role == Qt::CheckStateRole) return row.counted ? Qt::Checked : Qt::Unchecked;
  // The narrow window may cut the texts short: the tip shows them whole.
  if (role == Qt::ToolTipRole && index.column() == kGroupColumn)
    return Utf8(row.group) + (row.counted ? QStringLiteral(": in der Auswertung; abwählen nimmt den Punkt heraus.")
                                          : QStringLiteral(": nicht in der Auswertung; anwählen nimmt ihn wieder auf."));
  // With an empty date or note the role falls through to that filter and no tip appears.
  if (role == Qt::ToolTipRole && index.column() == kDateColumn && !row.date.empty()) return Utf8(row.date);
  if (role == Qt::ToolTipRole && index.column() == kNoteColumn && !row.note.empty()) return Utf8(row.note);
  if (role == Qt::TextAlignmentRole) {
    const bool number = index.column() == kLightColumn || index.column() == kVoltageColumn || index.column() == kCurrentColumn;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
  }
  // Editing starts from the same text as the display, superscripts included; only the accessible
  // text spells the power as "10^14".
  const bool edit = role == Qt::EditRole;
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && !edit) return {};
  switch (static_cast<Column>(index.column())) {
    case kGroupColumn:
      return Utf8(row.group);
    case kLightColumn:
      return LightText(row, role == Qt::AccessibleTextRole);
    case kVoltageColumn:
      return NumberAsTyped(row.stopVoltage, row.voltageDecimals);
    case kCurrentColumn:
      // A missing current shows as an empty cell, not as 0, and emptying the cell in setData
      // removes the value again.
      return row.current ? NumberAsTyped(*row.current, row.currentDecimals) : QString();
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
  if (!index.isValid() || index.row() >= rowCount()) return false;
  if (role == Qt::CheckStateRole && index.column() == kGroupColumn) {
    // A state the row already has asks for nothing. SwitchRequested carries only the row and no
    // target state, so a repeated event would otherwise switch the point back.
    if ((value.value<Qt::CheckState>() == Qt::Checked) == rows_[static_cast<std::size_t>(index.row())].counted) return false;
    if (SwitchRequested) SwitchRequested(index.row());
    return true;
  }
  if (role != Qt::EditRole) return false;
  const QString text = value.toString();
  // The edit works on a copy of all rows, since ChangeRequested takes the complete new list. Any
  // refusal below just drops the copy and leaves the table as it was.
  std::vector<series::LabRow> rows = rows_;
  series::LabRow& row = rows[static_cast<std::size_t>(index.row())];
  // Returns false so that a case can report the message and leave setData in one statement.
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
      // Unit, value and decimals change together: typing "5,5·10^14 Hz" over "546 nm" turns the
      // row into a frequency.
      row.unit = light->first;
      row.light = light->second.value;
      row.lightDecimals = light->second.decimals;
      break;
    }
    case kVoltageColumn: {
      const std::optional<TypedNumber> voltage = ParseTypedNumber(text);
      if (!voltage) return refuse(QStringLiteral("„%1“ ist keine Zahl (U_G in V).").arg(text));
      row.stopVoltage = voltage->value;
      row.voltageDecimals = voltage->decimals;
      break;
    }
    case kCurrentColumn:
      if (text.trimmed().isEmpty()) {
        row.current.reset();
        // Reset along with the value, so that no count from the removed number stays in the row.
        row.currentDecimals = 0;
      } else {
        const std::optional<TypedNumber> current = ParseTypedNumber(text);
        if (!current) return refuse(QStringLiteral("„%1“ ist keine Zahl (I in µA).").arg(text));
        row.current = current->value;
        row.currentDecimals = current->decimals;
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
  // Checked on the whole row after the new value is in place, whichever column was edited. The
  // first fault found refuses the edit with its sentence.
  if (const std::optional<std::string> fault = series::LabRowFault(row)) return refuse(FaultSentence(*fault));
  // Closing an editor without a change counts as accepted but requests no step.
  if (row == rows_[static_cast<std::size_t>(index.row())]) return true;
  // `row` refers into `rows`, so it must not be used once the list has been moved away.
  if (ChangeRequested) ChangeRequested(std::move(rows), QStringLiteral("Eigenen Messwert ändern"));
  return true;
}

Qt::ItemFlags LabModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return QAbstractTableModel::flags(index);
  // Only the group column offers a check box, matching the one column for which data and setData
  // handle the check state.
  const Qt::ItemFlags checkable = index.column() == kGroupColumn ? Qt::ItemIsUserCheckable : Qt::NoItemFlags;
  return QAbstractTableModel::flags(index) | Qt::ItemIsEditable | checkable;
}

QVariant LabModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  // The titles stand in the order of Column, because the section number is used directly as the
  // index; a new column needs its title at the same position.
  static const std::array<QString, kColumnCount> titles = {
      QStringLiteral("Gruppe"), QStringLiteral("Licht"), QStringLiteral("U_G in V"),
      QStringLiteral("I in µA"), QStringLiteral("Datum"), QStringLiteral("Notiz")};
  if (section < 0 || section >= kColumnCount) return {};
  const QString& title = titles[static_cast<std::size_t>(section)];
  // The unit on a line of its own keeps the number columns narrow, as in the readings' table.
  if (role == Qt::DisplayRole) return QString(title).replace(QStringLiteral(" in "), QStringLiteral("\nin "));
  // The accessible title stays on one line, "U_G in V", without the break the display gets.
  return title;
}

}  // namespace evaluation
