// The evaluation window's parts, its live reading, recording, undo and redrawing.
// Files, clipboard and print are in EvaluationSharing.cpp.

#include "EvaluationWindow.h"

#include <algorithm>

#include "CatalogueText.h"
#include "ClassWindow.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTimer>
#include <QGridLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <set>

#include "FileDialog.h"
#include "LabRowDialog.h"
#include "NumberText.h"
#include "QueuedPresses.h"
#include "ResultsText.h"
#include "SeriesCharts.h"
#include "SeriesCommands.h"
#include "SpokenRichText.h"
#include "SettingsNames.h"

namespace evaluation {

namespace {

constexpr int kLivePollMs = 100;  // the live reading follows the main window this often
// Room the main window's instruments need on the left, px: the ammeter, the slider and
// the filter panel stay uncovered on a 1366 px wide screen.
constexpr int kExperimentWidth = 946;
constexpr int kNarrowestWidth = 420;  // px
constexpr int kWidestWidth = 900;     // px
constexpr int kTitleBarAllowance = 30;  // px
constexpr int kEdge = 4;                // px around the contents: the table needs the width
constexpr int kTableHeight = 240;       // px at first, the splitter moves it
constexpr int kTabsHeight = 330;        // px
constexpr qreal kResultsTableScale = 0.9;  // of the text's size
// px beside a tab's name: the style's wider margins push the last tab behind the arrows.
constexpr int kTabTextMargin = 4;
// Non-modal, but of the dialog type: window managers keep it above the main window, so
// that a click on the experiment does not bury the series. With the usual title buttons.
constexpr Qt::WindowFlags kAboveParent = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The window's size and place, kept between runs in the user's settings.
const QString kGeometryKey = QStringLiteral("Messreihe/Fenster");
QByteArray SavedGeometry() {
  return QSettings(kSettingsOrganisation, kSettingsApplication).value(kGeometryKey).toByteArray();
}
void SaveGeometry(const QByteArray& geometry) {
  QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kGeometryKey, geometry);
}

// Space switches the point of the table's current row, whichever of its cells has the
// focus: not only a check box's, which is all a table's own Space reaches.
class SpaceSwitchesRow : public QObject {
 public:
  SpaceSwitchesRow(QTableView* table, std::function<void(int row)> switchRow)
      : QObject(table), table_(table), switchRow_(std::move(switchRow)) {
    table->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != table_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || !table_->currentIndex().isValid())
      return false;
    switchRow_(table_->currentIndex().row());
    return true;
  }

 private:
  QTableView* table_;
  std::function<void(int row)> switchRow_;
};

// The narrow window's five tabs side by side: less room beside each name.
class NarrowTabs : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return 2 * kTabTextMargin;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Calls `resized` whenever the watched widget changes its size.
class OnResize : public QObject {
 public:
  OnResize(QWidget* watched, std::function<void()> resized) : QObject(watched), resized_(std::move(resized)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) resized_();
    return false;
  }

 private:
  std::function<void()> resized_;
};

QAction* MakeAction(QObject* parent, const QString& text, const QKeySequence& key = {}) {
  auto* action = new QAction(text, parent);
  if (!key.isEmpty()) action->setShortcut(key);
  return action;
}

}  // namespace

EvaluationWindow::EvaluationWindow(const ExperimentView& experiment, QWidget* parent)
    : QMainWindow(parent, parent == nullptr ? Qt::Window : kAboveParent), experiment_(experiment) {
  setWindowTitle(kWindowTitle + QStringLiteral("[*]"));
  QueueAccessiblePresses();
  undoStack_.setUndoLimit(0);
  AskFileName = [this](const QString& caption, const QString& filter, bool save, const QString& name) {
    return AskForFile(this, caption, filter, save, name);
  };
  AskPastedGroup = [this](const QString& unused) {
    bool ok = false;
    const QString group = QInputDialog::getText(this, QStringLiteral("Eigene Messwerte einfügen"),
                                                QStringLiteral("Gruppe der eingefügten Zeilen (eine neue oder eine, "
                                                               "die es schon gibt):"),
                                                QLineEdit::Normal, unused, &ok);
    return ok ? group : QString();
  };
  BuildActions();
  tasks_ = new TaskActions(*this, [this] { return series::Evaluate(model_.Readings(), model_.Choices()); });
  connect(tasks_, &TaskActions::TaskChosen, this, &EvaluationWindow::OpenTask);
  connect(tasks_, &TaskActions::TaskOpened, this, &EvaluationWindow::RedrawCharacteristic);
  connect(tasks_, &TaskActions::TaskClosed, this, &EvaluationWindow::RedrawCharacteristic);
  // An answer is kept with the series: it makes the series unsaved.
  connect(tasks_, &TaskActions::AnswersChanged, this,
          [this] { setWindowModified(HasUnsavedRows() || HasUnsavedLabRows()); });
  BuildMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(kEdge, kEdge, kEdge, kEdge);
  layout->addWidget(BuildLiveReading());

  table_ = new QTableView;
  table_->setModel(&model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  table_->addActions({delete_, clear_, copy_});

  results_ = new QTextBrowser;
  SpeakRaisedAndLoweredIn(*results_);
  // Lines break between words only, never inside a number or a word.
  results_->setWordWrapMode(QTextOption::WordWrap);
  // A size smaller in the tables, so that their columns (R², λ_G) fit the narrow window.
  if (const qreal size = results_->font().pointSizeF(); size > 0)
    results_->document()->setDefaultStyleSheet(
        QStringLiteral("td, th { font-size: %1pt; }").arg(size * kResultsTableScale));

  stopTable_ = new QTableView;
  stopTable_->setModel(&stopList_);
  stopTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  stopTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  stopTable_->verticalHeader()->hide();
  stopTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  stopList_.SwitchRequested = [this](const series::StopVoltage& stop) { SwitchPointLater(stop); };
  new SpaceSwitchesRow(stopTable_, [this](int row) { SwitchPointLater(stopList_.StopAt(row)); });

  tabs_ = new QTabWidget;
  auto* narrowTabs = new NarrowTabs;
  narrowTabs->setParent(tabs_);
  tabs_->tabBar()->setStyle(narrowTabs);
  tabs_->addTab(BuildStopTab(), Words(texts::Key::series_stop_tab));
  tabs_->addTab(stopTable_, Words(texts::Key::series_points));
  tabs_->addTab(BuildCharacteristicTab(), QStringLiteral("Kennlinie"));
  tabs_->addTab(results_, Words(texts::Key::series_results));
  tabs_->addTab(BuildLabTab(), Words(texts::Key::series_lab));

  auto* tablePart = new QWidget;
  auto* tableLayout = new QVBoxLayout(tablePart);
  tableLayout->setContentsMargins(0, 0, 0, 0);
  tableLayout->addWidget(table_, 1);
  tableLayout->addWidget(BuildButtons());
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->addWidget(tablePart);
  splitter->addWidget(tabs_);
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({kTableHeight, kTabsHeight});
  layout->addWidget(splitter, 1);
  setCentralWidget(central);

  connect(&model_, &SeriesModel::SeriesChanged, this, &EvaluationWindow::Redraw);
  connect(&lab_, &LabModel::RowsChanged, this, &EvaluationWindow::Redraw);
  lab_.ChangeRequested = [this](std::vector<series::LabRow> rows, const QString& step) {
    ChangeLabRows(std::move(rows), step);
  };
  lab_.SwitchRequested = [this](int row) { SwitchLabPointLater(static_cast<std::size_t>(row)); };
  // Refused while the cell's editor closes: the message waits until it has.
  connect(&lab_, &LabModel::InputRefused, this,
          [this](const QString& message) { QTimer::singleShot(0, this, [this, message] { ShowError(message); }); });
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { delete_->setEnabled(table_->selectionModel()->hasSelection()); });

  // Polled only while the window is shown (showEvent, hideEvent).
  liveTimer_ = new QTimer(this);
  liveTimer_->setInterval(kLivePollMs);
  connect(liveTimer_, &QTimer::timeout, this, &EvaluationWindow::RefreshLive);
  NameControls();
  Redraw();
}

void EvaluationWindow::BuildActions() {
  // Works in the main window too: the experiment's window adds this action as well.
  record_ = MakeAction(this, Words(texts::Key::series_record), QKeySequence(Qt::CTRL | Qt::Key_M));
  record_->setShortcutContext(Qt::ApplicationShortcut);
  connect(record_, &QAction::triggered, this, &EvaluationWindow::Record);

  delete_ = MakeAction(this, Words(texts::Key::series_delete_rows), QKeySequence::Delete);
  delete_->setEnabled(false);
  connect(delete_, &QAction::triggered, this, &EvaluationWindow::DeleteSelected);
  clear_ = MakeAction(this, Words(texts::Key::series_clear));
  connect(clear_, &QAction::triggered, this, &EvaluationWindow::ClearAll);
  copy_ = MakeAction(this, QStringLiteral("Kopieren"), QKeySequence::Copy);
  connect(copy_, &QAction::triggered, this, &EvaluationWindow::CopyTable);

  // Fixed texts, so that the buttons keep their width; the tip names the step.
  undo_ = MakeAction(this, Words(texts::Key::series_undo), QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = MakeAction(this, Words(texts::Key::series_redo));
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(undo_, &QAction::triggered, &undoStack_, &QUndoStack::undo);
  connect(redo_, &QAction::triggered, &undoStack_, &QUndoStack::redo);
  connect(&undoStack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(&undoStack_, &QUndoStack::undoTextChanged, undo_, [this](const QString& text) { undo_->setToolTip(text); });
  connect(&undoStack_, &QUndoStack::redoTextChanged, redo_, [this](const QString& text) { redo_->setToolTip(text); });
  undo_->setEnabled(false);
  redo_->setEnabled(false);

  export_ = MakeAction(this, Words(texts::Key::series_export), QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(export_, &QAction::triggered, this, &EvaluationWindow::Export);
  open_ = MakeAction(this, Words(texts::Key::series_open), QKeySequence::Open);
  connect(open_, &QAction::triggered, this, &EvaluationWindow::OpenFile);
  saveChart_ = MakeAction(this, QStringLiteral("Diagramm speichern…"));
  connect(saveChart_, &QAction::triggered, this, &EvaluationWindow::SaveChart);
  print_ = MakeAction(this, QStringLiteral("Drucken…"), QKeySequence::Print);
  connect(print_, &QAction::triggered, this, &EvaluationWindow::Print);
  addLabRow_ = MakeAction(this, Words(texts::Key::series_lab_add));
  connect(addLabRow_, &QAction::triggered, this, &EvaluationWindow::AddLabRow);
  pasteLab_ = MakeAction(this, Words(texts::Key::series_lab_paste));
  connect(pasteLab_, &QAction::triggered, this,
          [this] { PasteLabRows(QGuiApplication::clipboard()->text()); });
  deleteLab_ = MakeAction(this, QStringLiteral("Eigene Zeilen löschen"));
  deleteLab_->setEnabled(false);
  connect(deleteLab_, &QAction::triggered, this, &EvaluationWindow::DeleteLabRows);
  labExample_ = MakeAction(this, Words(texts::Key::series_lab_example));
  connect(labExample_, &QAction::triggered, this, &EvaluationWindow::AddLabExample);
  saveLab_ = MakeAction(this, Words(texts::Key::series_lab_save));
  connect(saveLab_, &QAction::triggered, this, &EvaluationWindow::SaveLab);
  closeWindow_ = MakeAction(this, QStringLiteral("Fenster schließen"), QKeySequence(Qt::CTRL | Qt::Key_W));
  connect(closeWindow_, &QAction::triggered, this, &QWidget::close);
  class_ = MakeAction(this, Name(lesson::kClassTitle) + QStringLiteral("…"));
  connect(class_, &QAction::triggered, this, [this] { OpenClass({})->OpenAction()->trigger(); });
}

ClassWindow* EvaluationWindow::OpenClass(const QStringList& paths) {
  auto* window = new ClassWindow(this);
  window->show();
  if (!paths.isEmpty()) window->OpenFiles(paths);
  return window;
}

void EvaluationWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
  file->addActions({open_, export_, saveLab_, saveChart_, print_});
  file->addSeparator();
  file->addAction(class_);
  file->addSeparator();
  file->addAction(closeWindow_);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
  edit->addActions({undo_, redo_});
  edit->addSeparator();
  edit->addActions({record_, delete_, clear_, copy_});
  QMenu* lab = menuBar()->addMenu(QStringLiteral("&Eigene Messwerte"));
  lab->addActions({addLabRow_, pasteLab_, deleteLab_, labExample_});
  lab->addSeparator();
  lab->addAction(saveLab_);
  tasks_->AddTo(*menuBar()->addMenu(QStringLiteral("&Aufgabe")));
}

// The buttons under the table, in rows that fit the narrow window.
QWidget* EvaluationWindow::BuildButtons() {
  auto* buttons = new QWidget;
  auto* grid = new QGridLayout(buttons);
  grid->setContentsMargins(0, 0, 0, 0);
  const QAction* rows[3][3] = {{delete_, clear_, copy_}, {undo_, redo_, print_}, {open_, export_, saveChart_}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto* button = new QToolButton;
      button->setDefaultAction(const_cast<QAction*>(rows[row][column]));
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      grid->addWidget(button, row, column);
    }
  }
  return buttons;
}

// Own lab data: the rows, and the buttons that add, paste, delete and save them.
QWidget* EvaluationWindow::BuildLabTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* hint = new QLabel(QStringLiteral("Messwerte eines eigenen Versuchs: Licht als Wellenlänge in nm oder Frequenz "
                                         "in 10<sup>14</sup>&nbsp;Hz, Bremsspannung U<sub>G</sub> in V. Sie stehen im "
                                         "U-f-Diagramm neben der Simulation."));
  hint->setWordWrap(true);
  // Heard as the results are: "10^14 Hz", "U_G", not "1014" and "UG".
  QTextDocument spoken;
  spoken.setHtml(hint->text());
  hint->setAccessibleName(SpokenText(spoken));
  layout->addWidget(hint);
  labTable_ = new QTableView;
  // Set before the model: the stretched note never gets narrower than the width its section
  // was made with, which would push it past the window's edge.
  labTable_->horizontalHeader()->setDefaultSectionSize(labTable_->horizontalHeader()->minimumSectionSize());
  labTable_->setModel(&lab_);
  labTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  labTable_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  labTable_->verticalHeader()->hide();
  // One line a row; the columns fit the window (SizeLabColumns), the note takes the rest.
  labTable_->setWordWrap(false);
  labTable_->verticalHeader()->setDefaultSectionSize(labTable_->fontMetrics().height() + 4);
  labTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  labTable_->horizontalHeader()->setStretchLastSection(true);
  new OnResize(labTable_->viewport(), [this] { SizeLabColumns(); });
  connect(&lab_, &LabModel::RowsChanged, this, &EvaluationWindow::SizeLabColumns);
  labTable_->setContextMenuPolicy(Qt::ActionsContextMenu);
  labTable_->addActions({addLabRow_, pasteLab_, deleteLab_});
  new SpaceSwitchesRow(labTable_, [this](int row) { SwitchLabPointLater(static_cast<std::size_t>(row)); });
  layout->addWidget(labTable_, 1);
  // Two a row: the window is narrow.
  auto* buttons = new QGridLayout;
  const QAction* actions[] = {addLabRow_, pasteLab_, deleteLab_, labExample_, saveLab_};
  for (int i = 0; i < static_cast<int>(std::size(actions)); ++i) {
    auto* button = new QToolButton;
    button->setDefaultAction(const_cast<QAction*>(actions[i]));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->addWidget(button, i / 2, i % 2);
  }
  layout->addLayout(buttons);
  connect(labTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { deleteLab_->setEnabled(labTable_->selectionModel()->hasSelection()); });
  return page;
}

QWidget* EvaluationWindow::BuildLiveReading() {
  auto* group = new QGroupBox(QStringLiteral("Aktuelle Messung"));
  auto* grid = new QGridLayout(group);
  filterValue_ = new QLabel;
  cathodeValue_ = new QLabel;
  brightnessValue_ = new QLabel;
  voltageValue_ = new QLabel;
  currentValue_ = new QLabel;
  // Two readings a row, so that the diagrams keep their room.
  const std::pair<QString, QLabel*> readings[] = {
      {QStringLiteral("Filter:"), filterValue_},          {QStringLiteral("Kathode:"), cathodeValue_},
      {QStringLiteral("Helligkeit:"), brightnessValue_},  {QStringLiteral("Spannung:"), voltageValue_},
      {QStringLiteral("Strom:"), currentValue_},
  };
  for (int i = 0; i < static_cast<int>(std::size(readings)); ++i) {
    auto* label = new QLabel(readings[i].first);
    label->setBuddy(readings[i].second);
    grid->addWidget(label, i / 2, (i % 2) * 2);
    grid->addWidget(readings[i].second, i / 2, (i % 2) * 2 + 1);
  }
  auto* button = new QToolButton;
  button->setDefaultAction(record_);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setObjectName(QStringLiteral("recordButton"));
  grid->addWidget(button, 2, 2, 1, 2);
  recordHint_ = new QLabel;
  recordHint_->setWordWrap(true);
  grid->addWidget(recordHint_, 3, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return group;
}

QWidget* EvaluationWindow::BuildStopTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  stopChart_ = new QChart;
  stopView_ = new QChartView(stopChart_);
  stopView_->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(stopView_, 1);
  // The diagram's legend would cut the names short in the narrow window: a key that
  // wraps stands under it instead; pictures and print show the legend.
  stopKey_ = new QLabel;
  stopKey_->setWordWrap(true);
  stopKey_->setAccessibleName(QStringLiteral("Legende des Diagramms"));
  layout->addWidget(stopKey_);
  return page;
}

QWidget* EvaluationWindow::BuildCharacteristicTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* choice = new QFormLayout;
  cathodeChoice_ = new QComboBox;
  for (std::string_view name : series::kCathodeNames) cathodeChoice_->addItem(Name(name));
  filterChoice_ = new QComboBox;
  for (std::string_view name : series::kFilterNames) filterChoice_->addItem(Name(name));
  choice->addRow(QStringLiteral("Kathode:"), cathodeChoice_);
  choice->addRow(QStringLiteral("Filter:"), filterChoice_);
  layout->addLayout(choice);
  characteristicChart_ = new QChart;
  characteristicView_ = new QChartView(characteristicChart_);
  characteristicView_->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(characteristicView_, 1);
  connect(cathodeChoice_, &QComboBox::currentIndexChanged, this, &EvaluationWindow::RedrawCharacteristic);
  connect(filterChoice_, &QComboBox::currentIndexChanged, this, &EvaluationWindow::RedrawCharacteristic);
  return page;
}

// Widths from the widest text a column can hold, set when the window is first shown
// (its fonts are settled then): measuring every row would cost more the longer the series.
void EvaluationWindow::SizeColumns() {
  table_->ensurePolished();
  const QFontMetrics metrics = table_->fontMetrics();
  // A cell's text margins on both sides, and the grid line.
  const int padding = 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 1;
  const std::array<QString, series::kColumnCount> widest = {QStringLiteral("0000"), Name(series::kCathodeNames[0]),
                                                            Name(series::kFilterNames[4]), {}, Name(series::kDarkName),
                                                            QStringLiteral("0,00"), QStringLiteral("0,00")};
  for (int column = 0; column < series::kColumnCount; ++column) {
    const int cell = metrics.horizontalAdvance(widest[column]) + padding;
    table_->setColumnWidth(column, std::max(cell, table_->horizontalHeader()->sectionSizeHint(column)));
  }
}

// The numbers whole; the date, the group and the note share what is left, each at least
// as wide as its heading (an elided cell shows its text as a tip).
void EvaluationWindow::SizeLabColumns() {
  QHeaderView& header = *labTable_->horizontalHeader();
  QStyleOptionViewItem option;
  option.initFrom(labTable_);
  option.widget = labTable_;
  const auto contents = [&](int column) {
    int widest = header.sectionSizeHint(column);
    for (int row = 0; row < lab_.rowCount(); ++row)
      widest = std::max(widest, labTable_->itemDelegate()->sizeHint(option, lab_.index(row, column)).width() + 1);
    return widest;
  };
  int rest = labTable_->viewport()->width();
  for (int column : {LabModel::kLightColumn, LabModel::kVoltageColumn, LabModel::kCurrentColumn}) {
    header.resizeSection(column, contents(column));
    rest -= header.sectionSize(column);
  }
  const auto share = [&](int column, int part) {
    header.resizeSection(column, std::min(contents(column), std::max(header.sectionSizeHint(column), part)));
    rest -= header.sectionSize(column);
  };
  // The group names the row's line: it comes before the date, the note gets what is left.
  share(LabModel::kDateColumn, rest / 3);
  share(LabModel::kGroupColumn, rest - header.sectionSizeHint(LabModel::kNoteColumn));
}

void EvaluationWindow::NameControls() {
  const std::pair<QWidget*, QString> names[] = {
      {filterValue_, QStringLiteral("Filter")},
      {cathodeValue_, QStringLiteral("Kathode")},
      {brightnessValue_, QStringLiteral("Helligkeit")},
      {voltageValue_, QStringLiteral("Gegenspannung")},
      {currentValue_, QStringLiteral("Photostrom")},
      {recordHint_, QStringLiteral("Hinweis zur Übernahme")},
      {table_, QStringLiteral("Tabelle der Messwerte")},
      {stopTable_, QStringLiteral("Bremsspannungen, gezählt oder nicht")},
      {tabs_, QStringLiteral("Diagramme und Ergebnisse")},
      {stopView_, Words(texts::Key::series_stop_chart_name)},
      {characteristicView_, Words(texts::Key::series_characteristic_chart_name)},
      {cathodeChoice_, QStringLiteral("Kathode der Kennlinie")},
      {filterChoice_, QStringLiteral("Filter der Kennlinie")},
      {results_, QStringLiteral("Ergebnisse der Auswertung")},
      {labTable_, QStringLiteral("Tabelle der eigenen Messwerte")},
      {menuBar(), QStringLiteral("Menüleiste")},
  };
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
  tabs_->tabBar()->setAccessibleName(QStringLiteral("Reiter: Diagramme und Ergebnisse"));
  for (QChartView* view : {stopView_, characteristicView_}) view->viewport()->setAccessibleName(view->accessibleName());
  // Buttons take their action's text, without its ellipsis.
  for (QToolButton* button : findChildren<QToolButton*>()) {
    if (button->defaultAction() != nullptr) {
      button->setAccessibleName(button->defaultAction()->text().remove(QStringLiteral("…")));
    }
  }
}

void EvaluationWindow::Open() {
  ShowBesideExperiment();
  raise();
  activateWindow();
}

void EvaluationWindow::ShowBesideExperiment() {
  const bool first = !placed_;
  // Where the user left it last time, else beside the experiment.
  const bool beside = first && !restoreGeometry(SavedGeometry());
  if (beside) PlaceBesideExperiment();
  placed_ = true;
  show();
  // The planned width includes the window's frame, known only now.
  const int frame = frameGeometry().width() - width();
  if (beside && frame > 0) resize(width() - frame, height());
  // The contents may ask for more width than planned: keep the right edge on the screen.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (first && screen != nullptr && frameGeometry().right() > screen->availableGeometry().right()) {
    move(screen->availableGeometry().right() + 1 - frameGeometry().width(), y());
  }
}

// On the right of the screen, beside the ammeter and the slider of the maximised main window.
void EvaluationWindow::PlaceBesideExperiment() {
  placed_ = true;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int width = std::clamp(area.width() - kExperimentWidth, kNarrowestWidth, kWidestWidth);
  // move() places the frame; the title bar takes from the height.
  resize(width, area.height() - kTitleBarAllowance);
  move(area.right() + 1 - width, area.top());
}

void EvaluationWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!columnsSized_) SizeColumns();
  columnsSized_ = true;
  RefreshLive();
  liveTimer_->start();
}

void EvaluationWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  SaveGeometry(saveGeometry());
  liveTimer_->stop();
  // The shortcut keeps working from the main window; Record checks the lamp itself.
  record_->setEnabled(true);
}

void EvaluationWindow::RefreshLive() {
  const LiveReading live = experiment_.Current();
  const series::Reading& r = live.reading;
  // A label named for its role keeps its reading as the description, which screen
  // readers speak after the name (the name alone would hide the value).
  const auto set = [](QLabel* label, const QString& text, const QString& spoken) {
    if (label->text() == text) return;
    label->setText(text);
    if (!label->accessibleName().isEmpty()) label->setAccessibleDescription(spoken);
  };
  const auto setPlain = [&set](QLabel* label, const QString& text) { set(label, text, text); };
  const QString filter = Name(series::FilterName(r.filter));
  const QString frequency = Fixed(series::FrequencyOf(r.filter), 2);
  set(filterValue_, QStringLiteral("%1 (%2·10<sup>14</sup> Hz)").arg(filter, frequency),
      QStringLiteral("%1 (%2·10^14 Hz)").arg(filter, frequency));
  setPlain(cathodeValue_, Name(series::CathodeName(r.cathode)));
  setPlain(brightnessValue_, Name(series::BrightnessName(r.bright)));
  setPlain(voltageValue_, Fixed(r.voltage, 2) + QStringLiteral(" V"));
  setPlain(currentValue_, Fixed(r.current, 2) + QStringLiteral(" µA"));
  if (record_->isEnabled() != live.lampOn) record_->setEnabled(live.lampOn);
  setPlain(recordHint_, live.lampOn ? QString() : Words(texts::Key::series_lamp_off));
}

void EvaluationWindow::Record() {
  const LiveReading live = experiment_.Current();
  if (!live.lampOn) return;
  {
    // The characteristic turns to the new reading's cathode and filter; the push below
    // redraws everything once, so the choices must not redraw it on their own first.
    const QSignalBlocker quietCathode(cathodeChoice_);
    const QSignalBlocker quietFilter(filterChoice_);
    RedrawCharacteristic();  // offers the samples' names before one is chosen
    cathodeChoice_->setCurrentIndex(static_cast<int>(live.reading.cathode));
    filterChoice_->setCurrentIndex(live.reading.filter);
  }
  undoStack_.push(new AppendReading(model_, live.reading));
  emit Recorded();
  table_->scrollToBottom();
  if (!isVisible()) {
    // Recorded from the main window: show the series without taking the keyboard away.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    ShowBesideExperiment();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
}

void EvaluationWindow::DeleteSelected() {
  // Entf is the series' shortcut; in the table of own rows it means those.
  if (labTable_->hasFocus()) return DeleteLabRows();
  std::set<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) rows.insert(index.row());
  if (rows.empty()) return;
  undoStack_.push(new RemoveReadings(model_, {rows.begin(), rows.end()}));
}

void EvaluationWindow::ClearAll() {
  if (model_.rowCount() == 0) return;
  const QString text = Words(texts::Key::series_clear_question, {{"count", model_.rowCount()}});
  QMessageBox question(QMessageBox::Question, kWindowTitle, text, QMessageBox::NoButton, this);
  QPushButton* yes = question.addButton(QStringLiteral("Alle löschen"), QMessageBox::DestructiveRole);
  question.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  question.setInformativeText(QStringLiteral("„Rückgängig“ holt sie zurück."));
  question.exec();
  if (question.clickedButton() != static_cast<QAbstractButton*>(yes)) return;
  undoStack_.push(new ReplaceSeries(model_, {}, QStringLiteral("Alle löschen")));
}

// Compared with what was saved: undo steps of the other table change nothing this file
// holds; switched points do, as the file keeps them.
bool EvaluationWindow::HasUnsavedRows() const {
  if (model_.rowCount() == 0) return false;
  return model_.Readings() != saved_ ||
         series::SwitchedPoints(series::FindStopVoltages(model_.Readings()), model_.Choices()) != savedChoices_ ||
         TaskRecordNow() != savedTask_;
}

bool EvaluationWindow::HasUnsavedLabRows() const { return lab_.rowCount() > 0 && lab_.Rows() != labSaved_; }

void EvaluationWindow::ChangeLabRows(std::vector<series::LabRow> rows, const QString& step) {
  undoStack_.push(new ReplaceLabRows(lab_, std::move(rows), step));
}


void EvaluationWindow::AddLabRow() {
  LabRowDialog dialog(labGroup_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  labGroup_ = QString::fromStdString(dialog.Row().group);
  std::vector<series::LabRow> rows = lab_.Rows();
  rows.push_back(dialog.Row());
  ChangeLabRows(std::move(rows), QStringLiteral("Eigenen Messwert hinzufügen"));
  labTable_->scrollToBottom();
}

void EvaluationWindow::DeleteLabRows() {
  std::set<int> chosen;
  for (const QModelIndex& index : labTable_->selectionModel()->selectedRows()) chosen.insert(index.row());
  if (chosen.empty()) return;
  std::vector<series::LabRow> rows;
  for (int i = 0; i < lab_.rowCount(); ++i) {
    if (!chosen.contains(i)) rows.push_back(lab_.Rows()[static_cast<std::size_t>(i)]);
  }
  ChangeLabRows(std::move(rows), QStringLiteral("Eigene Zeilen löschen"));
}

void EvaluationWindow::SwitchPointLater(const series::StopVoltage& stop) {
  // The redraw that follows removes the diagram's series and resets the list: not
  // from inside their own signals.
  QTimer::singleShot(0, this, [this, stop] { undoStack_.push(new SwitchPoint(model_, stop)); });
}

void EvaluationWindow::SwitchLabPointLater(std::size_t row) {
  QTimer::singleShot(0, this, [this, row] {
    if (row >= lab_.Rows().size()) return;
    std::vector<series::LabRow> rows = lab_.Rows();
    const bool counted = rows[row].counted = !rows[row].counted;
    ChangeLabRows(std::move(rows), counted ? QStringLiteral("Punkt in die Auswertung nehmen")
                                           : QStringLiteral("Punkt aus der Auswertung nehmen"));
  });
}

void EvaluationWindow::Redraw() {
  evaluation_ = series::Evaluate(model_.Readings(), model_.Choices());
  labEvaluation_ = series::EvaluateLab(lab_.Rows());
  stopView_->setAccessibleDescription(FillStopChart(
      *stopChart_, evaluation_, labEvaluation_, [this](const series::StopVoltage& stop) { SwitchPointLater(stop); },
      [this](std::size_t row) { SwitchLabPointLater(row); }));
  stopChart_->legend()->hide();
  stopKey_->setText(StopChartKey(evaluation_, labEvaluation_));
  stopList_.Show(evaluation_);
  RedrawCharacteristic();
  results_->setHtml(ResultsHtml(evaluation_, labEvaluation_));
  const bool any = model_.rowCount() > 0;
  const bool anyLab = lab_.rowCount() > 0;
  clear_->setEnabled(any);
  copy_->setEnabled(any);
  export_->setEnabled(any);
  print_->setEnabled(any || anyLab);
  saveChart_->setEnabled(any || anyLab);
  saveLab_->setEnabled(anyLab);
  setWindowModified(HasUnsavedRows() || HasUnsavedLabRows());
}

void EvaluationWindow::RedrawCharacteristic() {
  // The samples of a task join the choice once a series or a task has them.
  const bool samples = tasks_->Task() || std::ranges::any_of(model_.Readings(), [](const series::Reading& r) {
                         return series::IsSample(r.cathode);
                       });
  if (samples && cathodeChoice_->count() == series::kCathodeCount) {
    const QSignalBlocker quiet(cathodeChoice_);
    for (std::string_view name : series::kSampleNames) cathodeChoice_->addItem(Name(name));
  }
  characteristicView_->setAccessibleDescription(
      FillCharacteristicChart(*characteristicChart_, model_.Readings(),
                              static_cast<series::Cathode>(cathodeChoice_->currentIndex()),
                              filterChoice_->currentIndex()));
}

void EvaluationWindow::ShowError(const QString& message) {
  QMessageBox::warning(this, kWindowTitle, message);
}

}  // namespace evaluation
