/*
 * Holds the readings and the fit choices and turns them into table cells and titles. Each change
 * of the readings is wrapped in the begin and end calls Qt needs to keep attached views in step,
 * and SeriesChanged follows once the data is complete. The cell text is made on request, so
 * nothing formatted is stored.
 */
#include "SeriesModel.h"

#include "NumberText.h"

namespace evaluation {

SeriesModel::SeriesModel(QObject* parent) : QAbstractTableModel(parent) {}

void SeriesModel::Append(const series::Reading& reading) {
  const int row = static_cast<int>(readings_.size());
  beginInsertRows({}, row, row);
  readings_.push_back(reading);
  endInsertRows();
  emit SeriesChanged();
}

void SeriesModel::RemoveLast() {
  // Needs at least one reading: pop_back on an empty vector is undefined.
  const int row = static_cast<int>(readings_.size()) - 1;
  beginRemoveRows({}, row, row);
  readings_.pop_back();
  endRemoveRows();
  emit SeriesChanged();
}

void SeriesModel::Insert(const Rows& rows) {
  // Ascending order puts each reading back at its old row: A C E with B for row 1 and D for row 3
  // becomes A B C E, then A B C D E.
  for (const auto& [row, reading] : rows) {
    beginInsertRows({}, row, row);
    readings_.insert(readings_.begin() + row, reading);
    endInsertRows();
  }
  // The numbers of the rows below changed.
  if (!readings_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
  emit SeriesChanged();
}

void SeriesModel::Remove(const Rows& rows) {
  // From the back, so that the smaller rows still to go keep their numbers; taking out row 1 first
  // would move row 3 to 2.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    beginRemoveRows({}, it->first, it->first);
    readings_.erase(readings_.begin() + it->first);
    endRemoveRows();
  }
  // With no reading left there is no valid index to report.
  if (!readings_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
  emit SeriesChanged();
}

void SeriesModel::Replace(std::vector<series::Reading> readings) {
  beginResetModel();
  readings_ = std::move(readings);
  endResetModel();
  emit SeriesChanged();
}

void SeriesModel::SetChoices(const series::FitChoices& choices) {
  choices_ = choices;
  // No cell depends on the choices, so the table itself reports no change.
  emit SeriesChanged();
}

int SeriesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(readings_.size());
}

int SeriesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : series::kColumnCount; }

QVariant SeriesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole) {
    const bool text = index.column() == series::kCathodeColumn || index.column() == series::kFilterColumn ||
                      index.column() == series::kBrightnessColumn;
    return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
  }
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const auto row = static_cast<std::size_t>(index.row());
  return QString::fromStdString(
      series::CellText(readings_[row], row, static_cast<series::Column>(index.column()), SystemLocale()));
}

QVariant SeriesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= series::kColumnCount) return {};
  // Spoken as written, "10^14": screen readers read "10¹⁴" as 1014.
  if (role == Qt::AccessibleTextRole) return Name(series::ColumnTitle(static_cast<series::Column>(section)));
  // The order of the replacements below matters: "X in 10^14 Hz" breaks after "in", which the
  // second pattern, with its trailing space, then no longer matches.
  if (role != Qt::DisplayRole) return {};
  // The unit on a line of its own keeps the narrow window's columns narrow; a power of
  // ten goes with it.
  return Name(series::ColumnTitle(static_cast<series::Column>(section)))
      .replace(QStringLiteral(" in 10^14"), QStringLiteral(" in\n10¹⁴"))
      .replace(QStringLiteral(" in "), QStringLiteral("\nin "));
}

}  // namespace evaluation
