// "Ton" in the real window: what a run sounds like on a device that records instead of
// playing, when it falls silent, and the switch itself (key, name, remembered).

#include <QAccessible>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "Catalogue.h"
#include "FormHarness.h"
#include "RecordingSink.h"
#include "SoundMeasure.h"
#include "Tone.h"
#include "ToneSwitch.h"
#include "toolkit/SettingsNames.h"

namespace {

// The recorder the window plays into; the window owns it.
RecordingSink* Record(TForm1& form) {
  auto* recorder = new RecordingSink;
  form.Tone->UseSink([recorder] { return std::unique_ptr<sound::SoundSink>(recorder); });
  form.ToneButton->click();  // the device is opened on the first switch-on
  if (form.Tone->Sink() != recorder) qFatal("the window did not open the recorder");
  return recorder;
}

// What plays until the cues of the steps before (the lamp switched on) have ended.
void Drain(RecordingSink& sink) { sink.Pull(0.2); }

// The ramp of a change is over; what follows is what the rule says.
HeardSound Settled(RecordingSink& sink) {
  Drain(sink);
  return Hear(sink.Pull(0.3), RecordingSink::kRate);
}

}  // namespace

class ToneTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void aRunSoundsAsItsCurrent_data();
  void aRunSoundsAsItsCurrent();
  void theToneStopsWithTheRun();
  void cuesMarkTheLampAndTheApparatus();
  void theSwitchIsOffKeyedNamedAndRemembered();

 private:
  QTemporaryDir settingsHome_;
};

void ToneTest::initTestCase() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome_.path());
}

void ToneTest::init() { QSettings(tk::kSettingsOrganisation, tk::kSettingsApplication).clear(); }

void ToneTest::aRunSoundsAsItsCurrent_data() {
  // Slider positions found from the meter: the largest current, the last before the
  // stopping voltage, and beyond it.
  QTest::addColumn<QString>("where");
  QTest::newRow("large current") << "large";
  QTest::newRow("small current") << "small";
  QTest::newRow("no current") << "none";
}

void ToneTest::aRunSoundsAsItsCurrent() {
  QFETCH(QString, where);
  FormHarness h;
  RecordingSink* sink = Record(h.form());
  HeardSound heard;
  double current = -1;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{[&] {
    int lastFlowing = 1;
    for (int position = 1; position <= 200; ++position) {
      h->TrackBar1->SetPosition(position);
      if (h->State.MeterCurrent > 0) lastFlowing = position;
    }
    const int position = where == "large" ? 1 : where == "small" ? lastFlowing : lastFlowing + 3;
    h->TrackBar1->SetPosition(position);
    current = h->State.MeterCurrent;
    heard = Settled(*sink);
    h->State.StopRequested = true;
  }});
  QVERIFY(sink->Running());
  const experiment::ToneSound tone = experiment::ToneFor(current);
  if (where == "none") {
    QCOMPARE(current, 0.0);
    QCOMPARE(heard.peak, 0.0);
    return;
  }
  QVERIFY2(where == "large" ? current > 6.5 : current < 0.2, qPrintable(QString::number(current)));
  QVERIFY2(std::abs(heard.frequency - tone.frequency) < 0.005 * tone.frequency,
           qPrintable(QStringLiteral("%1 Hz heard, %2 Hz for %3 µA").arg(heard.frequency).arg(tone.frequency).arg(current)));
  QVERIFY2(std::abs(heard.level - tone.level) < 0.01 * tone.level, qPrintable(QString::number(heard.level)));
}

// Pause, the lamp off and the intro page end the tone (a fade, then the device stops);
// a hidden or minimised window stops the device at once. Going on brings it back.
void ToneTest::theToneStopsWithTheRun() {
  FormHarness h;
  RecordingSink* sink = Record(h.form());
  const auto sounding = [&] {
    sink->Pull(2 * experiment::kToneRampSeconds);
    return Hear(sink->Pull(0.05), RecordingSink::kRate).peak > 0.05;
  };
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
      [&] {
        Drain(*sink);
        QVERIFY(sounding());
      },
      h.Click(h->Button6),  // Pause
      [&] { QVERIFY(!sounding()); },
      FormHarness::Wait(200),
      [&] { QVERIFY(!sink->Running()); },
      h.Click(h->Button7),  // Weiter
      [&] { QVERIFY(sounding()); },
      [&] {
        h->showMinimized();
        QVERIFY(!sink->Running());
      },
      [&] { h->showNormal(); },
      [&] { QVERIFY(sounding()); },
      [&] {
        h->hide();
        QVERIFY(!sink->Running());
        h->show();
      },
      [&] { QVERIFY(sounding()); },
      h.Click(h->Button5),  // the lamp off
      [&] { Drain(*sink); },  // as a card plays on until the device stops
      FormHarness::Wait(300),
      [&] { QVERIFY(!sink->Running()); },
      h.Click(h->Button4),
      [&] { QVERIFY(sounding()); },
      h.Click(h->Button3),  // INFO
      [&] { Drain(*sink); },
      FormHarness::Wait(300),
      [&] { QVERIFY(!sink->Running()); },
      h.Click(h->Button1),  // back from the intro, the lamp still on
      [&] {
        QVERIFY(sounding());
        h->ToneButton->click();  // "Ton" off
        QVERIFY(!sink->Running());
        h->State.StopRequested = true;
      },
  });
}

// The lamp switched and a filter or cathode chosen are heard as their cue, at its pitch,
// and then nothing: with the lamp off there is no tone to mix with.
void ToneTest::cuesMarkTheLampAndTheApparatus() {
  FormHarness h;
  RecordingSink* sink = Record(h.form());
  const auto heardCue = [&](experiment::Cue cue) {
    const experiment::CueSound sound = experiment::CueFor(cue);
    // The tone's fade lies in the first ramp; the cue's own ramps at its ends.
    sink->Pull(2 * experiment::kToneRampSeconds);
    const HeardSound heard = Hear(sink->Pull(sound.seconds - 4 * experiment::kToneRampSeconds), RecordingSink::kRate);
    QVERIFY2(std::abs(heard.frequency - sound.frequency) < 0.02 * sound.frequency,
             qPrintable(QStringLiteral("%1 Hz heard for a cue of %2 Hz").arg(heard.frequency).arg(sound.frequency)));
    sink->Pull(sound.seconds);
    QCOMPARE(Hear(sink->Pull(0.05), RecordingSink::kRate).peak, 0.0);
  };
  h.Run(std::vector<FormHarness::Step>{
      h.Click(h->Button1),
      [&] {
        h->b3->click();
        heardCue(experiment::Cue::Apparatus);
        h->Natrium->click();
        heardCue(experiment::Cue::Apparatus);
      },
      h.Click(h->Button4),
      [&] { Drain(*sink); },
      h.Click(h->Button5),
      [&] { heardCue(experiment::Cue::LampOff); },
      FormHarness::Wait(300),
      [&] {
        QVERIFY(!sink->Running());
        h->State.StopRequested = true;
      },
  });
}

void ToneTest::theSwitchIsOffKeyedNamedAndRemembered() {
  {
    FormHarness h;
    QVERIFY(h->ToneButton->isCheckable());
    QVERIFY(!h->ToneButton->isChecked());
    QVERIFY2(h->Tone->Sink() == nullptr, "no sound device is opened while Ton is off");
    QCOMPARE(h->ToneButton->text().toStdString(), std::string(texts::Text(texts::Key::tone_switch)));
    QVERIFY(h->ToneButton->accessibleDescription().contains(QString::fromLatin1(experiment::kToneSwitchKey)));

    QTest::keyClick(&h.form(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(h->ToneButton->isChecked());
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(h->ToneButton);
    QVERIFY(button->state().checkable);
    QVERIFY(button->state().checked);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Ton"));
  }
  {
    FormHarness h;
    QVERIFY2(h->ToneButton->isChecked(), "remembered on");
    QTest::keyClick(&h.form(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(!h->ToneButton->isChecked());
    QVERIFY(!QAccessible::queryAccessibleInterface(h->ToneButton)->state().checked);
  }
  FormHarness h;
  QVERIFY2(!h->ToneButton->isChecked(), "remembered off");
}

QTEST_MAIN(ToneTest)
#include "ToneTest.moc"
