/*
 * Connects a tone player to a checkable button, its shortcut key and the state of the window. A
 * click reaches Toggle, which applies and stores the new setting, while the constructor restores
 * the stored one through Show. Follow then hands the player the meter current and what may be
 * heard, which HearingNow works out afresh from the form on every call.
 */
#include "ToneSwitch.h"

#include <QAction>
#include <QEvent>
#include <QSettings>

#include "AudioSinkOutput.h"
#include "Catalogue.h"
#include "Form1.h"
#include "toolkit/SettingsNames.h"

namespace {

const QString kToneKey = QStringLiteral("ton");

std::unique_ptr<sound::SoundSink> SoundCard() { return std::make_unique<sound::AudioSinkOutput>(); }

}  // namespace

ToneSwitch::ToneSwitch(TForm1& form)
    : form_(form), player_(std::make_unique<sound::TonePlayer>(SoundCard)), key_(new QAction(&form)) {
  tk::Button& button = *form_.ToneButton;
  button.setCheckable(true);
  button.setAccessibleDescription(QString::fromStdString(
      texts::Text(texts::Key::tone_switch_description, {{"key", std::string(experiment::kToneSwitchKey)}})));
  key_->setShortcut(QKeySequence(QString::fromLatin1(experiment::kToneSwitchKey)));
  key_->setShortcutContext(Qt::WindowShortcut);
  // The key clicks the button instead of calling Toggle, because Toggle reads the checked state
  // that a click has already flipped.
  QObject::connect(key_, &QAction::triggered, &form_, [this] { form_.ToneButton->click(); });
  form_.addAction(key_);
  form_.installEventFilter(this);
  Show(QSettings(tk::kSettingsOrganisation, tk::kSettingsApplication).value(kToneKey, false).toBool());
}

void ToneSwitch::UseSink(sound::TonePlayer::SinkMaker makeSink) {
  // On() asks the player, so the setting is read before the old player is replaced.
  const bool on = On();
  player_ = std::make_unique<sound::TonePlayer>(std::move(makeSink));
  player_->SetOn(on);
  Follow();
}

// The button's click has checked or unchecked it already.
void ToneSwitch::Toggle() {
  const bool on = form_.ToneButton->isChecked();
  Show(on);
  QSettings(tk::kSettingsOrganisation, tk::kSettingsApplication).setValue(kToneKey, on);
}

void ToneSwitch::Show(bool on) {
  // setChecked does not emit clicked, so showing a state cannot run the click handler again.
  form_.ToneButton->setChecked(on);
  player_->SetOn(on);
  Follow();
}

void ToneSwitch::Follow() { player_->Follow(form_.State.MeterCurrent, HearingNow()); }

void ToneSwitch::Cue(experiment::Cue cue) { player_->Cue(cue); }

void ToneSwitch::End() {
  // Nothing sets this back, so every later Follow reports Nothing.
  ended_ = true;
  Follow();
}

sound::Hearing ToneSwitch::HearingNow() const {
  if (ended_ || !form_.isVisible() || form_.isMinimized()) return sound::Hearing::Nothing;
  const bool running = form_.State.LampOn && !form_.State.Paused && !form_.Panel5->isVisible();
  return running ? sound::Hearing::Tone : sound::Hearing::CuesOnly;
}

bool ToneSwitch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
      Follow();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
