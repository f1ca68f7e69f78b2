#pragma once
// "Aufgabe erstellen": the teacher's dialog. Up to four unknown samples, their work
// functions drawn (or typed in), one code per group, the same samples for every group or
// other ones for each; the codes beside the values, to copy or print as the key, and the
// groups' worksheets.

#include <QDialog>
#include <QStandardItemModel>
#include <cstdint>
#include <functional>
#include <vector>

#include "Task.h"
#include "TaskWords.h"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTableView;

namespace evaluation {

inline const QString kTaskDialogTitle = QString::fromUtf8(lesson::kCreateTaskTitle.data(), lesson::kCreateTaskTitle.size());

class TaskDialog : public QDialog {
  Q_OBJECT

 public:
  // `seed` draws the work functions; "Neu ziehen" draws from the next one.
  TaskDialog(std::uint64_t seed, QWidget* parent = nullptr);

  const std::vector<lesson::Task>& Tasks() const { return tasks_; }  // one per group
  QString CodeOf(int group) const;
  QStandardItemModel& Table() { return table_; }
  QTableView* View() const { return view_; }
  QSpinBox* SampleCount() const { return samples_; }
  QSpinBox* GroupCount() const { return groups_; }
  QCheckBox* EachGroupOwn() const { return own_; }
  QCheckBox* AsksPlanck() const { return planck_; }
  QCheckBox* AsksThreshold() const { return threshold_; }
  QLabel* Problem() const { return problem_; }
  QPushButton* RedrawButton() const { return redraw_; }
  QPushButton* CopyButton() const { return copy_; }
  // Says that the codes were copied.
  QLabel* Copied() const { return copied_; }
  // The key or the worksheets of the task as it stands were printed.
  bool Printed() const { return printed_; }

  // The codes as lines "Gruppe 1: K7QM-2XPA-9RT", for the clipboard.
  QString CodesText() const;
  // The key: groups, codes and work functions, one page; not for the pupils' eyes. Either
  // print counts the task as printed.
  void PrintKey(QPrinter& printer);
  void PrintWorksheets(QPrinter& printer);


 private:
  void Draw();
  // "Neu ziehen": asks first where the task in the table was not printed.
  void Redraw();
  void Redo();
  // The task in the table changed.
  void Changed();
  void ShowTable();
  void TakeTyped(QStandardItem* item);
  void Print(const QString& title, const std::function<void(QPrinter&)>& print);

  std::uint64_t seed_;
  std::vector<lesson::Task> tasks_;
  QStandardItemModel table_;
  QTableView* view_ = nullptr;
  QSpinBox* samples_ = nullptr;
  QSpinBox* groups_ = nullptr;
  QCheckBox* own_ = nullptr;
  QCheckBox* planck_ = nullptr;
  QCheckBox* threshold_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* copied_ = nullptr;
  QPushButton* redraw_ = nullptr;
  QPushButton* copy_ = nullptr;
  bool printed_ = false;
  bool showing_ = false;  // the table is being filled: its changes are not typed
};

}  // namespace evaluation
