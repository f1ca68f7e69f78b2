#include "AnswerDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "InputProblem.h"
#include "LabRowForm.h"
#include "NumberText.h"

namespace evaluation {

namespace {

// h is typed as the number before 10^-34 J·s, as the results write it.
constexpr double kPlanckUnit = 1e-34;

QString Shown(std::optional<double> value, double unit, int decimals) {
  return value ? Fixed(*value / unit, decimals) : QString();
}

}  // namespace

AnswerDialog::AnswerDialog(const lesson::Task& task, const std::vector<lesson::SampleAnswer>& given, QWidget* parent)
    : QDialog(parent), task_(task) {
  setWindowTitle(QStringLiteral("Antwort prüfen"));
  auto* layout = new QVBoxLayout(this);
  auto* explanation = new QLabel(QStringLiteral(
      "Für jede Probe eintragen, was die Messung ergibt; ein leeres Feld wird nicht geprüft. Die Antwort wird in der "
      "Messreihe vermerkt und mit ihr gespeichert."));
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  auto* grid = new QGridLayout;
  int column = 1;
  const auto heading = [&](const QString& text) { grid->addWidget(new QLabel(text), 0, column++); };
  heading(QStringLiteral("W<sub>A</sub> in eV"));
  if (task.asksPlanck) heading(QStringLiteral("h in 10<sup>−34</sup> J·s"));
  if (task.asksThreshold) heading(QStringLiteral("f<sub>G</sub> in 10<sup>14</sup> Hz"));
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
    f.workFunction = field(QStringLiteral("W_A in eV"), Shown(answer.workFunction, 1, 2));
    if (task.asksPlanck) f.planck = field(QStringLiteral("h in 10^−34 J·s"), Shown(answer.planck, kPlanckUnit, 2));
    if (task.asksThreshold)
      f.threshold = field(QStringLiteral("f_G in 10^14 Hz"), Shown(answer.threshold, 1, 2));
    f.verdict = new QLabel;
    f.verdict->setWordWrap(true);
    f.verdict->setAccessibleName(sample + QStringLiteral(", Ergebnis der Prüfung"));
    grid->addWidget(f.verdict, row + 1, 1, 1, column - 1);
    fields_.push_back(f);
  }
  layout->addLayout(grid);
  problem_ = NewProblemLine();
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
  auto* check = buttons->addButton(QStringLiteral("&Prüfen"), QDialogButtonBox::ActionRole);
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
        ShowProblem(*problem_, QStringLiteral("„%1“ ist keine Zahl (%2).").arg(edit->text().trimmed(), edit->accessibleName()));
        edit->setFocus();
        return false;
      }
      into = static_cast<double>(*value) * unit;
      return true;
    };
    if (!read(f.workFunction, 1, answer.workFunction) || !read(f.planck, kPlanckUnit, answer.planck) ||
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
    if (words.isEmpty()) words << QStringLiteral("Keine Antwort eingetragen.");
    fields_[s].verdict->setText(words.join(QLatin1Char('\n')));
    fields_[s].verdict->setAccessibleDescription(fields_[s].verdict->text());
  }
  answers_ = answers;
  emit Checked(answers_);
  return true;
}

}  // namespace evaluation
