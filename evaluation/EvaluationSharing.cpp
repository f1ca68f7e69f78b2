// The evaluation window's files, clipboard and print, and the question before
// unsaved rows would be lost.

#include <QApplication>
#include <QPushButton>
#include <QChartView>
#include <QComboBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTextDocument>
#include <array>
#include <functional>

#include "EvaluationWindow.h"
#include "GroupSeries.h"
#include "LabCsv.h"
#include "NumberText.h"
#include "PrintedPage.h"
#include "ResultsText.h"
#include "SeriesChanges.h"
#include "SeriesCommands.h"
#include "SeriesFiles.h"

namespace evaluation {

namespace {

const QString kCsvFilter = QStringLiteral("CSV-Dateien (*.csv)");
constexpr int kPrintWidth = 1000;   // px of the page's layout before it is scaled to the paper
constexpr int kPrintColumns = 4;    // the readings stand in this many blocks side by side
constexpr QSize kChartPicture{1000, 560};  // px, the diagram on paper and in PDF files

// Speaks of deleted readings at 0, because it is asked only when the readings differ from the
// saved ones: if none of the present ones is unsaved, some must have gone.
QString UnsavedText(std::size_t count) {
  if (count == 0) return QStringLiteral("Seit dem letzten Speichern wurden Messwerte gelöscht.");
  if (count == 1) return QStringLiteral("Die Messreihe hat 1 Messwert, der noch nicht gespeichert ist.");
  return QStringLiteral("Die Messreihe hat %1 Messwerte, die noch nicht gespeichert sind.").arg(count);
}

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The readings in kPrintColumns blocks side by side, small and unbroken, so that a
// full series fits the page beside the diagram and the results.
QString ReadingsHtml(const std::vector<series::Reading>& readings) {
  const std::array<QString, series::kColumnCount> titles = {
      QStringLiteral("Nr"), QStringLiteral("Kathode"), QStringLiteral("Filter"), QStringLiteral("f"),
      QStringLiteral("Hell."), QStringLiteral("U/V"), QStringLiteral("I/µA")};
  // Rounds up, so that no reading is left over for a fifth block. 10 readings give (10 + 3) / 4 =
  // 3 per block, that is blocks of 3, 3, 3 and 1; 5 readings give 2 per block and fill only three
  // blocks.
  const std::size_t perBlock = std::max<std::size_t>(1, (readings.size() + kPrintColumns - 1) / kPrintColumns);
  QString html = QStringLiteral("<table width=\"100%\" style=\"font-size:7pt\"><tr>");
  for (std::size_t start = 0; start < readings.size(); start += perBlock) {
    html += QStringLiteral("<td valign=\"top\"><table cellspacing=\"0\" cellpadding=\"1\" border=\"1\"><tr>");
    for (const QString& title : titles) html += QStringLiteral("<th>%1</th>").arg(title);
    html += QStringLiteral("</tr>");
    for (std::size_t i = start; i < std::min(readings.size(), start + perBlock); ++i) {
      html += QStringLiteral("<tr>");
      // The index counts through the whole series and does not restart with each block, so the
      // numbering runs on from one block to the next.
      for (const std::string& cell : series::RowCells(readings[i], i, SystemLocale()))
        html += QStringLiteral("<td style=\"white-space:nowrap\">%1</td>").arg(Html(cell));
      html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></td>");
  }
  return html + QStringLiteral("</tr></table>");
}

// The chart at the picture's size with a title above it, as files and paper show it.
void RenderChart(QChartView& view, const QString& title, QPainter& painter, const QRectF& target) {
  // The view drawn here is the one on the screen, borrowed for the picture. Its size, title and
  // legend are noted first and put back after rendering; whatever else is changed for the picture
  // must be restored in the same way.
  const QSize original = view.size();
  const QString originalTitle = view.chart()->title();
  const bool legend = view.chart()->legend()->isVisible();
  view.chart()->setTitle(title);
  view.chart()->legend()->show();
  view.resize(kChartPicture);
  view.render(&painter, target.toRect());
  view.resize(original);
  view.chart()->legend()->setVisible(legend);
  view.chart()->setTitle(originalTitle);
}

// The chart on white, as a picture file and the printed page show it.
QImage ChartPicture(QChartView& view, const QString& title) {
  QImage picture(kChartPicture, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it has to be filled before anything is drawn.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  RenderChart(view, title, painter, QRectF(QPointF(), kChartPicture));
  return picture;
}

}  // namespace

namespace {

enum class Answer { Save, Discard, Cancel };

Answer AskToSave(QWidget* parent, const QString& question, const QString& details) {
  QMessageBox box(QMessageBox::Question, kWindowTitle, question, QMessageBox::NoButton, parent);
  box.setInformativeText(details);
  QPushButton* save = box.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  // Escape and closing the box count as cancelling, so unsaved rows are dropped only by an
  // explicit click on the discard button.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == discard) return Answer::Discard;
  return box.clickedButton() == save ? Answer::Save : Answer::Cancel;
}

// Whether what was about to happen may: discarded, or saved without fault.
bool MayGoOn(Answer answer, const std::function<bool()>& save) {
  // save runs only for the answer Save, and its result decides. A file dialog cancelled or a write
  // that failed therefore also stops what was about to happen, and the rows stay.
  return answer == Answer::Discard || (answer == Answer::Save && save());
}

}  // namespace

// Asks about the series first. If that is cancelled, the second question is not put, and the
// result is false.
bool EvaluationWindow::ConfirmDiscard() { return ConfirmDiscardSeries() && ConfirmDiscardLab(); }

bool EvaluationWindow::ConfirmDiscardLab() {
  if (!HasUnsavedLabRows()) return true;
  // A hidden window cannot carry the question, so it goes to the application's active window.
  QWidget* parent = isVisible() ? this : QApplication::activeWindow();
  const int count = lab_.rowCount();
  return MayGoOn(AskToSave(parent, QStringLiteral("Eigene Messwerte speichern?"),
                           count == 1 ? QStringLiteral("Der eigene Messwert wurde seit dem letzten Speichern geändert.")
                                      : QStringLiteral("Die eigenen Messwerte (%1 Zeilen) wurden seit dem letzten "
                                                       "Speichern geändert.").arg(count)),
                 [this] { return SaveLab(); });
}

bool EvaluationWindow::ConfirmDiscardSeries() {
  if (!HasUnsavedRows()) return true;
  QWidget* parent = isVisible() ? this : QApplication::activeWindow();
  // Equal readings mean that the change lies elsewhere, so the text speaks of points taken out or
  // in; otherwise the readings are counted against the saved ones.
  const QString details =
      model_.Readings() == saved_
          ? QStringLiteral("Seit dem letzten Speichern wurden Punkte aus der Auswertung genommen oder in sie aufgenommen.")
          : UnsavedText(series::CountUnsaved(model_.Readings(), saved_));
  return MayGoOn(AskToSave(parent, QStringLiteral("Messreihe speichern?"), details), [this] { return Export(); });
}

// Returns false only when the user cancels or saving fails. Where no fresh series is needed, the
// task is taken over directly, without a question and without an undo step.
bool EvaluationWindow::OpenTask(const lesson::Task& task) {
  if (!lesson::NeedsFreshSeries(tasks_->Task(), model_.rowCount() > 0, task)) {
    // The same task again keeps its answers; a series without readings simply takes it.
    if (tasks_->Task() != task) tasks_->Use(task);
    return true;
  }
  // Only the series is asked about, because the user's own rows are not touched by a new task.
  if (!ConfirmDiscardSeries()) return false;
  // Both commands are children of one step, which owns them. Redo runs them in this order and undo
  // in reverse, so readings and task change together; as two separate steps, one undo would leave
  // the old task with an empty series.
  auto* step = new QUndoCommand(QStringLiteral("Aufgabe öffnen"));
  new ReplaceSeries(model_, {}, {}, {}, step);
  new ChangeTask(*tasks_, task, {}, {}, step);
  undoStack_.push(step);
  return true;
}

bool EvaluationWindow::Export() {
  // A group's file is named after the group, so that the class's files tell themselves apart.
  const std::optional<lesson::Task>& task = tasks_->Task();
  const QString path = AskSaveName(QStringLiteral("Messreihe exportieren"), kCsvFilter, QStringLiteral("csv"),
                                   task ? Name(lesson::GroupName(task->group)) : kSeriesFileName);
  // An empty path means cancelled and an empty error means written. Only the second gives true,
  // which MayGoOn relies on before it lets rows go.
  return !path.isEmpty() && ExportTo(path).isEmpty();
}

QString EvaluationWindow::AskSaveName(const QString& caption, const QString& filter, const QString& suffix,
                                      const QString& name) {
  QString path = AskFileName(caption, filter, true, name);
  // A name with a suffix is returned as it is, since the file dialog has already asked about
  // exactly that file. Typing "Reihe" yields "Reihe.csv", which the dialog never saw, so its
  // existence is checked below.
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  // The dialog asked about the name as typed; the file written is the one with the suffix.
  path += u'.' + suffix;
  if (!QFileInfo::exists(path)) return path;
  QMessageBox question(QMessageBox::Question, kWindowTitle,
                       QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(QFileInfo(path).fileName()),
                       QMessageBox::NoButton, this);
  QPushButton* replace = question.addButton(QStringLiteral("Ersetzen"), QMessageBox::DestructiveRole);
  QPushButton* cancel = question.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
  // Enter falls on cancel, so an existing file is replaced only on a deliberate click. Every
  // answer but that one returns an empty path, which callers take as cancelled.
  question.setDefaultButton(cancel);
  question.exec();
  return question.clickedButton() == replace ? path : QString();
}

// The limit is the one OpenFrom reads with, so a file too large to be opened again is not written
// at all. An error is shown here and also returned, so callers must not show it a second time.
QString EvaluationWindow::SaveCsvText(const QString& path, const std::string& text) {
  const QString error = text.size() > series::kMaxCsvBytes
                            ? QString::fromStdString(series::TooLargeToSaveMessage(text.size()))
                            : WriteFileAtomically(path, QByteArray::fromStdString(text));
  if (!error.isEmpty()) ShowError(error);
  return error;
}

QString EvaluationWindow::ExportTo(const QString& path) {
  const QString error =
      SaveCsvText(path, series::WriteCsv(model_.Readings(), SystemLocale(), model_.Choices(), TaskRecordNow()));
  // Only after a successful write: marking earlier would make ConfirmDiscardSeries pass over rows
  // that are in no file.
  if (error.isEmpty()) MarkSaved();
  return error;
}

// Used both for the file's content and for savedTask_, so that what is written and what is
// remembered as saved are built in the same way. Without a task there is no record.
std::optional<series::TaskRecord> EvaluationWindow::TaskRecordNow() const {
  if (!tasks_->Task()) return std::nullopt;
  return lesson::RecordOf(*tasks_->Task(), tasks_->Answers(), tasks_->Attempts());
}

// Notes the present state as the one in the file. saved_ must be set first, since savedChoices_ is
// worked out from it.
void EvaluationWindow::MarkSaved() {
  saved_ = model_.Readings();
  savedChoices_ = series::SwitchedPoints(series::FindStopVoltages(saved_), model_.Choices());
  savedTask_ = TaskRecordNow();
  // Undoing or redoing back to this point makes the stack clean again.
  undoStack_.setClean();
  // The series has just been saved, so the window's modified mark now depends on the user's own
  // rows alone. SaveLabTo does the same the other way round.
  setWindowModified(HasUnsavedLabRows());
}

bool EvaluationWindow::SaveLab() {
  const QString path = AskSaveName(QStringLiteral("Eigene Messwerte speichern"), kCsvFilter, QStringLiteral("csv"),
                                   QStringLiteral("Eigene Messwerte"));
  return !path.isEmpty() && SaveLabTo(path).isEmpty();
}

// The rows are noted as saved only after the write succeeded; on an error labSaved_ keeps its old
// value and the rows still count as unsaved.
QString EvaluationWindow::SaveLabTo(const QString& path) {
  const QString error = SaveCsvText(path, series::WriteLabCsv(lab_.Rows(), SystemLocale()));
  if (!error.isEmpty()) return error;
  labSaved_ = lab_.Rows();
  setWindowModified(HasUnsavedRows());
  return {};
}

// Returns the error, which has already been shown. An empty string means pasted or cancelled, so a
// caller cannot tell these two apart by it.
QString EvaluationWindow::PasteLabRows(const QString& text) {
  const auto refuse = [this](const QString& why) {
    const QString error = QStringLiteral("Einfügen nicht möglich: %1\nDie eigenen Messwerte bleiben, wie sie waren.").arg(why);
    ShowError(error);
    return error;
  };
  // Checked before the group is asked for: a refused paste asks nothing.
  series::PastedRows pasted = series::ParsePastedLabRows(text.toStdString(), {});
  if (!pasted.error.empty()) return refuse(QString::fromStdString(pasted.error));
  // Two labs' tables pasted one after the other are two lines, not one.
  const QString group = AskPastedGroup(QString::fromStdString(series::UnusedGroupName(lab_.Rows()))).trimmed();
  if (group.isEmpty()) return {};
  // Every pasted row gets the one name, so that the table forms a single group. Any group the
  // parser may have set is overwritten.
  for (series::LabRow& row : pasted.rows) row.group = group.toStdString();
  // The group name is the only thing set since the rows were parsed, and it is the same in all of
  // them, so the first row speaks for the rest.
  if (const std::optional<std::string> fault = series::LabRowFault(pasted.rows.front()))
    return refuse(FaultSentence(*fault));
  // Works on a copy of the rows, which replaces the old ones in a single named change; the rows
  // already there stay in front.
  std::vector<series::LabRow> rows = lab_.Rows();
  rows.insert(rows.end(), pasted.rows.begin(), pasted.rows.end());
  ChangeLabRows(std::move(rows), QStringLiteral("Eigene Messwerte einfügen"));
  return {};
}

void EvaluationWindow::AddLabExample() {
  QFile file(QStringLiteral(":/beispiele/millikan-1916-natrium.csv"));
  // A resource that does not open is passed on as empty text and needs no branch of its own: an
  // unreadable example and one without rows end in the same message.
  const series::AnyCsvRead read =
      series::ReadAnyCsv(file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string());
  if (!read.Ok() || read.labRows.empty()) {
    ShowError(QStringLiteral("Das Beispiel fehlt im Programm: %1").arg(QString::fromStdString(read.error)));
    return;
  }
  // It joins the user's rows and is saved with them: they are no longer what the file holds.
  std::vector<series::LabRow> rows = lab_.Rows();
  rows.insert(rows.end(), read.labRows.begin(), read.labRows.end());
  ChangeLabRows(std::move(rows), QStringLiteral("Beispiel Millikan 1916 einfügen"));
  tabs_->setCurrentIndex(0);
}

QString EvaluationWindow::OpenLabRows(std::vector<series::LabRow> rows, const QString& path) {
  if (!ConfirmDiscardLab()) return {};
  // The groups must have their names before the rows go to the table and to labSaved_. Named in
  // between, the two would differ and the file just opened would count as changed.
  series::NameGroupsAfterFile(rows, path.toStdString());
  // Passed on without a move, because labSaved_ takes the same rows in the next line.
  ChangeLabRows(rows, QStringLiteral("%1 öffnen").arg(QFileInfo(path).fileName()));
  labSaved_ = std::move(rows);
  setWindowModified(HasUnsavedRows());
  tabs_->setCurrentWidget(labTable_->parentWidget());
  return {};
}

void EvaluationWindow::OpenFile() {
  const QString path = AskFileName(QStringLiteral("Messreihe öffnen"), kCsvFilter, false, {});
  if (!path.isEmpty()) OpenFrom(path);
}

// Reads and parses the file before anything is asked or changed, so a bad file leaves both tables
// as they are. The result is empty when the file was opened and also when the user cancelled.
QString EvaluationWindow::OpenFrom(const QString& path) {
  const FileRead file = ReadSmallFile(path, series::kMaxCsvBytes);
  QString error = file.error;
  if (error.isEmpty()) {
    series::AnyCsvRead read = series::ReadAnyCsv(file.bytes.toStdString());
    // Leaves before the question about the series: a file of own rows replaces only own rows, and
    // OpenLabRows asks about those.
    if (read.Ok() && read.content == series::FileContent::LabData) return OpenLabRows(std::move(read.labRows), path);
    if (read.Ok()) {
      // Asked only now: what the file holds decides which rows it would replace.
      if (!ConfirmDiscardSeries()) return {};
      // A group's file brings its task back, so that it can go on measuring and answering;
      // a file without one puts the task away, so that its readings join none.
      lesson::RecordedTask task;
      if (read.task) {
        task = lesson::TaskOfRecord(*read.task);
        // A task that cannot be read does not stop the opening. The message is shown, task.task
        // stays empty, and the step below then opens the readings without a task.
        if (!task.task) {
          ShowError(QStringLiteral("Die Aufgabe in „%1“ lässt sich nicht lesen; die Messwerte werden geöffnet.\n%2")
                        .arg(QFileInfo(path).fileName(), Name(task.error)));
        }
      }
      // One step for readings and task, as in OpenTask, so a single undo brings back both.
      auto* step = new QUndoCommand(QStringLiteral("%1 öffnen").arg(QFileInfo(path).fileName()));
      new ReplaceSeries(model_, std::move(read.readings), {}, std::move(read.choices), step);
      new ChangeTask(*tasks_, task.task, std::move(task.answers), std::move(task.attempts), step);
      undoStack_.push(step);
      // After the push, which is what puts the file's readings into the model. Called before it,
      // MarkSaved would note the old series as saved and the new one as changed.
      MarkSaved();
      return {};
    }
    error = (read.content == series::FileContent::LabData
                 ? QStringLiteral("„%1“ lässt sich nicht als eigene Messwerte lesen.\n%2")
                 : QStringLiteral("„%1“ ist keine Messreihe dieses Programms.\n%2"))
                .arg(QFileInfo(path).fileName(), QString::fromStdString(read.error));
  }
  // The sentence about the rows staying as they were is only for the user; the error returned goes
  // without it.
  ShowError(error + QStringLiteral("\nMessreihe und eigene Messwerte bleiben, wie sie waren."));
  return error;
}

void EvaluationWindow::CopyTable() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(series::WriteTabSeparated(model_.Readings(), SystemLocale())));
}

void EvaluationWindow::SaveChart() {
  const QString path = AskSaveName(QStringLiteral("Diagramm speichern"),
                                   QStringLiteral("PNG-Bild (*.png);;JPEG-Bild (*.jpg *.jpeg);;SVG-Grafik (*.svg);;PDF-Dokument (*.pdf)"),
                                   QStringLiteral("png"));
  if (!path.isEmpty()) SaveChartTo(path);
}

QChartView& EvaluationWindow::CurrentChart() const {
  // A tab that does not hold the characteristic counts as the other chart, so some chart is
  // returned whichever tab is open.
  return tabs_->currentWidget()->isAncestorOf(characteristicView_) ? *characteristicView_ : *stopView_;
}

QString EvaluationWindow::ChartTitle(const QChartView& view) const {
  const QString date = QString::fromStdString(SystemLocale().PrintDate(numbers::LocalNow()));
  // The view is recognised by its address, so the caller must pass the window's own view and not a
  // copy made for printing.
  if (&view == characteristicView_) {
    return QStringLiteral("Kennlinie I über U: %1, Filter %2 – %3")
        .arg(cathodeChoice_->currentText(), filterChoice_->currentText(), date);
  }
  // Cathodes from the series come first and the user's own groups after them, in one list. With
  // neither, the title says so and does not end in an empty list.
  QStringList cathodes;
  for (const series::CathodeResult& c : evaluation_.cathodes) cathodes << Name(series::CathodeName(c.cathode));
  for (const series::LabGroupResult& g : labEvaluation_) cathodes << Name(g.group);
  return QStringLiteral("Bremsspannung über Frequenz: %1, alle Filter – %2")
      .arg(cathodes.isEmpty() ? QStringLiteral("keine Kathode") : cathodes.join(QStringLiteral(", ")), date);
}

QString EvaluationWindow::SaveChartTo(const QString& path) {
  QChartView& view = CurrentChart();
  const QString title = ChartTitle(view);
  // Lower case, so that "Bild.SVG" is treated like "Bild.svg". A suffix not handled below is
  // written as PNG.
  const QString suffix = QFileInfo(path).suffix().toLower();
  std::function<bool(QIODevice&)> write;
  if (suffix == QStringLiteral("svg")) {
    // view and title can be captured by reference because the function is run before SaveChartTo
    // returns. Size, view box and resolution are set before the painter starts, since the
    // generator takes no new size while it is being painted on.
    write = [&view, &title](QIODevice& device) {
      QSvgGenerator svg;
      svg.setOutputDevice(&device);
      svg.setSize(kChartPicture);
      svg.setViewBox(QRect(QPoint(), kChartPicture));
      // The fonts' point sizes map to the same pixels as on the screen, so that the
      // text keeps the layout's sizes.
      svg.setResolution(view.logicalDpiY());
      svg.setTitle(title);
      QPainter painter(&svg);
      RenderChart(view, title, painter, QRectF(QPointF(), kChartPicture));
      // Ending the painter completes the drawing, and its result tells the writer whether the file
      // is good.
      return painter.end();
    };
  } else if (suffix == QStringLiteral("pdf")) {
    write = [&view, &title](QIODevice& device) {
      QPdfWriter pdf(&device);
      pdf.setPageSize(QPageSize(QPageSize::A4));
      pdf.setPageOrientation(QPageLayout::Landscape);
      pdf.setTitle(title);
      QPainter painter(&pdf);
      const QRect page = painter.viewport();
      // The smaller of the two ratios, so that the whole picture fits and keeps its shape. A page
      // of 2000 by 1000 gives 2 and about 1.79; with 1.79 the chart fills the height and leaves
      // some of the width free.
      const qreal scale = std::min(page.width() / qreal(kChartPicture.width()), page.height() / qreal(kChartPicture.height()));
      // From here on, one unit is a picture pixel, so RenderChart can draw to the same 1000 by 560
      // target as for the other formats.
      painter.scale(scale, scale);
      RenderChart(view, title, painter, QRectF(QPointF(), kChartPicture));
      return painter.end();
    };
  } else {
    const bool jpeg = suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg");
    // jpeg is captured by value, unlike view and title: it belongs to this branch and is gone by
    // the time the function is run below.
    write = [&view, &title, jpeg](QIODevice& device) {
      return ChartPicture(view, title).save(&device, jpeg ? "JPEG" : "PNG");
    };
  }
  const QString error = WriteFileAtomically(path, write);
  if (!error.isEmpty()) ShowError(error);
  return error;
}

void EvaluationWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(kWindowTitle);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QStringLiteral("Messreihe drucken"));
  if (dialog.exec() == QDialog::Accepted) PrintTo(printer);
}

void EvaluationWindow::PrintTo(QPrinter& printer) {
  // Paper always gets the stop voltage chart, whichever tab is open, because the results printed
  // below it belong to that chart.
  const QImage chart = ChartPicture(*stopView_, ChartTitle(*stopView_));
  QTextDocument page;
  page.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  page.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart:stop")), chart);
  // The picture is shown at three quarters of the page's width, 750 of 1000 px. Results and
  // readings are appended only after the arg calls, so a percent sign in them is not taken for a
  // marker.
  page.setHtml(QStringLiteral("<h2>%1</h2><p><img src=\"chart:stop\" width=\"%2\"></p>")
                   .arg(kWindowTitle)
                   .arg(kPrintWidth * 3 / 4) +
               ResultsHtml(evaluation_, labEvaluation_) + QStringLiteral("<h3>Messwerte</h3>") + ReadingsHtml(model_.Readings()));
  // The width has to be set before printing: it fixes the line breaks and so the height from which
  // the page is scaled to the paper.
  page.setTextWidth(kPrintWidth);
  PrintOnOnePage(printer, page);
}

}  // namespace evaluation
