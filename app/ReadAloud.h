#pragma once
// "Vorlesen" on the desktop: the switch right in the run strip, its keys, its speaking rate
// (the switch's context menu) and its remembered state, and the words speech::Announcer
// gives for each change, said by a Voice. Off by default; a screen reader running at start
// keeps it off until the user turns it on.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

#include "Announcer.h"
#include "Voice.h"

class QAction;
class QActionGroup;
class QMenu;
class TForm1;
namespace tk {
class Button;
}
namespace evaluation {
class EvaluationWindow;
}

class ReadAloud : public QObject {
 public:
  ReadAloud(TForm1& form, evaluation::EvaluationWindow& series, std::unique_ptr<Voice> voice, bool screenReaderRunning);
  ~ReadAloud() override;

  tk::Button& Switch() const { return *switch_; }
  QMenu& RateMenu() const { return *rates_; }
  bool IsOn() const;
  QAction& RepeatAction() const { return *repeat_; }
  QAction& SummaryAction() const { return *summary_; }

 private:
  void BuildSwitch();
  void BuildActions();
  void SetOn(bool on);
  void SetRate(int index);
  void Changed(speech::Change change);
  void WaitForRest();
  void Speak(const std::string& words);
  void Quiet();

  TForm1& form_;
  evaluation::EvaluationWindow& series_;
  std::unique_ptr<Voice> voice_;
  speech::Announcer announcer_;
  tk::Button* switch_ = nullptr;
  QMenu* rates_ = nullptr;
  QActionGroup* rateChoice_ = nullptr;
  QAction* toggle_ = nullptr;
  QAction* repeat_ = nullptr;
  QAction* summary_ = nullptr;
  QTimer rest_;
  QElapsedTimer clock_;
};
