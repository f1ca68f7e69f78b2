#include "AnswerDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "InputDialogParts.h"
#include "LabRowForm.h"
#include "NumberText.h"
#include "ResultsText.h"
#include "TaskWords.h"

namespace evaluation {

namespace {

using lesson::kPlanckFieldUnit;

QString Shown(std::optional<double> value, double unit, int decimals) {
  return value ? Fixed(*value / unit, decimals) : QString();
}

}  // namespace

AnswerDialog::AnswerDialog(const lesson::Task& task, const std::vector<lesson::SampleAnswer>& given, QWidget* parent)
    : QDialog(parent), task_(task) {
  setWindowTitle(Name(lesson::kAnswerTitle));
  auto* layout = new QVBoxLayout(this);
  auto* explanation = new QLabel(Name(lesson::kAnswerExplanation));
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  auto* grid = new QGridLayout;
  int column = 1;
  const auto heading = [&](const QString& text) { grid->addWidget(new QLabel(text), 0, column++); };
  heading(MarkedHtml(series::Marked(lesson::kWorkFunctionHeading)));
  if (task.asksPlanck) heading(MarkedHtml(series::Marked(lesson::kPlanckHeading)));
  if (task.asksThreshold) heading(MarkedHtml(series::Marked(lesson::kThresholdHeading)));
  for (std::size_t s = 0; s < task.workFunctions.size(); ++s) {
    const int row = 2 * static_cast<int>(s) + 1;
    const QString sample = Name(lesson::SampleName(static_cast<int>(s)));
    const lesson::SampleAnswer answer = s < given.size() ? given[s] : lesson::SampleAnswer{};
    grid->addWidget(new QLabel(sample + QStringLiteral(":")), row, 0);
    Fields f;
    int at = 1;
    const auto field = [&](const QString& name, const QString& text) {
      auto* edit = new QLineEdit(text);
      edit->setAccessibleName(sample + QStringLiteral(", ") + name);
      grid->addWidget(edit, row, at++);
      return edit;
    };
    f.workFunction = field(Name(lesson::kWorkFunctionField), Shown(answer.workFunction, 1, 2));
    if (task.asksPlanck) f.planck = field(Name(lesson::kPlanckField), Shown(answer.planck, kPlanckFieldUnit, 2));
    if (task.asksThreshold)
      f.threshold = field(Name(lesson::kThresholdField), Shown(answer.threshold, 1, 2));
    f.verdict = new QLabel;
    f.verdict->setWordWrap(true);
    f.verdict->setAccessibleName(sample + QStringLiteral(", ") + Name(lesson::kVerdictName));
    grid->addWidget(f.verdict, row + 1, 1, 1, column - 1);
    fields_.push_back(f);
  }
  layout->addLayout(grid);
  problem_ = NewProblemLine();
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(Name(lesson::kClose));
  auto* check = buttons->addButton(Name(lesson::kCheckAnswer), QDialogButtonBox::ActionRole);
  check->setDefault(true);
  connect(check, &QPushButton::clicked, this, &AnswerDialog::Check);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, sizeHint().height());
}

bool AnswerDialog::Check() {
  std::vector<lesson::SampleAnswer> answers;
  for (std::size_t s = 0; s < fields_.size(); ++s) {
    const Fields& f = fields_[s];
    lesson::SampleAnswer answer;
    // Empty: not given; anything else must read as a number.
    const auto read = [&](QLineEdit* edit, double unit, std::optional<double>& into) {
      if (!edit || edit->text().trimmed().isEmpty()) return true;
      const std::optional<series::Real> value = series::ParseTypedNumber(edit->text().toStdString());
      if (!value) {
        ShowProblem(*problem_, Name(lesson::NotANumber(edit->text().trimmed().toStdString(), edit->accessibleName().toStdString())));
        edit->setFocus();
        return false;
      }
      into = static_cast<double>(*value) * unit;
      return true;
    };
    if (!read(f.workFunction, 1, answer.workFunction) || !read(f.planck, kPlanckFieldUnit, answer.planck) ||
        !read(f.threshold, 1, answer.threshold))
      return false;
    answers.push_back(answer);
  }
  problem_->clear();
  const std::vector<lesson::SampleVerdict> verdicts = lesson::CheckAnswers(task_, answers);
  for (std::size_t s = 0; s < fields_.size(); ++s) {
    QStringList words;
    for (const lesson::Verdict* v : {&verdicts[s].workFunction, &verdicts[s].planck, &verdicts[s].threshold})
      if (v->given) words << Name(v->words);
    if (words.isEmpty()) words << Name(lesson::kNoAnswer);
    fields_[s].verdict->setText(words.join(QLatin1Char('\n')));
    fields_[s].verdict->setAccessibleDescription(fields_[s].verdict->text());
  }
  answers_ = answers;
  emit Checked(answers_);
  return true;
}

}  // namespace evaluation
