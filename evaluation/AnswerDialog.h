#pragma once
// "Antwort prüfen": a group gives W_A for each sample (and h and f_G where the task asks for
// them) and hears, line by line, whether each is right by its own readings, and whether it is
// what its own evaluation gives; never how far it lies off. A field that holds no number is
// refused with its name and nothing is checked; an empty field is an answer not given. Enter
// checks; the verdicts grow the dialog up to the screen's height and scroll beyond it.

#include <QDialog>
#include <functional>
#include <vector>

#include "AnswerCheck.h"

class QLabel;
class QLineEdit;
class QScrollArea;

namespace evaluation {

// The colours of a verdict's line: right, wrong (the problem line's red).
inline constexpr const char* kRightColour = "#1b6e1b";
inline constexpr const char* kWrongColour = "#b00000";

class AnswerDialog : public QDialog {
  Q_OBJECT

 public:
  // The group's evaluation of its readings as they stand when an answer is checked.
  using Evaluator = std::function<series::SeriesEvaluation()>;
  // `given`: the answers recorded so far, shown in the fields.
  AnswerDialog(const lesson::Task& task, const std::vector<lesson::SampleAnswer>& given, Evaluator evaluate,
               QWidget* parent = nullptr);

  // The fields of a sample: W_A, h, f_G (nullptr where the task does not ask).
  struct Fields {
    QLineEdit* workFunction = nullptr;
    QLineEdit* planck = nullptr;
    QLineEdit* threshold = nullptr;
    QLabel* verdict = nullptr;  // a line per verdict, each in its verdict's colour
  };
  const std::vector<Fields>& SampleFields() const { return fields_; }
  QLabel* Problem() const { return problem_; }
  QScrollArea* Verdicts() const { return scroll_; }
  // The answers of the last check that went through.
  const std::vector<lesson::SampleAnswer>& Answers() const { return answers_; }
  // Reads the fields and checks them; false (with the reason shown) when a field holds no number.
  bool Check();

 signals:
  void Checked(const std::vector<lesson::SampleAnswer>& answers);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // As tall as the fields and verdicts need, up to the screen's free height.
  void FitToContent();

  lesson::Task task_;
  Evaluator evaluate_;
  std::vector<Fields> fields_;
  QWidget* inner_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* problem_ = nullptr;
  std::vector<lesson::SampleAnswer> answers_;
};

}  // namespace evaluation
