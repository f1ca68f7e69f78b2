/*
 * Speaks through one engine, created by the first Say; until then SetRate just stores its value
 * for Engine() to apply, and Stop does nothing.
 */
#include "SystemVoice.h"

#include <QLocale>
#include <QTextToSpeech>

// Defaulted here because unique_ptr needs the complete QTextToSpeech to delete it.
SystemVoice::SystemVoice() = default;
SystemVoice::~SystemVoice() = default;

QTextToSpeech& SystemVoice::Engine() {
  if (!engine_) {
    engine_ = std::make_unique<QTextToSpeech>();
    engine_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    engine_->setRate(rate_);
  }
  return *engine_;
}

void SystemVoice::Say(const QString& words) {
  QTextToSpeech& engine = Engine();
  engine.stop();
  engine.say(words);
}

void SystemVoice::SetRate(double rate) {
  rate_ = rate;
  if (engine_) engine_->setRate(rate);
}

void SystemVoice::Stop() {
  if (engine_) engine_->stop();
}
