// The measurement series through the real windows: recording what the main window
// shows, a full series to Planck's constant, undo, files, and the question before the
// program ends with unsaved rows.

#include <QtTest>

#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QLabel>
#include <QHeaderView>
#include <QPrinter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextTable>
#include <QAccessible>
#include <QToolButton>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "ClassWindow.h"
#include "LabRowDialog.h"
#include "SeriesCommands.h"
#include "SeriesCsv.h"
#include "SeriesWindowHarness.h"
#include "SettingsNames.h"
#include "InstrumentMath.h"

namespace {

using Steps = std::vector<FormHarness::Step>;
using series::Cathode;
using series::Reading;

// Looks the label up by the name a screen reader announces, so a changed accessible name breaks
// the tests that read through it. The first match among the window's descendants is returned,
// hidden ones included. A missing label ends the whole test program through qFatal, which is why
// callers use the result without a null check.
QLabel* LabelNamed(QWidget& window, const QString& accessibleName) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->accessibleName() == accessibleName) return label;
  }
  qFatal("no label named %s", qPrintable(accessibleName));
}

// Unlike LabelNamed(), this skips buttons that are not visible at the moment. The window must
// therefore be open, and the tab that holds the button in front, before a test asks for it;
// otherwise the run ends with qFatal.
QToolButton* ButtonNamed(QWidget& window, const QString& accessibleName) {
  for (QToolButton* button : window.findChildren<QToolButton*>()) {
    if (button->accessibleName() == accessibleName && button->isVisible()) return button;
  }
  qFatal("no button named %s", qPrintable(accessibleName));
}

// Reads the display text, so comparisons are made against what the user sees, such as "1,40" with
// its decimal comma, and not against the number behind it.
QString Cell(evaluation::EvaluationWindow& w, int row, int column) {
  return w.Model().index(row, column).data().toString();
}

// Fills the series without lamp or main window. QUndoStack::push() runs the command at once, so
// the rows are in the model on return, and they went through the undo stack like any other change:
// they count as unsaved until the series is saved.
void Fill(evaluation::EvaluationWindow& w, const std::vector<Reading>& readings) {
  for (const Reading& r : readings) w.UndoStack().push(new evaluation::AppendReading(w.Model(), r));
}

// One cathode and one filter, with three different voltages, so that a row can be recognised by
// its voltage after deletions: "0,10 1,04 1,05". The last row is the dim one. Several tests also
// compare against this constant to show that a refused action left the series alone.
const std::vector<Reading> kThreeRows = {{Cathode::Kalium, 3, true, 0.10L, 6.33L},
                                         {Cathode::Kalium, 3, true, 1.04L, 0.01L},
                                         {Cathode::Kalium, 3, false, 1.05L, 0.0L}};

// A careful sweep of one cathode and filter as the meter shows it, "hell".
std::vector<Reading> Sweep(Cathode cathode, int filter) {
  std::vector<Reading> readings;
  const double energy = instruments::MaxEnergyFor(filter, cathode);
  // Counts in whole hundredths of a volt and converts each time, so no rounding error builds up as
  // it would by adding 0.01 repeatedly. Both ends are included, which gives at most 201 readings
  // from 0,00 V to 2,00 V.
  for (int hundredths = 0; hundredths <= 200; ++hundredths) {
    const series::Real u = series::FromHundredths(hundredths);
    readings.push_back({cathode, filter, true, u, series::AsShown(instruments::MeterCurrentFor(energy, u, true, true))});
    // Tested after the reading was appended, so the first reading that shows zero current stays in
    // the series as its last row; the evaluation needs it to close the bracket around the stop
    // voltage. A filter that yields no current even at 0,00 V gives a single row.
    if (readings.back().current == 0) break;
  }
  return readings;
}

// Searches the marks and not the points used for the line: a point that was switched out stays
// among the marks with counted false, while it disappears from the points. Brightness is not
// compared, so the first match wins. The result refers into the current evaluation; copy what must
// outlast the next change of the series.
const series::PlotPoint& MarkOf(evaluation::EvaluationWindow& w, Cathode cathode, int filter) {
  for (const series::CathodeResult& c : w.Evaluation().cathodes) {
    for (const series::PlotPoint& p : c.marks) {
      if (p.stop.cathode == cathode && p.stop.filter == filter) return p;
    }
  }
  qFatal("no point for that cathode and filter");
}

// The diagram's scatter series that holds the point, and whether its markers are hollow.
QScatterSeries* SeriesHolding(QChart& chart, const series::Point& at) {
  for (QAbstractSeries* s : chart.series()) {
    auto* scatter = qobject_cast<QScatterSeries*>(s);
    if (scatter == nullptr) continue;
    for (const QPointF& p : scatter->points()) {
      // The chart keeps its coordinates as double, so the evaluated point is converted before
      // comparing. qFuzzyCompare() works with a relative tolerance; a coordinate of exactly zero
      // therefore matches nothing but zero.
      if (qFuzzyCompare(p.x(), static_cast<double>(at.x)) && qFuzzyCompare(p.y(), static_cast<double>(at.y))) return scatter;
    }
  }
  // Null means that no scatter series draws the point. Lines and other kinds of series in the
  // chart were passed over.
  return nullptr;
}
// Hidden entries are included, so a temporary file left beside the target by a failed save shows
// up in the comparison. QDir sorts by name by default, which makes two listings of one folder
// comparable.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A failing check here leaves this helper and marks the test as failed, but the calling test
// function goes on. The file is closed, and its buffer flushed, when the QFile goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A folder where writing a few hundred bytes fails, as on a full drive: a small tmpfs
// filled to the last page (needs the right to mount), or a limit on the size of files
// this process writes, which fails the same write call.
class FullDrive {
 public:
  // Travels through the test table as a plain int column and is cast back in the test function.
  enum Kind { FullTmpfs, FileSizeLimit };

  // The old file has to lie inside the folder and is written before the space or the limit is
  // taken away. ready_ becomes true only when the whole condition stands; a refused mount returns
  // early with both flags false, which the test reads through Mountable() to skip instead of fail.
  FullDrive(Kind kind, const QString& folder, const QString& oldFile) : kind_(kind), folder_(folder) {
    QVERIFY(QDir().mkpath(folder));
    if (kind == FullTmpfs) {
      // A drive this small is full after a few writes: with pages of 4 KiB, 64 KiB are 16 pages.
      // One of them goes to the old file, leaving about 15 for the filler.
      mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") == 0;
      if (!mounted_) return;
      // Must come after the mount, because a mount hides whatever the folder held before, and
      // ahead of the filler, because afterwards there is no page left for it.
      WriteFile(oldFile, "alt\r\n");
      QFile filler(folder + QStringLiteral("/füllung"));
      // Unbuffered, so that each block goes to the drive at once and a shortage is seen in the
      // return value of that very write. A buffered QFile could accept bytes the drive has no room
      // for.
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'x');
      // A short write and an error (-1) both end the loop, so it runs until the drive takes no
      // further whole block.
      while (filler.write(block) == block.size()) {
      }
      ready_ = true;
    } else {
      WriteFile(oldFile, "alt\r\n");
      previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
      // Keeps the limits found, both the soft and the hard one. Only the soft limit is lowered
      // below, which an ordinary process may raise again up to the hard limit; lowering the hard
      // one could not be undone without privileges.
      QVERIFY(::getrlimit(RLIMIT_FSIZE, &previousLimit_) == 0);
      rlimit small = previousLimit_;
      // The old file has 5 bytes and fits; the heading line of a series file alone is longer than
      // 16, so the export runs into the limit. The limit holds for the whole process, not just for
      // this folder, so the object should live no longer than the save under test.
      small.rlim_cur = 16;  // bytes
      ready_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
  }
  // Undoes what the constructor set up. After this a mounted drive is gone together with the old
  // file on it, so checks on that file belong inside the object's lifetime. MNT_DETACH takes the
  // mount out of the folder tree even if something still has a file open there, which lets the
  // temporary folder around it be removed.
  ~FullDrive() {
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    if (kind_ == FileSizeLimit && ready_) {
      ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
      // Follows the lifting of the limit: with the default action back while the limit still held,
      // a write past 16 bytes would end the process.
      std::signal(SIGXFSZ, previousSignal_);
    }
  }
  // True when writes into the folder are bound to fail as intended: the drive was filled or the
  // limit was set.
  bool Ready() const { return ready_; }
  // Tells a missing right to mount, which is a reason to skip, from a setup that went wrong, which
  // is a failure. For the file size limit it is true in any case.
  bool Mountable() const { return kind_ != FullTmpfs || mounted_; }

 private:
  Kind kind_;
  QString folder_;
  // Decides whether the destructor has something to unmount; it stays false for the file size
  // limit.
  bool mounted_ = false;
  bool ready_ = false;
  rlimit previousLimit_{};
  void (*previousSignal_)(int) = nullptr;
};

// A file that is missing or cannot be opened gives an empty array, just as an empty file does, so
// a check on the contents fails without a separate check that the file exists.
QByteArray FileStart(const QString& path, int bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

}  // namespace

// QtTest runs the private slots as tests in the order they are declared. initTestCase() runs once
// before them and init() before each one, and again for each row of a test table. A slot with the
// suffix _data fills the table for the slot of the same name, which fetches its columns with
// QFETCH.
class EvaluationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void messreiheButtonSitsAfterEndeAndOpensTheWindow();
  void recordTakesWhatTheMainWindowShows();
  void recordingNeedsTheLamp();
  void fullSeriesGivesPlanckWithinOnePercent();
  void deleteUndoRedoAndClearAll();
  void closeWithUnsavedRowsAsksFirst_data();
  void closeWithUnsavedRowsAsksFirst();
  void cancellingTheCloseQuestionKeepsEverything_data();
  void cancellingTheCloseQuestionKeepsEverything();
  void refusedExportLeavesNothingBehind_data();
  void refusedExportLeavesNothingBehind();
  void damagedFileLeavesTheSeriesUntouched_data();
  void damagedFileLeavesTheSeriesUntouched();
  void everyControlHasAnAccessibleName();
  void switchPointOutAndUndo_data();
  void switchPointOutAndUndo();
  void damagedSeriesWarnsInsteadOfConcluding();
  void everyColumnFitsBesideTheMaximisedMainWindow();
  void remembersSizeAndPlace();

 private slots:
  void initTestCase();
  void init();

 private:
  // A member and not a local, because the folder is deleted when the object goes, and the windows
  // of the tests read and write their settings in it until then.
  QTemporaryDir settingsHome_;

 private slots:
  void failedSaveKeepsTheOldFileAndTheCloseQuestion_data();
  void failedSaveKeepsTheOldFileAndTheCloseQuestion();
  void openingAsksOnlyAboutTheRowsTheFileReplaces_data();
  void openingAsksOnlyAboutTheRowsTheFileReplaces();
  void openingWhatIsNoFileSaysSoAtOnce_data();
  void openingWhatIsNoFileSaysSoAtOnce();
  void typedNameWithoutSuffixIsAskedAboutWithIt_data();
  void typedNameWithoutSuffixIsAskedAboutWithIt();
  void saveQuestionCountsWhatIsNotSaved_data();
  void saveQuestionCountsWhatIsNotSaved();
  void pressThroughTheBusReturnsBeforeTheDialog_data();
  void pressThroughTheBusReturnsBeforeTheDialog();
  void fileDialogsSuggestTheSeriesInTheLastFolder();
  void opensTheBrowserEditionsFile_data();
  void opensTheBrowserEditionsFile();
  void ownDataStandsBesideTheSimulation();
  void ownDataIsSavedAndAskedAbout();
  void pastedBlockIsAGroupOfOneUnit();
  void leftOutPointsAreSavedWithTheirFile_data();
  void leftOutPointsAreSavedWithTheirFile();
  void resultsOwnDataAndTabsFitBesideTheMaximisedMainWindow();
  void classEvaluationOfManyGroupsFiles();
  void resultsReadAsBothEditionsShowThem_data();
  void resultsReadAsBothEditionsShowThem();
};

// The settings the windows remember go to a folder of the test's own.
void EvaluationWindowTest::initTestCase() {
  // QSettings::setPath() has no effect on QSettings objects that already exist, so it has to run
  // before the first window is built.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
}

// Each test starts from a window that has never been placed.
void EvaluationWindowTest::init() {
  // Uses the same organisation and application names as the windows, and so empties their very
  // store. Without this the size, place and last folder left by one test would decide where the
  // next one starts. The temporary object writes the change out when it is destroyed at the end of
  // the statement.
  QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).clear();
}

void EvaluationWindowTest::messreiheButtonSitsAfterEndeAndOpensTheWindow() {
  SeriesWindowHarness h;
  tk::Button* button = h->SeriesButton;
  QCOMPARE(button->parentWidget(), static_cast<QWidget*>(h->Panel1));
  // The rectangle is relative to the panel, which the check before it establishes as the parent.
  QCOMPARE(button->geometry(), QRect(648, 24, 105, 33));
  QCOMPARE(button->text(), QStringLiteral("Messreihe"));
  QCOMPARE(button->font().bold(), h->Button2->font().bold());
  QCOMPARE(button->font().pixelSize(), h->Button2->font().pixelSize());
  // The focus chain is what the Tab key follows, so this fixes the order for the keyboard while
  // the rectangle fixes it for the eye.
  QCOMPARE(h->Button2->nextInFocusChain(), static_cast<QWidget*>(button));

  h->Panel5->SetVisible(false);
  QVERIFY(!h.Series().isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(h.Series().isVisible());
  // "[*]" is Qt's placeholder for the mark of a modified window and is still part of what
  // windowTitle() returns, so it is removed before comparing.
  QCOMPARE(h.Series().windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Messreihe – Quantolux"));
  QVERIFY(!h.Series().isModal());
  // Closing must merely hide the window: the second click has to bring back the same object that
  // h.Series() refers to.
  h.Series().close();
  QVERIFY(!h.Series().isVisible());
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(h.Series().isVisible());
}

void EvaluationWindowTest::recordTakesWhatTheMainWindowShows() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // The step lists are joined, so the lamp is on before the first step of the test runs. The steps
  // share the harness and the window by reference; both outlive the run because h.Run() returns
  // only after it.
  h.Run(h.LampOn() + Steps{
                         [&] {
                           h->Kalium->click();  // enters a nested loop
                         },
                         [&] {
                           h->b4->click();
                         },
                         [&] {
                           h->dunkel->click();
                         },
                         [&] {
                           // The track bar counts hundredths of a volt: further down position 140
                           // is recorded as "1,40", so 74 stands for 0,74 V. The expected texts
                           // for voltage and current are nevertheless taken from the main window's
                           // own readouts, because agreement with them is what is tested.
                           h->TrackBar1->SetPosition(74);
                           h.RecordFromMainWindow();
                           QCOMPARE(w.Model().rowCount(), 1);
                           const Reading r = h.Readings()[0];
                           QCOMPARE(r.cathode, Cathode::Kalium);
                           QCOMPARE(r.filter, 3);
                           QCOMPARE(r.bright, false);
                           // The row reads as the main window's readouts, German decimal comma.
                           QCOMPARE(Cell(w, 0, series::kVoltageColumn) + QStringLiteral(" V"), h->Memo1->Text());
                           QCOMPARE(Cell(w, 0, series::kCurrentColumn), h->Edit1->text());
                           // The frequency is not read from the main window but belongs to the
                           // filter: filter 3 is "blau" with 6,88·10^14 Hz, the same value the
                           // live reading names below.
                           QCOMPARE(Cell(w, 0, series::kFrequencyColumn), QStringLiteral("6,88"));
                           QCOMPARE(Cell(w, 0, series::kCathodeColumn), QStringLiteral("Kalium"));
                           QCOMPARE(Cell(w, 0, series::kBrightnessColumn), QStringLiteral("dunkler"));
                           QCOMPARE(Cell(w, 0, series::kNumberColumn), QStringLiteral("1"));
                         },
                         FormHarness::Wait(250),  // the live reading follows within its poll
                         [&] {
                           // These labels follow the main window by polling, so they are checked
                           // after the wait and in a step of their own; the recorded row above was
                           // there at once.
                           QCOMPARE(LabelNamed(w, QStringLiteral("Gegenspannung"))->text(), h->Memo1->Text());
                           QCOMPARE(LabelNamed(w, QStringLiteral("Photostrom"))->text(),
                                    h->Edit1->text() + QStringLiteral(" µA"));
                           QCOMPARE(LabelNamed(w, QStringLiteral("Kathode"))->text(), QStringLiteral("Kalium"));
                           // A screen reader hears the reading after the label's name.
                           QCOMPARE(LabelNamed(w, QStringLiteral("Photostrom"))->accessibleDescription(),
                                    h->Edit1->text() + QStringLiteral(" µA"));
                           QCOMPARE(LabelNamed(w, QStringLiteral("Filter"))->accessibleDescription(),
                                    QStringLiteral("blau (6,88·10^14 Hz)"));
                           // The window's own button records too, and the table shows the new row.
                           w.Open();
                           // Moved and recorded within one step, so the live labels may still show
                           // the old voltage. The row must carry the new one all the same, which
                           // shows that recording reads the main window and not the labels.
                           h->TrackBar1->SetPosition(140);
                           w.findChild<QToolButton*>(QStringLiteral("recordButton"))->click();
                           QCOMPARE(w.Model().rowCount(), 2);
                           QCOMPARE(Cell(w, 1, series::kVoltageColumn), QStringLiteral("1,40"));
                           QCOMPARE(Cell(w, 1, series::kCurrentColumn), QStringLiteral("0,00"));
                           QVERIFY(w.HasUnsavedRows());
                           h->Button3->click();
                         },
                     });
}

void EvaluationWindowTest::recordingNeedsTheLamp() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  h.Run(h.LampOn() + Steps{
                         [&] {
                           w.Open();
                           // The counterpart to the checks after the lamp goes out: with the lamp
                           // on the action is available and the hint stays empty, so the later
                           // state is a change and not how the window starts.
                           QVERIFY(w.RecordAction()->isEnabled());
                           QVERIFY(w.RecordHint()->text().isEmpty());
                         },
                         [&] {
                           h->Button5->click();  // "Ausschalten"
                         },
                         FormHarness::Wait(250),
                         [&] {
                           // The user meets two barriers, and both are tested: the action in the
                           // window is switched off with a hint that gives the reason, and a
                           // recording asked for from the main window, which does not go through
                           // that button, adds no row.
                           QVERIFY(!w.RecordAction()->isEnabled());
                           QVERIFY2(w.RecordHint()->text().contains(QStringLiteral("Lampe ist aus")),
                                    qPrintable(w.RecordHint()->text()));
                           h.RecordFromMainWindow();
                           QCOMPARE(w.Model().rowCount(), 0);
                           // Closed, the window leaves the shortcut on, and recording still needs the lamp.
                           w.close();
                           h.RecordFromMainWindow();
                           QCOMPARE(w.Model().rowCount(), 0);
                           // A refused recording must not bring the closed window back to the
                           // screen either.
                           QVERIFY(!w.isVisible());
                           h->Button3->click();
                         },
                     });
}

void EvaluationWindowTest::fullSeriesGivesPlanckWithinOnePercent() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // Goes through the real main window for all four cathodes, so the result below covers the
  // simulation, the recording and the evaluation together.
  h.Run(h.LampOn() + h.MeasureEach({h->WolfCaes, h->Caesium, h->Natrium, h->Kalium}) + Steps{h.Click(h->Button3)});

  const series::SeriesEvaluation& e = w.Evaluation();
  // 4 cathodes times 5 filters give 20 stop voltages. Pairs that yield no photocurrent are counted
  // too; they have an entry of their own kind and are not left out.
  QCOMPARE(e.stops.size(), std::size_t{20});
  QCOMPARE(e.cathodes.size(), std::size_t{4});
  for (const series::CathodeResult& c : e.cathodes) {
    // Has to come before the figures are read. QVERIFY returns from the test on failure, so the
    // optional is not dereferenced when empty.
    QVERIFY(c.figures.has_value());
    // The deviation carries a sign, so its absolute value is compared: a result 0.8 percent too
    // low passes just as one 0.8 percent too high, and 1.0 itself fails.
    QVERIFY2(std::fabs(static_cast<double>(c.figures->deviationPercent)) < 1.0,
             qPrintable(QString::number(static_cast<double>(c.figures->deviationPercent))));
  }
  const auto unlit = std::ranges::count(e.stops, series::StopKind::NoPhotocurrent, &series::StopVoltage::kind);
  // Two of the 20 pairs give no photocurrent. The check that follows demands that the other 18 are
  // bracketed, so a sweep that breaks off early, leaving only a bound, would be noticed even if h
  // still came out well.
  QCOMPARE(unlit, 2);
  QVERIFY(std::ranges::all_of(e.stops, [](const series::StopVoltage& s) {
    return s.kind == series::StopKind::Bracketed || s.kind == series::StopKind::NoPhotocurrent;
  }));
  const QString results = w.Results()->toPlainText();
  QVERIFY2(results.contains(QStringLiteral("kein Photostrom")) && results.contains(QStringLiteral("gemeinsamer Steigung")),
           qPrintable(results));
  // The diagram tells screen readers its points and lines.
  const QString summary = w.StopChartView()->accessibleDescription();
  QVERIFY2(summary.contains(QStringLiteral("Wolfram-Cäsium: Punkte (5,19 | 0,75)")), qPrintable(summary));
  QVERIFY2(summary.contains(QStringLiteral("Ausgleichsgerade")), qPrintable(summary));
  QVERIFY2(w.CharacteristicView()->accessibleDescription().contains(QStringLiteral("Kalium, violett. hell: (0,01 | 6,94)")),
           qPrintable(w.CharacteristicView()->accessibleDescription()));

  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("reihe.csv"));
  // ExportTo() returns the error message, so an empty string means success. SaveChartTo(),
  // SaveLabTo(), OpenFrom() and PasteLabRows() are checked the same way throughout.
  QVERIFY(w.ExportTo(csv).isEmpty());
  QVERIFY(!w.HasUnsavedRows());
  // Looks for the heading within the first bytes instead of at the very start, which leaves room
  // for a byte order mark in front of it.
  QVERIFY(FileStart(csv, 80).contains("Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA"));

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
  w.PrintTo(printer);
  QFile pdf(printer.outputFileName());
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  const QByteArray pdfBytes = pdf.readAll();
  QVERIFY(pdfBytes.startsWith("%PDF"));
  // Counts page objects in the raw bytes. The character after "/Page" is part of the pattern,
  // because the page tree is written "/Type /Pages" and would otherwise be counted as a page too.
  QCOMPARE(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page "), 1);  // one A4 page

  // The suffix alone selects the format. PNG and PDF are recognised by their first bytes; the
  // "<svg" tag is searched for within 200 bytes, since an XML declaration may stand before it.
  for (const char* name : {"diagramm.png", "diagramm.svg", "diagramm.pdf"}) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QVERIFY(w.SaveChartTo(path).isEmpty());
    const QByteArray start = FileStart(path, 200);
    QVERIFY2(start.startsWith("\x89PNG") || start.contains("<svg") || start.startsWith("%PDF"), name);
  }
  // A ".jpg" holds JPEG data; the SVG carries its title, naming what it shows.
  QVERIFY(w.SaveChartTo(dir.filePath(QStringLiteral("diagramm.jpg"))).isEmpty());
  QVERIFY(FileStart(dir.filePath(QStringLiteral("diagramm.jpg")), 3).startsWith("\xFF\xD8\xFF"));
  QFile svg(dir.filePath(QStringLiteral("diagramm.svg")));
  QVERIFY(svg.open(QIODevice::ReadOnly));
  QVERIFY(QString::fromUtf8(svg.readAll()).contains(QStringLiteral("Bremsspannung über Frequenz: Wolfram-Cäsium, Cäsium")));

  w.CopyAction()->trigger();
  const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
  // One line of headings comes before the readings, hence the added 1. Skipping empty parts drops
  // the empty piece behind a final line break, which would otherwise count as a line.
  QCOMPARE(copied.size(), w.Model().rowCount() + 1);
  // The element at index 0 is the heading line, so this is the first reading: its number, then the
  // remaining columns separated by tabs, as a spreadsheet takes them.
  QVERIFY(copied[1].startsWith(QStringLiteral("1\tWolfram-Cäsium\tgelb\t5,19\thell\t0,01\t")));

  // Reopened after clearing, the series and its results are as before.
  const std::vector<Reading> before = h.Readings();
  // The answer has to be set before the action is triggered: the question holds the thread, and
  // trigger() does not return until it has been answered. The same order is kept wherever a test
  // expects a message.
  h.AnswerNextQuestion(QStringLiteral("Alle löschen"));
  w.ClearAction()->trigger();
  QCOMPARE(w.Model().rowCount(), 0);
  QVERIFY(w.OpenFrom(csv).isEmpty());
  // Exact equality, not a tolerance: voltages and currents have to survive the way through the
  // decimal text of the file unchanged.
  QVERIFY(h.Readings() == before);
  QVERIFY(!w.HasUnsavedRows());
  QCOMPARE(static_cast<double>(w.Evaluation().cathodes[0].figures->planckJs.value),
           static_cast<double>(e.cathodes[0].figures->planckJs.value));
}

void EvaluationWindowTest::deleteUndoRedoAndClearAll() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  w.Open();
  QApplication::setActiveWindow(&w);
  // Key presses reach shortcuts only in the active window, and activation arrives as an event, so
  // the test polls the event loop until it is there.
  QTRY_VERIFY(w.isActiveWindow());
  Fill(w, kThreeRows);
  // Puts all voltages into one string, so a single comparison covers which rows are left, how many
  // there are and in which order.
  const auto voltages = [&] {
    QStringList v;
    for (int row = 0; row < w.Model().rowCount(); ++row) v << Cell(w, row, series::kVoltageColumn);
    return v.join(u' ');
  };
  w.Table()->setFocus();
  w.Table()->selectRow(1);
  QTest::keyClick(w.Table(), Qt::Key_Delete);
  QCOMPARE(voltages(), QStringLiteral("0,10 1,05"));
  // The number column counts positions and is not stored with the reading: after the middle row is
  // deleted, the row with 1,05 V moves from number 3 to number 2.
  QCOMPARE(Cell(w, 1, series::kNumberColumn), QStringLiteral("2"));
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(voltages(), QStringLiteral("0,10 1,04 1,05"));
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(voltages(), QStringLiteral("0,10 1,05"));
  // Undone once more so that the next part starts from three rows again.
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier);

  // Two rows at once, from the context menu's action.
  w.Table()->selectRow(0);
  // selectRow() replaces the selection, so the second row has to be added through the selection
  // model. Rows 0 and 2 are not adjacent on purpose: removing one shifts the other, and the
  // deletion must still hit the right two.
  w.Table()->selectionModel()->select(w.Model().index(2, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QVERIFY(w.Table()->actions().contains(w.DeleteAction()));
  w.DeleteAction()->trigger();
  QCOMPARE(voltages(), QStringLiteral("1,04"));
  // One undo brings both rows back to their old places, so deleting a selection has to be a single
  // command however many rows it covers.
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(voltages(), QStringLiteral("0,10 1,04 1,05"));

  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  w.ClearAction()->trigger();
  // The question names the number of rows at stake. "Abbrechen" must leave all three, and only the
  // second attempt, answered with "Alle löschen", empties the table.
  QVERIFY(h.Asked().startsWith(QStringLiteral("Alle 3 Messwerte löschen?")));
  QCOMPARE(w.Model().rowCount(), 3);
  h.AnswerNextQuestion(QStringLiteral("Alle löschen"));
  w.ClearAction()->trigger();
  QCOMPARE(w.Model().rowCount(), 0);
  QApplication::setActiveWindow(&w);  // back from the question
  // Clearing is a command like any other, so even after the confirmed question one undo restores
  // the series.
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(voltages(), QStringLiteral("0,10 1,04 1,05"));
}

void EvaluationWindowTest::closeWithUnsavedRowsAsksFirst_data() {
  QTest::addColumn<bool>("byEnde");  // "Ende", or the close box
  QTest::addColumn<QString>("answer");
  // Both ways out of the program combined with both answers that let it end make four rows. The
  // third answer, "Abbrechen", has its own test because the program then goes on running.
  for (bool byEnde : {true, false}) {
    const char* how = byEnde ? "Ende" : "close box";
    QTest::addRow("%s, Verwerfen", how) << byEnde << QStringLiteral("Verwerfen");
    QTest::addRow("%s, Speichern", how) << byEnde << QStringLiteral("Speichern");
  }
}

void EvaluationWindowTest::closeWithUnsavedRowsAsksFirst() {
  QFETCH(bool, byEnde);
  QFETCH(QString, answer);
  SeriesWindowHarness h;
  QTemporaryDir dir;
  const QString saved = dir.filePath(QStringLiteral("gerettet.csv"));
  // Replaces the file dialog: the window calls this function for a path and takes what it returns.
  // An empty string stands for a cancelled dialog. The other tests that save or open use the same
  // hook.
  h.Series().AskFileName = [&](const QString&, const QString&, bool, const QString&) { return saved; };
  Steps steps = h.LampOn() + Steps{
                                 [&] { h.RecordFromMainWindow(); },
                                 [&] {
                                   h.AnswerNextQuestion(answer);
                                   if (byEnde) {
                                     h->Button2->click();
                                   } else {
                                     h->Close();
                                   }
                                 },
                             };
  // The steps may begin only when the application's event loop is running, because closing has to
  // end that loop. The timer with 0 ms fires as soon as exec() has started processing events.
  QTimer::singleShot(0, &h.form(), [&] { h.Run(steps); });
  // Returns only when the program really ends, so reaching the next check already shows that the
  // answer let the main window close.
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(h.Asked().startsWith(QStringLiteral("Messreihe speichern?")));
  // Ending the program has to unwind the loop that switching on the lamp entered; a count above
  // zero would mean that exec() returned with a loop still marked as running.
  QCOMPARE(h->State.RunningLoops, 0);
  // The file exists exactly when "Speichern" was answered: discarding must not write one.
  QCOMPARE(QFile::exists(saved), answer == QStringLiteral("Speichern"));
  // The line break and the number 1 in front tie the match to the first reading below the heading
  // line.
  if (answer == QStringLiteral("Speichern")) QVERIFY(FileStart(saved, 200).contains("\r\n1;Wolfram-Cäsium;gelb;5,19;hell"));
}

void EvaluationWindowTest::cancellingTheCloseQuestionKeepsEverything_data() {
  QTest::addColumn<bool>("byEnde");
  QTest::addColumn<bool>("paused");
  QTest::newRow("Ende while running") << true << false;
  QTest::newRow("close box while running") << false << false;
  QTest::newRow("Ende while paused") << true << true;
  QTest::newRow("close box while paused") << false << true;
}

void EvaluationWindowTest::cancellingTheCloseQuestionKeepsEverything() {
  QFETCH(bool, byEnde);
  QFETCH(bool, paused);
  SeriesWindowHarness h;
  // Carries the frame count from the step that cancels to the later steps that compare with it.
  // The lambdas capture it by reference, so it is declared outside the steps.
  std::uint64_t frames = 0;
  Steps steps = h.LampOn() + Steps{[&] { h.RecordFromMainWindow(); }};
  // Inserted after the recording, so the paused case differs from the running one in this single
  // click, and both have one unsaved row when the program is asked to end.
  if (paused) steps.push_back(h.Click(h->Button6));
  steps.push_back([&] {
    h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
    if (byEnde) {
      h->Button2->click();
    } else {
      h->Close();
    }
    QVERIFY(h.Asked().startsWith(QStringLiteral("Messreihe speichern?")));
    // Cancelling must leave the simulation as it was, so each piece of state is checked right
    // after the question: the lamp on, no stop requested, the pause as before, and exactly one
    // loop running, neither ended nor entered a second time.
    QCOMPARE(h->State.LampOn, true);
    QCOMPARE(h->State.StopRequested, false);
    QCOMPARE(h->State.Paused, paused);
    QCOMPARE(h->State.RunningLoops, 1);
    QCOMPARE(h->Button6->isVisible(), !paused);
    QVERIFY(h.Series().HasUnsavedRows());
    // Taken after the question was answered, so that frames drawn while it was open do not count
    // as proof that the simulation goes on.
    frames = h->State.FramesRun;
  });
  steps.push_back(FormHarness::Wait(200));
  steps.push_back([&] {
    // After 200 ms the two cases must differ: paused, the count stands still to the frame;
    // running, it has grown without any further click.
    if (paused) {
      QCOMPARE(h->State.FramesRun, frames);
      h->Button7->click();  // "Weiter"
    } else {
      QVERIFY(h->State.FramesRun > frames);
    }
  });
  steps.push_back(FormHarness::Wait(100));
  steps.push_back([&] {
    // By now both cases must have moved on from the count noted at the question, the paused one
    // because "Weiter" released it. A cancelled close thus leaves the program able to continue and
    // not merely visible.
    QVERIFY(h->State.FramesRun > frames);
    h->Button3->click();
  });
  h.Run(steps);
  QVERIFY(h->isVisible());
}

void EvaluationWindowTest::refusedExportLeavesNothingBehind_data() {
  QTest::addColumn<bool>("readOnlyFolder");  // else a file stands where the folder should be
  QTest::newRow("folder without write permission") << true;
  QTest::newRow("folder that is a file") << false;
}

void EvaluationWindowTest::refusedExportLeavesNothingBehind() {
  QFETCH(bool, readOnlyFolder);
  // Permission bits do not stop the superuser, so the export would succeed and the test would fail
  // for the wrong reason. The case with a file in the folder's place works for any user and still
  // runs.
  if (readOnlyFolder && geteuid() == 0) QSKIP("the superuser may write into any folder");
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  QTemporaryDir dir;
  QString folder = dir.filePath(QStringLiteral("ziel"));
  if (readOnlyFolder) {
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ziel")));
    // Without the write bit the folder can be entered and listed, yet no file can be created in
    // it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  } else {
    // An empty file takes the name the folder should have. The target path then runs through a
    // regular file, and creating anything below it fails whatever the user's rights are.
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
  }
  const QString path = folder + QStringLiteral("/reihe.csv");
  w.AskFileName = [&](const QString&, const QString&, bool, const QString&) { return path; };
  h.AnswerNextQuestion(QStringLiteral("OK"));
  w.ExportAction()->trigger();
  QVERIFY2(h.Asked().contains(QStringLiteral("konnte nicht geschrieben werden")), qPrintable(h.Asked()));
  QVERIFY(h.Asked().contains(QStringLiteral("reihe.csv")));
  QVERIFY(!QFile::exists(path));
  if (readOnlyFolder) {
    QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    // The write permission is given back before the temporary folder is cleaned up at the end of
    // the test.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // The parent folder is checked as well as the target, so a temporary file placed beside it would
  // be found too.
  QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
           QStringList{QStringLiteral("ziel")});
  // A failed export must not mark the series as saved, otherwise the program would later end
  // without asking and the readings would be lost.
  QVERIFY(w.HasUnsavedRows());
  QCOMPARE(w.Model().rowCount(), 3);
}

void EvaluationWindowTest::damagedFileLeavesTheSeriesUntouched_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  const QByteArray header = "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\n";
  QTest::newRow("text where a number belongs")
      << header + "1;Kalium;blau;6,88;hell;1,05;0,00\n2;Kalium;blau;6,88;hell;viel;0,00\n"
      << QStringLiteral("Zeile 3: „viel“ ist keine Zahl (Spalte U in V).");
  QTest::newRow("other columns") << QByteArray("a,b,c\n1,2,3\n") << QStringLiteral("Zeile 1: Die Kopfzeile");
  // The length 16 is given explicitly because the bytes contain zeros: built from the literal
  // alone, the array would end at the first of them, after 8 bytes.
  QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                          << QStringLiteral("Die Datei ist ein PNG-Bild, keine CSV-Datei.");
  // 9 · 1024 · 1024 are 9437184 bytes. The message says "9,0 MB", so a megabyte is counted as 1024
  // · 1024 bytes here; with a million it would read 9,4.
  QTest::newRow("many megabytes") << QByteArray(9 * 1024 * 1024, 'x') << QStringLiteral("Die Datei ist zu groß (9,0 MB)");
}

void EvaluationWindowTest::damagedFileLeavesTheSeriesUntouched() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  // Compared again after the failed opening: equal rows alone would not show a command that
  // cleared the series and another that restored it.
  const int steps = w.UndoStack().count();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kaputt.csv"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  // Closed by hand so that the buffered bytes are on disk before the window opens the same path.
  file.close();
  w.AskFileName = [&](const QString&, const QString&, bool, const QString&) { return path; };
  // The message alone: a file that cannot be read replaces nothing, so nothing is asked.
  h.AnswerNextQuestion(QStringLiteral("OK"));
  w.OpenAction()->trigger();
  QVERIFY2(h.Asked().contains(message), qPrintable(h.Asked()));
  QVERIFY(h.Readings() == kThreeRows);
  // No step was added, so the user's next undo still takes back their own last change.
  QCOMPARE(w.UndoStack().count(), steps);
  QVERIFY(w.HasUnsavedRows());
}

void EvaluationWindowTest::everyControlHasAnAccessibleName() {
  SeriesWindowHarness h;
  h.Series().Open();
  QStringList unnamed;
  for (QWidget* widget : h.Series().findChildren<QWidget*>()) {
    // Counts as a control whatever can take the focus, and labels in addition, since a screen
    // reader reads those although they cannot be focused.
    const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget) != nullptr;
    // A label with text needs no extra name, because Qt offers its text as the accessible name.
    // What remains to be reported are labels without text, such as those that hold a picture or
    // are still empty.
    const bool labelled = widget->accessibleName().isEmpty() && qobject_cast<QLabel*>(widget) != nullptr &&
                          !qobject_cast<QLabel*>(widget)->text().isEmpty();
    // isVisibleTo() asks about visibility relative to the window, so widgets hidden within it,
    // such as the pages of tabs that are not in front, are passed over.
    if (control && widget->isVisibleTo(&h.Series()) && widget->accessibleName().isEmpty() && !labelled) {
      // Collects class, object name and parent of each offender, so one failed run lists them all.
      unnamed << QStringLiteral("%1 %2 in %3").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), QString::fromLatin1(widget->parentWidget()->metaObject()->className()));
    }
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void EvaluationWindowTest::switchPointOutAndUndo_data() {
  QTest::addColumn<bool>("byClick");  // in the diagram, else Space in the list
  QTest::addColumn<int>("column");     // of the list that has the focus
  // The column has no meaning for a click in the diagram; 0 merely fills the table. The other rows
  // press Space in three different columns, because the key must work wherever in the row the
  // focus happens to be.
  QTest::newRow("click in the diagram") << true << 0;
  QTest::newRow("space in the check column") << false << int(evaluation::StopListModel::kCountsColumn);
  QTest::newRow("space in the filter column") << false << int(evaluation::StopListModel::kFilterColumn);
  QTest::newRow("space in the voltage column") << false << int(evaluation::StopListModel::kVoltageColumn);
}

void EvaluationWindowTest::switchPointOutAndUndo() {
  QFETCH(bool, byClick);
  QFETCH(int, column);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // Three filters, because one point will be taken out and the two that remain still have to
  // determine a line.
  Fill(w, Sweep(Cathode::Caesium, 0));
  Fill(w, Sweep(Cathode::Caesium, 2));
  Fill(w, Sweep(Cathode::Caesium, 4));
  w.Open();
  QApplication::setActiveWindow(&w);
  // Point and slope are copied before the switch. The evaluation is made anew with each change of
  // the series, so a reference would no longer show the old values.
  const series::Point at = MarkOf(w, Cathode::Caesium, 2).at;
  const series::Real slope = w.Evaluation().cathodes[0].line->slope;
  QVERIFY(MarkOf(w, Cathode::Caesium, 2).counted);
  if (byClick) {
    w.Tabs()->setCurrentIndex(0);
    QScatterSeries* points = SeriesHolding(*w.StopChartView()->chart(), at);
    QVERIFY(points != nullptr);
    // The point goes through three systems of coordinates: from the axes' values to a position in
    // the chart, and from there through mapFromScene() to the pixel in the viewport. The click is
    // sent to the viewport, as that is the widget which receives a view's mouse events.
    const QPointF scene = w.StopChartView()->chart()->mapToPosition(QPointF(static_cast<double>(at.x), static_cast<double>(at.y)), points);
    QTest::mouseClick(w.StopChartView()->viewport(), Qt::LeftButton, {}, w.StopChartView()->mapFromScene(scene));
  } else {
    w.Tabs()->setCurrentWidget(w.StopTable());
    const QAbstractItemModel& list = *w.StopTable()->model();
    QCOMPARE(list.rowCount(), 3);
    w.StopTable()->setFocus();
    w.StopTable()->setCurrentIndex(list.index(1, column));
    // Row 1 must be the point looked up above: with filters 0, 2 and 4 recorded, the middle row of
    // the list is filter 2, shown as "türkis".
    QCOMPARE(list.index(1, evaluation::StopListModel::kFilterColumn).data().toString(), QStringLiteral("türkis"));
    QTest::keyClick(w.StopTable(), Qt::Key_Space);
  }
  // Polled, so the test does not depend on whether the switch takes effect within the click or key
  // press or in a later event.
  QTRY_VERIFY(!MarkOf(w, Cathode::Caesium, 2).counted);
  // Left out of the line, still drawn, hollow; the list and the results say so.
  QCOMPARE(w.Evaluation().cathodes[0].points.size(), std::size_t{2});
  QVERIFY(w.Evaluation().cathodes[0].line->slope != slope);
  // Looked up again, because the marker of a left-out point belongs to a different scatter series
  // than the filled ones.
  QScatterSeries* hollow = SeriesHolding(*w.StopChartView()->chart(), at);
  QVERIFY(hollow != nullptr);
  QCOMPARE(hollow->brush().style(), Qt::NoBrush);
  // Larger and drawn after every filled marker, so that a filled one at the same place
  // shows inside its ring instead of hiding it.
  const QList<QAbstractSeries*> drawn = w.StopChartView()->chart()->series();
  // Goes through everything drawn after the hollow series. Allowed there are lines, further hollow
  // series and scatter series without points; a filled marker would cover the ring.
  for (qsizetype i = drawn.indexOf(hollow) + 1; i < drawn.size(); ++i) {
    auto* later = qobject_cast<QScatterSeries*>(drawn[i]);
    QVERIFY(later == nullptr || later->brush().style() == Qt::NoBrush || later->count() == 0);
  }
  QVERIFY(hollow->markerSize() > SeriesHolding(*w.StopChartView()->chart(), MarkOf(w, Cathode::Caesium, 0).at)->markerSize());
  // Switched points are part of the series: unsaved until saved.
  QVERIFY(w.HasUnsavedRows());
  QCOMPARE(w.StopTable()->model()->index(1, 0).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
  QVERIFY2(w.Results()->toPlainText().contains(QStringLiteral("aus der Auswertung genommen")),
           qPrintable(w.Results()->toPlainText()));

  // The tool tip of the undo action names the step it would take back, so this also shows that the
  // switch was pushed as one command with its own text.
  QCOMPARE(w.UndoAction()->toolTip(), QStringLiteral("Punkt aus der Auswertung nehmen"));
  QTest::keyClick(w.Table(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(MarkOf(w, Cathode::Caesium, 2).counted);
  // Compared exactly: the same readings evaluated again must give the same slope to the last
  // digit.
  QCOMPARE(w.Evaluation().cathodes[0].line->slope, slope);
  QVERIFY(SeriesHolding(*w.StopChartView()->chart(), at)->brush().style() != Qt::NoBrush);
}

// Every filter recorded at 2,00 V and included on purpose: a flat line, which the results
// must not read as h, nor print its infinite threshold as a number.
void EvaluationWindowTest::damagedSeriesWarnsInsteadOfConcluding() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  for (Cathode cathode : {Cathode::Kalium, Cathode::Natrium}) {
    // One reading per filter with no current at 2,00 V says merely that the stop voltage is at
    // most 2,00 V. Such a bound does not count for the line by itself, hence "nur eine obere
    // Grenze" and "keine Gerade" below.
    for (int f = 0; f < series::kFilterCount; ++f) Fill(w, {{cathode, f, true, series::Real(2), 0}});
  }
  const QString before = w.Results()->toPlainText();
  QVERIFY2(before.contains(QStringLiteral("nur eine obere Grenze")) && before.contains(QStringLiteral("keine Gerade")) &&
               !before.contains(QStringLiteral("gemeinsamer Steigung")),
           qPrintable(before));
  const std::vector<series::StopVoltage> bounds = w.Evaluation().stops;  // each switch evaluates anew
  // SwitchPoint reverses the state a point is in. Elsewhere it takes a counted point out; here it
  // brings in the bounds that were left out. All points then lie at 2,00 V, the slope is 0, and
  // the line does not cross the axis at any finite frequency.
  for (const series::StopVoltage& stop : bounds) w.UndoStack().push(new evaluation::SwitchPoint(w.Model(), stop));
  const QString results = w.Results()->toPlainText();
  QVERIFY2(results.contains(QStringLiteral("Warnung: Die Gerade von Kalium steigt nicht")), qPrintable(results));
  QVERIFY2(results.contains(QStringLiteral("lässt sich aus diesen Messwerten nicht sicher sagen")), qPrintable(results));
  QVERIFY(!results.contains(QStringLiteral("Eine Steigung passt")));
  // Covers both spellings of infinity and of "not a number", as the way such a value is written
  // depends on the function that formats it.
  for (const char* number : {"inf", "nan", "Inf", "NaN"}) QVERIFY2(!results.contains(QLatin1String(number)), number);
}

// At 1366 × 768 the window stands beside the maximised main window, 420 px wide: the
// readings' table shows every column without sideways scrolling.
void EvaluationWindowTest::everyColumnFitsBesideTheMaximisedMainWindow() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // The widths below hold for this screen size only, so a differently configured test screen is
  // reported here and not as a puzzling difference of pixels.
  QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
  // Enough rows for the vertical scroll bar to take its share of the width, the longest
  // names among them.
  for (int f = 0; f < series::kFilterCount; ++f) Fill(w, Sweep(Cathode::WolfCaes, f));
  // The sweeps are all bright, so one dim row is added to bring the longer word "dunkler" into the
  // brightness column.
  Fill(w, {{Cathode::WolfCaes, 4, false, series::Real(1.5), series::Real(0.42)}});
  w.Open();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QVERIFY(w.Table()->verticalScrollBar()->isVisible());
  // QRect::right() is the last column of pixels inside the rectangle, so a window flush with the
  // edge of a screen 1366 wide ends at 1365.
  QCOMPARE(w.frameGeometry().right(), 1365);
  // 1366 − 420 = 946: further left the window would cover the maximised main window.
  QVERIFY(w.frameGeometry().left() >= 946);
  QTableView& table = *w.Table();
  QHeaderView& header = *table.horizontalHeader();
  const int last = series::kCurrentColumn;
  // The heading has the unit on a second line, which keeps the column as narrow as its numbers.
  QCOMPARE(w.Model().headerData(last, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("I\nin µA"));
  // Position plus width is the right edge of the last column within the viewport. The viewport is
  // already narrower by the vertical scroll bar, whose presence was checked above.
  QVERIFY2(header.sectionViewportPosition(last) + header.sectionSize(last) <= table.viewport()->width(),
           qPrintable(QStringLiteral("%1 + %2 > %3").arg(header.sectionViewportPosition(last)).arg(header.sectionSize(last)).arg(table.viewport()->width())));
  QVERIFY(!table.horizontalScrollBar()->isVisible());
  // No heading and no cell is cut short ("Wolfram-Cä…", "0,…").
  const int cellMargins = table.itemDelegate()->sizeHint(QStyleOptionViewItem(), w.Model().index(0, 0)).width() -
                          QFontMetrics(QStyleOptionViewItem().font).horizontalAdvance(Cell(w, 0, 0));
  for (int column = 0; column < series::kColumnCount; ++column) {
    QVERIFY2(header.sectionSizeHint(column) <= header.sectionSize(column), qPrintable(QString::number(column)));
    // Looks at each seventh row, which samples the sweeps without measuring the text of them all.
    // The margins a cell adds around its text were derived above from the size the delegate asks
    // for, less the width of the bare text.
    for (int row = 0; row < w.Model().rowCount(); row += 7) {
      QVERIFY2(table.fontMetrics().horizontalAdvance(Cell(w, row, column)) + cellMargins <= header.sectionSize(column),
               qPrintable(Cell(w, row, column)));
    }
  }
  // As a person sees it: the grab of the header holds the last column's heading whole.
  const QImage grab = header.grab().toImage();
  const QRect lastHeading(header.sectionViewportPosition(last), 0, header.sectionSize(last), header.height());
  QVERIFY(grab.rect().contains(lastHeading));
  // Saves a picture for a person to look at when the variable names a folder; the outcome of the
  // test does not depend on it.
  if (qEnvironmentVariableIsSet("QUANTOLUX_GRAB_DIR"))
    w.grab().save(qEnvironmentVariable("QUANTOLUX_GRAB_DIR") + QStringLiteral("/messreihe-1366x768.png"));
}

void EvaluationWindowTest::remembersSizeAndPlace() {
  // Declared outside the block so that it survives the first harness. The block destroys the first
  // pair of windows before the second is built, so the geometry can only come from the stored
  // settings.
  QRect left;
  {
    SeriesWindowHarness h;
    h.Series().Open();
    QVERIFY(QTest::qWaitForWindowExposed(&h.Series()));
    h.Series().setGeometry(600, 80, 700, 600);
    left = h.Series().geometry();
    // Closed in the usual way before it is destroyed, as a user would leave it.
    h.Series().close();
  }
  SeriesWindowHarness h;
  h.Series().Open();
  QVERIFY(QTest::qWaitForWindowExposed(&h.Series()));
  QCOMPARE(h.Series().geometry(), left);
}

void EvaluationWindowTest::failedSaveKeepsTheOldFileAndTheCloseQuestion_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("reason");
  // Each way of failing has its own text: a full drive has a sentence of its own, while the size
  // limit is reported through the system's message, of which only the beginning is compared.
  QTest::newRow("full tmpfs") << int(FullDrive::FullTmpfs) << QStringLiteral("der Datenträger ist voll");
  QTest::newRow("file size limit") << int(FullDrive::FileSizeLimit) << QStringLiteral("Schreibfehler (Systemmeldung:");
}

// Three rows are far less than a file buffer: the write fails only when the buffer goes
// to the drive, which must still count as a failed save.
void EvaluationWindowTest::failedSaveKeepsTheOldFileAndTheCloseQuestion() {
  QFETCH(int, kind);
  QFETCH(QString, reason);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  // Declared before the drive, so it is destroyed after it: the mount has to be gone before the
  // folder around it is removed.
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("voll"));
  const QString path = folder + QStringLiteral("/reihe.csv");
  // Lives outside the block so that the message can be checked once the limit, which applies to
  // the whole process, has been lifted.
  QStringList asked;
  {
    // The braces around this object limit the shortage to the one save. The checks on the old file
    // must stay inside them, because a mounted drive takes the file along when it goes.
    const FullDrive drive(static_cast<FullDrive::Kind>(kind), folder, path);
    if (!drive.Mountable()) QSKIP("no right to mount a tmpfs here; the file size limit covers the same write");
    QVERIFY(drive.Ready());
    // Listed after the drive was filled, so the filler belongs to the expected contents.
    const QStringList before = Entries(folder);
    w.AskFileName = [&](const QString&, const QString&, bool, const QString&) { return path; };
    h.AnswerNextQuestion(QStringLiteral("OK"));
    w.ExportAction()->trigger();
    asked << h.Asked();
    QCOMPARE(Entries(folder), before);  // nothing half-written left behind
    QCOMPARE(FileStart(path, 100), QByteArray("alt\r\n"));
  }
  // The message must name the full path and the reason, so that a user can tell which file failed
  // and why.
  QVERIFY2(asked[0].contains(QStringLiteral("„%1“ konnte nicht geschrieben werden: %2").arg(path, reason)),
           qPrintable(asked[0]));
  QVERIFY(asked[0].contains(QStringLiteral("eine vorhandene Datei dieses Namens ist unverändert")));
  // The window's title keeps its mark of unsaved changes, the visible side of what the close
  // question relies on below.
  QVERIFY(w.isWindowModified());

  // "Ende" still asks, and cancelling keeps everything.
  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  h->Button2->click();
  QVERIFY2(h.Asked().startsWith(QStringLiteral("Messreihe speichern?")), qPrintable(h.Asked()));
  QVERIFY(h.Readings() == kThreeRows);
  QVERIFY(w.HasUnsavedRows());
}

void EvaluationWindowTest::openingAsksOnlyAboutTheRowsTheFileReplaces_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("asked");  // the start of the one message shown; empty: none
  QTest::addColumn<bool>("replaced");
  const QByteArray series = "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Natrium;blau;6,88;hell;0,50;1,00\r\n";
  QTest::newRow("a series, kept") << series << QStringLiteral("Abbrechen") << QStringLiteral("Messreihe speichern?") << false;
  QTest::newRow("a series, discarded") << series << QStringLiteral("Verwerfen") << QStringLiteral("Messreihe speichern?") << true;
  // The answer is set although no question is expected. If one came up it would be answered with
  // "Abbrechen" and be found in Asked(), so the test would fail instead of waiting.
  QTest::newRow("own data") << QByteArray("λ in nm;U_G in V\r\n546,1;0,60\r\n") << QStringLiteral("Abbrechen") << QString() << false;
}

// The question about unsaved readings comes once the file is chosen and read, and only
// where the file would replace them, not for own lab data (a file that cannot be read:
// damagedFileLeavesTheSeriesUntouched).
void EvaluationWindowTest::openingAsksOnlyAboutTheRowsTheFileReplaces() {
  QFETCH(QByteArray, file);
  QFETCH(QString, answer);
  QFETCH(QString, asked);
  QFETCH(bool, replaced);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("reihe.csv"));
  WriteFile(path, file);
  w.AskFileName = [&](const QString&, const QString&, bool, const QString&) { return path; };
  h.AnswerNextQuestion(answer);
  w.OpenAction()->trigger();
  // An empty expectation is treated separately because each text starts with the empty string:
  // here it demands that nothing was shown at all.
  QVERIFY2(asked.isEmpty() ? h.Asked().isEmpty() : h.Asked().startsWith(asked), qPrintable(h.Asked()));
  // The file holds one reading, so 1 means replaced and 3 means kept.
  QCOMPARE(h.Readings().size(), replaced ? std::size_t{1} : kThreeRows.size());
  QCOMPARE(w.HasUnsavedRows(), !replaced);
  // The heading "λ in nm" marks the file as own data, which must arrive in its own table with one
  // row. A series file must leave that table empty, whatever the answer was.
  QCOMPARE(w.Lab().rowCount(), file.startsWith("λ") ? 1 : 0);
}

void EvaluationWindowTest::openingWhatIsNoFileSaysSoAtOnce_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("message");
  QTest::newRow("named pipe") << QStringLiteral("fifo") << QStringLiteral("das ist eine benannte Pipe (FIFO), keine Datei");
  QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("das ist ein Ordner, keine Datei");
  QTest::newRow("device") << QStringLiteral("device") << QStringLiteral("das ist ein Gerät, keine Datei");
}

// Opening a pipe waits for a writer; a helper thread plays one after a while, so that a
// program that waits is caught rather than hanging the test.
void EvaluationWindowTest::openingWhatIsNoFileSaysSoAtOnce() {
  QFETCH(QString, kind);
  QFETCH(QString, message);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("reihe.csv"));
  if (kind == QStringLiteral("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (kind == QStringLiteral("folder")) QVERIFY(QDir().mkdir(path));
  // A device that delivers bytes without end: a program that tried to read it to its end would not
  // finish.
  if (kind == QStringLiteral("device")) path = QStringLiteral("/dev/zero");

  // Atomic because the helper thread and the test read and write them at the same time.
  std::atomic<bool> answered = false;
  std::atomic<bool> rescued = false;
  std::thread writer([&] {
    constexpr int kPatienceMs = 5000;
    // Looks every 10 ms whether the answer has come, so a passing run ends at once and the full 5
    // seconds are spent only when the opening hangs.
    for (int waited = 0; waited < kPatienceMs && !answered; waited += 10) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (answered || kind != QStringLiteral("fifo")) return;
    // With O_NONBLOCK a pipe can be opened for writing only while somebody has it open for
    // reading, or waits to; otherwise the call fails at once. Success therefore proves that the
    // program was waiting on the pipe, and it is at the same time what releases it.
    const int pipe = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    rescued = pipe >= 0;
    // Closing the only writer gives the reader its end of file, so reading stops as well.
    if (pipe >= 0) ::close(pipe);
  });
  h.AnswerNextQuestion(QStringLiteral("OK"));
  const QString error = w.OpenFrom(path);
  // Set and followed by join() before any check: a failing QVERIFY returns from the function, and
  // destroying a thread that has not been joined ends the whole program.
  answered = true;
  writer.join();
  QVERIFY2(!rescued, "opening waited for a writer");
  QVERIFY2(error.contains(message), qPrintable(error));
  QVERIFY(h.Asked().contains(message));
  QVERIFY(h.Readings() == kThreeRows);
  QVERIFY(w.HasUnsavedRows());
}

void EvaluationWindowTest::typedNameWithoutSuffixIsAskedAboutWithIt_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("replace") << QStringLiteral("Ersetzen");
  QTest::newRow("cancel") << QStringLiteral("Abbrechen");
}

void EvaluationWindowTest::typedNameWithoutSuffixIsAskedAboutWithIt() {
  QFETCH(QString, answer);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  QTemporaryDir dir;
  WriteFile(dir.filePath(QStringLiteral("reihe.csv")), "alt\r\n");
  // The dialog hands back the name as typed. The window adds ".csv" itself, so any question the
  // dialog asked about replacing would have concerned "reihe" and not the file that is really
  // written.
  w.AskFileName = [&](const QString&, const QString&, bool, const QString&) { return dir.filePath(QStringLiteral("reihe")); };
  h.AnswerNextQuestion(answer);
  w.ExportAction()->trigger();
  // Compared as a whole, so the question has to name the file with its suffix.
  QCOMPARE(h.Asked(), QStringLiteral("„reihe.csv“ gibt es schon. Ersetzen?\n"));
  const bool replaced = answer == QStringLiteral("Ersetzen");
  QCOMPARE(FileStart(dir.filePath(QStringLiteral("reihe.csv")), 100).startsWith("alt"), !replaced);
  // One entry means that no second file "reihe" was written without the suffix and that no
  // temporary file remained, whichever answer was given.
  QCOMPARE(Entries(dir.path()), QStringList{QStringLiteral("reihe.csv")});
  QCOMPARE(w.HasUnsavedRows(), !replaced);
}

void EvaluationWindowTest::saveQuestionCountsWhatIsNotSaved_data() {
  QTest::addColumn<bool>("saveFirst");
  QTest::addColumn<int>("added");
  QTest::addColumn<int>("deleted");
  QTest::addColumn<QString>("told");
  QTest::newRow("never saved") << false << 0 << 0 << QStringLiteral("Die Messreihe hat 3 Messwerte, die noch nicht gespeichert sind.");
  QTest::newRow("one added") << true << 1 << 0 << QStringLiteral("Die Messreihe hat 1 Messwert, der noch nicht gespeichert ist.");
  QTest::newRow("six added") << true << 6 << 0 << QStringLiteral("Die Messreihe hat 6 Messwerte, die noch nicht gespeichert sind.");
  // The number is of unsaved readings, not of the net change: 3 saved, 2 added and 1 saved one
  // deleted leave 4 rows, 2 of which are in no file. With nothing added there is no such reading
  // to count, so the last row expects another sentence.
  QTest::newRow("two added, one deleted") << true << 2 << 1 << QStringLiteral("Die Messreihe hat 2 Messwerte, die noch nicht gespeichert sind.");
  QTest::newRow("one deleted") << true << 0 << 1 << QStringLiteral("Seit dem letzten Speichern wurden Messwerte gelöscht.");
}

void EvaluationWindowTest::saveQuestionCountsWhatIsNotSaved() {
  QFETCH(bool, saveFirst);
  QFETCH(int, added);
  QFETCH(int, deleted);
  QFETCH(QString, told);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  QTemporaryDir dir;
  if (saveFirst) QVERIFY(w.ExportTo(dir.filePath(QStringLiteral("reihe.csv"))).isEmpty());
  // The same reading again is a new one as well.
  Fill(w, std::vector<Reading>(static_cast<std::size_t>(added), kThreeRows[0]));
  // Index 2 is the third row, one of those saved before. The added readings follow from index 3
  // on, so the deletion does not lower their number.
  if (deleted > 0) w.UndoStack().push(new evaluation::RemoveReadings(w.Model(), {2}));
  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  // False means that the caller must not go on: the user cancelled.
  QVERIFY(!w.ConfirmDiscard());
  QCOMPARE(h.Asked(), QStringLiteral("Messreihe speichern?\n") + told);
}

void EvaluationWindowTest::pressThroughTheBusReturnsBeforeTheDialog_data() {
  QTest::addColumn<QString>("button");
  QTest::newRow("Öffnen") << QStringLiteral("Öffnen");
  QTest::newRow("Exportieren") << QStringLiteral("Exportieren");
  QTest::newRow("Diagramm speichern") << QStringLiteral("Diagramm speichern");
}

// Whoever presses through the bus gets the answer before the file dialog holds the thread.
void EvaluationWindowTest::pressThroughTheBusReturnsBeforeTheDialog() {
  QFETCH(QString, button);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  w.Open();
  Fill(w, kThreeRows);
  bool pressReturned = false;
  bool dialogInsidePress = false;
  int dialogs = 0;
  // Takes the place of the dialog and notes whether it was called while the press was still under
  // way. Returning an empty string counts as cancelling, so nothing is opened or written.
  w.AskFileName = [&](const QString&, const QString&, bool, const QString&) {
    ++dialogs;
    dialogInsidePress = !pressReturned;
    return QString();
  };
  QToolButton* target = nullptr;
  for (QToolButton* b : w.findChildren<QToolButton*>()) {
    if (b->accessibleName() == button) target = b;
  }
  QVERIFY(target != nullptr);
  // The same interface an assistive program reaches through the bus. Role, name and the press
  // action are checked first, since without them the button could not be found or pressed from
  // there.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
  QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
  QCOMPARE(accessible->role(), QAccessible::Button);
  QCOMPARE(accessible->text(QAccessible::Name), button);
  QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Reached only after doAction() has returned. A dialog opened directly inside the press would
  // have run before this line and left dialogInsidePress true.
  pressReturned = true;
  // Polling runs the event loop, which is where the postponed dialog comes up. The exact count
  // also catches a press that opens two.
  QTRY_COMPARE(dialogs, 1);
  QVERIFY(!dialogInsidePress);
}

// Qt's own dialog, as the user meets it: where it starts and what name it offers. The
// documents folder is the user's own (German) one; a remembered folder that was
// deleted since gives way to it again.
void EvaluationWindowTest::fileDialogsSuggestTheSeriesInTheLastFolder() {
  QTemporaryDir home;
  const QString documents = home.filePath(QStringLiteral("Dokumente"));
  const QString klasse = home.filePath(QStringLiteral("Klasse 9b"));
  QVERIFY(QDir().mkpath(documents) && QDir().mkpath(klasse) && QDir().mkpath(home.filePath(QStringLiteral("config"))));
  // On Linux desktops this file says where the user's folders are, and QStandardPaths reads it
  // from the configuration folder. It makes "Dokumente" the documents folder without touching the
  // real one.
  QFile userDirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
  QVERIFY(userDirs.open(QIODevice::WriteOnly));
  userDirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8());
  userDirs.close();
  // Changes the environment of the whole process, so it comes before the window is created and
  // asks for these folders.
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
  // Qt keeps the settings' folder from its first use: tell it anew.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));

  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, kThreeRows);
  // Adds a row of own data, so that saving own data has something to write in the fourth step.
  QVERIFY(w.PasteLabRows(QStringLiteral("546,1;0,60")).isEmpty());
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  // One dialog each: the action that opens it, what it must offer, and what the user does with it.
  struct Step {
    QAction* action;
    QString folder;      // where the dialog opens
    QString name;        // the name it suggests, empty for opening
    QString answer;      // the path typed in, empty: "Abbrechen"
  };
  const QString chosen = klasse + QStringLiteral("/reihe.csv");
  // The order matters. The first step starts in the documents folder and saves into "Klasse 9b",
  // which is then remembered across different kinds of dialogs for the next three. Before the last
  // step that folder is deleted, and the start falls back to the documents.
  const Step steps[] = {
      {w.ExportAction(), documents, QStringLiteral("Messreihe %1.csv").arg(today), chosen},
      {w.SaveChartAction(), klasse, QStringLiteral("Messreihe %1.png").arg(today), {}},
      {w.OpenAction(), klasse, {}, {}},
      {w.SaveLabAction(), klasse, QStringLiteral("Eigene Messwerte %1.csv").arg(today), {}},
      // after the folder was deleted
      {w.ExportAction(), documents, QStringLiteral("Messreihe %1.csv").arg(today), {}},
  };
  for (const Step& step : steps) {
    // The loop runs over the array by reference, so comparing addresses identifies the fifth step.
    if (&step == &steps[4]) {
      QVERIFY(QFile::exists(chosen));
      QVERIFY(QDir(klasse).removeRecursively());
    }
    QString folder, name;
    QTimer poll;
    // The dialog blocks trigger() below, so it has to be operated from a timer that was started
    // beforehand. Until a file dialog is the active modal window the function returns and tries
    // again after 10 ms.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      // Stopped before anything else, because the dialog is still open while this function runs
      // and a second tick would handle it again.
      poll.stop();
      folder = dialog->directory().absolutePath();
      // The object name of the input field inside Qt's own dialog. A native dialog of the desktop
      // has no such child, so the check fails there rather than reading an empty name.
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(edit != nullptr);
      name = edit->text();
      if (step.answer.isEmpty()) return dialog->reject();
      edit->setText(step.answer);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    poll.start(10);
    step.action->trigger();
    QCOMPARE(folder, step.folder);
    QCOMPARE(name, step.name);
  }
  // Shows that the settings went into the test's own folder and not into the user's.
  QVERIFY(QFile::exists(home.filePath(QStringLiteral("config/quantolux/quantolux.conf"))));
}

void EvaluationWindowTest::opensTheBrowserEditionsFile_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("comma");
  QTest::newRow("German settings") << QStringLiteral("messreihe-de.csv") << true;
  QTest::newRow("English settings") << QStringLiteral("messreihe-en.csv") << false;
}

// Files the browser edition downloaded (its own tests check that it still writes exactly
// these bytes): the window opens them, and this program writes the same readings as the
// very same bytes, so neither writer can drift from the other.
void EvaluationWindowTest::opensTheBrowserEditionsFile() {
  QFETCH(QString, name);
  QFETCH(bool, comma);
  // The folder is compiled in as a macro, so the test finds the files wherever it is started.
  const QString path = QStringLiteral(QUANTOLUX_BROWSER_FILES "/") + name;
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  h.AnswerNextQuestion(QStringLiteral("OK"));  // a message about a fault must not wait for a reader
  // An empty result means the file was read without a message; on failure the comparison prints
  // the message itself.
  QCOMPARE(w.OpenFrom(path), QString());
  QCOMPARE(w.Model().rowCount(), 4);
  QCOMPARE(Cell(w, 1, series::kCathodeColumn), QStringLiteral("Kalium"));
  QCOMPARE(Cell(w, 1, series::kFilterColumn), QStringLiteral("türkis"));
  QCOMPARE(Cell(w, 1, series::kBrightnessColumn), QStringLiteral("dunkler"));
  QCOMPARE(Cell(w, 0, series::kVoltageColumn), QStringLiteral("0,74"));
  QVERIFY(!w.HasUnsavedRows());
  // The file with German settings is written with a decimal comma, the other in the English
  // manner, so the number format has to match the file that was opened.
  const std::string rewritten = series::WriteCsv(h.Readings(), comma ? numbers::Locale::German() : numbers::Locale::English());
  // Compares bytes and not rows, so the separators, line ends and anything in front of the heading
  // have to agree as well.
  QCOMPARE(QByteArray::fromStdString(rewritten), bytes);
}

// The dialog "Eigenen Messwert hinzufügen" filled in as a user types, field by field.
void TypeIntoLabDialog(const std::vector<std::pair<QString, QString>>& fields, QString* problem = nullptr) {
  auto* dialog = qobject_cast<evaluation::LabRowDialog*>(QApplication::activeModalWidget());
  QVERIFY(dialog != nullptr);
  // Fields that are not named keep what they hold. After a refused entry it is enough to type the
  // wrong field again, as the test below does with "Licht", leaving the voltage of 1,15 in place.
  for (const auto& [name, text] : fields) {
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->accessibleName() != name) continue;
      edit->clear();
      QTest::keyClicks(edit, text);
    }
  }
  // Return confirms the dialog. If the entry is refused the dialog stays open and shows the reason
  // in its hint, so a caller asks for the problem only when it expects a refusal.
  QTest::keyClick(dialog, Qt::Key_Return);
  if (problem != nullptr) *problem = LabelNamed(*dialog, QStringLiteral("Hinweis zur Eingabe"))->text();
}

// Two rows of a school's own apparatus, one typed into the dialog (after a refused
// entry), one pasted from a spreadsheet, stand in the U–f diagram beside the simulated
// cathode with a line and results of their own; undo takes the paste back.
void EvaluationWindowTest::ownDataStandsBesideTheSimulation() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  Fill(w, Sweep(Cathode::Caesium, 0));
  Fill(w, Sweep(Cathode::Caesium, 4));
  w.Open();
  // The table lies on a page together with its buttons and explanation, and the tab widget knows
  // that page, hence the parent.
  w.Tabs()->setCurrentWidget(w.LabTable()->parentWidget());

  QString refused;
  // Set up before the action is triggered, since the dialog holds the thread from then on. Both
  // entries go into the same dialog: the first is refused and leaves it open, the second is
  // accepted and closes it, which lets trigger() return.
  QTimer::singleShot(50, &w, [&] {
    TypeIntoLabDialog({{QStringLiteral("Licht"), QStringLiteral("gelb")},
                       {QStringLiteral("Bremsspannung U_G in V"), QStringLiteral("1,15")}},
                      &refused);
    TypeIntoLabDialog({{QStringLiteral("Licht"), QStringLiteral("435,8")}});
  });
  w.AddLabRowAction()->trigger();
  QVERIFY2(refused.contains(QStringLiteral("Beim Licht eine Zahl")), qPrintable(refused));
  // The refused entry added nothing; the one row comes from the corrected entry.
  QCOMPARE(w.Lab().rowCount(), 1);
  QCOMPARE(w.Lab().index(0, evaluation::LabModel::kLightColumn).data().toString(), QStringLiteral("435,8 nm"));

  // The user names the group of the row typed: the paste joins it.
  QString suggested;
  // Stands in for the question which group the pasted rows belong to. It receives a group name not
  // yet in use, which is kept for a check, and answers with the name of the existing group.
  w.AskPastedGroup = [&suggested](const QString& unused) {
    suggested = unused;
    return QStringLiteral("Eigene Messwerte");
  };
  QGuiApplication::clipboard()->setText(QStringLiteral("λ in nm\tU_G in V\n546,1\t0,60\n"));
  QTest::mouseClick(ButtonNamed(w, QStringLiteral("Einfügen")), Qt::LeftButton);
  QCOMPARE(w.Lab().rowCount(), 2);
  QCOMPARE(suggested, QStringLiteral("Gruppe 1"));

  // Kept as a reference on purpose: after the undo below, the same name shows the evaluation made
  // from the remaining row.
  const std::vector<series::LabGroupResult>& lab = w.LabEvaluation();
  QCOMPARE(lab.size(), std::size_t{1});
  QVERIFY(lab[0].line.has_value());
  QChart& chart = *w.StopChartView()->chart();
  QScatterSeries* own = SeriesHolding(chart, lab[0].points[1]);
  QVERIFY(own != nullptr);
  QCOMPARE(own->name(), QStringLiteral("Eigene Messwerte"));
  QCOMPARE(own->count(), 2);
  // Both own points lie in one scatter series, while the simulated point checked next must be in
  // another, so that the legend and the markers tell the two apart.
  QVERIFY(SeriesHolding(chart, lab[0].points[0]) == own);
  QVERIFY(SeriesHolding(chart, MarkOf(w, Cathode::Caesium, 0).at) != own);
  // The tab's explanation is heard with its powers and indices marked, as the results are.
  const QLabel* explanation = LabelNamed(w, QStringLiteral(
      "Messwerte eines eigenen Versuchs: Licht als Wellenlänge in nm oder Frequenz in 10^14\u00A0Hz, "
      "Bremsspannung U_G in V. Sie stehen im U-f-Diagramm neben der Simulation."));
  QVERIFY(explanation->isVisible());
  // Own data is no second cathode: one simulated cathode has no slope in common.
  QVERIFY(w.Results()->toPlainText().contains(QStringLiteral("Eigene Messwerte je Gruppe")));
  QVERIFY(!w.Results()->toPlainText().contains(QStringLiteral("gemeinsamer Steigung")));
  // The wavelengths appear converted to frequencies: the speed of light divided by 435,8 nm gives
  // 6,88·10^14 Hz, and divided by 546,1 nm it gives 5,49·10^14 Hz. These are the x values the two
  // points are drawn at.
  QVERIFY2(w.StopChartView()->accessibleDescription().contains(
               QStringLiteral("Eigene Messwerte, Gruppe Eigene Messwerte: Punkte (6,88 | 1,15) (5,49 | 0,60)")),
           qPrintable(w.StopChartView()->accessibleDescription()));

  // A typed cell that is no number is refused with a message and changes nothing.
  h.AnswerNextQuestion(QStringLiteral("OK"));
  QVERIFY(!w.Lab().setData(w.Lab().index(1, evaluation::LabModel::kVoltageColumn), QStringLiteral("viel"), Qt::EditRole));
  // setData() has already returned false when the message is looked for, so the test polls for a
  // message that may come up only afterwards.
  QTRY_VERIFY(!h.Asked().isEmpty());
  QVERIFY2(h.Asked().contains(QStringLiteral("„viel“ ist keine Zahl (U_G in V)")), qPrintable(h.Asked()));
  QCOMPARE(w.Lab().rowCount(), 2);

  QCOMPARE(w.UndoAction()->toolTip(), QStringLiteral("Eigene Messwerte einfügen"));
  w.UndoAction()->trigger();
  QCOMPARE(w.Lab().rowCount(), 1);
  QCOMPARE(lab[0].points.size(), std::size_t{1});
  QCOMPARE(SeriesHolding(chart, lab[0].points[0])->count(), 1);
  // One point determines no line, so the result must drop the line it had with two and not keep
  // the old one.
  QVERIFY(!lab[0].line.has_value());

  // Entf in the table of own rows deletes those, though a row of the series is selected too.
  const std::size_t readings = h.Readings().size();
  QApplication::setActiveWindow(&w);
  w.Table()->selectRow(0);
  w.LabTable()->setFocus();
  w.LabTable()->selectRow(0);
  // Both tables have a selected row. The focus decides which one the key acts on, so the own row
  // goes and the number of readings stays.
  QTest::keyClick(w.LabTable(), Qt::Key_Delete);
  QCOMPARE(w.Lab().rowCount(), 0);
  QCOMPARE(h.Readings().size(), readings);
}

// Own rows count as unsaved until saved: closing asks about them; the file written reads
// back as own data, and the shipped example evaluates to Millikan's h.
void EvaluationWindowTest::ownDataIsSavedAndAskedAbout() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // Without a heading the columns are taken by position: light, voltage, and a third value that
  // the second row leaves out. Numbers like 6,88 are read as frequencies in 10^14 Hz.
  QVERIFY(w.PasteLabRows(QStringLiteral("6,88;1,15;2,5\n5,49;0,60")).isEmpty());
  QVERIFY(w.HasUnsavedLabRows());
  // Own data and the recorded series are kept in separate files, so each has its own unsaved
  // state, and a change to one must not mark the other.
  QVERIFY(!w.HasUnsavedRows());
  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  QVERIFY(!w.ConfirmDiscard());
  QCOMPARE(h.Asked(), QStringLiteral("Eigene Messwerte speichern?\nDie eigenen Messwerte (2 Zeilen) wurden seit dem "
                                     "letzten Speichern geändert."));

  QTemporaryDir dir;
  // A save that cannot be written says so and leaves the rows unsaved.
  const QString notAFolder = dir.filePath(QStringLiteral("datei"));
  WriteFile(notAFolder, "alt\r\n");
  h.AnswerNextQuestion(QStringLiteral("OK"));
  // The path runs through a regular file, which makes the save fail for any user, the superuser
  // included.
  QVERIFY(!w.SaveLabTo(notAFolder + QStringLiteral("/Klasse 9b.csv")).isEmpty());
  QVERIFY(!h.Asked().isEmpty());
  QVERIFY(w.HasUnsavedLabRows());
  QCOMPARE(FileStart(notAFolder, 64), QByteArray("alt\r\n"));

  const QString path = dir.filePath(QStringLiteral("Klasse 9b.csv"));
  QVERIFY(w.SaveLabTo(path).isEmpty());
  QVERIFY(!w.HasUnsavedLabRows());
  // Nothing is unsaved now, so this must be true without a question; none is prepared here.
  QVERIFY(w.ConfirmDiscard());
  // A copy, to be compared with the rows after the model has been changed and the file read again.
  const std::vector<series::LabRow> saved = w.Lab().Rows();

  w.LabExampleAction()->trigger();
  // The two own rows stay and the example adds six: 2 + 6 = 8, in two groups.
  QCOMPARE(w.Lab().rowCount(), 8);
  QCOMPARE(w.LabEvaluation().size(), std::size_t{2});
  QVERIFY2(w.Results()->toPlainText().contains(QStringLiteral("Millikan 1916, Natrium")), qPrintable(w.Results()->toPlainText()));
  QVERIFY(w.Results()->toPlainText().contains(QStringLiteral("6,55 ± 0,08")));
  // Added to the rows, the example would be saved with them: they are no longer the file's.
  QVERIFY(w.HasUnsavedLabRows());
  QVERIFY(w.isWindowModified());
  // Rows pasted after the example are a group of their own, not Millikan's.
  QVERIFY(w.PasteLabRows(QStringLiteral("7,41;1,4")).isEmpty());
  // The light value 7,41 is given without a group, so the new row gets the next free name and does
  // not join the group of the row before it.
  QCOMPARE(w.Lab().Rows().back().group, std::string("Gruppe 2"));
  QCOMPARE(w.LabEvaluation().size(), std::size_t{3});

  // Opening the saved file replaces the unsaved rows only after the question.
  h.AnswerNextQuestion(QStringLiteral("Verwerfen"));
  QVERIFY(w.OpenFrom(path).isEmpty());
  QVERIFY(h.Asked().startsWith(QStringLiteral("Eigene Messwerte speichern?")));
  // Opening replaces and does not append: the example and the pasted row are gone, and the rows
  // equal those that were saved.
  QVERIFY(w.Lab().Rows() == saved);
  QVERIFY(!w.HasUnsavedLabRows());
  QCOMPARE(w.Model().rowCount(), 0);
}

// What a teacher pasted: a bad first line is named, not dropped as a header; each paste is
// a group of its own unless the user names one; a block has one unit; digits stay as typed.
void EvaluationWindowTest::pastedBlockIsAGroupOfOneUnit() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  int asked = 0;
  QString group;  // the answer, empty: "Abbrechen"
  // Counts the questions and plays three answers: an empty group cancels, "*" accepts the name
  // offered, and anything else is taken as the name typed in.
  w.AskPastedGroup = [&](const QString& unused) {
    ++asked;
    return group.isEmpty() ? QString() : group == QStringLiteral("*") ? unused : group;
  };
  struct Refused {
    QString text;
    QString message;
  };
  // Three blocks that must be refused: a number in a notation that is not accepted, a block that
  // mixes nm with 10^14 Hz, and frequencies without their comma. Read as nm, 519 to 688 would let
  // the voltage rise from 0,28 to 0,99 V while the frequency falls, which contradicts the
  // photoelectric effect.
  const Refused refused[] = {
      {QStringLiteral("5,19e14\t0,28\n5,49\t0,40\n6,88\t1,15\n7,41\t1,40\n"), QStringLiteral("Zeile 1: „5,19e14“ ist keine Zahl (Licht).")},
      {QStringLiteral("546,1\t0,60\n7,41\t1,40\n"), QStringLiteral("Zeile 2: „7,41“ ist eine Frequenz in 10^14 Hz")},
      {QStringLiteral("519\t0,28\n549\t0,40\n688\t0,99\n"), QStringLiteral("Zeile 1: als Wellenlängen in nm gelesen")},
  };
  for (const Refused& r : refused) {
    h.AnswerNextQuestion(QStringLiteral("OK"));
    const QString error = w.PasteLabRows(r.text);
    QVERIFY2(error.contains(r.message), qPrintable(error));
    QTRY_VERIFY(h.Asked().contains(r.message));
    QCOMPARE(w.Lab().rowCount(), 0);
  }
  // A refused block must not get as far as the question about its group, and it must leave no step
  // to undo.
  QCOMPARE(asked, 0);
  QCOMPARE(w.UndoStack().count(), 0);

  // Cancelling the group's question changes nothing.
  QVERIFY(w.PasteLabRows(QStringLiteral("404,7\t1,30\n546,1\t0,60\n")).isEmpty());
  QCOMPARE(asked, 1);
  QCOMPARE(w.Lab().rowCount(), 0);
  QCOMPARE(w.UndoStack().count(), 0);

  // Two labs' tables one after the other: two groups, two lines.
  group = QStringLiteral("*");
  QVERIFY(w.PasteLabRows(QStringLiteral("λ in nm\tU_G in V\n365,0\t2,10\n404,7\t1,30\n546,1\t0,60\n")).isEmpty());
  QVERIFY(w.PasteLabRows(QStringLiteral("f in 10^14 Hz\tU_G in V\n5,49\t0,40\n6,88\t0,95\n8,21\t1,50\n")).isEmpty());
  // The pastes use different units, one nm and the other 10^14 Hz. That is allowed between blocks,
  // since the unit is settled for each block separately.
  QCOMPARE(w.LabEvaluation().size(), std::size_t{2});
  QCOMPARE(w.LabEvaluation()[0].group, std::string("Gruppe 1"));
  QCOMPARE(w.LabEvaluation()[1].group, std::string("Gruppe 2"));
  QVERIFY(w.LabEvaluation()[0].line && w.LabEvaluation()[1].line);
  // A group the user names joins it.
  group = QStringLiteral("Gruppe 1");
  QVERIFY(w.PasteLabRows(QStringLiteral("435,8\t1,10")).isEmpty());
  QCOMPARE(w.LabEvaluation().size(), std::size_t{2});
  // The three points of the first paste and the one that joined by name: 3 + 1 = 4.
  QCOMPARE(w.LabEvaluation()[0].points.size(), std::size_t{4});
  // One step for each of the three accepted pastes, however many rows each had; the three refused
  // blocks and the cancelled one added none.
  QCOMPARE(w.UndoStack().count(), 3);

  // As read: "365,0 nm", "2,10", "0,40".
  const auto shown = [&w](int row, int column) { return w.Lab().index(row, column).data().toString(); };
  QCOMPARE(shown(0, evaluation::LabModel::kLightColumn), QStringLiteral("365,0 nm"));
  QCOMPARE(shown(0, evaluation::LabModel::kVoltageColumn), QStringLiteral("2,10"));
  // Row 3 is the first of the second paste. A trailing zero is kept because a school's table
  // states its precision that way.
  QCOMPARE(shown(3, evaluation::LabModel::kVoltageColumn), QStringLiteral("0,40"));
  // A typed cell keeps its digits too.
  QVERIFY(w.Lab().setData(w.Lab().index(1, evaluation::LabModel::kVoltageColumn), QStringLiteral("1,300"), Qt::EditRole));
  QCOMPARE(shown(1, evaluation::LabModel::kVoltageColumn), QStringLiteral("1,300"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("labor.csv"));
  QVERIFY(w.SaveLabTo(path).isEmpty());
  const QByteArray file = FileStart(path, 4096);
  // Light and unit stay as entered: wavelengths fill one column and leave the frequency column
  // beside it empty. The edited cell is written as "1,300" with all its digits.
  QVERIFY2(file.contains("1;Gruppe 1;365,0;;2,10;;;\r\n2;Gruppe 1;404,7;;1,300;;;\r\n"), file.constData());
  // The reverse case: a row given as a frequency leaves the wavelength column empty.
  QVERIFY2(file.contains("4;Gruppe 2;;5,49;0,40;;;\r\n"), file.constData());
}

void EvaluationWindowTest::leftOutPointsAreSavedWithTheirFile_data() {
  QTest::addColumn<bool>("own");   // a point of own data, else of the simulated series
  QTest::addColumn<int>("how");    // 0 Space in the list or table, 1 its check box, 2 a click on the point
  QTest::addColumn<int>("column");  // that has the focus for Space
  QTest::newRow("simulated, Space beside the check column") << false << 0 << int(evaluation::StopListModel::kVoltageColumn);
  QTest::newRow("own, Space in the light column") << true << 0 << int(evaluation::LabModel::kLightColumn);
  QTest::newRow("own, check box") << true << 1 << int(evaluation::LabModel::kGroupColumn);
  QTest::newRow("own, click on the star") << true << 2 << 0;
}

// A point taken out of the fit marks the series unsaved, is written into its file and is
// left out again when the file is opened; undo takes it back. Its file without the switch
// is what it always was.
void EvaluationWindowTest::leftOutPointsAreSavedWithTheirFile() {
  QFETCH(bool, own);
  QFETCH(int, how);
  QFETCH(int, column);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("reihe.csv"));
  // The bytes of the file before any point was switched, kept to show that the later file differs
  // only by what was added at its end.
  QByteArray before;
  {
    SeriesWindowHarness h;
    evaluation::EvaluationWindow& w = h.Series();
    if (own) {
      QVERIFY(w.PasteLabRows(QStringLiteral("404,7\t1,30\n435,8\t1,10\n546,1\t0,60\n")).isEmpty());
    } else {
      for (int f : {0, 2, 4}) Fill(w, Sweep(Cathode::Caesium, f));
    }
    QVERIFY((own ? w.SaveLabTo(path) : w.ExportTo(path)).isEmpty());
    // The size is an upper bound for reading: 64 KiB are more than three sweeps of at most 201
    // short lines can fill.
    before = FileStart(path, 1 << 16);
    QVERIFY(!w.isWindowModified());
    w.Open();
    QApplication::setActiveWindow(&w);
    QTableView* table = own ? w.LabTable() : w.StopTable();
    // The middle one of three points: 435,8 nm in the own data, filter 2 in the simulated series.
    // Two points stay and still give a line.
    const int row = 1;
    if (how == 2) {
      w.Tabs()->setCurrentIndex(0);
      // The index holds for the points used in the line because nothing has been left out yet;
      // after the switch the same index is valid for the marks only.
      const series::Point at = w.LabEvaluation()[0].points[row];
      QScatterSeries* stars = SeriesHolding(*w.StopChartView()->chart(), at);
      QVERIFY(stars != nullptr);
      const QPointF scene =
          w.StopChartView()->chart()->mapToPosition(QPointF(static_cast<double>(at.x), static_cast<double>(at.y)), stars);
      QTest::mouseClick(w.StopChartView()->viewport(), Qt::LeftButton, {}, w.StopChartView()->mapFromScene(scene));
    } else {
      // The list of stop voltages is itself a page of the tabs, while the table of own data sits
      // inside one.
      w.Tabs()->setCurrentWidget(own ? table->parentWidget() : table);
      table->setFocus();
      table->setCurrentIndex(table->model()->index(row, column));
      if (how == 0) {
        QTest::keyClick(table, Qt::Key_Space);
      } else {
        // Sets the check state through the model, the same call the view makes when the box is
        // clicked.
        QVERIFY(table->model()->setData(table->model()->index(row, column), Qt::Unchecked, Qt::CheckStateRole));
      }
    }
    // Reads the state afresh on each call, so it serves the polling after the switch as well as
    // the check after the undo.
    const auto counted = [&] {
      return own ? w.Lab().Rows()[row].counted : w.Evaluation().cathodes[0].marks[row].counted;
    };
    QTRY_VERIFY(!counted());
    QCOMPARE(w.UndoAction()->toolTip(), QStringLiteral("Punkt aus der Auswertung nehmen"));
    QVERIFY(own ? w.HasUnsavedLabRows() : w.HasUnsavedRows());
    QVERIFY(w.isWindowModified());
    if (own) {
      QCOMPARE(w.LabEvaluation()[0].points.size(), std::size_t{2});
      QVERIFY2(w.Results()->toPlainText().contains(QStringLiteral("2 von 3")), qPrintable(w.Results()->toPlainText()));
      QCOMPARE(table->model()->index(row, evaluation::LabModel::kGroupColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(),
               Qt::Unchecked);
      // Looks the point up among the marks, because the line's points no longer contain it, and
      // finds it still drawn, but hollow.
      QVERIFY(SeriesHolding(*w.StopChartView()->chart(), w.LabEvaluation()[0].marks[row].at)->brush().style() == Qt::NoBrush);
    }
    // Asked about before closing, and saved with the switch.
    h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
    QVERIFY(!w.ConfirmDiscard());
    QVERIFY2(h.Asked().contains(own ? QStringLiteral("Eigene Messwerte speichern?") : QStringLiteral("Punkte aus der Auswertung")),
             qPrintable(h.Asked()));
    QVERIFY((own ? w.SaveLabTo(path) : w.ExportTo(path)).isEmpty());
    QVERIFY(!w.isWindowModified());
    const QByteArray after = FileStart(path, 1 << 16);
    // The file with the switch begins with exactly the bytes of the file without it, so a reader
    // that knows only the table finds it unchanged.
    QVERIFY(after.startsWith(before));
    // An own row is named by its number, so index 1 is written as 2. A simulated point has no
    // number of its own and is named by cathode, filter and brightness.
    QCOMPARE(after.mid(before.size()), own ? QByteArray("\r\nNicht gezählte Zeilen\r\n2\r\n")
                                           : QByteArray("\r\nUmgeschaltete Punkte\r\nCäsium;türkis;hell;nicht gezählt\r\n"));
    // Undone, the series is no longer what was saved.
    w.UndoAction()->trigger();
    QVERIFY(counted());
    // The undo goes back past the last save, so the window counts as modified again although the
    // point is back where it started.
    QVERIFY(w.isWindowModified());
    h.AnswerNextQuestion(QStringLiteral("Verwerfen"));
    QVERIFY(w.ConfirmDiscard());
  }
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  h.AnswerNextQuestion(QStringLiteral("OK"));
  QCOMPARE(w.OpenFrom(path), QString());
  if (own) {
    QCOMPARE(w.Lab().rowCount(), 3);
    QVERIFY(!w.Lab().Rows()[1].counted);
    QCOMPARE(w.LabEvaluation()[0].points.size(), std::size_t{2});
  } else {
    // Read from the file by a new window: the point is present among the marks, not counted, and
    // missing from the line's two points.
    QVERIFY(!w.Evaluation().cathodes[0].marks[1].counted);
    QCOMPARE(w.Evaluation().cathodes[0].points.size(), std::size_t{2});
  }
  QVERIFY(!w.isWindowModified());
}

// At 1366 × 768, beside the maximised main window: every tab's name shows without scroll
// arrows, the results' tables show R² and λ_G without sideways scrolling, and so does the
// table of own data its notes.
void EvaluationWindowTest::resultsOwnDataAndTabsFitBesideTheMaximisedMainWindow() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
  for (Cathode cathode : {Cathode::WolfCaes, Cathode::Caesium}) {
    for (int f = 0; f < series::kFilterCount; ++f) Fill(w, Sweep(cathode, f));
  }
  // The example brings six rows, indices 0 to 5, so the note set below at index 6 belongs to the
  // first pasted row.
  w.LabExampleAction()->trigger();
  QVERIFY(w.PasteLabRows(QStringLiteral("404,7\t1,30\t0,250\n546,1\t0,60\t1,500\n")).isEmpty());
  QVERIFY(w.Lab().setData(w.Lab().index(6, evaluation::LabModel::kNoteColumn), QStringLiteral("Hg-Linie grün"), Qt::EditRole));
  w.Open();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QCOMPARE(w.frameGeometry().right(), 1365);

  // Writes a picture of the window only if the environment names a folder for it; otherwise it
  // does nothing.
  const auto grab = [&w](const char* name) {
    if (qEnvironmentVariableIsSet("QUANTOLUX_GRAB_DIR"))
      w.grab().save(qEnvironmentVariable("QUANTOLUX_GRAB_DIR") + u'/' + QLatin1String(name));
  };
  w.Tabs()->setCurrentWidget(w.Results());
  QTRY_VERIFY(w.Results()->isVisible());
  grab("ergebnisse-1366x768.png");
  QTabBar& tabs = *w.Tabs()->tabBar();
  for (int i = 0; i < tabs.count(); ++i)
    QVERIFY2(tabs.rect().contains(tabs.tabRect(i)), qPrintable(tabs.tabText(i)));
  // The scroll arrows of a tab bar are tool buttons among its children. They exist even when they
  // are not needed, so it is their visibility that counts.
  for (QToolButton* arrow : tabs.findChildren<QToolButton*>()) QVERIFY(!arrow->isVisible());
  // A scroll bar without range has the maximum 0, which means that the document is no wider than
  // the viewport.
  QVERIFY2(w.Results()->horizontalScrollBar()->maximum() == 0,
           qPrintable(QStringLiteral("%1 > %2").arg(w.Results()->document()->size().width()).arg(w.Results()->viewport()->width())));
  const QString results = w.Results()->toPlainText();
  // The plain text drops the lowering of the index, so λ_G appears as "λG" here.
  QVERIFY(results.contains(QStringLiteral("R²")) && results.contains(QStringLiteral("λG in nm")));

  w.Tabs()->setCurrentWidget(w.LabTable()->parentWidget());
  QTRY_VERIFY(w.LabTable()->isVisible());
  grab("eigene-messwerte-1366x768.png");
  QTableView& table = *w.LabTable();
  QHeaderView& header = *table.horizontalHeader();
  const int note = evaluation::LabModel::kNoteColumn;
  QVERIFY2(header.sectionViewportPosition(note) + header.sectionSize(note) <= table.viewport()->width(),
           qPrintable(QStringLiteral("%1 + %2 > %3").arg(header.sectionViewportPosition(note)).arg(header.sectionSize(note)).arg(table.viewport()->width())));
  QVERIFY(!table.horizontalScrollBar()->isVisible());
  // The numbers whole, the heading of the notes whole.
  for (int column : {int(evaluation::LabModel::kLightColumn), int(evaluation::LabModel::kVoltageColumn), int(evaluation::LabModel::kCurrentColumn)}) {
    for (int row = 0; row < w.Lab().rowCount(); ++row) {
      const QString text = w.Lab().index(row, column).data().toString();
      // Strictly narrower than the column, because the cell needs some margin beside the text.
      QVERIFY2(table.fontMetrics().horizontalAdvance(text) < header.sectionSize(column), qPrintable(text));
    }
  }
  QVERIFY(header.sectionSizeHint(note) <= header.sectionSize(note));
}

// The results as a reader takes them in, one line per heading, sentence or table row (cells
// joined by " | "), raised parts after "^" and lowered after "_", blanks as plain spaces.
// The page's test reads its results the same way and compares them with the same files.
namespace {
QString Marked(const QTextBlock& block) {
  QString line;
  // A block consists of fragments, each a run of text in one format. The sign is put in front of a
  // raised or lowered run, so "10" followed by a raised "14" becomes "10^14".
  for (auto part = block.begin(); !part.atEnd(); ++part) {
    const QTextCharFormat::VerticalAlignment place = part.fragment().charFormat().verticalAlignment();
    if (place == QTextCharFormat::AlignSuperScript) line += u'^';
    if (place == QTextCharFormat::AlignSubScript) line += u'_';
    line += part.fragment().text();
  }
  // Non-breaking spaces become plain ones, as the expected files contain plain ones.
  return line.replace(QChar::Nbsp, u' ').trimmed();
}

QString ResultsLines(const QTextDocument& document) {
  QStringList lines;
  // Walks through the top level of the document in reading order. Each position is either a frame,
  // which may be a table, or a block of text; for a block currentFrame() is null and so is the
  // cast.
  for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
    if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
      for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
          const QTextTableCell cell = table->cellAt(r, c);
          // cellAt() returns a merged cell for each position it covers. Comparing the column takes
          // it only where it begins: a cell over columns 0 and 1 appears once, not twice.
          if (cell.column() == c) cells << Marked(cell.begin().currentBlock());  // else covered by a wider cell
        }
        lines << cells.join(QStringLiteral(" | "));
      }
    } else if (const QString line = Marked(it.currentBlock()); !line.isEmpty()) {
      lines << line;
    }
  }
  // The final line break matches the end of the expected text files, which are compared whole.
  return lines.join(u'\n') + u'\n';
}
}  // namespace

void EvaluationWindowTest::resultsReadAsBothEditionsShowThem_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("expected");
  const QString dir = QStringLiteral(QUANTOLUX_RESULTS_FILES "/");
  // Each name stands for a pair of files: the series as .csv and the expected lines as .txt beside
  // it.
  for (const char* name :
       {"zwei-kathoden-mit-helligkeit", "fallende-gerade", "flache-gerade", "eine-kathode-weit-weg", "zwei-punkte"})
    QTest::newRow(name) << dir + QLatin1String(name) + QStringLiteral(".csv") << dir + QLatin1String(name) + QStringLiteral(".txt");
  QTest::newRow("Millikan 1916") << QStringLiteral(QUANTOLUX_MILLIKAN_EXAMPLE)
                                 << dir + QStringLiteral("millikan-1916-natrium.txt");
}

// Each file's results word for word: the conclusion where the lines support it, a warning
// instead where a line falls, lies flat, one cathode is far off or two points leave no
// error to estimate. The page must show the
// very same lines for the same files.
void EvaluationWindowTest::resultsReadAsBothEditionsShowThem() {
  QFETCH(QString, file);
  QFETCH(QString, expected);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  h.AnswerNextQuestion(QStringLiteral("OK"));
  QCOMPARE(w.OpenFrom(file), QString());
  QFile words(expected);
  QVERIFY2(words.open(QIODevice::ReadOnly), qPrintable(expected));
  // The results are taken from the document and not from its plain text, since that would lose
  // raised and lowered parts and the borders between cells.
  const QString shown = ResultsLines(*w.Results()->document());
  QVERIFY2(shown == QString::fromUtf8(words.readAll()), qPrintable(QStringLiteral("shown:\n") + shown));
}

// The teacher's files of a class, opened from the series window's "Klassenauswertung…":
// every readable file a group in the table and the strip, the damaged one named, the class's
// h given, and the class table exported.
void EvaluationWindowTest::classEvaluationOfManyGroupsFiles() {
  QTemporaryDir dir;
  QStringList paths;
  const QString results = QStringLiteral(QUANTOLUX_RESULTS_FILES "/");
  // Five paths are handed over, three of them readable. The two broken ones differ: one file
  // exists but has neither the right headings nor a known cathode, the other does not exist.
  for (const char* name : {"zwei-kathoden-mit-helligkeit.csv", "eine-kathode-weit-weg.csv"}) paths << results + QLatin1String(name);
  paths << QStringLiteral(QUANTOLUX_MILLIKAN_EXAMPLE);
  paths << dir.filePath(QStringLiteral("kaputt.csv"));
  WriteFile(paths.back(), "Nr;Kathode\r\n1;Gold\r\n");
  paths << dir.filePath(QStringLiteral("fehlt.csv"));

  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  QCOMPARE(w.ClassAction()->text(), QStringLiteral("Klassenauswertung…"));
  evaluation::ClassWindow* classWindow = w.OpenClass({});
  // Takes the place of the dialog for several files. The window was opened with an empty list, so
  // the files come in through its own action.
  classWindow->AskFilesToOpen = [&] { return paths; };
  classWindow->OpenAction()->trigger();

  const lesson::ClassResult& result = classWindow->Result();
  // A file that cannot be read must not stop the others: three groups come out of five paths.
  QCOMPARE(result.groups.size(), std::size_t{3});
  QCOMPARE(result.counted, 3);
  QCOMPARE(classWindow->Table().rowCount(), 2 + 2 + 1);  // the lines of each group
  // Row 4 follows the two lines of each of the first two groups, so it is the single line of the
  // third.
  QCOMPARE(classWindow->Table().item(4, 1)->text(), QStringLiteral("Millikan 1916, Natrium"));
  // The spaces around "±" are non-breaking, which keeps value and uncertainty on one line; a plain
  // space would not compare equal.
  QCOMPARE(classWindow->Table().item(4, 5)->text(), QStringLiteral("6,55\u00A0±\u00A00,08"));
  const QString summary = classWindow->Summary()->text();
  QVERIFY2(summary.contains(QStringLiteral("h der Klasse: (")) && summary.contains(QStringLiteral("aus 3 Gruppen")),
           qPrintable(summary));
  QVERIFY2(summary.contains(QStringLiteral("Nicht gelesen: kaputt: ")) && summary.contains(QStringLiteral("fehlt.csv")),
           qPrintable(summary));
  QVERIFY2(classWindow->Strip()->accessibleDescription().startsWith(QStringLiteral("zwei-kathoden-mit-helligkeit: 6,60")),
           qPrintable(classWindow->Strip()->accessibleDescription()));

  const QString exported = dir.filePath(QStringLiteral("klasse.csv"));
  classWindow->AskSaveName = [&] { return exported; };
  classWindow->ExportAction()->trigger();
  QFile file(exported);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString csv = QString::fromUtf8(file.readAll());
  // The leading digits are fixed and the last two left open, so the check demands three decimals
  // in the file, where the table shows 6,55 ± 0,08, without tying itself to the exact rounding.
  QVERIFY2(csv.contains(QRegularExpression(QStringLiteral("Millikan 1916, Natrium;millikan-1916-natrium;ja;6,5\\d\\d;0,0\\d\\d;Millikan 1916, Natrium;6;6,5"))),
           qPrintable(csv));
  // The row for the class follows the groups and gives their number, 3, so the files that were not
  // read are not counted there either.
  QVERIFY2(csv.contains(QStringLiteral("\r\nKlasse;;3;")), qPrintable(csv));
}

// Supplies main() with a QApplication, which the windows need. The class is declared in this
// source file, so its generated meta-object code has to be included after it; without it the slots
// could not be found and run.
QTEST_MAIN(EvaluationWindowTest)
#include "EvaluationWindowTest.moc"

