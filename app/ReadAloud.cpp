/*
 * Feeds events from the main window, the record action and the shortcuts to the announcer and
 * hands the words it returns to the voice. All speech goes through Speak, which drops it while the
 * switch is off; the button's checked state is the one place where on and off is kept. Words the
 * announcer holds back are fetched by a single-shot timer, which reckons on the same clock as the
 * changes. The switch, its menu and the actions must be built before the rate and the remembered
 * state are applied to them.
 */
#include "ReadAloud.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSettings>
#include <algorithm>

#include "Catalogue.h"
#include "EvaluationWindow.h"
#include "Form1.h"
#include "ResultsReport.h"
#include "SettingsNames.h"
#include "SpeechSwitch.h"
#include "SystemLocale.h"

namespace {

// Stored as a bool but compared as the text "true" when read back, because QVariant::toBool would
// take almost any non-empty text for true.
const QString kOnKey = QStringLiteral("vorlesen/an");
const QString kRateKey = QStringLiteral("vorlesen/tempo");

QString Words(texts::Key key) { return QString::fromStdString(std::string(texts::Text(key))); }
QString KeyText(std::string_view key) { return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())); }

void Remember(const QString& key, const QVariant& value) {
  QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).setValue(key, value);
}
QVariant Remembered(const QString& key, const QVariant& otherwise) {
  return QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).value(key, otherwise);
}

}  // namespace

ReadAloud::ReadAloud(TForm1& form, evaluation::EvaluationWindow& series, std::unique_ptr<Voice> voice,
                     bool screenReaderRunning)
    : form_(form), series_(series), voice_(std::move(voice)), announcer_(form.Model) {
  clock_.start();
  rest_.setSingleShot(true);
  // Asks for the next due time after speaking, since the timer fires once per start and the
  // announcer may still hold something back.
  connect(&rest_, &QTimer::timeout, this, [this] {
    Speak(announcer_.Due(static_cast<double>(clock_.elapsed())));
    WaitForRest();
  });
  BuildSwitch();
  BuildActions();
  SetRate(speech::RateIndex(Remembered(kRateKey, speech::kNormalRate).toInt()));
  // Only a switch the user turned on counts, not a damaged setting.
  const bool rememberedOn = Remembered(kOnKey, false).toString() == QStringLiteral("true");
  switch_->setChecked(speech::StartsOn(rememberedOn, screenReaderRunning));
  form.UserChanged = [this](speech::Change change) { Changed(change); };
  // After the series took the reading (it refuses one with the lamp off).
  connect(series.RecordAction(), &QAction::triggered, this, [this] {
    if (form_.Model.LampOn()) Speak(announcer_.Recorded(series_.Model().rowCount()));
  });
  // Speech stops with the experiment.
  for (tk::Button* button : {form.Button2, form.Button3}) connect(button, &QPushButton::clicked, this, &ReadAloud::Quiet);
}

// The form must outlive this object. Its callback captures this and so has to be cleared; the
// actions are children of the form and would otherwise stay there with working shortcuts but
// nothing behind them.
ReadAloud::~ReadAloud() {
  form_.UserChanged = nullptr;
  for (QAction* action : {toggle_, repeat_, summary_}) form_.removeAction(action);
}

bool ReadAloud::IsOn() const { return switch_->isChecked(); }

void ReadAloud::BuildSwitch() {
  switch_ = new tk::Button(form_.Panel1);
  switch_->setObjectName(QStringLiteral("SpeechSwitch"));
  const speech::Place& p = speech::kSwitchPlace;
  switch_->SetBounds(p.left, p.top, p.width, p.height);
  // Set as "Messreihe" beside it.
  switch_->setFont(form_.SeriesButton->font());
  switch_->setPalette(form_.SeriesButton->palette());
  switch_->SetCaption(Words(texts::Key::speech_switch));
  switch_->setCheckable(true);
  switch_->setAccessibleName(Words(texts::Key::speech_switch));
  switch_->setAccessibleDescription(QString::fromStdString(texts::Text(
      texts::Key::speech_switch_description,
      {{"key", speech::kSwitchKey}, {"repeat", speech::kRepeatKey}, {"summary", speech::kSummaryKey}})));
  // A checkable button has already toggled when its click arrives, so IsOn() gives the new state
  // and Speak lets the greeting through.
  switch_->OnClick = [this] {
    Remember(kOnKey, IsOn());
    if (IsOn()) {
      Speak(announcer_.SwitchedOn());
    } else {
      Quiet();
    }
  };
  QWidget::setTabOrder(form_.SeriesButton, switch_);

  rates_ = new QMenu(switch_);
  rates_->addSection(Words(texts::Key::speech_rate));
  rateChoice_ = new QActionGroup(rates_);
  for (std::size_t k = 0; k < speech::kRates.size(); ++k) {
    QAction* rate = rates_->addAction(Words(speech::kRates[k].name));
    rate->setCheckable(true);
    // The group keeps its actions in the order they were added, so an action's position equals its
    // index in kRates; SetRate uses one index for both.
    rateChoice_->addAction(rate);
    connect(rate, &QAction::triggered, this, [this, k] {
      SetRate(static_cast<int>(k));
      Remember(kRateKey, static_cast<int>(k));
    });
  }
  switch_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(switch_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { rates_->popup(switch_->mapToGlobal(at)); });
  switch_->show();
}

void ReadAloud::BuildActions() {
  const auto action = [this](const QString& name, std::string_view key, auto act) {
    auto* made = new QAction(name, &form_);
    made->setShortcut(QKeySequence(KeyText(key)));
    // The keys work from the series window too.
    made->setShortcutContext(Qt::ApplicationShortcut);
    connect(made, &QAction::triggered, this, act);
    form_.addAction(made);
    return made;
  };
  // Clicks the button instead of setting its state, so that the key also saves the setting and
  // speaks or falls silent as a mouse click does.
  toggle_ = action(Words(texts::Key::speech_switch), speech::kSwitchKey, [this] { switch_->click(); });
  repeat_ = action(KeyText(speech::kRepeatKey), speech::kRepeatKey, [this] { Speak(announcer_.Repeat()); });
  summary_ = action(KeyText(speech::kSummaryKey), speech::kSummaryKey, [this] {
    Speak(announcer_.Summary(series::ReportOf(series_.Evaluation(), series_.LabEvaluation(), SystemLocale())));
  });
}

void ReadAloud::SetRate(int index) {
  rateChoice_->actions().at(index)->setChecked(true);
  voice_->SetRate(speech::EngineRate(speech::kRates[static_cast<std::size_t>(index)].factor));
}

// Said after the change is through: a run it enters writes the meter first.
void ReadAloud::Changed(speech::Change change) {
  if (!IsOn()) return;
  // A zero timer runs once control is back in the event loop. The time is taken then, not when the
  // change came in, and the call is dropped if this object is gone by that time.
  QTimer::singleShot(0, this, [this, change] {
    Speak(announcer_.Changed(change, static_cast<double>(clock_.elapsed())));
    WaitForRest();
  });
}

void ReadAloud::WaitForRest() {
  const std::optional<double> due = announcer_.DueAt();
  if (!due) {
    rest_.stop();
    return;
  }
  // Due times are milliseconds on clock_: due at 1500 with 1200 elapsed waits 300, while 1600
  // elapsed gives -100, raised to 0 to fire at once. Starting a running timer restarts it, so one
  // wait at most is pending.
  rest_.start(std::max(0, static_cast<int>(*due - static_cast<double>(clock_.elapsed()))));
}

void ReadAloud::Speak(const std::string& words) {
  if (words.empty() || !IsOn()) return;
  voice_->Say(QString::fromStdString(words));
}

// Stopping the voice alone would not do: a pending timer or words still held by the announcer
// could start it again.
void ReadAloud::Quiet() {
  rest_.stop();
  announcer_.Drop();
  voice_->Stop();
}
