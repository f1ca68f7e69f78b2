#pragma once
// "Aufgabe öffnen": a group types the code it was given. Open takes it only when it reads
// as a task; otherwise the dialog stays open and says what is wrong.

#include <QDialog>
#include <optional>

#include "Task.h"

class QLabel;
class QLineEdit;

namespace evaluation {

class CodeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CodeDialog(QWidget* parent = nullptr);

  const std::optional<lesson::Task>& Task() const { return task_; }
  QString Code() const;
  QLineEdit* Field() const { return code_; }
  QLabel* Problem() const { return problem_; }
  void accept() override;

 private:
  QLineEdit* code_ = nullptr;
  QLabel* problem_ = nullptr;
  std::optional<lesson::Task> task_;
};

}  // namespace evaluation
