#include "ClassWindow.h"

#include <QAction>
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

#include "FileDialog.h"
#include "NumberText.h"
#include "SeriesCsv.h"
#include "SeriesFiles.h"
#include "SpokenRichText.h"

namespace evaluation {

namespace {

// h is written in units of 10^-34 J·s, as in the series' results.
constexpr double kPlanckUnit = 1e-34;

QString WithError(const std::optional<series::Estimate>& e, double unit = 1) {
  if (!e) return QStringLiteral("–");
  return QString::fromStdString(numbers::WithError(e->value / unit, e->error ? *e->error / unit : 0, DecimalSeparator()));
}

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

  open_ = new QAction(QStringLiteral("Dateien öffnen…"), this);
  open_->setShortcut(QKeySequence::Open);
  connect(open_, &QAction::triggered, this, [this] {
    const QStringList paths = AskFilesToOpen();
    if (!paths.isEmpty()) OpenFiles(paths);
  });
  export_ = new QAction(QStringLiteral("Exportieren (CSV)…"), this);
  export_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(export_, &QAction::triggered, this, &ClassWindow::Export);
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  file->addActions({open_, export_});

  table_.setHorizontalHeaderLabels({QStringLiteral("Gruppe"), QStringLiteral("Kathode"), QStringLiteral("Punkte"),
                                    QStringLiteral("h in 10⁻³⁴ J·s"), QStringLiteral("W_A in eV"), QStringLiteral("R²"),
                                    QStringLiteral("Hinweis")});
  // Screen readers hear the powers and indices as the results' headers say them.
  table_.setHeaderData(3, Qt::Horizontal, QStringLiteral("h in 10^−34 J·s"), Qt::AccessibleTextRole);
  table_.setHeaderData(4, Qt::Horizontal, QStringLiteral("W_A in eV"), Qt::AccessibleTextRole);
  view_ = new QTableView;
  view_->setModel(&table_);
  view_->setAccessibleName(QStringLiteral("Ergebnisse der Gruppen"));
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->verticalHeader()->hide();
  summary_ = new QLabel(QStringLiteral("Noch keine Dateien: „Dateien öffnen…“ wählt die Messreihen der Gruppen."));
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  strip_ = new QChartView;
  strip_->setAccessibleName(QStringLiteral("h jeder Gruppe neben dem Literaturwert"));
  strip_->setMinimumHeight(240);

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* buttons = new QHBoxLayout;
  for (QAction* action : {open_, export_}) {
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
  for (const lesson::GroupResult& g : result_.groups) {
    for (const lesson::GroupLine& l : g.lines) {
      std::optional<series::Estimate> h, w;
      if (l.figures) h = l.figures->planckJs, w = l.figures->workFunction;
      const QString r2 = l.line && l.line->rSquared ? Fixed(*l.line->rSquared, 4) : QStringLiteral("–");
      table_.appendRow({Cell(Name(g.group)), Cell(Name(l.name)), Cell(QString::number(l.points), true),
                        Cell(WithError(h, kPlanckUnit), true), Cell(WithError(w), true), Cell(r2, true),
                        Cell(Name(g.flag))});
    }
  }
  view_->resizeColumnsToContents();

  QString text;
  if (result_.meanPlanck) {
    const series::Estimate mean{*result_.meanPlanck, result_.meanError};
    text = QStringLiteral("<b>h der Klasse: (%1)·10<sup>−34</sup>&nbsp;J·s</b> (Mittelwert ± Standardfehler aus %2 Gruppen)")
               .arg(WithError(mean, kPlanckUnit).toHtmlEscaped())
               .arg(result_.counted);
    if (result_.spread)
      text += QStringLiteral(", Standardabweichung %1·10<sup>−34</sup>&nbsp;J·s; Literaturwert %2·10<sup>−34</sup>&nbsp;J·s.")
                  .arg(Fixed(*result_.spread / kPlanckUnit, 3), Fixed(series::kReferencePlanck / kPlanckUnit, 3));
  } else {
    text = QStringLiteral("Keine Gruppe hat eine Gerade: je Kathode mindestens zwei Filter messen.");
  }
  for (const lesson::GroupResult& g : result_.groups) {
    if (!g.flag.empty()) text += QStringLiteral("<br>Auffällig: %1 – %2").arg(Name(g.group).toHtmlEscaped(), Name(g.flag).toHtmlEscaped());
  }
  for (const std::string& d : result_.damaged)
    text += QStringLiteral("<br>Nicht gelesen: %1").arg(Name(d).toHtmlEscaped());
  summary_->setText(text);
  // Heard with its powers marked, as the results are ("10^−34").
  QTextDocument spoken;
  spoken.setHtml(text);
  summary_->setAccessibleName(SpokenText(spoken));
  DrawStrip();
}

// Every group's h on one axis, one row per group, with the accepted value and the mean.
void ClassWindow::DrawStrip() {
  auto* chart = new QChart;
  chart->legend()->setVisible(true);
  auto* groups = new QScatterSeries;
  groups->setName(QStringLiteral("h der Gruppen"));
  groups->setMarkerSize(9);
  QStringList spoken;
  double low = series::kReferencePlanck / kPlanckUnit, high = low;
  int row = 0;
  for (const lesson::GroupResult& g : result_.groups) {
    ++row;
    if (!g.planck) continue;
    const double h = static_cast<double>(g.planck->value) / kPlanckUnit;
    groups->append(h, row);
    low = std::min(low, h), high = std::max(high, h);
    spoken << QStringLiteral("%1: %2").arg(Name(g.group), Fixed(h, 2));
  }
  const auto vertical = [&](double x, const QString& name, const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->append(x, 0);
    line->append(x, row + 1);
    line->setPen(pen);
    chart->addSeries(line);
  };
  vertical(static_cast<double>(series::kReferencePlanck) / kPlanckUnit, QStringLiteral("Literaturwert"),
           QPen(Qt::black, 2, Qt::DashLine));
  if (result_.meanPlanck)
    vertical(*result_.meanPlanck / kPlanckUnit, QStringLiteral("Mittel der Klasse"), QPen(QColor(0x1f, 0x5f, 0xbf), 2));
  chart->addSeries(groups);
  auto* x = new QValueAxis;
  x->setTitleText(QStringLiteral("h in 10⁻³⁴ J·s"));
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
  strip_->setAccessibleDescription(spoken.join(QStringLiteral("; ")));
}

void ClassWindow::Export() {
  if (result_.groups.empty()) return;
  const QString path = AskSaveName();
  if (path.isEmpty()) return;
  const QString error = WriteFileAtomically(path, QByteArray::fromStdString(lesson::ClassCsv(result_)));
  if (!error.isEmpty()) QMessageBox::warning(this, kClassWindowTitle, error);
}

}  // namespace evaluation
