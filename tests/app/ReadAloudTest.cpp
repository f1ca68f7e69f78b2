// "Vorlesen" in the real windows: the switch where the strip has room for it, off until
// switched on and remembered, the words a voltage step, a filter and a recording say as a
// recording voice hears them, and a pupil who finds three stopping voltages by ear alone.

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "PhotoelectricPhysics.h"
#include "ReadAloud.h"
#include "SeriesWindowHarness.h"
#include "SettingsNames.h"
#include "SpeechSwitch.h"

namespace {

using Steps = std::vector<FormHarness::Step>;

// What the voice was asked to do.
struct Heard {
  QStringList words;
  double rate = 0;
  int stops = 0;
};

class RecordingVoice final : public Voice {
 public:
  explicit RecordingVoice(Heard& heard) : heard_(heard) {}
  void Say(const QString& words) override { heard_.words << words; }
  void SetRate(double rate) override { heard_.rate = rate; }
  void Stop() override { ++heard_.stops; }

 private:
  Heard& heard_;
};

// The main window and the series as the program joins them, and "Vorlesen" with a recorder.
class SpeakingWindow : public SeriesWindowHarness {
 public:
  explicit SpeakingWindow(bool screenReader = false)
      : readAloud_(form(), Series(), std::make_unique<RecordingVoice>(heard), screenReader) {}
  ReadAloud& Speech() { return readAloud_; }
  QString Last() const { return heard.words.isEmpty() ? QString() : heard.words.last(); }
  // The current the last words name, in µA; negative when they name none.
  double HeardCurrent() const {
    static const QRegularExpression current(QStringLiteral("Photostrom (\\d+),(\\d+) µA$"));
    const QRegularExpressionMatch m = current.match(Last());
    return m.hasMatch() ? (m.captured(1) + '.' + m.captured(2)).toDouble() : -1;
  }
  // Lets the voltage rest until the reading at the voltage it came to is said.
  void Listen() {
    const QString volts = QString::fromStdString(form().Model.SliderWords()) + QStringLiteral(", ");
    QVERIFY(QTest::qWaitFor([&] { return Last().startsWith(volts); }, 10000));
  }
  void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(to, key, modifiers);
  }

  Heard heard;

 private:
  ReadAloud readAloud_;
};

void Remember(const QString& key, const QVariant& value) {
  QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).setValue(key, value);
}
QVariant Remembered(const QString& key) {
  return QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).value(key);
}

}  // namespace

class ReadAloudTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path()); }
  void init() { QSettings(evaluation::kSettingsOrganisation, evaluation::kSettingsApplication).clear(); }

  void switchStandsRightOfMessreiheAndTakesItsTurn();
  void startsOnOnlyAsRememberedAndWithoutScreenReader_data();
  void startsOnOnlyAsRememberedAndWithoutScreenReader();
  void keysAndRateAreRemembered();
  void voltageFilterAndRecordingAreHeard();
  void pupilFindsThreeStoppingVoltagesByEar();

 private:
  QTemporaryDir settings_;
};

void ReadAloudTest::switchStandsRightOfMessreiheAndTakesItsTurn() {
  SpeakingWindow h;
  tk::Button& button = h.Speech().Switch();
  const speech::Place& p = speech::kSwitchPlace;
  QCOMPARE(button.parentWidget(), static_cast<QWidget*>(h->Panel1));
  QCOMPARE(button.geometry(), QRect(p.left, p.top, p.width, p.height));
  // Beside "Messreihe", inside the strip, clear of everything the strip places.
  for (QWidget* other : h->Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != &button && other->isVisible())
      QVERIFY2(!other->geometry().intersects(button.geometry()), qPrintable(other->objectName()));
  }
  QVERIFY(h->Panel1->rect().contains(button.geometry()));
  QCOMPARE(button.text(), QStringLiteral("Vorlesen"));
  QCOMPARE(button.accessibleName(), QStringLiteral("Vorlesen"));
  QVERIFY(button.accessibleDescription().contains(QStringLiteral("F8")));
  QCOMPARE(button.font(), h->SeriesButton->font());
  QVERIFY(button.isCheckable());
  QCOMPARE(h->SeriesButton->nextInFocusChain(), static_cast<QWidget*>(&button));
  QVERIFY(!h.Speech().IsOn());
}

void ReadAloudTest::startsOnOnlyAsRememberedAndWithoutScreenReader_data() {
  QTest::addColumn<QVariant>("remembered");
  QTest::addColumn<bool>("screenReader");
  QTest::addColumn<bool>("on");
  QTest::newRow("first start") << QVariant() << false << false;
  QTest::newRow("remembered on") << QVariant(true) << false << true;
  QTest::newRow("remembered on, screen reader") << QVariant(true) << true << false;
  QTest::newRow("remembered off") << QVariant(false) << false << false;
  QTest::newRow("damaged setting") << QVariant(QStringLiteral("vielleicht")) << false << false;
}

void ReadAloudTest::startsOnOnlyAsRememberedAndWithoutScreenReader() {
  QFETCH(QVariant, remembered);
  QFETCH(bool, screenReader);
  QFETCH(bool, on);
  if (remembered.isValid()) Remember(QStringLiteral("vorlesen/an"), remembered);
  SpeakingWindow h(screenReader);
  QCOMPARE(h.Speech().IsOn(), on);
  QCOMPARE(h.Speech().Switch().isChecked(), on);
  // Starting never changes what the user chose.
  QCOMPARE(Remembered(QStringLiteral("vorlesen/an")), remembered);
  // Off, nothing is said.
  if (!on) {
    h->Panel5->SetVisible(false);
    h->b3->click();
    QTest::qWait(50);
    QVERIFY2(h.heard.words.isEmpty(), qPrintable(h.heard.words.join('|')));
  }
}

void ReadAloudTest::keysAndRateAreRemembered() {
  {
    SpeakingWindow h;
    h->Panel5->SetVisible(false);
    h.Key(&h.form(), Qt::Key_F8);
    QVERIFY(h.Speech().IsOn());
    QCOMPARE(h.Last(), QStringLiteral("Vorlesen ist an."));
    QCOMPARE(Remembered(QStringLiteral("vorlesen/an")).toBool(), true);
    // The slowest rate from the switch's menu.
    QMenu& menu = h.Speech().RateMenu();
    QAction* slow = nullptr;
    for (QAction* action : menu.actions())
      if (action->text() == QStringLiteral("langsam")) slow = action;
    QVERIFY(slow != nullptr);
    slow->trigger();
    QVERIFY(slow->isChecked());
    QCOMPARE(h.heard.rate, speech::EngineRate(speech::kRates[0].factor));
    QVERIFY(h.heard.rate < 0);
  }
  {
    SpeakingWindow h;
    QVERIFY(h.Speech().IsOn());
    QCOMPARE(h.heard.rate, speech::EngineRate(speech::kRates[0].factor));
    h->Panel5->SetVisible(false);
    const int stops = h.heard.stops;
    h.Key(&h.form(), Qt::Key_F8);
    QVERIFY(!h.Speech().IsOn());
    QCOMPARE(h.heard.stops, stops + 1);
    QCOMPARE(Remembered(QStringLiteral("vorlesen/an")).toBool(), false);
  }
}

void ReadAloudTest::voltageFilterAndRecordingAreHeard() {
  SpeakingWindow h;
  h.Run(h.LampOn() + Steps{
                         [&] {
                           h.Speech().Switch().click();
                           h.heard.words.clear();
                           // Three quick steps up are heard once, at the voltage they came to.
                           h->UpDown1->SetFocus();
                           for (int i = 0; i < 3; ++i) h.Key(h->UpDown1, Qt::Key_Up);
                           QVERIFY(h.heard.words.isEmpty());
                           h.Listen();
                           QCOMPARE(h.heard.words,
                                    QStringList{QStringLiteral("0,13 V, Photostrom ") + h->Edit1->text() + QStringLiteral(" µA")});
                         },
                         FormHarness::Wait(static_cast<int>(speech::kRestMs) + 300),  // the step above listens
                         [&] {
                           h->b4->click();  // enters the run anew, which writes the meter
                         },
                         [&] {
                           QCOMPARE(h.Last(), QStringLiteral("Filter: blau. 0,13 V, Photostrom ") + h->Edit1->text() +
                                                  QStringLiteral(" µA"));
                           QVERIFY(h->Edit1->text() != QStringLiteral("0,00"));
                           h.RecordFromMainWindow();
                           QCOMPARE(h.Last(), QStringLiteral("Messwert 1 übernommen. 0,13 V, Photostrom ") +
                                                  h->Edit1->text() + QStringLiteral(" µA"));
                           const QString recorded = h.Last();
                           h.Key(&h.form(), Qt::Key_F9);
                           QCOMPARE(h.Last(), recorded);
                           // The results on request: one reading gives no line yet.
                           h.Key(&h.form(), Qt::Key_F9, Qt::ShiftModifier);
                           QVERIFY2(!h.Last().isEmpty() && h.Last() != recorded, qPrintable(h.Last()));
                           h->Button3->click();
                         },
                     });
}

// A pupil who cannot see the screen: for three filters, steps the voltage up by the arrow
// pair's key, quickly in tens while the current heard still flows, then back and on in
// single steps, until the current heard is zero; records it with Ctrl+M and hears it taken.
void ReadAloudTest::pupilFindsThreeStoppingVoltagesByEar() {
  SpeakingWindow h;
  const int filters[] = {0, 1, 2};
  const auto measure = [&h] {
    // Back to the lowest voltage: the slider's Home key, which hands the focus to the arrows.
    h->TrackBar1->SetFocus();
    h.Key(h->TrackBar1, Qt::Key_Home);
    h.Listen();
    QVERIFY2(h.HeardCurrent() > 0, qPrintable(h.Last()));
    const auto steps = [&h](int count, Qt::Key key) {
      for (int i = 0; i < count; ++i) h.Key(h->UpDown1, key);
      h.Listen();
      return h.HeardCurrent();
    };
    for (int tens = 0; tens < 20 && steps(10, Qt::Key_Up) > 0; ++tens) {}
    steps(10, Qt::Key_Down);
    for (int ones = 0; ones < 10 && steps(1, Qt::Key_Up) > 0; ++ones) {}
    QCOMPARE(h.HeardCurrent(), 0.0);
    h.RecordFromMainWindow();
    QVERIFY2(h.Last().startsWith(QStringLiteral("Messwert")), qPrintable(h.Last()));
  };
  // A run per filter, each under its own watchdog: the first switches the lamp and
  // "Vorlesen" on, the others come back from the intro page ("INFO" ends each) and take the
  // next filter by the arrow key from the one before, which enters the run anew.
  tk::RadioButton* const before[] = {nullptr, h->b1, h->b2};
  for (std::size_t k = 0; k < std::size(filters); ++k) {
    Steps steps = k == 0 ? h.LampOn() + Steps{[&] { h.Key(&h.form(), Qt::Key_F8); }} : Steps{h.Click(h->Button1)};
    if (k > 0) {
      steps.push_back([&h, from = before[k]] {
        from->SetFocus();
        h.Key(from, Qt::Key_Down);
      });
    }
    steps.push_back([&, k] {
      if (k > 0) {
        const QString filter = QString::fromUtf8(tables::kFilterNames[static_cast<std::size_t>(filters[k])]);
        QVERIFY2(h.Last().startsWith(QStringLiteral("Filter: %1. ").arg(filter)), qPrintable(h.Last()));
      }
      measure();
      h->Button3->click();
    });
    h.Run(steps);
  }
  const std::vector<series::Reading>& readings = h.Readings();
  QCOMPARE(readings.size(), std::size(filters));
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const series::Reading& r = readings[i];
    QCOMPARE(r.filter, filters[i]);
    QCOMPARE(static_cast<double>(r.current), 0.0);
    // h·f − W_A of the filter and Wolfram-Cäsium, reached within a step of the arrows.
    const double stop = static_cast<double>(physics::PhotonExcess(filters[i], 0));
    QVERIFY2(std::abs(static_cast<double>(r.voltage) - stop) <= 0.02,
             qPrintable(QStringLiteral("%1 V against %2 V").arg(static_cast<double>(r.voltage)).arg(stop)));
  }
}

QTEST_MAIN(ReadAloudTest)
#include "ReadAloudTest.moc"
