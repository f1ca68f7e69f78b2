/*
 * Turns the files of several groups into one class result and shows it as a table, a summary and a
 * strip chart, which can be printed, exported and corrected by leaving groups out. OpenFiles fills
 * result_, and Show rebuilds everything visible from it. A click on a check box runs through
 * CheckBoxChanged and LeaveOut to a CountGroup step, whose redo calls Count; Count changes result_
 * and calls Show again, and undo takes the same way back. The steps hold group indices into the
 * current result_, so they are worthless once other files are loaded. Printing also reuses the
 * summary text that Show set last.
 */
#include "ClassWindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenuBar>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QUndoCommand>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "ChartColours.h"
#include "ClassReport.h"
#include "FileDialog.h"
#include "NumberText.h"
#include "PrintedPage.h"
#include "ResultsText.h"
#include "SeriesCsv.h"
#include "SeriesFiles.h"
#include "SpokenRichText.h"

namespace evaluation {

namespace {

// Not being editable stops typing into a cell but not ticking it: the check box that Show adds
// depends on the item's checkable flag alone.
QStandardItem* Cell(const QString& text, bool number = false) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// The groups left out before and after a click on a group's check box.
class CountGroup : public QUndoCommand {
 public:
  // Both whole sets are kept, not just the one group, so undo and redo each restore a complete
  // state. With group 2 already out, leaving out group 0 stores {2} before and {0, 2} after.
  // after_ copies before_, which works because before_ is declared first.
  CountGroup(ClassWindow& window, std::size_t group, bool out)
      : QUndoCommand(Name(out ? lesson::kLeaveOutStep : lesson::kTakeBackStep)),
        window_(window),
        before_(lesson::LeftOut(window.Result())),
        after_(before_) {
    if (out) after_.insert(group);
    else after_.erase(group);
  }
  // QUndoStack::push calls redo at once, so pushing the step is what carries out the click.
  void redo() override { window_.Count(after_); }
  void undo() override { window_.Count(before_); }

 private:
  ClassWindow& window_;
  lesson::LeftOutGroups before_, after_;
};

// Every group's h on one axis, one row per group, with the accepted value and the mean; a
// group left out of the mean hollow. Labelled: each row named by its group (for the print).
QChart* StripChart(const lesson::ClassResult& result, bool labelled) {
  // The chart takes over the series and axes added to it; the chart itself belongs to nobody until
  // the caller gives it to a view.
  auto* chart = new QChart;
  chart->legend()->setVisible(true);
  const QColor colour = QColor::fromRgb(series::kStripGroupColour);
  auto* groups = new QScatterSeries;
  groups->setName(Name(lesson::kStripGroups));
  groups->setMarkerSize(9);
  groups->setColor(colour);
  auto* leftOut = new QScatterSeries;
  leftOut->setName(Name(lesson::kStripLeftOut));
  leftOut->setMarkerSize(9);
  leftOut->setBrush(Qt::white);
  leftOut->setPen(QPen(colour, 2));
  const double reference = static_cast<double>(series::kReferencePlanck) / lesson::kPlanckUnit;
  // The range starts at the accepted value and only widens with the groups' points, so the
  // reference line is on the axis even when every group lies to one side of it or there are no
  // groups.
  double low = reference, high = low;
  const int row = static_cast<int>(result.groups.size());
  for (const lesson::StripPoint& p : lesson::StripPoints(result)) {
    (p.leftOut ? leftOut : groups)->append(p.planck, p.row);
    low = std::min(low, p.planck), high = std::max(high, p.planck);
  }
  // A vertical line is a series of two points, from 0 to one past the number of groups. The y axis
  // gets the same range below, so with 3 groups both run from 0 to 4 and the line fills the whole
  // height.
  const auto vertical = [&](double x, const QString& name, const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(x, 0);
    line->append(x, row + 1);
    line->setPen(pen);
    chart->addSeries(line);
  };
  vertical(reference, Name(lesson::kStripReference), QPen(QColor::fromRgb(series::kStripReferenceColour), 2, Qt::DashLine));
  if (result.meanPlanck)
    vertical(*result.meanPlanck / lesson::kPlanckUnit, Name(lesson::kStripMean), QPen(QColor::fromRgb(series::kStripMeanColour), 2));
  chart->addSeries(groups);
  chart->addSeries(leftOut);
  // The legend has a marker for a series only after addSeries, so this must come after it. With no
  // group left out, the entry for hollow points would explain something that is not in the chart.
  if (leftOut->count() == 0) chart->legend()->markers(leftOut).front()->setVisible(false);
  auto* x = new QValueAxis;
  x->setTitleText(Name(lesson::kPlanckAxis));
  x->setLabelFormat(QStringLiteral("%.1f"));
  // A tenth of the span on each side, but at least 0.1. A low of 6.0 and a high of 8.0 give a
  // margin of 0.2 and an axis from 5.8 to 8.2; where all values coincide, the 0.1 still leaves the
  // axis a width.
  const double margin = std::max(0.1, (high - low) * 0.1);
  x->setRange(low - margin, high + margin);
  QAbstractAxis* y = nullptr;
  if (labelled) {
    auto* names = new QCategoryAxis;
    // Puts each name at its row's own value, beside the point, and not in the middle between two
    // category limits.
    names->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (const lesson::StripPoint& p : lesson::StripPoints(result)) names->append(Name(p.group), p.row);
    names->setRange(0, row + 1);
    names->setGridLineVisible(false);
    y = names;
  } else {
    auto* rows = new QValueAxis;
    rows->setRange(0, row + 1);
    rows->setLabelsVisible(false);
    rows->setGridLineVisible(false);
    y = rows;
  }
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  // A series can be attached only to axes its chart already has, so this runs last, once all
  // series and both axes are in. Without it the points would not be placed by the ranges set
  // above.
  for (QAbstractSeries* s : chart->series()) s->attachAxis(x), s->attachAxis(y);
  return chart;
}

// A row of the printed table: figures, names and headings never broken, the sentences of
// answers and notes where they must.
QString PrintedRow(const std::array<std::string, lesson::kClassColumnCount>& cells, bool heading) {
  QString html = QStringLiteral("<tr>");
  for (std::size_t c = 0; c < cells.size(); ++c) {
    QString style;
    if (heading || !lesson::kClassSentenceColumns[c]) style += QStringLiteral(" style=\"white-space:nowrap\"");
    if (!heading && lesson::kClassNumberColumns[c]) style += QStringLiteral(" align=\"right\"");
    // The three texts go in with a single arg call, which replaces all markers in one pass, so a
    // cell that itself contains something like "%2" is printed as it stands. Cells are escaped
    // because they hold text from the groups' files.
    html += QStringLiteral("<%1%2>%3</%1>")
                .arg(heading ? QStringLiteral("th") : QStringLiteral("td"), style, Name(cells[c]).toHtmlEscaped());
  }
  return html + QStringLiteral("</tr>");
}

}  // namespace

ClassWindow::ClassWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(kClassWindowTitle);
  // Only a window with a parent deletes itself on closing. One made without a parent stays alive
  // when closed and remains its maker's to destroy.
  setAttribute(Qt::WA_DeleteOnClose, parent != nullptr);
  // The actions call these members when they are triggered, so a replacement assigned after
  // construction takes effect.
  AskFilesToOpen = [this] {
    return AskForFiles(this, QStringLiteral("Dateien der Gruppen öffnen"),
                       QStringLiteral("CSV-Dateien (*.csv *.txt);;Alle Dateien (*)"));
  };
  AskSaveName = [this] {
    return AskForSaveName(this, QStringLiteral("Klassentabelle exportieren"), QStringLiteral("CSV-Datei (*.csv)"),
                          SuggestedCsvName());
  };

  open_ = new QAction(Name(lesson::kOpenGroupFiles), this);
  open_->setShortcut(QKeySequence::Open);
  connect(open_, &QAction::triggered, this, [this] {
    const QStringList paths = AskFilesToOpen();
    if (!paths.isEmpty()) OpenFiles(paths);
  });
  export_ = new QAction(Name(lesson::kExportClassTable), this);
  export_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(export_, &QAction::triggered, this, &ClassWindow::Export);
  print_ = new QAction(Name(lesson::kPrintClass), this);
  print_->setShortcut(QKeySequence::Print);
  // Nothing is loaded yet; Show enables printing as soon as there is a group or a damaged file to
  // report.
  print_->setEnabled(false);
  connect(print_, &QAction::triggered, this, [this] {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kClassWindowTitle);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Klassenauswertung drucken"));
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
  });
  undo_ = new QAction(QStringLiteral("Rückgängig"), this);
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = new QAction(QStringLiteral("Wiederherstellen"), this);
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(undo_, &QAction::triggered, &undoStack_, &QUndoStack::undo);
  connect(redo_, &QAction::triggered, &undoStack_, &QUndoStack::redo);
  connect(&undoStack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::undoTextChanged, undo_, [this](const QString& text) { undo_->setToolTip(text); });
  connect(&undoStack_, &QUndoStack::redoTextChanged, redo_, [this](const QString& text) { redo_->setToolTip(text); });
  // The stack signals only changes, and an empty stack has none to signal, so the starting state
  // is set by hand.
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  file->addActions({open_, export_, print_});
  menuBar()->addMenu(QStringLiteral("&Bearbeiten"))->addActions({undo_, redo_});
  setAcceptDrops(true);

  // The columns must exist before their headers are set: the model refuses header data for a
  // section it does not have.
  table_.setColumnCount(static_cast<int>(lesson::kClassColumnCount));
  for (int c = 0; c < table_.columnCount(); ++c) {
    const lesson::ClassColumn& column = lesson::kClassColumns[static_cast<std::size_t>(c)];
    table_.setHeaderData(c, Qt::Horizontal, Name(column.shown));
    // Screen readers hear the powers and indices as the results' headers say them.
    if (column.spoken != column.shown) table_.setHeaderData(c, Qt::Horizontal, Name(column.spoken), Qt::AccessibleTextRole);
  }
  view_ = new QTableView;
  view_->setModel(&table_);
  view_->setAccessibleName(Name(lesson::kClassTableName));
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->verticalHeader()->hide();
  // The signal comes for a change to an item of any column, so CheckBoxChanged sorts out the
  // clicks itself.
  connect(&table_, &QStandardItemModel::itemChanged, this, &ClassWindow::CheckBoxChanged);
  summary_ = new QLabel(Name(lesson::kNoGroupFilesYet));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  strip_ = new QChartView;
  strip_->setAccessibleName(Name(lesson::kStripName));
  strip_->setMinimumHeight(240);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* buttons = new QHBoxLayout;
  for (QAction* action : {open_, export_, print_, undo_, redo_}) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    buttons->addWidget(button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(view_, 2);
  layout->addWidget(summary_);
  layout->addWidget(strip_, 1);
  setCentralWidget(central);
  resize(760, 700);
}

// The new files replace the class shown before; they are not added to it. A file that cannot be
// read is skipped here and named later, so one bad file does not keep the others from being
// evaluated.
void ClassWindow::OpenFiles(const QStringList& paths) {
  std::vector<lesson::GroupFile> files;
  QStringList unread;
  for (const QString& path : paths) {
    const FileRead read = ReadSmallFile(path, static_cast<qint64>(series::kMaxCsvBytes));
    if (!read.error.isEmpty()) {
      unread << QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), read.error);
      continue;
    }
    files.push_back({QFileInfo(path).fileName().toStdString(), read.bytes.toStdString()});
  }
  result_ = lesson::EvaluateClass(files);
  // EvaluateClass has just set result_ anew, so the unread files can be entered only after it.
  // They go in front of the damaged files it found itself.
  for (const QString& u : unread) result_.damaged.insert(result_.damaged.begin(), u.toStdString());
  // The steps speak of the groups of the files before.
  undoStack_.clear();
  Show();
}

void ClassWindow::LeaveOut(std::size_t group, bool out) {
  // An index past the end or a group already in the wanted state makes no step. The call from a
  // check box arrives delayed, when the class may have changed, and a step without effect would
  // cost the user an undo that does nothing.
  if (group >= result_.groups.size() || result_.groups[group].leftOut == out) return;
  undoStack_.push(new CountGroup(*this, group, out));
}

// Pushes no step itself, because redo and undo call it: a push from here would nest one step
// inside another.
void ClassWindow::Count(const lesson::LeftOutGroups& leftOut) {
  lesson::CountGroups(result_, leftOut);
  Show();
}

void ClassWindow::CheckBoxChanged(QStandardItem* item) {
  if (filling_ || item->column() != static_cast<int>(lesson::kCountedColumn) || !item->isCheckable()) return;
  // The group is looked up now and not in the delayed call, since a refill in between would give
  // the rows new groups. The timer is bound to this window, so the call is dropped if the window
  // goes first.
  const std::size_t group = groupOfRow_.at(static_cast<std::size_t>(item->row()));
  const bool out = item->checkState() != Qt::Checked;
  // The table is filled anew after the step: not from inside its own signal.
  QTimer::singleShot(0, this, [this, group, out] { LeaveOut(group, out); });
}

QString ClassWindow::SuggestedCsvName() {
  return Name(lesson::ClassCsvName(numbers::LocalNow()));
}

void ClassWindow::Show() {
  // While this is set, CheckBoxChanged returns at once, so no change made during the filling can
  // turn into an undo step.
  filling_ = true;
  // Only the rows are removed: clearing the whole model would also drop the headers that the
  // constructor set.
  table_.removeRows(0, table_.rowCount());
  groupOfRow_.clear();
  for (const lesson::ClassRow& row : lesson::ClassRows(result_, SystemLocale())) {
    QList<QStandardItem*> cells;
    for (std::size_t c = 0; c < row.cells.size(); ++c) cells << Cell(Name(row.cells[c]), lesson::kClassNumberColumns[c]);
    QStandardItem* counted = cells[static_cast<int>(lesson::kCountedColumn)];
    // A group can have several rows, and only its first gets the check box, so that there is one
    // switch per group. The cell is finished before appendRow hands it to the table.
    if (row.first) {
      // A check box alone; screen readers hear its word.
      counted->setText({});
      counted->setCheckable(true);
      counted->setCheckState(row.leftOut ? Qt::Unchecked : Qt::Checked);
      counted->setData(Name(row.cells[lesson::kCountedColumn]), Qt::AccessibleTextRole);
    }
    // One entry for each table row, in the same order; CheckBoxChanged finds a row's group by this
    // position.
    groupOfRow_.push_back(row.group);
    table_.appendRow(cells);
  }
  filling_ = false;
  view_->resizeColumnsToContents();

  const lesson::ClassSummary summary = lesson::SummaryOf(result_, SystemLocale());
  QString text;
  if (!summary.headline.empty()) text = QStringLiteral("<b>%1</b>").arg(MarkedHtml(summary.headline));
  text += MarkedHtml(summary.rest);
  for (const std::string& note : summary.notes) text += QStringLiteral("<br>") + Name(note).toHtmlEscaped();
  summary_->setText(text);
  // Heard with its powers marked, as the results are ("10^−34").
  QTextDocument spoken;
  spoken.setHtml(text);
  summary_->setAccessibleName(SpokenText(spoken));
  DrawStrip();
  // Damaged files alone are enough for printing, since the summary has them to report. Export, in
  // contrast, needs at least one group.
  print_->setEnabled(!result_.groups.empty() || !result_.damaged.empty());
}

void ClassWindow::DrawStrip() {
  // setChart hands the previous chart back to the caller, so it is deleted here, after the view
  // has let go of it. Otherwise each refill would leak one chart.
  QChart* old = strip_->chart();
  strip_->setChart(StripChart(result_, false));
  delete old;
  strip_->setAccessibleDescription(Name(lesson::StripDescription(result_, SystemLocale())));
}

std::unique_ptr<QTextDocument> ClassWindow::PrintedDocument(int width) const {
  // The strip with its rows named, a row high enough for a name.
  QChartView view(StripChart(result_, true));
  // Two fifths of the width, or 22 px per group plus 120 if that is more. At a width of 1000 the
  // 400 px hold up to 12 groups (384 needed); 13 groups need 406 and make the strip taller.
  view.resize(width, std::max(width * 2 / 5, 22 * static_cast<int>(result_.groups.size()) + 120));
  // Laid out as if shown, which a chart lays itself out for only.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.show();
  // Delivers the layout requests that showing the view has posted, and then forces the chart's
  // layout. Rendered earlier, the strip could show the chart before it has taken its size.
  QCoreApplication::sendPostedEvents();
  view.chart()->layout()->activate();
  QImage strip(view.size(), QImage::Format_ARGB32);
  strip.fill(Qt::white);
  {
    // The painter ends with this block, so the picture is complete before the document takes it.
    QPainter painter(&strip);
    view.render(&painter, QRectF(strip.rect()));
  }
  QString html = QStringLiteral("<h2>%1</h2><table cellspacing=\"0\" cellpadding=\"3\" border=\"1\">").arg(kClassWindowTitle.toHtmlEscaped());
  std::array<std::string, lesson::kClassColumnCount> headings;
  for (std::size_t c = 0; c < headings.size(); ++c) headings[c] = std::string(lesson::kClassColumns[c].shown);
  html += PrintedRow(headings, true);
  for (const lesson::ClassRow& row : lesson::ClassRows(result_, SystemLocale())) html += PrintedRow(row.cells, false);
  html += QStringLiteral("</table><p>%1</p><p><img src=\"class:strip\" width=\"%2\"></p>").arg(summary_->text()).arg(width);
  auto page = std::make_unique<QTextDocument>();
  page->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  // The name must match the img source in the html above; the document finds the picture through
  // it and reads no file.
  page->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("class:strip")), strip);
  page->setHtml(html);
  page->setTextWidth(width);
  return page;
}

void ClassWindow::PrintTo(QPrinter& printer) {
  constexpr int kPageWidth = 1000;  // px of the layout before it is scaled to the paper
  const std::unique_ptr<QTextDocument> page = PrintedDocument(kPageWidth);
  PrintOnOnePage(printer, *page);
}

void ClassWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // all_of is true for an empty list, so the empty case is ruled out first. One address that is
  // not a local file refuses the whole drag, and without acceptance here no drop follows.
  if (!urls.isEmpty() && std::ranges::all_of(urls, &QUrl::isLocalFile)) event->acceptProposedAction();
}

void ClassWindow::dropEvent(QDropEvent* event) {
  QStringList paths;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  OpenFiles(paths);
}

void ClassWindow::Export() {
  if (result_.groups.empty()) return;
  const QString path = AskSaveName();
  if (path.isEmpty()) return;
  const QString error = WriteFileAtomically(path, QByteArray::fromStdString(lesson::ClassCsv(result_, SystemLocale())));
  if (!error.isEmpty()) QMessageBox::warning(this, kClassWindowTitle, error);
}

}  // namespace evaluation
