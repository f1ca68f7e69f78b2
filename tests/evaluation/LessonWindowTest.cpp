// The lesson through the real windows: the teacher's task dialog and its prints, a group
// opening its code, measuring its samples through the main window, and checking its answer.

#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QChartView>
#include <QScatterSeries>

#include <QScrollArea>
#include <QScrollBar>

#include <cmath>
#include <numeric>

#include "AnswerDialog.h"
#include "Apparatus.h"
#include "ClassWindow.h"
#include "NumberText.h"
#include "TaskWords.h"
#include "PrintedPage.h"
#include "CodeDialog.h"
#include "FileDialog.h"
#include "AnswerCheck.h"
#include "GroupSeries.h"
#include "SeriesCommands.h"
#include "SeriesCsv.h"
#include "SeriesWindowHarness.h"
#include "TaskDialog.h"

namespace {

using Steps = std::vector<FormHarness::Step>;

// Pages of a PDF that Qt wrote: each page is an object of type /Page.
int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

// The work function a group's series gives for a sample, as the results show it.
double MeasuredWorkFunction(const series::SeriesEvaluation& e, int sample) {
  for (const series::CathodeResult& c : e.cathodes) {
    if (c.cathode == series::SampleCathode(sample) && c.figures) return static_cast<double>(c.figures->workFunction.value);
  }
  return NAN;
}

// A group's own rows on the line U = slope·f − 1,8 V.
QByteArray GroupRows(double slope) {
  QByteArray csv = "f in 10^14 Hz;U_G in V\r\n";
  for (double f : {5.19, 5.49, 6.08, 6.88, 7.41})
    csv += QLocale(QLocale::German).toString(f, 'f', 2).toUtf8() + ';' +
           QLocale(QLocale::German).toString(slope * f - 1.8, 'f', 6).toUtf8() + "\r\n";
  return csv;
}

// A pupil's pair of readings per sample and filter that frees electrons: current 0,01 V below
// the stopping voltage, none at it; `offBy` (V) added to the readings of sample `off`.
std::vector<series::Reading> BracketedReadings(const lesson::Task& task, int off = -1, double offBy = 0) {
  std::vector<series::Reading> readings;
  for (int s = 0; s < static_cast<int>(task.workFunctions.size()); ++s) {
    for (int f = 0; f < tables::kFilterCount; ++f) {
      const double energy = tables::EnergyFor(f, task.workFunctions[s]);
      const series::Cathode cathode = series::SampleCathode(s);
      if (energy <= 0.001) {
        readings.push_back({cathode, f, true, 0.01L, 0.0L});
        continue;
      }
      const long double stop = std::ceil(energy * 100) / 100 + (s == off ? offBy : 0);
      readings.push_back({cathode, f, true, stop - 0.01L, 0.05L});
      readings.push_back({cathode, f, true, stop, 0.0L});
    }
  }
  return readings;
}

// The parts of a verdict's rich text that stand in `colour`.
QStringList LinesIn(const QString& html, const char* colour) {
  QStringList lines;
  for (const QString& part : html.split(QStringLiteral("<div"), Qt::SkipEmptyParts))
    if (part.contains(QLatin1String(colour))) lines << part;
  return lines;
}

// Files of groups whose h (in 10^-34 J·s) are `planck`, named "Gruppe 1.csv" ... (or from
// "Gruppe `first`.csv" on).
QStringList GroupFiles(const QTemporaryDir& dir, const std::vector<double>& planck, int first = 1) {
  QStringList paths;
  for (double h : planck) {
    QFile file(dir.filePath(QStringLiteral("Gruppe %1.csv").arg(first + paths.size())));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(GroupRows(h * 1e-34 * 1e14 / static_cast<double>(series::kElementaryCharge)));
    paths << file.fileName();
  }
  return paths;
}

// A file that is no series, as a class's folder may hold one.
QString DamagedFile(const QTemporaryDir& dir) {
  QFile file(dir.filePath(QStringLiteral("kaputt.csv")));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write("Nr;Kathode\r\n1;Gold\r\n");
  return file.fileName();
}

// The class's mean h in 10^-34 J·s.
double MeanPlanck(const evaluation::ClassWindow& window) { return window.Result().meanPlanck.value_or(NAN) / 1e-34; }

// The check box of the table's row `row` clicked as a user clicks it.
void ClickCheckBox(evaluation::ClassWindow& window, int row) {
  QStandardItem* box = window.Table().item(row, static_cast<int>(lesson::kCountedColumn));
  box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

}  // namespace

class LessonWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void codeDialogRefusesWhatIsNoCode_data();
  void codeDialogRefusesWhatIsNoCode();
  void taskDialogsCodesCarryTheValuesItShows();
  void taskDialogRefusesATypedValueOutsideTheRange_data();
  void taskDialogRefusesATypedValueOutsideTheRange();
  void keyAndWorksheetsPrintAPagePerGroup();
  void groupMeasuresItsSamplesAndItsAnswerIsChecked();
  void aGroupsFileBringsItsTaskBack();
  void aTaskWithFewerSamplesDisablesTheOtherButtons();
  void answerThatIsNoNumberIsRefused();
  void answerDialogShowsEveryVerdictOnTheScreen();
  void enterChecksAndKeepsTheDialog();
  void eachVerdictLineHasItsOwnColour();
  void everyCheckIsKeptWithItsTime();
  void classWindowTakesDroppedFilesAndPrintsOnePage();
  void aFarGroupTakenOutLeavesTheMeanOfTheOthers();
  void theClassTableGoesOutWithWhatWasLeftOut();
  void thePrintKeepsNumbersWholeWithinTheMargins();
  void openingAnotherTaskStartsAFreshSeries_data();
  void openingAnotherTaskStartsAFreshSeries();
  void aFileWithoutATaskPutsTheTaskAway();
  void theSuggestedFileNameNamesTheGroup();
  void teachersDialogKeepsItsTaskAndWarnsBeforeItIsLost();
  void aLessonRehearsed();
};

void LessonWindowTest::codeDialogRefusesWhatIsNoCode_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("message");
  const QString good = QString::fromStdString(lesson::EncodeTask({2, {1.50, 2.10}, false, false}));
  QString mistyped = good;
  mistyped[0] = mistyped[0] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
  QTest::newRow("empty") << QString() << "zu kurz";
  QTest::newRow("too short") << good.left(6) << "zu kurz";
  QTest::newRow("a letter no code has") << good.left(12) + QStringLiteral("U") << "in keinem Code vorkommt";
  QTest::newRow("one letter mistyped") << mistyped << "stimmt nicht";
}

void LessonWindowTest::codeDialogRefusesWhatIsNoCode() {
  QFETCH(QString, code);
  QFETCH(QString, message);
  evaluation::CodeDialog dialog;
  dialog.Field()->setText(code);
  dialog.accept();
  QVERIFY(!dialog.Task());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  QVERIFY2(dialog.Problem()->text().contains(message), qPrintable(dialog.Problem()->text()));
}

void LessonWindowTest::taskDialogsCodesCarryTheValuesItShows() {
  evaluation::TaskDialog dialog(7);
  dialog.GroupCount()->setValue(5);
  dialog.SampleCount()->setValue(3);
  dialog.AsksPlanck()->setChecked(true);
  QStandardItemModel& table = dialog.Table();
  QCOMPARE(table.rowCount(), 5);
  QCOMPARE(table.columnCount(), 2 + 3);
  const auto valuesOf = [&](int row) {
    QStringList values;
    for (int column = 2; column < table.columnCount(); ++column) values << table.item(row, column)->text();
    return values;
  };
  // Every code gives back its group, the values its row shows and what is asked.
  const auto check = [&] {
    for (int row = 0; row < table.rowCount(); ++row) {
      const lesson::DecodedTask decoded = lesson::DecodeTask(table.item(row, 1)->text().toStdString());
      QVERIFY2(decoded.task, decoded.error.c_str());
      QCOMPARE(decoded.task->group, row + 1);
      QVERIFY(decoded.task->asksPlanck && !decoded.task->asksThreshold);
      QStringList shown;
      for (double w : decoded.task->workFunctions) shown << QLocale(QLocale::German).toString(w, 'f', 2);
      QCOMPARE(shown, valuesOf(row));
    }
  };
  check();
  // The same samples for every group: a typed value reaches all of them.
  QCOMPARE(valuesOf(0), valuesOf(4));
  table.item(2, 3)->setText(QStringLiteral("1,77"));
  for (int row = 0; row < 5; ++row) QCOMPARE(table.item(row, 3)->text(), QStringLiteral("1,77"));
  check();
  // Own samples per group: each group draws its own, and a typed value stays in its row.
  dialog.EachGroupOwn()->setChecked(true);
  QVERIFY(valuesOf(0) != valuesOf(1));
  const QString other = table.item(1, 2)->text();
  table.item(0, 2)->setText(QStringLiteral("2.40"));
  QCOMPARE(table.item(0, 2)->text(), QStringLiteral("2,40"));
  QCOMPARE(table.item(1, 2)->text(), other);
  check();
  QVERIFY(dialog.CodesText().startsWith(QStringLiteral("Gruppe 1: ") + table.item(0, 1)->text() + QLatin1Char('\n')));
}

void LessonWindowTest::taskDialogRefusesATypedValueOutsideTheRange_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("message");
  QTest::newRow("no number") << "viel" << "Zahl in eV";
  QTest::newRow("below every filter's reach") << "2,60" << "zwischen 1,30 eV und 2,45 eV";
  QTest::newRow("too low for a threshold") << "1,00" << "zwischen 1,30 eV und 2,45 eV";
}

void LessonWindowTest::taskDialogRefusesATypedValueOutsideTheRange() {
  QFETCH(QString, typed);
  QFETCH(QString, message);
  evaluation::TaskDialog dialog(11);
  const QString before = dialog.Table().item(1, 2)->text();
  const QString code = dialog.Table().item(1, 1)->text();
  dialog.Table().item(1, 2)->setText(typed);
  QVERIFY2(dialog.Problem()->text().contains(message), qPrintable(dialog.Problem()->text()));
  QCOMPARE(dialog.Table().item(1, 2)->text(), before);
  QCOMPARE(dialog.Table().item(1, 1)->text(), code);
  QCOMPARE(QString::fromStdString(lesson::EncodeTask(dialog.Tasks()[1])), code);
}

void LessonWindowTest::keyAndWorksheetsPrintAPagePerGroup() {
  evaluation::TaskDialog dialog(3);
  dialog.GroupCount()->setValue(3);
  QTemporaryDir dir;
  const QString sheets = dir.filePath(QStringLiteral("blaetter.pdf"));
  const QString key = dir.filePath(QStringLiteral("schluessel.pdf"));
  dialog.PrintWorksheets(*PdfPrinter(sheets));
  dialog.PrintKey(*PdfPrinter(key));
  QCOMPARE(PdfPages(sheets), 3);
  QCOMPARE(PdfPages(key), 1);
}

void LessonWindowTest::groupMeasuresItsSamplesAndItsAnswerIsChecked() {
  const lesson::Task task{4, {1.36, 1.71, 2.05, 2.44}, true, false};
  const lesson::DecodedTask decoded = lesson::DecodeTask(lesson::EncodeTask(task));
  QVERIFY(decoded.task);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  w.Tasks().Use(*decoded.task);
  // From the top of the panel down.
  const std::array<tk::RadioButton*, 4> buttons{h->WolfCaes, h->Kalium, h->Caesium, h->Natrium};
  for (int s = 0; s < 4; ++s) {
    const QString name = QString::fromStdString(lesson::SampleName(s));
    QCOMPARE(buttons[s]->text(), name);
    QCOMPARE(buttons[s]->accessibleName(), name);
    QVERIFY(buttons[s]->isEnabled());
  }
  h.Run(h.LampOn() + h.MeasureEach({buttons.begin(), buttons.end()}) + Steps{h.Click(h->Button3)});

  // The series names the samples; each gives its hidden work function back.
  QVERIFY(std::ranges::all_of(h.Readings(), [](const series::Reading& r) { return series::IsSample(r.cathode); }));
  std::vector<lesson::SampleAnswer> answers;
  for (int s = 0; s < 4; ++s) answers.push_back({MeasuredWorkFunction(w.Evaluation(), s), 6.6e-34, std::nullopt});
  const std::vector<lesson::SampleVerdict> measured = lesson::CheckAnswers(*decoded.task, answers, w.Evaluation());
  for (int s = 0; s < 4; ++s)
    QVERIFY2(measured[s].workFunction.right, qPrintable(QStringLiteral("%1: %2").arg(s).arg(*answers[s].workFunction)));
  QVERIFY(w.Results()->toPlainText().contains(QStringLiteral("Probe D")));

  // The answer as the group types it, rounded to what the results show.
  evaluation::AnswerDialog dialog(*decoded.task, {}, [&w] { return w.Evaluation(); }, &w);
  QSignalSpy checked(&dialog, &evaluation::AnswerDialog::Checked);
  QObject::connect(&dialog, &evaluation::AnswerDialog::Checked, &w.Tasks(), &evaluation::TaskActions::Answer);
  for (int s = 0; s < 4; ++s) {
    dialog.SampleFields()[s].workFunction->setText(QLocale(QLocale::German).toString(*answers[s].workFunction, 'f', 2));
    dialog.SampleFields()[s].planck->setText(QStringLiteral("6,6"));
    QCOMPARE(dialog.SampleFields()[s].threshold, nullptr);
  }
  // Probe B given far off: called wrong, the others right.
  dialog.SampleFields()[1].workFunction->setText(QStringLiteral("1,95"));
  QVERIFY(dialog.Check());
  QCOMPARE(checked.count(), 1);
  for (int s = 0; s < 4; ++s) {
    const QString verdict = dialog.SampleFields()[s].verdict->text();
    QVERIFY2(verdict.contains(s == 1 ? evaluation::Name(lesson::kDiffersFromOwn) : QStringLiteral("richtig")) &&
                 verdict.contains(QStringLiteral("h: ")) && !verdict.contains(QStringLiteral("daneben")),
             qPrintable(verdict));
    QCOMPARE(verdict.contains(QStringLiteral("falsch")), s == 1);
  }

  QCOMPARE(w.Tasks().Answers(), dialog.Answers());

  // Saved and read back: the readings name their samples, the answer stands beside them.
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("gruppe4.csv"));
  QVERIFY(w.ExportTo(csv).isEmpty());
  QVERIFY(!w.HasUnsavedRows());
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const series::CsvRead read = series::ReadCsv(file.readAll().toStdString());
  QVERIFY2(read.Ok(), read.error.c_str());
  QVERIFY(read.readings == h.Readings());
  QVERIFY(read.task && read.task->code == lesson::EncodeTask(task));
  // A changed answer is a change of the series.
  dialog.SampleFields()[1].workFunction->setText(QStringLiteral("1,72"));
  QVERIFY(dialog.Check());
  QVERIFY(w.HasUnsavedRows());

  // The teacher's class table judges the saved answer.
  evaluation::ClassWindow teacher;
  teacher.OpenFiles({csv});
  QStringList judged;
  for (int row = 0; row < teacher.Table().rowCount(); ++row) judged << teacher.Table().item(row, 8)->text();
  QCOMPARE(teacher.Table().headerData(8, Qt::Horizontal).toString(), QStringLiteral("Antwort"));
  QCOMPARE(judged.size(), 4);
  // One check before the file was saved.
  QCOMPARE(teacher.Table().headerData(9, Qt::Horizontal).toString(), QStringLiteral("Versuche"));
  for (int row = 0; row < teacher.Table().rowCount(); ++row) QCOMPARE(teacher.Table().item(row, 9)->text(), QStringLiteral("1"));
  for (int s = 0; s < 4; ++s) {
    QVERIFY2(judged[s].startsWith(QStringLiteral("W_A ")) && judged[s].contains(QStringLiteral("; h 6,60 richtig")),
             qPrintable(judged[s]));
    QCOMPARE(judged[s].contains(QStringLiteral("eV falsch")), s == 1);
  }
}

void LessonWindowTest::aGroupsFileBringsItsTaskBack() {
  const lesson::Task task{2, {1.62, 2.20}, false, false};
  const series::TaskRecord record = lesson::RecordOf(task, {{1.60, std::nullopt, std::nullopt}});
  const std::vector<series::Reading> readings = {{series::SampleCathode(1), 4, true, 0.86L, 0.0L}};
  QTemporaryDir dir;
  const auto write = [&](const QString& name, const series::TaskRecord& r) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(QByteArray::fromStdString(series::WriteCsv(readings, numbers::Locale::German(), {}, r)));
    return file.fileName();
  };
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  // A code that no longer reads is said; the readings open all the same.
  series::TaskRecord damaged = record;
  damaged.code[0] = damaged.code[0] == 'A' ? 'B' : 'A';
  h.AnswerNextQuestion(QStringLiteral("OK"));
  QVERIFY(w.OpenFrom(write(QStringLiteral("kaputt.csv"), damaged)).isEmpty());
  QVERIFY2(h.Asked().contains(QStringLiteral("Die Aufgabe in „kaputt.csv“ lässt sich nicht lesen")), qPrintable(h.Asked()));
  QVERIFY(!w.Tasks().Task());
  QCOMPARE(h->Caesium->text(), QStringLiteral("Cäsium"));

  QVERIFY(w.OpenFrom(write(QStringLiteral("gruppe2.csv"), record)).isEmpty());
  QVERIFY(w.Tasks().Task() && *w.Tasks().Task() == task);
  QCOMPARE(w.Tasks().Answers().size(), std::size_t{1});
  QCOMPARE(*w.Tasks().Answers()[0].workFunction, 1.60);
  QCOMPARE(h->Kalium->text(), QStringLiteral("Probe B"));
  QVERIFY(!h->Natrium->isEnabled());
  QVERIFY(!w.HasUnsavedRows());
  QVERIFY(w.Tasks().CheckAction()->isEnabled());
}

void LessonWindowTest::aTaskWithFewerSamplesDisablesTheOtherButtons() {
  SeriesWindowHarness h;
  // From the top of the panel down.
  const std::array<tk::RadioButton*, 4> buttons{h->WolfCaes, h->Kalium, h->Caesium, h->Natrium};
  h->Natrium->click();
  h.Series().Tasks().Use({1, {1.80, 2.30}, false, false});
  QVERIFY(buttons[0]->isChecked());
  QCOMPARE(h->Model.MeasuredCathode(), series::SampleCathode(0));
  for (int k = 0; k < 4; ++k) {
    QCOMPARE(buttons[k]->isEnabled(), k < 2);
    QCOMPARE(buttons[k]->text(), QString::fromStdString(lesson::SampleName(k)));
  }
}

void LessonWindowTest::answerThatIsNoNumberIsRefused() {
  const lesson::Task task{1, {1.80, 2.30}, false, true};
  const std::vector<series::Reading> readings = BracketedReadings(task);
  evaluation::AnswerDialog dialog(task, {{1.79, std::nullopt, std::nullopt}}, [&] { return series::Evaluate(readings); });
  QSignalSpy checked(&dialog, &evaluation::AnswerDialog::Checked);
  QCOMPARE(dialog.SampleFields()[0].workFunction->text(), QStringLiteral("1,79"));
  dialog.SampleFields()[1].threshold->setText(QStringLiteral("5,5 Hz"));
  QVERIFY(!dialog.Check());
  QVERIFY2(dialog.Problem()->text().contains(QStringLiteral("„5,5 Hz“ ist keine Zahl (Probe B, f_G")),
           qPrintable(dialog.Problem()->text()));
  QCOMPARE(checked.count(), 0);
  QVERIFY(dialog.SampleFields()[0].verdict->text().isEmpty());
  // An empty field is an answer not given, and says so.
  dialog.SampleFields()[1].threshold->clear();
  QVERIFY(dialog.Check());
  QVERIFY2(dialog.SampleFields()[1].verdict->text().contains(QStringLiteral("Keine Antwort eingetragen.")),
           qPrintable(dialog.SampleFields()[1].verdict->text()));
  QVERIFY(dialog.SampleFields()[0].verdict->text().contains(QStringLiteral("richtig")));
}

// Four samples, h and f_G asked, every answer wrong and one sample's readings off: the longest
// verdicts there are. At 1366 × 768 each shows whole, inside the screen, scrolled up and down only.
void LessonWindowTest::answerDialogShowsEveryVerdictOnTheScreen() {
  const lesson::Task task{1, {1.40, 1.85, 2.10, 2.40}, true, true};
  const std::vector<series::Reading> readings = BracketedReadings(task, 2, 0.3);
  evaluation::AnswerDialog dialog(task, {}, [&] { return series::Evaluate(readings); });
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  for (const auto& f : dialog.SampleFields()) {
    f.workFunction->setText(QStringLiteral("0,5"));
    f.planck->setText(QStringLiteral("9"));
    f.threshold->setText(QStringLiteral("1"));
  }
  QVERIFY(dialog.Check());
  QCoreApplication::processEvents();
  const QRect screen = dialog.screen()->availableGeometry();
  QVERIFY2(screen.contains(dialog.frameGeometry()),
           qPrintable(QStringLiteral("%1 %2").arg(dialog.frameGeometry().height()).arg(screen.height())));
  QVERIFY(!dialog.Verdicts()->horizontalScrollBar()->isVisible());
  for (const auto& f : dialog.SampleFields()) {
    QVERIFY2(LinesIn(f.verdict->text(), evaluation::kWrongColour).size() == 3, qPrintable(f.verdict->text()));
    // Every line of it laid out: the label as tall as its text needs at its width.
    QVERIFY2(f.verdict->height() >= f.verdict->heightForWidth(f.verdict->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(f.verdict->height()).arg(f.verdict->heightForWidth(f.verdict->width()))));
    QVERIFY(f.verdict->width() <= dialog.Verdicts()->viewport()->width());
  }
  // Few verdicts: the dialog fits them without a scroll bar.
  evaluation::AnswerDialog small(lesson::Task{1, {1.85}, false, false}, {{1.0, std::nullopt, std::nullopt}},
                                 [&] { return series::Evaluate(BracketedReadings({1, {1.85}, false, false})); });
  small.show();
  QVERIFY(QTest::qWaitForWindowExposed(&small));
  QVERIFY(small.Check());
  QCoreApplication::processEvents();
  QVERIFY(!small.Verdicts()->verticalScrollBar()->isVisible());
}

void LessonWindowTest::enterChecksAndKeepsTheDialog() {
  const lesson::Task task{1, {1.85, 2.20}, false, false};
  const std::vector<series::Reading> readings = BracketedReadings(task);
  evaluation::AnswerDialog dialog(task, {}, [&] { return series::Evaluate(readings); });
  QSignalSpy checked(&dialog, &evaluation::AnswerDialog::Checked);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QLineEdit* field = dialog.SampleFields()[1].workFunction;
  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("2,2"));
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QTest::keyClick(field, key);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);
  }
  QCOMPARE(checked.count(), 2);
  QCOMPARE(field->text(), QStringLiteral("2,2"));
  QVERIFY2(dialog.SampleFields()[1].verdict->text().contains(QStringLiteral("richtig")),
           qPrintable(dialog.SampleFields()[1].verdict->text()));
}

// A mixed verdict: W_A right in the right colour, h wrong in the wrong one, marks rendered.
void LessonWindowTest::eachVerdictLineHasItsOwnColour() {
  const lesson::Task task{1, {1.85}, true, true};
  const std::vector<series::Reading> readings = BracketedReadings(task);
  const series::SeriesEvaluation e = series::Evaluate(readings);
  evaluation::AnswerDialog dialog(task, {}, [&] { return e; });
  dialog.SampleFields()[0].workFunction->setText(
      QLocale(QLocale::German).toString(MeasuredWorkFunction(e, 0), 'f', 2));
  dialog.SampleFields()[0].planck->setText(QStringLiteral("5,0"));
  QVERIFY(dialog.Check());
  const QString html = dialog.SampleFields()[0].verdict->text();
  const QStringList right = LinesIn(html, evaluation::kRightColour);
  const QStringList wrong = LinesIn(html, evaluation::kWrongColour);
  QCOMPARE(right.size(), 1);
  QCOMPARE(wrong.size(), 1);
  QVERIFY2(right[0].contains(QStringLiteral("W<sub>A</sub>")) && right[0].contains(QStringLiteral("richtig")), qPrintable(html));
  QVERIFY2(wrong[0].contains(QStringLiteral("h: falsch")), qPrintable(html));
  QVERIFY(!html.contains(QStringLiteral("W_A")));
  QVERIFY2(dialog.SampleFields()[0].verdict->accessibleDescription().contains(QStringLiteral("W_A")),
           qPrintable(dialog.SampleFields()[0].verdict->accessibleDescription()));
}

// Each check is kept with its time, written with the series, and brought back with its file.
void LessonWindowTest::everyCheckIsKeptWithItsTime() {
  const lesson::Task task{3, {1.70, 2.05}, false, false};
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  w.Tasks().Use(task);
  for (const double typed : {1.50, 1.70, 1.70}) {
    w.Tasks().Answer({{typed, std::nullopt, std::nullopt}, {}});
  }
  QCOMPARE(w.Tasks().Attempts().size(), std::size_t{3});
  const QRegularExpression time(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
  for (const lesson::Attempt& a : w.Tasks().Attempts())
    QVERIFY2(time.match(QString::fromStdString(a.time)).hasMatch(), a.time.c_str());
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("gruppe3.csv"));
  QVERIFY(w.ExportTo(csv).isEmpty());
  SeriesWindowHarness again;
  again.AnswerNextQuestion(QStringLiteral("OK"));
  QVERIFY(again.Series().OpenFrom(csv).isEmpty());
  QCOMPARE(again.Series().Tasks().Attempts(), w.Tasks().Attempts());
  QCOMPARE(*again.Series().Tasks().Attempts()[0].answers[0].workFunction, 1.50);
}

void LessonWindowTest::classWindowTakesDroppedFilesAndPrintsOnePage() {
  QTemporaryDir dir;
  QList<QUrl> urls;
  for (const auto& [name, slope] : {std::pair{"gruppe1.csv", 0.4130}, std::pair{"gruppe2.csv", 0.4150},
                                    std::pair{"gruppe3.csv", 0.4110}}) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(GroupRows(slope));
    urls << QUrl::fromLocalFile(file.fileName());
  }
  evaluation::ClassWindow window;
  QVERIFY(!window.PrintAction()->isEnabled());
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(&window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&window, &drop);
  QCOMPARE(window.Result().groups.size(), std::size_t{3});
  QCOMPARE(window.Result().counted, 3);
  QVERIFY(window.PrintAction()->isEnabled());
  // Text that is no file is no class.
  QMimeData text;
  text.setText(QStringLiteral("gruppe4.csv"));
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  refused.ignore();
  QApplication::sendEvent(&window, &refused);
  QVERIFY(!refused.isAccepted());

  const QString pdf = dir.filePath(QStringLiteral("klasse.pdf"));
  window.PrintTo(*PdfPrinter(pdf));
  QCOMPARE(PdfPages(pdf), 1);
}

// Six groups, the sixth far off; without it the mean is 6,62 and the standard deviation
// √0,001 (worked out by hand: squares of the deviations 4 + 4 + 16 + 0 + 16 = 40·10^-4 over 4);
// with it 41,60 / 6.
void LessonWindowTest::aFarGroupTakenOutLeavesTheMeanOfTheOthers() {
  QTemporaryDir dir;
  evaluation::ClassWindow window;
  window.OpenFiles(GroupFiles(dir, {6.60, 6.64, 6.58, 6.62, 6.66, 8.50}));
  QCOMPARE(window.Table().rowCount(), 6);
  QVERIFY(qAbs(MeanPlanck(window) - 41.60 / 6) < 1e-4);
  QVERIFY(!window.UndoAction()->isEnabled());
  // Each group's h in its own column, the far one flagged.
  const QString far = window.Table().item(5, static_cast<int>(lesson::kGroupPlanckColumn))->text();
  QVERIFY2(qAbs(QLocale(QLocale::German).toDouble(far.section(QChar(0xB1), 0, 0).trimmed()) - 8.50) < 1e-4, qPrintable(far));
  QVERIFY(window.Result().groups[5].flag.find("Standardabweichungen") != std::string::npos);

  ClickCheckBox(window, 5);
  QTRY_COMPARE(window.Result().counted, 5);
  QVERIFY2(qAbs(MeanPlanck(window) - 6.62) < 1e-4, qPrintable(QString::number(MeanPlanck(window))));
  QVERIFY(qAbs(*window.Result().spread / 1e-34 - std::sqrt(0.001)) < 1e-4);
  QVERIFY(qAbs(*window.Result().meanError / 1e-34 - std::sqrt(0.0002)) < 1e-4);
  QCOMPARE(window.Table().item(5, static_cast<int>(lesson::kCountedColumn))->checkState(), Qt::Unchecked);
  QVERIFY2(window.Summary()->text().contains(QStringLiteral("nicht im Mittel: Gruppe 6")), qPrintable(window.Summary()->text()));
  // Still said to lie far from the others, and drawn hollow: the one point of the left-out series.
  QVERIFY(window.Result().groups[5].flag.find("Standardabweichungen") != std::string::npos);
  const auto hollow = [&] {
    for (QAbstractSeries* s : window.Strip()->chart()->series())
      if (s->name() == QStringLiteral("nicht im Mittel")) return static_cast<QScatterSeries*>(s)->count();
    return -1;
  };
  QCOMPARE(hollow(), 1);
  QVERIFY(window.Strip()->accessibleDescription().endsWith(QStringLiteral("(nicht im Mittel)")));

  QVERIFY(window.UndoAction()->isEnabled());
  window.UndoAction()->trigger();
  QCOMPARE(window.Result().counted, 6);
  QVERIFY(qAbs(MeanPlanck(window) - 41.60 / 6) < 1e-4);
  QCOMPARE(window.Table().item(5, static_cast<int>(lesson::kCountedColumn))->checkState(), Qt::Checked);
  QCOMPARE(hollow(), 0);
  window.RedoAction()->trigger();
  QVERIFY(qAbs(MeanPlanck(window) - 6.62) < 1e-4);
  // Taken back by its check box, the class is whole again.
  ClickCheckBox(window, 5);
  QTRY_COMPARE(window.Result().counted, 6);
  QVERIFY(qAbs(MeanPlanck(window) - 41.60 / 6) < 1e-4);
  // New files are a new class: nothing to undo.
  window.OpenFiles(GroupFiles(dir, {6.60, 6.64}));
  QVERIFY(!window.UndoAction()->isEnabled());
}

void LessonWindowTest::theClassTableGoesOutWithWhatWasLeftOut() {
  QTemporaryDir dir;
  const QStringList paths = GroupFiles(dir, {6.60, 6.64, 6.58, 6.62, 8.50}) << DamagedFile(dir);
  evaluation::ClassWindow window;
  window.OpenFiles(paths);
  window.LeaveOut(4, true);
  const QString csv = dir.filePath(QStringLiteral("klasse.csv"));
  window.AskSaveName = [&] { return csv; };
  window.ExportAction()->trigger();
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  QVERIFY2(lines[0].contains(QStringLiteral(";im Mittel;h der Gruppe in 10^-34 J·s;")), qPrintable(lines[0]));
  QVERIFY2(lines[5].startsWith(QStringLiteral("Gruppe 5;Gruppe 5;nein;8,500;")), qPrintable(lines[5]));
  // The four counted: mean 6,61, standard deviation √(0,0020 / 3) = 0,0258.
  QVERIFY2(lines.contains(QStringLiteral("Klasse;;4;6,610;0,013;;;;;;;;;Mittelwert und Standardfehler")), qPrintable(lines.join('\n')));
  QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^Standardabweichung;;4;0,026;"))).size() == 1);
  QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^Nicht im Mittel;Gruppe 5;nein;8,500;.*;Gruppe 5$"))).size() == 1);
  QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^Nicht gelesen;.*;\"kaputt: "))).size() == 1);
  QCOMPARE(evaluation::ClassWindow::SuggestedCsvName(),
           QStringLiteral("Klassenauswertung %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
}

// Thirty groups on A4, the last left out with its long note: every figure on one line, the
// margins of the program's other prints.
void LessonWindowTest::thePrintKeepsNumbersWholeWithinTheMargins() {
  QTemporaryDir dir;
  std::vector<double> planck;
  for (int g = 0; g < 29; ++g) planck.push_back(6.50 + 0.01 * g);
  planck.push_back(8.50);
  evaluation::ClassWindow window;
  window.OpenFiles(GroupFiles(dir, planck));
  window.LeaveOut(29, true);
  const std::unique_ptr<QTextDocument> page = window.PrintedDocument(1000);
  page->size();  // laid out
  QTextTable* table = nullptr;
  for (QTextFrame* frame : page->rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(frame))) break;
  QVERIFY(table);
  QCOMPARE(table->rows(), 31);
  int figures = 0;
  for (int row = 1; row < table->rows(); ++row) {
    for (int column = 0; column < table->columns(); ++column) {
      if (!lesson::kClassNumberColumns[static_cast<std::size_t>(column)]) continue;
      const QTextTableCell cell = table->cellAt(row, column);
      for (QTextBlock b = cell.firstCursorPosition().block(); b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        ++figures;
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(QStringLiteral("%1/%2: %3").arg(row).arg(column).arg(b.text())));
      }
    }
  }
  QVERIFY(figures > 30 * 4);

  const QString pdf = dir.filePath(QStringLiteral("klasse.pdf"));
  auto printer = PdfPrinter(pdf);
  window.PrintTo(*printer);
  QCOMPARE(PdfPages(pdf), 1);
  QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::A4);
  QCOMPARE(printer->pageLayout().margins(QPageLayout::Millimeter), evaluation::kPrintMargins);
}

namespace {

const lesson::Task kGroup1{1, {1.62, 2.20}, false, false};
const lesson::Task kGroup3{3, {1.85, 2.05}, false, false};

// A reading as the series window records it, pushed as its undoable step.
void Record(evaluation::EvaluationWindow& w, const series::Reading& reading) {
  w.UndoStack().push(new evaluation::AppendReading(w.Model(), reading));
}

// The code typed into "Aufgabe öffnen…" and accepted, as a group does.
void OpenThroughTheMenu(evaluation::EvaluationWindow& w, const QString& code) {
  QTimer::singleShot(0, &w, [code] {
    auto* dialog = qobject_cast<evaluation::CodeDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit*>(), code);
    dialog->accept();
  });
  w.Tasks().OpenAction()->trigger();
}
void OpenThroughTheMenu(evaluation::EvaluationWindow& w, const lesson::Task& task) {
  OpenThroughTheMenu(w, QString::fromStdString(lesson::EncodeTask(task)));
}

}  // namespace

// Group 3's code on group 1's readings (or on readings of no task) gives group 3 a series of
// its own, after the question a new series asks; cancelled, nothing changes.
void LessonWindowTest::openingAnotherTaskStartsAFreshSeries_data() {
  QTest::addColumn<bool>("withTask");   // the readings were measured for group 1, else for no task
  QTest::addColumn<bool>("saved");      // and exported: nothing to ask
  QTest::addColumn<QString>("answer");  // to "Messreihe speichern?"
  QTest::addColumn<bool>("fresh");
  QTest::newRow("group 1's readings, discarded") << true << false << QStringLiteral("Verwerfen") << true;
  QTest::newRow("group 1's readings, cancelled") << true << false << QStringLiteral("Abbrechen") << false;
  QTest::newRow("group 1's readings, exported") << true << true << QString() << true;
  QTest::newRow("readings of no task, discarded") << false << false << QStringLiteral("Verwerfen") << true;
}

void LessonWindowTest::openingAnotherTaskStartsAFreshSeries() {
  QFETCH(bool, withTask);
  QFETCH(bool, saved);
  QFETCH(QString, answer);
  QFETCH(bool, fresh);
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  if (withTask) QVERIFY(w.OpenTask(kGroup1));
  const series::Cathode cathode = withTask ? series::SampleCathode(1) : series::Cathode::Caesium;
  for (int i = 0; i < 30; ++i) Record(w, {cathode, i % 5, true, 0.01L * i, i < 20 ? 1.0L : 0.0L});
  const std::vector<series::Reading> before = h.Readings();
  QTemporaryDir dir;
  if (saved) QVERIFY(w.ExportTo(dir.filePath(QStringLiteral("gruppe1.csv"))).isEmpty());
  if (!answer.isEmpty()) h.AnswerNextQuestion(answer);

  OpenThroughTheMenu(w, kGroup3);
  QCOMPARE(h.Asked().startsWith(QStringLiteral("Messreihe speichern?")), !answer.isEmpty());
  if (!fresh) {
    QVERIFY(h.Readings() == before);
    QVERIFY(w.Tasks().Task() == (withTask ? std::optional(kGroup1) : std::nullopt));
    return;
  }
  QVERIFY(h.Readings().empty());
  QVERIFY(w.Tasks().Task() == kGroup3);
  QCOMPARE(h->Kalium->text(), QStringLiteral("Probe B"));
  QVERIFY(!w.HasUnsavedRows());

  // Group 3's file holds group 3's readings alone.
  Record(w, {series::SampleCathode(0), 2, true, 0.50L, 0.0L});
  const QString file = dir.filePath(QStringLiteral("gruppe3.csv"));
  QVERIFY(w.ExportTo(file).isEmpty());
  QFile written(file);
  QVERIFY(written.open(QIODevice::ReadOnly));
  const series::CsvRead read = series::ReadCsv(written.readAll().toStdString());
  QVERIFY2(read.Ok(), read.error.c_str());
  QCOMPARE(read.readings.size(), std::size_t{1});
  QVERIFY(read.task && read.task->code == lesson::EncodeTask(kGroup3));

  // Undone, the old readings come back with their own task, never with group 3's.
  w.UndoStack().undo();
  w.UndoStack().undo();
  QVERIFY(h.Readings() == before);
  QVERIFY(w.Tasks().Task() == (withTask ? std::optional(kGroup1) : std::nullopt));
  QCOMPARE(h->Caesium->text(), withTask ? QStringLiteral("Probe C") : QStringLiteral("Cäsium"));

  // The same task again goes on in its series.
  w.UndoStack().redo();
  Record(w, {series::SampleCathode(0), 2, true, 0.50L, 0.0L});
  QVERIFY(w.OpenTask(kGroup3));
  QCOMPARE(h.Readings().size(), std::size_t{1});
}

void LessonWindowTest::aFileWithoutATaskPutsTheTaskAway() {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("ohne Aufgabe.csv")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(
      series::WriteCsv({{series::Cathode::Natrium, 1, true, 0.30L, 0.0L}}, numbers::Locale::German())));
  file.close();
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  QVERIFY(w.OpenTask(kGroup1));
  QVERIFY(w.OpenFrom(file.fileName()).isEmpty());
  QVERIFY(!w.Tasks().Task());
  QVERIFY(!w.Tasks().CheckAction()->isEnabled());
  QCOMPARE(h->Natrium->text(), QStringLiteral("Natrium"));
  QVERIFY(h->Natrium->isEnabled());
  w.UndoStack().undo();
  QVERIFY(w.Tasks().Task() == kGroup1);
  QVERIFY(h.Readings().empty());
}

// The file's name carries the group and the date, as the class's window names the group.
void LessonWindowTest::theSuggestedFileNameNamesTheGroup() {
  SeriesWindowHarness h;
  evaluation::EvaluationWindow& w = h.Series();
  QStringList suggested;
  w.AskFileName = [&](const QString&, const QString& filter, bool save, const QString& name) {
    if (save) suggested << evaluation::SuggestedFileName(name, filter);
    return QString();
  };
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  Record(w, {series::Cathode::Caesium, 2, true, 0.50L, 0.0L});
  w.ExportAction()->trigger();
  h.AnswerNextQuestion(QStringLiteral("Verwerfen"));
  QVERIFY(w.OpenTask(kGroup3));
  Record(w, {series::SampleCathode(0), 2, true, 0.50L, 0.0L});
  w.ExportAction()->trigger();
  QCOMPARE(suggested, (QStringList{QStringLiteral("Messreihe %1.csv").arg(today),
                                   QString::fromStdString(lesson::GroupFileName(3, numbers::LocalNow()))}));
  QCOMPARE(suggested[1], QStringLiteral("Gruppe 3 %1.csv").arg(today));
}

// "Aufgabe erstellen…" shows the task it drew until the teacher draws anew, asks before a
// task that was not printed is replaced, and says that the codes were copied.
void LessonWindowTest::teachersDialogKeepsItsTaskAndWarnsBeforeItIsLost() {
  SeriesWindowHarness h;
  evaluation::TaskActions& tasks = h.Series().Tasks();
  QStringList shown;
  const auto openAndClose = [&] {
    QTimer::singleShot(0, &h.Series(), [&] {
      auto* dialog = qobject_cast<evaluation::TaskDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      shown << dialog->CodesText();
      dialog->reject();
    });
    tasks.CreateAction()->trigger();
  };
  openAndClose();
  openAndClose();
  QCOMPARE(shown.size(), 2);
  QCOMPARE(shown[1], shown[0]);

  evaluation::TaskDialog& dialog = *tasks.Teacher();
  const QString drawn = dialog.CodesText();
  dialog.CopyButton()->click();
  QCOMPARE(QGuiApplication::clipboard()->text(), drawn);
  QCOMPARE(dialog.Copied()->text(), QStringLiteral("8 Codes kopiert."));
  dialog.GroupCount()->setValue(1);
  QVERIFY(dialog.Copied()->text().isEmpty());
  dialog.CopyButton()->click();
  QCOMPARE(dialog.Copied()->text(), QStringLiteral("1 Code kopiert."));

  // Not printed: "Neu ziehen" asks, and cancelled keeps the task.
  const QString one = dialog.CodesText();
  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  dialog.RedrawButton()->click();
  QVERIFY2(h.Asked().contains(QStringLiteral("noch nicht gedruckt")), qPrintable(h.Asked()));
  QCOMPARE(dialog.CodesText(), one);
  h.AnswerNextQuestion(dialog.RedrawButton()->text());
  dialog.RedrawButton()->click();
  QVERIFY(dialog.CodesText() != one);
  // Printed: drawn anew without a question.
  QTemporaryDir dir;
  dialog.PrintKey(*PdfPrinter(dir.filePath(QStringLiteral("schluessel.pdf"))));
  const QString printed = dialog.CodesText();
  h.AnswerNextQuestion(QStringLiteral("Abbrechen"));
  dialog.RedrawButton()->click();
  QVERIFY(h.Asked().isEmpty());
  QVERIFY(dialog.CodesText() != printed);
}

namespace {

QString German(double value, int decimals) { return QLocale(QLocale::German).toString(value, 'f', decimals); }

// The sample buttons of a task with `count` samples, from the top of the panel down.
std::vector<tk::RadioButton*> SampleButtons(SeriesWindowHarness& h, std::size_t count) {
  std::vector<tk::RadioButton*> buttons{h->WolfCaes, h->Kalium, h->Caesium, h->Natrium};
  buttons.resize(count);
  return buttons;
}

// The series window's save dialog answered with the name the window offers, in `dir`; the
// names offered are kept in `offered`.
void SaveAsOffered(evaluation::EvaluationWindow& w, const QTemporaryDir& dir, QStringList& offered) {
  w.AskFileName = [&dir, &offered](const QString&, const QString& filter, bool save, const QString& name) {
    if (!save) return QString();
    offered << evaluation::SuggestedFileName(name, filter);
    return dir.filePath(offered.back());
  };
}

// "Antwort prüfen…" opened, `type` types the answer into its fields, Enter checks; the
// verdicts shown, one plain text per sample.
QStringList CheckThroughTheMenu(evaluation::EvaluationWindow& w,
                                const std::function<void(const std::vector<evaluation::AnswerDialog::Fields>&)>& type) {
  QStringList verdicts;
  QTimer::singleShot(0, &w, [&] {
    auto* dialog = qobject_cast<evaluation::AnswerDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    type(dialog->SampleFields());
    QTest::keyClick(dialog->SampleFields().back().workFunction, Qt::Key_Return);
    for (const auto& f : dialog->SampleFields())
      verdicts << QTextDocumentFragment::fromHtml(f.verdict->text()).toPlainText();
    dialog->reject();
  });
  w.Tasks().CheckAction()->trigger();
  return verdicts;
}

// The class table's cells of `column` for each group, its rows joined, by the group's name.
QMap<QString, QStringList> CellsByGroup(evaluation::ClassWindow& window, std::size_t column) {
  QMap<QString, QStringList> cells;
  QString group;
  for (int row = 0; row < window.Table().rowCount(); ++row) {
    if (const QString name = window.Table().item(row, 1)->text(); !name.isEmpty()) group = name;
    cells[group] << window.Table().item(row, static_cast<int>(column))->text();
  }
  return cells;
}

}  // namespace

// A lesson as it runs: the teacher draws a task for three groups; each group opens its code
// and measures through the main window's buttons, slider, arrow pair and Ctrl+M; group 1
// answers right, group 2 wrong, group 3 types group 1's code half-way and gets a series of its
// own; the class view takes their files with a damaged one and a far-off group's, which the
// teacher takes out of the class's figures.
void LessonWindowTest::aLessonRehearsed() {
  QTemporaryDir dir;
  const numbers::CalendarTime today = numbers::LocalNow();
  const auto groupFile = [&](int group) { return QString::fromStdString(lesson::GroupFileName(group, today)); };

  // The teacher draws three groups' codes, two samples each, h asked too, and closes the dialog.
  std::vector<lesson::Task> tasks;
  QStringList codes;
  {
    SeriesWindowHarness teacher;
    QTimer::singleShot(0, &teacher.Series(), [&] {
      auto* dialog = qobject_cast<evaluation::TaskDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->GroupCount()->setValue(3);
      dialog->SampleCount()->setValue(2);
      dialog->AsksPlanck()->setChecked(true);
      tasks = dialog->Tasks();
      for (int row = 0; row < 3; ++row) codes << dialog->Table().item(row, 1)->text();
      dialog->reject();
    });
    teacher.Series().Tasks().CreateAction()->trigger();
  }
  QCOMPARE(codes.size(), 3);

  // Groups 1 and 2, each at its own computer: the code typed, both samples measured, the answer
  // checked (group 1 types what its results give, group 2 W_A 0,5 eV too high and h = 5,00),
  // the file saved under the name offered.
  QStringList offered;
  QStringList files;
  for (int g = 0; g < 2; ++g) {
    SeriesWindowHarness h;
    evaluation::EvaluationWindow& w = h.Series();
    SaveAsOffered(w, dir, offered);
    OpenThroughTheMenu(w, codes[g]);
    // The task the code stands for: the drawn values as the code carries them.
    QVERIFY(w.Tasks().Task() && lesson::EncodeTask(*w.Tasks().Task()) == lesson::EncodeTask(tasks[g]));
    h.Run(h.LampOn() + h.MeasureEach(SampleButtons(h, 2)) + Steps{h.Click(h->Button3)});
    const series::SeriesEvaluation e = w.Evaluation();
    const std::optional<series::Estimate> own = lesson::GroupPlanck(e);
    QVERIFY(own);
    const bool right = g == 0;
    const QStringList verdicts = CheckThroughTheMenu(w, [&](const auto& fields) {
      for (std::size_t s = 0; s < fields.size(); ++s) {
        QTest::keyClicks(fields[s].workFunction, German(MeasuredWorkFunction(e, static_cast<int>(s)) + (right ? 0 : 0.5), 2));
        QTest::keyClicks(fields[s].planck, right ? German(static_cast<double>(own->value) / 1e-34, 2) : QStringLiteral("5,00"));
      }
    });
    QCOMPARE(verdicts.size(), 2);
    for (const QString& v : verdicts) {
      QVERIFY2(v.contains(right ? QStringLiteral("richtig") : QStringLiteral("falsch")) &&
                   !v.contains(right ? QStringLiteral("falsch") : QStringLiteral("richtig")),
               qPrintable(v));
      QVERIFY2(!v.contains(QRegularExpression(QStringLiteral("\\d|daneben"))), qPrintable(v));
    }
    QCOMPARE(w.Tasks().Attempts().size(), std::size_t{1});
    w.ExportAction()->trigger();
    QCOMPARE(offered.back(), groupFile(g + 1));
    files << dir.filePath(offered.back());
  }

  // Group 3 measures its first sample, then types group 1's code: asked, it saves its readings
  // under its own name, and group 1's task starts an empty series of its own; the file keeps
  // group 3's readings alone, with group 3's code.
  {
    SeriesWindowHarness h;
    evaluation::EvaluationWindow& w = h.Series();
    SaveAsOffered(w, dir, offered);
    OpenThroughTheMenu(w, codes[2]);
    h.Run(h.LampOn() + h.MeasureEach(SampleButtons(h, 1)) + Steps{h.Click(h->Button3)});
    const std::vector<series::Reading> measured = h.Readings();
    h.AnswerNextQuestion(QStringLiteral("Speichern"));
    OpenThroughTheMenu(w, codes[0]);
    QVERIFY2(h.Asked().startsWith(QStringLiteral("Messreihe speichern?")), qPrintable(h.Asked()));
    QCOMPARE(offered.back(), groupFile(3));
    files << dir.filePath(offered.back());
    QVERIFY(w.Tasks().Task() && lesson::EncodeTask(*w.Tasks().Task()) == lesson::EncodeTask(tasks[0]));
    QVERIFY(h.Readings().empty());
    QVERIFY(w.Tasks().Answers().empty());
    h.Run(Steps{h.Click(h->Button1)} + h.MeasureEach(SampleButtons(h, 1)) + Steps{h.Click(h->Button3)});
    QVERIFY(!h.Readings().empty());
    QVERIFY(std::ranges::all_of(h.Readings(), [](const series::Reading& r) { return r.cathode == series::SampleCathode(0); }));

    QFile saved(files.back());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const series::CsvRead read = series::ReadCsv(saved.readAll().toStdString());
    QVERIFY2(read.Ok(), read.error.c_str());
    QVERIFY(read.readings == measured);
    QVERIFY(read.task && read.task->code == lesson::EncodeTask(tasks[2]));
  }

  // The teacher opens the three files with a damaged one and group 4's, far off, and takes
  // group 4 out with its check box.
  files << GroupFiles(dir, {8.50}, 4) << DamagedFile(dir);
  evaluation::ClassWindow window;
  window.AskFilesToOpen = [&] { return files; };
  window.OpenAction()->trigger();
  QCOMPARE(window.Result().groups.size(), std::size_t{4});
  QVERIFY2(window.Summary()->text().contains(QStringLiteral("Nicht gelesen: kaputt")), qPrintable(window.Summary()->text()));
  int far = -1;
  for (int row = 0; row < window.Table().rowCount(); ++row)
    if (window.Table().item(row, 1)->text() == QStringLiteral("Gruppe 4")) far = row;
  QVERIFY(far >= 0);
  ClickCheckBox(window, far);
  QTRY_COMPARE(window.Result().counted, 3);
  QVERIFY2(window.Summary()->text().contains(QStringLiteral("nicht im Mittel: Gruppe 4")), qPrintable(window.Summary()->text()));

  // The class's figures worked out here from each group's h as the table shows it: the mean,
  // the sample standard deviation and s/√n, each within what the shown rounding allows.
  const QMap<QString, QStringList> planck = CellsByGroup(window, lesson::kGroupPlanckColumn);
  std::vector<double> shown;
  double rounding = 0;
  for (int g = 1; g <= 3; ++g) {
    const QString value = planck.value(QStringLiteral("Gruppe %1").arg(g)).value(0).section(QChar(0xB1), 0, 0).trimmed();
    bool ok = false;
    shown.push_back(QLocale(QLocale::German).toDouble(value, &ok));
    QVERIFY2(ok, qPrintable(value));
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    rounding = std::max(rounding, 0.5 * std::pow(10.0, -(comma < 0 ? 0.0 : double(value.size() - comma - 1))));
  }
  const double n = static_cast<double>(shown.size());
  const double mean = std::accumulate(shown.begin(), shown.end(), 0.0) / n;
  double squares = 0;
  for (double x : shown) squares += (x - mean) * (x - mean);
  const double spread = std::sqrt(squares / (n - 1));
  const double spreadRounding = rounding * std::sqrt(n / (n - 1)) + 1e-9;
  const lesson::ClassResult& result = window.Result();
  QVERIFY2(std::fabs(MeanPlanck(window) - mean) <= rounding + 1e-9, qPrintable(QStringLiteral("%1 / %2").arg(MeanPlanck(window)).arg(mean)));
  QVERIFY2(result.spread && std::fabs(*result.spread / 1e-34 - spread) <= spreadRounding,
           qPrintable(QStringLiteral("%1 / %2").arg(result.spread.value_or(NAN) / 1e-34).arg(spread)));
  QVERIFY(result.meanError && std::fabs(*result.meanError / 1e-34 - spread / std::sqrt(n)) <= spreadRounding / std::sqrt(n));

  // Each sample's answer judged right for group 1 and wrong for group 2, never by a distance;
  // group 3 gave none, and none is judged.
  const QMap<QString, QStringList> answers = CellsByGroup(window, 8);
  const QMap<QString, QStringList> attempts = CellsByGroup(window, 9);
  for (const QString& a : answers.value(QStringLiteral("Gruppe 1")))
    QVERIFY2(a.contains(QStringLiteral("richtig")) && !a.contains(QStringLiteral("falsch")), qPrintable(a));
  for (const QString& a : answers.value(QStringLiteral("Gruppe 2")))
    QVERIFY2(a.contains(QStringLiteral("falsch")) && !a.contains(QStringLiteral("richtig")), qPrintable(a));
  QCOMPARE(answers.value(QStringLiteral("Gruppe 1")).size(), 2);
  QCOMPARE(answers.value(QStringLiteral("Gruppe 2")).size(), 2);
  for (const QString& a : answers.value(QStringLiteral("Gruppe 3")))
    QVERIFY2(!a.contains(QStringLiteral("richtig")) && !a.contains(QStringLiteral("falsch")), qPrintable(a));
  for (const QStringList& a : answers) QVERIFY(!a.join(QString()).contains(QStringLiteral("daneben")));
  QCOMPARE(attempts.value(QStringLiteral("Gruppe 1")).value(0), QStringLiteral("1"));
  QCOMPARE(attempts.value(QStringLiteral("Gruppe 2")).value(0), QStringLiteral("1"));
}

QTEST_MAIN(LessonWindowTest)
#include "LessonWindowTest.moc"
