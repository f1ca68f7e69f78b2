/*
 * Lists the marks of all cathodes in one table and turns a click on a check box into a request.
 * The model never changes a point itself: setData only calls SwitchRequested, and the new check
 * state arrives when Show is called with a fresh evaluation.
 */
#include "StopListModel.h"

#include "NumberText.h"

namespace evaluation {

StopListModel::StopListModel(QObject* parent) : QAbstractTableModel(parent) {}

void StopListModel::Show(const series::SeriesEvaluation& evaluation) {
  beginResetModel();
  rows_.clear();
  // The marks are copied, cathode after cathode, so the rows do not depend on the evaluation
  // living on.
  for (const series::CathodeResult& c : evaluation.cathodes) rows_.insert(rows_.end(), c.marks.begin(), c.marks.end());
  endResetModel();
}

int StopListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int StopListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant StopListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const series::PlotPoint& p = rows_[static_cast<std::size_t>(index.row())];
  // Handled before the other roles, so this column shows a box without text, while screen readers
  // still get the state in words.
  if (index.column() == kCountsColumn) {
    if (role == Qt::CheckStateRole) return p.counted ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::AccessibleTextRole) return p.counted ? QStringLiteral("gezählt") : QStringLiteral("nicht gezählt");
    return {};
  }
  if (role == Qt::TextAlignmentRole && index.column() == kVoltageColumn)
    return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignRight);
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  switch (index.column()) {
    case kCathodeColumn:
      return Name(series::CathodeName(p.stop.cathode));
    case kFilterColumn:
      return Name(series::FilterName(p.stop.filter));
    case kBrightnessColumn:
      return Name(series::BrightnessName(p.stop.bright));
    case kVoltageColumn: {
      const QString voltage = Fixed(p.stop.voltage, 2);
      // An upper bound is marked as such, so that it is not read as a measured value.
      return p.stop.kind == series::StopKind::UpperBound ? QStringLiteral("≤ ") + voltage : voltage;
    }
    default:
      return {};
  }
}

bool StopListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.column() != kCountsColumn || role != Qt::CheckStateRole) return false;
  const series::PlotPoint& p = rows_[static_cast<std::size_t>(index.row())];
  // The request names the point but not the wanted state, so a value that already matches the row
  // must end here.
  if ((value.value<Qt::CheckState>() == Qt::Checked) == p.counted) return false;
  // The evaluation that follows the switch resets the model: pass a copy.
  const series::StopVoltage stop = p.stop;
  if (SwitchRequested) SwitchRequested(stop);
  return true;
}

Qt::ItemFlags StopListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Without this flag Qt's standard delegate draws the box but ignores clicks on it.
  if (index.column() == kCountsColumn) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

QVariant StopListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= kColumnCount) return {};
  static_assert(series::kStopListTitles.size() == kColumnCount, "the columns stand in the order of the titles");
  const std::string_view title = series::kStopListTitles.at(static_cast<std::size_t>(section));
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

}  // namespace evaluation
