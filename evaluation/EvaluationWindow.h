#pragma once
// "Messreihe – Quantolux": the readings recorded from the running experiment, the
// stopping voltages, both diagrams and the results, with undo, files and print.
// Beside the main window and non-modal; it only reads the experiment.

#include <QMainWindow>
#include <QUndoStack>
#include <functional>

#include "ExperimentView.h"
#include "FileDialog.h"
#include "LabModel.h"
#include "PlanckEvaluation.h"
#include "SeriesModel.h"
#include "StopListModel.h"
#include "TaskActions.h"

class QAction;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPrinter;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QTimer;

namespace evaluation {

class ClassWindow;

// The window's title, also the heading and title of what it prints and saves.
inline const QString kWindowTitle = QStringLiteral("Messreihe – Quantolux");

class EvaluationWindow : public QMainWindow {
  Q_OBJECT

 public:
  // With the main window as `parent` it stays above it, so that clicks on the
  // experiment do not hide it.
  explicit EvaluationWindow(const ExperimentView& experiment, QWidget* parent = nullptr);

  // Shows the window beside the experiment, or raises it when it is open.
  void Open();
  // The series holds rows that were not saved.
  bool HasUnsavedRows() const;
  // The own lab data holds rows that were not saved.
  bool HasUnsavedLabRows() const;
  // Asks "Messreihe speichern?" when rows are unsaved, and "Eigene Messwerte speichern?"
  // when own rows are; false when the user cancels (or saving failed), so whatever was
  // about to happen must not.
  bool ConfirmDiscard();

  // Asks for a file name (empty: cancelled); a save suggests `name` with the date. Tests
  // replace it.
  std::function<QString(const QString& caption, const QString& filter, bool save, const QString& name)> AskFileName;
  // Asks for the group pasted rows join, suggesting `unused`, a name no row has yet
  // (empty: cancelled). Tests replace it.
  std::function<QString(const QString& unused)> AskPastedGroup;

  // The actions the buttons and menus share.
  QAction* RecordAction() const { return record_; }
  QAction* DeleteAction() const { return delete_; }
  QAction* ClearAction() const { return clear_; }
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  QAction* CopyAction() const { return copy_; }
  QAction* ExportAction() const { return export_; }
  QAction* OpenAction() const { return open_; }
  QAction* SaveChartAction() const { return saveChart_; }
  QAction* PrintAction() const { return print_; }
  QAction* AddLabRowAction() const { return addLabRow_; }
  QAction* PasteLabRowsAction() const { return pasteLab_; }
  QAction* DeleteLabRowsAction() const { return deleteLab_; }
  QAction* LabExampleAction() const { return labExample_; }
  QAction* SaveLabAction() const { return saveLab_; }
  QAction* ClassAction() const { return class_; }

  // "Klassenauswertung": a window of its own over the given groups' files.
  ClassWindow* OpenClass(const QStringList& paths);
  // The "Aufgabe" menu and the task the group works on.
  TaskActions& Tasks() { return *tasks_; }
  // A group opens its task ("Aufgabe öffnen…", --aufgabe). Readings of another task or of
  // none are not joined: after the question about unsaved rows (save, discard, cancel) the
  // task starts a fresh series, one undoable step with it. False when the user cancelled.
  bool OpenTask(const lesson::Task& task);

  SeriesModel& Model() { return model_; }
  QUndoStack& UndoStack() { return undoStack_; }
  QTableView* Table() const { return table_; }
  QTableView* StopTable() const { return stopTable_; }
  QTabWidget* Tabs() const { return tabs_; }
  QChartView* StopChartView() const { return stopView_; }
  QChartView* CharacteristicView() const { return characteristicView_; }
  QTextBrowser* Results() const { return results_; }
  QLabel* RecordHint() const { return recordHint_; }
  LabModel& Lab() { return lab_; }
  QTableView* LabTable() const { return labTable_; }
  const series::SeriesEvaluation& Evaluation() const { return evaluation_; }
  const std::vector<series::LabGroupResult>& LabEvaluation() const { return labEvaluation_; }

  // Exports the series as CSV to `path`; empty on success, else the message (also shown).
  QString ExportTo(const QString& path);
  // Reads a CSV file into the series, or own lab data into theirs (one undoable step),
  // after asking about the unsaved rows it would replace; empty on success or when the
  // user keeps the rows, else the message (also shown).
  QString OpenFrom(const QString& path);
  // Saves the own lab data as CSV to `path`; empty on success, else the message (also shown).
  QString SaveLabTo(const QString& path);
  // Adds own rows (one undoable step) from text as a spreadsheet copies it, as a group of
  // their own unless the user names one (AskPastedGroup); empty on success or when the
  // user cancels, else the message (also shown), and nothing changes.
  QString PasteLabRows(const QString& text);
  // Table, diagram and results on one page.
  void PrintTo(QPrinter& printer);
  // The diagram of the current tab as PNG, JPEG, SVG or PDF, by the name's ending, with
  // a title that names it, its cathode and filter, and the date.
  QString SaveChartTo(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 signals:
  // A reading was taken into the series.
  void Recorded();

 private:
  void BuildActions();
  void BuildMenus();
  QWidget* BuildLiveReading();
  QWidget* BuildCharacteristicTab();
  QWidget* BuildStopTab();
  QWidget* BuildButtons();
  QWidget* BuildLabTab();
  void NameControls();
  void SizeColumns();
  void SizeLabColumns();

  void RefreshLive();
  void Record();
  void DeleteSelected();
  void ClearAll();
  void CopyTable();
  bool Export();
  // Asks for the name of a file to write; a name typed without `suffix` gets it, and the
  // question before replacing a file is asked for the name with it. Empty: cancelled.
  QString AskSaveName(const QString& caption, const QString& filter, const QString& suffix,
                      const QString& name = kSeriesFileName);
  // The series as it is now counts as saved.
  void MarkSaved();
  // The group's task and answers as the series file keeps them; nothing without a task.
  std::optional<series::TaskRecord> TaskRecordNow() const;
  void OpenFile();
  bool ConfirmDiscardSeries();
  bool ConfirmDiscardLab();
  bool SaveLab();
  // Writes a CSV text through a saved file; empty on success, else the message (also shown).
  QString SaveCsvText(const QString& path, const std::string& text);
  void AddLabRow();
  void DeleteLabRows();
  void AddLabExample();
  // Own rows changed as one undoable step named `step`.
  void ChangeLabRows(std::vector<series::LabRow> rows, const QString& step);
  QString OpenLabRows(std::vector<series::LabRow> rows, const QString& path);
  void SaveChart();
  void Print();
  void Redraw();
  void RedrawCharacteristic();
  QChartView& CurrentChart() const;
  QString ChartTitle(const QChartView& view) const;
  void ShowError(const QString& message);
  void PlaceBesideExperiment();
  void ShowBesideExperiment();
  // Switches the point out of the fit or into it, as an undoable step, once the event
  // that asked for it (a click on the point, a check in the list) has been handled.
  void SwitchPointLater(const series::StopVoltage& stop);
  // The same for an own row's point.
  void SwitchLabPointLater(std::size_t row);

  const ExperimentView& experiment_;
  SeriesModel model_;
  StopListModel stopList_;
  QUndoStack undoStack_;
  series::SeriesEvaluation evaluation_;
  std::vector<series::Reading> saved_;  // as last saved or opened
  std::optional<series::TaskRecord> savedTask_;  // the task and answers then
  series::FitChoices savedChoices_;     // the switched points then, as a file keeps them
  LabModel lab_;
  std::vector<series::LabGroupResult> labEvaluation_;
  std::vector<series::LabRow> labSaved_;  // as last saved or opened
  // The group rows typed in join: the one last typed, not that of an example or a file.
  QString labGroup_ = QStringLiteral("Eigene Messwerte");
  bool placed_ = false;
  bool columnsSized_ = false;

  QAction* record_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* clear_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* copy_ = nullptr;
  QAction* export_ = nullptr;
  QAction* open_ = nullptr;
  QAction* saveChart_ = nullptr;
  QAction* print_ = nullptr;
  QAction* closeWindow_ = nullptr;
  QAction* class_ = nullptr;
  QAction* addLabRow_ = nullptr;
  QAction* pasteLab_ = nullptr;
  QAction* deleteLab_ = nullptr;
  QAction* labExample_ = nullptr;
  QAction* saveLab_ = nullptr;

  QLabel* filterValue_ = nullptr;
  QLabel* cathodeValue_ = nullptr;
  QLabel* brightnessValue_ = nullptr;
  QLabel* voltageValue_ = nullptr;
  QLabel* currentValue_ = nullptr;
  QLabel* recordHint_ = nullptr;
  QTableView* table_ = nullptr;
  QTableView* stopTable_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QChart* stopChart_ = nullptr;
  QChartView* stopView_ = nullptr;
  QLabel* stopKey_ = nullptr;
  QChart* characteristicChart_ = nullptr;
  QChartView* characteristicView_ = nullptr;
  QComboBox* cathodeChoice_ = nullptr;
  QComboBox* filterChoice_ = nullptr;
  QTextBrowser* results_ = nullptr;
  QTableView* labTable_ = nullptr;
  QTimer* liveTimer_ = nullptr;
  TaskActions* tasks_ = nullptr;
};

}  // namespace evaluation
