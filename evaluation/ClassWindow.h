#pragma once
// "Klassenauswertung – Quantolux": the class's series together. Each file a group, a row
// per cathode, sample or group of own data with h, W_A and R², the class's h with its
// spread, a strip of every group's h against the accepted value, groups that stand out
// and files that could not be read, and the class table as CSV.

#include <QMainWindow>
#include <QStandardItemModel>
#include <functional>

#include "ClassEvaluation.h"
#include "ClassReport.h"

class QAction;
class QChartView;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPrinter;
class QTableView;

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
  // Table, class figures and strip on one page.
  void PrintTo(QPrinter& printer);

 protected:
  // Files dropped on the window are the class's files, as if opened.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void Show();
  void DrawStrip();
  void Export();

  lesson::ClassResult result_;
  QStandardItemModel table_;
  QTableView* view_ = nullptr;
  QLabel* summary_ = nullptr;
  QChartView* strip_ = nullptr;
  QAction* open_ = nullptr;
  QAction* export_ = nullptr;
  QAction* print_ = nullptr;
};

}  // namespace evaluation
