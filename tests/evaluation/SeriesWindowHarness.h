#pragma once
// The main window with the measurement series joined to it, as the program starts
// them, and the answers a user gives to the series' questions.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>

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

  // What a careful user does for the checked cathode and filter: the voltage with the slider
  // in steps of 0,2 V while current flows, then back to the last reading with current and on
  // in hundredths with the arrow pair's upper arrow, recording each setting with Ctrl+M in
  // the main window.
  void SweepToStoppingVoltage() {
    const auto record = [this] {
      RecordFromMainWindow();
      return Readings().back().current > 0;
    };
    const auto recordAt = [&](int position) {
      form().TrackBar1->SetPosition(position);
      return record();
    };
    if (!recordAt(1)) return;  // no photocurrent
    int lastLit = 1;
    for (int p = 20; p <= 200 && recordAt(p); p += 20) lastLit = p;
    form().TrackBar1->SetPosition(lastLit);
    for (int p = lastLit + 1; p <= 200; ++p) {
      ArrowUp()->click();
      if (!record()) break;
    }
  }

  // Steps that measure each of `cathodes` (its radio button) under every filter, each to
  // its stopping voltage, with the series window open.
  std::vector<Step> MeasureEach(const std::vector<tk::RadioButton*>& cathodes) {
    std::vector<Step> steps{[this] { Series().Open(); }};
    for (tk::RadioButton* cathode : cathodes) {
      steps.push_back([cathode] { cathode->click(); });
      for (tk::RadioButton* filter : {form().b1, form().b2, form().b3, form().b4, form().b5}) {
        steps.push_back([filter] { filter->click(); });
        steps.push_back([this] { SweepToStoppingVoltage(); });
      }
    }
    return steps;
  }

  // The arrow pair's arrow that steps up: the right one.
  QToolButton* ArrowUp() {
    const QList<QToolButton*> arrows = form().UpDown1->findChildren<QToolButton*>();
    return *std::ranges::max_element(arrows, {}, [](const QToolButton* a) { return a->x(); });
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
