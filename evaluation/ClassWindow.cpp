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
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QMessageBox>
#include <QScatterSeries>
#include <QTableView>
#include <QTextDocument>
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

QStandardItem* Cell(const QString& text, bool number = false) {
  auto* item = new QStandardItem(text);
  item->setEditable(false);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

}  // namespace

ClassWindow::ClassWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(kClassWindowTitle);
  setAttribute(Qt::WA_DeleteOnClose, parent != nullptr);
  AskFilesToOpen = [this] {
    return AskForFiles(this, QStringLiteral("Dateien der Gruppen öffnen"),
                       QStringLiteral("CSV-Dateien (*.csv *.txt);;Alle Dateien (*)"));
  };
  AskSaveName = [this] {
    return AskForFile(this, QStringLiteral("Klassentabelle exportieren"), QStringLiteral("CSV-Datei (*.csv)"), true);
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
  print_->setEnabled(false);
  connect(print_, &QAction::triggered, this, [this] {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kClassWindowTitle);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Klassenauswertung drucken"));
    if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
  });
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  file->addActions({open_, export_, print_});
  setAcceptDrops(true);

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
  summary_ = new QLabel(Name(lesson::kNoGroupFilesYet));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  strip_ = new QChartView;
  strip_->setAccessibleName(Name(lesson::kStripName));
  strip_->setMinimumHeight(240);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* buttons = new QHBoxLayout;
  for (QAction* action : {open_, export_, print_}) {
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
  for (const QString& u : unread) result_.damaged.insert(result_.damaged.begin(), u.toStdString());
  Show();
}

void ClassWindow::Show() {
  table_.removeRows(0, table_.rowCount());
  for (const lesson::ClassRow& row : lesson::ClassRows(result_, DecimalSeparator())) {
    QList<QStandardItem*> cells;
    for (std::size_t c = 0; c < row.size(); ++c) cells << Cell(Name(row[c]), lesson::kClassNumberColumns[c]);
    table_.appendRow(cells);
  }
  view_->resizeColumnsToContents();

  const lesson::ClassSummary summary = lesson::SummaryOf(result_, DecimalSeparator());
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
  print_->setEnabled(!result_.groups.empty() || !result_.damaged.empty());
}

// Every group's h on one axis, one row per group, with the accepted value and the mean.
void ClassWindow::DrawStrip() {
  auto* chart = new QChart;
  chart->legend()->setVisible(true);
  auto* groups = new QScatterSeries;
  groups->setName(Name(lesson::kStripGroups));
  groups->setMarkerSize(9);
  groups->setColor(QColor::fromRgb(series::kStripGroupColour));
  const double reference = static_cast<double>(series::kReferencePlanck) / lesson::kPlanckUnit;
  double low = reference, high = low;
  const int row = static_cast<int>(result_.groups.size());
  for (const lesson::StripPoint& p : lesson::StripPoints(result_)) {
    groups->append(p.planck, p.row);
    low = std::min(low, p.planck), high = std::max(high, p.planck);
  }
  const auto vertical = [&](double x, const QString& name, const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(x, 0);
    line->append(x, row + 1);
    line->setPen(pen);
    chart->addSeries(line);
  };
  vertical(reference, Name(lesson::kStripReference), QPen(QColor::fromRgb(series::kStripReferenceColour), 2, Qt::DashLine));
  if (result_.meanPlanck)
    vertical(*result_.meanPlanck / lesson::kPlanckUnit, Name(lesson::kStripMean), QPen(QColor::fromRgb(series::kStripMeanColour), 2));
  chart->addSeries(groups);
  auto* x = new QValueAxis;
  x->setTitleText(Name(lesson::kPlanckAxis));
  x->setLabelFormat(QStringLiteral("%.1f"));
  const double margin = std::max(0.1, (high - low) * 0.1);
  x->setRange(low - margin, high + margin);
  auto* y = new QValueAxis;
  y->setRange(0, row + 1);
  y->setLabelsVisible(false);
  y->setGridLineVisible(false);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* s : chart->series()) s->attachAxis(x), s->attachAxis(y);
  QChart* old = strip_->chart();
  strip_->setChart(chart);
  delete old;
  strip_->setAccessibleDescription(Name(lesson::StripDescription(result_, DecimalSeparator())));
}

void ClassWindow::PrintTo(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  constexpr int kPageWidth = 1000;  // px of the layout before it is scaled to the paper
  QImage strip(kPageWidth, kPageWidth * 2 / 5, QImage::Format_ARGB32);
  strip.fill(Qt::white);
  {
    QPainter painter(&strip);
    strip_->render(&painter, QRectF(strip.rect()));
  }
  QString html = QStringLiteral("<h2>%1</h2>").arg(kClassWindowTitle.toHtmlEscaped()) + TableHtml(table_);
  html += QStringLiteral("<p>%1</p><p><img src=\"class:strip\" width=\"%2\"></p>").arg(summary_->text()).arg(kPageWidth);
  QTextDocument page;
  page.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  page.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("class:strip")), strip);
  page.setHtml(html);
  page.setTextWidth(kPageWidth);
  PrintOnOnePage(printer, page);
}

void ClassWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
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
  const QString error = WriteFileAtomically(path, QByteArray::fromStdString(lesson::ClassCsv(result_)));
  if (!error.isEmpty()) QMessageBox::warning(this, kClassWindowTitle, error);
}

}  // namespace evaluation
