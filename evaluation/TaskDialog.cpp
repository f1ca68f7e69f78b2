/*
 * Draws one task per group from a seed, shows them in an editable table and copies or prints them.
 * tasks_ is the source for codes, key and worksheets; the table only displays it. Draw builds
 * tasks_ anew and ends in Redo, which sets the question flags, calls Changed and fills the table.
 * A typed cell takes the other way in: TakeTyped checks it, writes it to tasks_ and fills the
 * table again. Each change of tasks_ has to pass through Changed, because Redraw relies on
 * printed_ to decide whether to ask.
 */
#include "TaskDialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "InputDialogParts.h"
#include "LabRowForm.h"
#include "NumberText.h"
#include "PrintedPage.h"
#include "ResultsText.h"
#include "TaskWords.h"
#include "WorksheetPrint.h"

namespace evaluation {

namespace {

constexpr int kGroupColumn = 0;
constexpr int kCodeColumn = 1;
// Sample s stands in column 2 + s; a lower column holds no work function, which TakeTyped relies
// on.
constexpr int kFirstSampleColumn = 2;

// Two decimals, matching the hundredths TakeTyped rounds to, so the table shows a typed value as
// it is stored.
QString WorkFunctionText(double eV) { return Fixed(eV, 2); }

}  // namespace

TaskDialog::TaskDialog(std::uint64_t seed, QWidget* parent) : QDialog(parent), seed_(seed) {
  setWindowTitle(kTaskDialogTitle);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  samples_ = new QSpinBox;
  samples_->setRange(1, lesson::kMaxSamples);
  // The start values are set before any signal is connected. Otherwise Draw would run here, while
  // groups_ and own_ are still null.
  samples_->setValue(lesson::kMaxSamples);
  groups_ = new QSpinBox;
  groups_->setRange(1, lesson::kMaxGroup);
  groups_->setValue(lesson::kSuggestedGroups);
  form->addRow(Name(lesson::kSamplesLabel), samples_);
  form->addRow(Name(lesson::kGroupsLabel), groups_);
  layout->addLayout(form);
  own_ = new QCheckBox(Name(lesson::kOwnSamples));
  planck_ = new QCheckBox(Name(lesson::kAsksPlanck));
  threshold_ = new QCheckBox(Name(lesson::kAsksThreshold));
  for (QCheckBox* box : {own_, planck_, threshold_}) layout->addWidget(box);
  auto* explanation = new QLabel(Name(lesson::CreateTaskExplanation(
      WorkFunctionText(lesson::kLowestWorkFunction).toStdString(), WorkFunctionText(lesson::kHighestWorkFunction).toStdString())));
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  view_ = new QTableView;
  view_->setModel(&table_);
  view_->verticalHeader()->hide();
  view_->setAccessibleName(Name(lesson::kKeyTableName));
  layout->addWidget(view_, 1);
  problem_ = NewProblemLine();
  layout->addWidget(problem_);
  copied_ = new QLabel;
  copied_->setAccessibleName(Name(lesson::kCopyCodes));
  layout->addWidget(copied_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  buttons->button(QDialogButtonBox::Close)->setText(Name(lesson::kClose));
  redraw_ = buttons->addButton(Name(lesson::kRedraw), QDialogButtonBox::ActionRole);
  copy_ = buttons->addButton(Name(lesson::kCopyCodes), QDialogButtonBox::ActionRole);
  auto* key = buttons->addButton(Name(lesson::kPrintKey), QDialogButtonBox::ActionRole);
  auto* sheets = buttons->addButton(Name(lesson::kPrintWorksheets), QDialogButtonBox::ActionRole);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(redraw_, &QPushButton::clicked, this, &TaskDialog::Redraw);
  connect(copy_, &QPushButton::clicked, this, [this] {
    // Copying leaves printed_ as it is, so Redraw still asks when the codes were only copied.
    QGuiApplication::clipboard()->setText(CodesText());
    copied_->setText(Name(lesson::CopiedCodes(static_cast<int>(tasks_.size()), false)));
  });
  connect(key, &QPushButton::clicked, this,
          [this] { Print(QStringLiteral("Schlüssel drucken"), [this](QPrinter& p) { PrintKey(p); }); });
  connect(sheets, &QPushButton::clicked, this,
          [this] { Print(QStringLiteral("Arbeitsblätter drucken"), [this](QPrinter& p) { PrintWorksheets(p); }); });
  // A new count or a toggled own_ draws every task again from the current seed_, which replaces
  // typed values. The two question boxes below go to Redo instead and keep the work functions.
  connect(samples_, &QSpinBox::valueChanged, this, &TaskDialog::Draw);
  connect(groups_, &QSpinBox::valueChanged, this, &TaskDialog::Draw);
  connect(own_, &QCheckBox::toggled, this, &TaskDialog::Draw);
  connect(planck_, &QCheckBox::toggled, this, &TaskDialog::Redo);
  connect(threshold_, &QCheckBox::toggled, this, &TaskDialog::Redo);
  connect(&table_, &QStandardItemModel::itemChanged, this, &TaskDialog::TakeTyped);
  // The first fill, once all widgets that Draw, Redo and ShowTable use exist.
  Draw();
  resize(760, 520);
}

// Groups count from 1: group 1 reads tasks_[0]. A group outside the table makes at() throw
// std::out_of_range.
QString TaskDialog::CodeOf(int group) const {
  return QString::fromStdString(lesson::EncodeTask(tasks_.at(static_cast<std::size_t>(group - 1))));
}

void TaskDialog::Draw() {
  tasks_.clear();
  // With own samples the seed shifts by the group number: for seed_ 100, groups 1 to 3 draw from
  // 101, 102 and 103. Without them all draw from 100.
  for (int group = 1; group <= groups_->value(); ++group) {
    lesson::Task task;
    task.group = group;
    // One draw for all groups, or one per group from seeds that follow each other.
    task.workFunctions = lesson::DrawWorkFunctions(samples_->value(), own_->isChecked() ? seed_ + group : seed_);
    tasks_.push_back(std::move(task));
  }
  // A refusal shown for the old table no longer applies.
  problem_->clear();
  Redo();
}

void TaskDialog::Redraw() {
  // A printed task can be drawn over without asking, as it is kept on paper.
  if (!printed_) {
    QMessageBox question(QMessageBox::Question, kTaskDialogTitle, Name(lesson::kRedrawQuestion), QMessageBox::NoButton,
                         this);
    question.setInformativeText(Name(lesson::kRedrawDetails));
    QPushButton* redraw = question.addButton(Name(lesson::kRedraw), QMessageBox::DestructiveRole);
    QPushButton* cancel = question.addButton(Name(lesson::kCancel), QMessageBox::RejectRole);
    // Enter cancels, so a hasty key press does not discard the task.
    question.setDefaultButton(cancel);
    question.exec();
    // Escape or closing the box counts as cancel too: only the redraw button goes on.
    if (question.clickedButton() != redraw) return;
  }
  ++seed_;
  Draw();
}

// Puts the question flags into all tasks without touching their samples. The flags come before
// ShowTable because the codes shown there are encoded from the complete task.
void TaskDialog::Redo() {
  for (lesson::Task& task : tasks_) {
    task.asksPlanck = planck_->isChecked();
    task.asksThreshold = threshold_->isChecked();
  }
  Changed();
  ShowTable();
}

void TaskDialog::ShowTable() {
  // Setting an item's text or flags emits itemChanged. While showing_ is true TakeTyped ignores
  // it; without this the fill would be read as typing and call ShowTable again from within.
  showing_ = true;
  const int samples = samples_->value();
  // With three samples the table has five columns. Shrinking drops the surplus columns and rows
  // with their items.
  table_.setColumnCount(kFirstSampleColumn + samples);
  table_.setRowCount(static_cast<int>(tasks_.size()));
  QStringList headings{Name(lesson::kGroupHeading), Name(lesson::kCodeHeading)};
  for (int s = 0; s < samples; ++s) headings << Name(lesson::SampleName(s)) + Name(lesson::kSampleHeadingEnd);
  table_.setHorizontalHeaderLabels(headings);
  const auto put = [this](int row, int column, const QString& text, bool editable) {
    // Items left from the last fill are reused; a new one belongs to the model once it is set.
    QStandardItem* item = table_.item(row, column);
    if (!item) {
      item = new QStandardItem;
      table_.setItem(row, column, item);
    }
    item->setText(text);
    item->setEditable(editable);
    if (column != kCodeColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  };
  for (int row = 0; row < static_cast<int>(tasks_.size()); ++row) {
    const lesson::Task& task = tasks_[static_cast<std::size_t>(row)];
    put(row, kGroupColumn, QString::number(task.group), false);
    put(row, kCodeColumn, CodeOf(task.group), false);
    for (int s = 0; s < samples; ++s)
      put(row, kFirstSampleColumn + s, WorkFunctionText(task.workFunctions[static_cast<std::size_t>(s)]), true);
  }
  view_->resizeColumnsToContents();
  showing_ = false;
}

// Takes one edited cell: parse, round, check, then store. Until the check has passed tasks_ is
// untouched, so a refusal can restore the cell from it.
void TaskDialog::TakeTyped(QStandardItem* item) {
  if (showing_ || item->column() < kFirstSampleColumn) return;
  const auto row = static_cast<std::size_t>(item->row());
  const auto sample = static_cast<std::size_t>(item->column() - kFirstSampleColumn);
  const auto refuse = [this](const QString& message) {
    // ShowTable leaves problem_ alone, so the message remains beside the restored value.
    ShowProblem(*problem_, message);
    ShowTable();  // the value as it was
  };
  const std::optional<series::Real> typed = series::ParseTypedNumber(item->text().toStdString());
  if (!typed) return refuse(Name(lesson::kNotAWorkFunction));
  // A copy, so that the fault check sees the whole task with the new value in it.
  lesson::Task changed = tasks_[row];
  // Rounded to hundredths before the check: 2.347 becomes 234.7, then 235, then 2.35, and the
  // limits are tested on what is stored.
  changed.workFunctions[sample] = std::round(static_cast<double>(*typed) * 100) / 100;
  if (const std::optional<std::string> fault = lesson::TaskFault(changed)) return refuse(Name(*fault));
  // Without own samples per group every group measures the same ones.
  for (std::size_t r = 0; r < tasks_.size(); ++r) {
    // Checking one row is enough for shared samples: toggling own_ draws all rows anew, so they
    // hold the same work functions and flags and differ in the group number.
    if (r == row || !own_->isChecked()) tasks_[r].workFunctions[sample] = changed.workFunctions[sample];
  }
  problem_->clear();
  Changed();
  ShowTable();
}

// Retyping the same value counts as a change as well, since TakeTyped does not compare it with the
// old one.
void TaskDialog::Changed() {
  // What was printed or copied was another task.
  printed_ = false;
  copied_->clear();
}

QString TaskDialog::CodesText() const {
  QString text;
  // Nothing is put between the entries here; the line ends have to come from CodeLine.
  for (const lesson::Task& task : tasks_)
    text += Name(lesson::CodeLine(task.group, CodeOf(task.group).toStdString()));
  return text;
}

void TaskDialog::PrintKey(QPrinter& printer) {
  QTextDocument document;
  document.setHtml(ReportHtml(lesson::KeyFor(tasks_, SystemLocale())));
  document.print(&printer);
  printed_ = true;
}

void TaskDialog::PrintWorksheets(QPrinter& printer) {
  std::vector<lesson::Worksheet> sheets;
  for (const lesson::Task& task : tasks_)
    sheets.push_back(lesson::WorksheetFor(task, lesson::EncodeTask(task), SystemLocale()));
  // The qualification is needed: inside the class the plain name finds the member function, which
  // hides the free one.
  evaluation::PrintWorksheets(printer, sheets);
  printed_ = true;
}

// Shared frame of both prints. On cancel `print` is not called, and since the two print methods
// set printed_ themselves, it keeps its value.
void TaskDialog::Print(const QString& title, const std::function<void(QPrinter&)>& print) {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so A4 is its starting choice.
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(title);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return;
  print(printer);
}

}  // namespace evaluation
