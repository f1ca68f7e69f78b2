#pragma once
// The main window with the measurement series joined to it, as the program starts
// them, and the answers a user gives to the series' questions.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "FormHarness.h"
#include "SeriesHookup.h"

class SeriesWindowHarness : public FormHarness {
 public:
  // Pasted rows take the group suggested, as a user who presses Enter.
  SeriesWindowHarness() : hookup_(form()) {
    Series().AskPastedGroup = [](const QString& unused) { return unused; };
  }

  evaluation::EvaluationWindow& Series() { return hookup_.Window(); }
  const std::vector<series::Reading>& Readings() { return Series().Model().Readings(); }

  // Ctrl+M in the main window.
  void RecordFromMainWindow() { QTest::keyClick(&form(), Qt::Key_M, Qt::ControlModifier); }

  // What a careful user does for the checked cathode and filter: the voltage in steps of
  // 0,2 V while current flows, then in hundredths from the last reading with current,
  // recording each setting with Ctrl+M in the main window.
  void SweepToStoppingVoltage() {
    const auto recordAt = [this](int position) {
      form().TrackBar1->SetPosition(position);
      RecordFromMainWindow();
      return Readings().back().current > 0;
    };
    if (!recordAt(1)) return;  // no photocurrent
    int lastLit = 1;
    for (int p = 20; p <= 200 && recordAt(p); p += 20) lastLit = p;
    for (int p = lastLit + 1; p <= 200 && recordAt(p); ++p) {
    }
  }

  // The next message box that comes up is answered with the button of this text; its
  // text and informative text are kept in Asked().
  void AnswerNextQuestion(const QString& button) {
    asked_.clear();
    auto* poll = new QTimer(&form());
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      poll->deleteLater();
      poll->stop();
      asked_ = box->text() + QStringLiteral("\n") + box->informativeText();
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == button) return b->click();
      }
      QTest::qFail("no such button in the question", __FILE__, __LINE__);
      box->reject();
    });
    poll->start(10);
  }
  const QString& Asked() const { return asked_; }

 private:
  evaluation::SeriesHookup hookup_;
  QString asked_;
};
