#pragma once
// "Klassenauswertung – Quantolux": the class's series together. Each file a group, a row
// per cathode, sample or group of own data with h, W_A and R², the class's h with its
// spread, a strip of every group's h against the accepted value, groups that stand out
// and files that could not be read, and the class table as CSV. A check box per group takes
// it out of the class's figures and back, as an undoable step.

#include <QMainWindow>
#include <QStandardItemModel>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "ClassEvaluation.h"
#include "ClassReport.h"

class QAction;
class QChartView;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPrinter;
class QTableView;
class QTextDocument;

namespace evaluation {

inline const QString kClassWindowTitle =
    QString::fromUtf8(lesson::kClassTitle.data(), static_cast<qsizetype>(lesson::kClassTitle.size())) + QStringLiteral(" – Quantolux");

class ClassWindow : public QMainWindow {
 public:
  explicit ClassWindow(QWidget* parent = nullptr);

  // Reads the files (at most kMaxCsvBytes each) and shows the class; a file that cannot
  // be read is named, the rest evaluated.
  void OpenFiles(const QStringList& paths);

  // Asks for files to open, or for a name to save under (empty: cancelled). Tests replace them.
  std::function<QStringList()> AskFilesToOpen;
  std::function<QString()> AskSaveName;

  const lesson::ClassResult& Result() const { return result_; }
  QStandardItemModel& Table() { return table_; }
  QLabel* Summary() const { return summary_; }
  QChartView* Strip() const { return strip_; }
  QAction* OpenAction() const { return open_; }
  QAction* ExportAction() const { return export_; }
  QAction* PrintAction() const { return print_; }
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  QUndoStack& UndoStack() { return undoStack_; }
  // The group at `group` (its place in Result().groups) out of the class's figures or back
  // in, as an undoable step; what the check box asks for.
  void LeaveOut(std::size_t group, bool out);
  // The name the class table is suggested under.
  static QString SuggestedCsvName();
  // Table, class figures and strip on one page.
  void PrintTo(QPrinter& printer);
  // What PrintTo lays out on a page `width` px wide.
  std::unique_ptr<QTextDocument> PrintedDocument(int width) const;
  // The groups taken out of the class's figures; the window shows them anew. For the undo steps.
  void Count(const lesson::LeftOutGroups& leftOut);

 protected:
  // Files dropped on the window are the class's files, as if opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Show();
  void DrawStrip();
  void Export();
  void CheckBoxChanged(QStandardItem* item);

  lesson::ClassResult result_;
  QStandardItemModel table_;
  QTableView* view_ = nullptr;
  QLabel* summary_ = nullptr;
  QChartView* strip_ = nullptr;
  QAction* open_ = nullptr;
  QAction* export_ = nullptr;
  QAction* print_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QUndoStack undoStack_;
  std::vector<std::size_t> groupOfRow_;  // each table row's group
  bool filling_ = false;                 // the table is being filled: no check box is clicked
};

}  // namespace evaluation
