#pragma once
// "Antwort prüfen": a group gives W_A for each sample (and h and f_G where the task asks for
// them) and hears how far each lies from the hidden value and whether that is within what
// readings in steps of 0,01 V allow. A field that holds no number is refused with its name
// and nothing is checked; an empty field is an answer not given.

#include <QDialog>
#include <vector>

#include "AnswerCheck.h"

class QLabel;
class QLineEdit;

namespace evaluation {

class AnswerDialog : public QDialog {
  Q_OBJECT

 public:
  // `given`: the answers recorded so far, shown in the fields.
  AnswerDialog(const lesson::Task& task, const std::vector<lesson::SampleAnswer>& given, QWidget* parent = nullptr);

  // The fields of a sample: W_A, h, f_G (nullptr where the task does not ask).
  struct Fields {
    QLineEdit* workFunction = nullptr;
    QLineEdit* planck = nullptr;
    QLineEdit* threshold = nullptr;
    QLabel* verdict = nullptr;
  };
  const std::vector<Fields>& SampleFields() const { return fields_; }
  QLabel* Problem() const { return problem_; }
  // The answers of the last check that went through.
  const std::vector<lesson::SampleAnswer>& Answers() const { return answers_; }
  // Reads the fields and checks them; false (with the reason shown) when a field holds no number.
  bool Check();

 signals:
  void Checked(const std::vector<lesson::SampleAnswer>& answers);

 private:
  lesson::Task task_;
  std::vector<Fields> fields_;
  QLabel* problem_ = nullptr;
  std::vector<lesson::SampleAnswer> answers_;
};

}  // namespace evaluation
