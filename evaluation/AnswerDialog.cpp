/*
 * Asks for the measured quantities of each sample and shows a verdict under each row of fields.
 * The constructor builds one Fields entry per sample, and Check later walks them by the same index
 * to read the texts, have them judged and write the verdicts. Numbers are shown divided by a
 * field's unit and multiplied by it again when read. The window is refitted after building and
 * after every successful check, because the verdicts change the height of the content. Answers are
 * stored and announced only once every field has been read.
 */
#include "AnswerDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "InputDialogParts.h"
#include "LabRowForm.h"
#include "NumberText.h"
#include "ResultsText.h"
#include "TaskWords.h"

namespace evaluation {

namespace {

using lesson::kPlanckFieldUnit;

// A missing value becomes an empty field, which Check reads back as not given.
QString Shown(std::optional<double> value, double unit, int decimals) {
  return value ? Fixed(*value / unit, decimals) : QString();
}

}  // namespace

AnswerDialog::AnswerDialog(const lesson::Task& task, const std::vector<lesson::SampleAnswer>& given, Evaluator evaluate,
                           QWidget* parent)
    : QDialog(parent), task_(task), evaluate_(std::move(evaluate)) {
  setWindowTitle(Name(lesson::kAnswerTitle));
  auto* layout = new QVBoxLayout(this);
  auto* explanation = new QLabel(Name(lesson::kAnswerExplanation));
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  // Fields and verdicts scroll together, and only up and down.
  inner_ = new QWidget;
  auto* grid = new QGridLayout(inner_);
  grid->setContentsMargins(0, 0, 0, 0);
  // Column 0 holds the sample names. The count ends one past the last heading, so it also tells
  // how wide the verdict line must be.
  int column = 1;
  const auto heading = [&](const QString& text) { grid->addWidget(new QLabel(text), 0, column++); };
  heading(MarkedHtml(series::Marked(lesson::kWorkFunctionHeading)));
  if (task.asksPlanck) heading(MarkedHtml(series::Marked(lesson::kPlanckHeading)));
  if (task.asksThreshold) heading(MarkedHtml(series::Marked(lesson::kThresholdHeading)));
  for (std::size_t s = 0; s < task.workFunctions.size(); ++s) {
    // Two grid rows per sample below the headings: sample 1 has its fields in row 3 and its
    // verdict in row 4.
    const int row = 2 * static_cast<int>(s) + 1;
    const QString sample = Name(lesson::SampleName(static_cast<int>(s)));
    // `given` may be shorter than the list of samples; the rest start with empty fields.
    const lesson::SampleAnswer answer = s < given.size() ? given[s] : lesson::SampleAnswer{};
    grid->addWidget(new QLabel(sample + QStringLiteral(":")), row, 0);
    Fields f;
    int at = 1;
    // Fills the row from left to right, so the calls must come in the order of the headings and
    // under the same conditions.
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
    f.verdict->setTextFormat(Qt::RichText);
    f.verdict->setAccessibleName(sample + QStringLiteral(", ") + Name(lesson::kVerdictName));
    // Spans all the field columns: with three headings `column` is 4 and the span 3.
    grid->addWidget(f.verdict, row + 1, 1, 1, column - 1);
    fields_.push_back(f);
  }
  // The empty row after the last takes up spare height, so the sample rows stay together at the
  // top.
  grid->setRowStretch(grid->rowCount(), 1);
  scroll_ = new QScrollArea;
  scroll_->setWidget(inner_);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(scroll_, 1);
  problem_ = NewProblemLine();
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setText(Name(lesson::kClose));
  auto* check = buttons->addButton(Name(lesson::kCheckAnswer), QDialogButtonBox::ActionRole);
  // Enter checks wherever the focus is; only "Schließen" itself closes.
  close->setAutoDefault(false);
  check->setAutoDefault(false);
  check->setDefault(true);
  connect(check, &QPushButton::clicked, this, &AnswerDialog::Check);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Only the width counts here; FitToContent works out the height.
  resize(560, 0);
  FitToContent();
}

// Return is caught here before a button can take it. Enter on the keypad carries a keypad
// modifier, so it goes on to QDialog, which clicks the default button and so reaches Check as
// well.
void AnswerDialog::keyPressEvent(QKeyEvent* event) {
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
    Check();
    return;
  }
  QDialog::keyPressEvent(event);
}

void AnswerDialog::FitToContent() {
  // Brings the layout up to date first, since the sizes read below depend on it.
  layout()->activate();
  const int contentWidth = scroll_->viewport()->width() > 0 ? scroll_->viewport()->width() : inner_->sizeHint().width();
  // Wrapped labels grow taller as they get narrower, so the height is asked for at the actual
  // width.
  const int content = inner_->hasHeightForWidth() ? inner_->heightForWidth(contentWidth) : inner_->sizeHint().height();
  // Height of everything outside the scrolled part: explanation, problem line, buttons and
  // margins.
  const int around = height() - scroll_->viewport()->height();
  const QScreen* where = screen();
  const QRect free = where ? where->availableGeometry() : QRect(0, 0, 1366, 768);
  // The window's frame and title take some of the screen too.
  const int frame = frameGeometry().height() - geometry().height();
  // At least 40 px are kept for frame and title, as the frame measures 0 before the window is
  // shown. On 768 free pixels that leaves at most 728; taller content scrolls.
  const int most = free.height() - std::max(frame, 40);
  const int wanted = std::min(std::max(around + content, minimumSizeHint().height()), most);
  resize(std::min(width(), free.width()), wanted);
  // Grown past the screen's bottom: up, into it.
  if (isVisible() && frameGeometry().bottom() > free.bottom())
    move(x(), std::max(free.top(), free.bottom() - frameGeometry().height()));
}

// Returns false at the first unreadable field, with earlier verdicts and answers_ left as they
// were.
bool AnswerDialog::Check() {
  std::vector<lesson::SampleAnswer> answers;
  for (std::size_t s = 0; s < fields_.size(); ++s) {
    const Fields& f = fields_[s];
    lesson::SampleAnswer answer;
    // Empty: not given; anything else must read as a number.
    const auto read = [&](QLineEdit* edit, double unit, std::optional<double>& into) {
      // A quantity the task does not ask for has no field and also passes as not given.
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
    // The short circuit stops at the first bad field in reading order, so that one keeps the
    // message and the focus.
    if (!read(f.workFunction, 1, answer.workFunction) || !read(f.planck, kPlanckFieldUnit, answer.planck) ||
        !read(f.threshold, 1, answer.threshold))
      return false;
    answers.push_back(answer);
  }
  problem_->clear();
  // The evaluation is fetched anew for each check. The verdicts are used by sample index, so there
  // must be one for every entry of `answers`.
  const std::vector<lesson::SampleVerdict> verdicts = lesson::CheckAnswers(task_, answers, evaluate_());
  for (std::size_t s = 0; s < fields_.size(); ++s) {
    // Each line in its own verdict's colour; the description is heard as the lines read.
    QStringList lines, spoken;
    const auto add = [&](const std::string& words, std::optional<bool> right) {
      const series::MarkedText text = series::Marked(words);
      // Without a right or wrong the line keeps the normal text colour.
      const QString colour = right ? QString::fromLatin1(*right ? kRightColour : kWrongColour) : QString();
      lines << (colour.isEmpty() ? QStringLiteral("<div>%1</div>").arg(MarkedHtml(text))
                                 : QStringLiteral("<div style=\"color:%1\">%2</div>").arg(colour, MarkedHtml(text)));
      spoken << Name(series::SpokenText(text));
    };
    const lesson::SampleVerdict& v = verdicts[s];
    if (!v.measured) add(v.words, std::nullopt);
    for (const lesson::Verdict* one : {&v.workFunction, &v.planck, &v.threshold})
      if (one->given) add(one->words, one->right);
    // A measured sample with all fields empty still gets a line saying so.
    if (v.measured && lines.isEmpty()) add(std::string(lesson::kNoAnswer), std::nullopt);
    fields_[s].verdict->setText(lines.join(QString()));
    fields_[s].verdict->setAccessibleDescription(spoken.join(QLatin1Char('\n')));
  }
  FitToContent();
  // Stored before the signal goes out, so answers_ is already current when the slots run.
  answers_ = answers;
  emit Checked(answers_);
  return true;
}

}  // namespace evaluation
