// The instruments through the real window: the experiment as a user runs it.
// Runs under German regional settings, so readouts use a decimal comma.

#include <QtTest>
#include <QProcess>
#include <QToolButton>
#include <algorithm>

#include "FormHarness.h"
#include "InstrumentMath.h"
#include "PhotoelectricPhysics.h"
#include "Pictures.h"
#include "Reading.h"

namespace {

// Drives the real form through clicks, keys and slider changes, then compares three views of the
// same experiment: the numbers in `State`, the texts of the readouts and the pixels on the screen.
// Tests with a running lamp hand FormHarness::Run a list of steps, which act and check while the
// form's frame loop is running, and finish with a click on Button3 so that the loops end. Tests
// that need no frames click Button1 with the lamp off and act directly. The helpers up here turn
// screenshots into facts that can be compared, and the locale test starts a separate program
// instead.
constexpr QRgb kNeedle = qRgb(43, 43, 43);
constexpr QRgb kWiper = qRgb(0, 0, 255);
// Inverting yellow (255, 255, 0) gives (0, 0, 255). The value holds for the yellow filter only;
// another beam colour would invert to something else.
constexpr QRgb kElectronInYellowBeam = qRgb(0, 0, 255);
constexpr int kRadioCircleWidth = 18;  // px at a radio button's left, before its caption

// Electrons as the scene view shows them: boxes inverted out of the yellow beam.
int ElectronPixelsInSceneView(const QImage& shot, const TForm1& form) {
  const QRect view = form.PaintBox1->geometry();
  int count = 0;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
  // both loops. The alpha byte is forced to 255 before comparing because qRgb sets it, which
  // leaves only the colour to decide.
  for (int y = view.top(); y <= view.bottom(); ++y)
    for (int x = view.left(); x <= view.right(); ++x)
      count += (shot.pixel(x, y) | 0xFF000000u) == kElectronInYellowBeam;
  return count;
}

// Halfway along the needle for a current in µA, as the meter shows it.
QRgb PixelOnNeedleFor(FormHarness& h, double current) {
  const instruments::PixelPoint end = instruments::NeedleEndPoint(current);
  // (70, 73) is the needle's pivot within PaintBox3. At zero the needle ends at (29, 34), so the
  // point probed is (99, 107) / 2, which QPoint rounds to (50, 54).
  const QPoint halfway = (QPoint(end.X, end.Y) + QPoint(70, 73)) / 2;
  return h.PixelAt(h->PaintBox3->x() + halfway.x(), h->PaintBox3->y() + halfway.y());
}

// Takes the current from the state, so it shows that the picture agrees with the state, not that
// the current is right; callers check the value separately.
QRgb PixelOnNeedle(FormHarness& h) { return PixelOnNeedleFor(h, h->State.MeterCurrent); }

// The darkest grey among the pixels of each text of the filter panel: the heading, the
// frequencies, the exponents and the radio buttons' captions (right of their circles).
QMap<QString, int> DarkestTextIn(const QImage& shot, const tk::Panel& panel) {
  QMap<QString, int> darkest;
  // Direct children only, so that a widget nested inside one of them does not become an entry of
  // its own.
  for (QWidget* element : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QRect area(element->mapTo(panel.window(), QPoint(0, 0)), element->size());
    // Moves only the left edge, so the area shrinks to the caption. The circle has dark pixels of
    // its own that would otherwise pass for text.
    if (dynamic_cast<tk::RadioButton*>(element) != nullptr) area.setLeft(area.left() + kRadioCircleWidth);
    int least = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) least = std::min(least, qGray(shot.pixel(x, y)));
    // Keyed by object name: two children with the same name would share one entry, and the count
    // the caller checks would fall short.
    darkest[element->objectName()] = least;
  }
  return darkest;
}

// One meter reading in both forms, so that a test can hold the text, the state and the needle
// against the same expectation.
struct Reading {
  const char* text;  // Edit1, German settings
  double current;    // µA
};

// Finds the button by position: 4 px in from the right edge for up, from the left edge for down,
// at mid-height. The result is null if no button lies there.
QAbstractButton* Arrow(tk::UpDown* pair, bool up) {
  return qobject_cast<QAbstractButton*>(pair->childAt(up ? pair->width() - 4 : 4, pair->height() / 2));
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows that its
// namesake reads with QFETCH, matched by column name and type. Tests that use the window create
// their own FormHarness, so none inherits another's slider, lamp or loops. A failed QVERIFY or
// QCOMPARE inside a step returns from that lambda only, not from the test.
class InstrumentWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void einschaltenRunsTheExperiment();
  void natriumUnderGelbOrGruenGivesNoCurrentWithALitPicture_data();
  void natriumUnderGelbOrGruenGivesNoCurrentWithALitPicture();
  void ausschaltenDisablesFiltersAndDropsTheNeedle();
  void sliderSetsReadoutsNeedleAndWiper_data();
  void sliderSetsReadoutsNeedleAndWiper();
  void arrowsAtEitherEndChangeNothing_data();
  void arrowsAtEitherEndChangeNothing();
  void everyHundredthIsReachedByArrowsAndSlider();
  void focusGoesToTheArrowsAfterASliderChange_data();
  void focusGoesToTheArrowsAfterASliderChange();
  void speedChangeWhilePausedWaitsForWeiter();
  void brightnessReseedsWithoutANewLoop();
  void filterPanelGreysAsAWholeWithTheLampOff();
  void everyCellOfTheEnergyTableThroughTheButtons_data();
  void everyCellOfTheEnergyTableThroughTheButtons();
  void decimalSeparatorComesFromTheEnvironment_data();
  void decimalSeparatorComesFromTheEnvironment();
  void meterFollowsTheBrightness_data();
  void meterFollowsTheBrightness();
};

void InstrumentWindowTest::einschaltenRunsTheExperiment() {
  FormHarness h;
  // Read before the run starts, so that the step after 300 ms can show that the electron has
  // moved.
  const long double startX = h->State.Electrons[1].X;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         FormHarness::Wait(300),
                         [&] {
                           // The energy for gelb on Wolfram-Cäsium, which is what a fresh form has
                           // selected; with the slider at its starting 0.10 V it gives the 6,06
                           // below.
                           QCOMPARE(h->State.MaxEnergy, 0.7464);
                           QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId::GelbHell)));
                           QCOMPARE(h->Memo1->Text(), QStringLiteral("0,10 V"));
                           QCOMPARE(h->Edit1->Text(), QStringLiteral("6,06"));
                           QVERIFY(h->State.Electrons[1].X > startX);
                           QVERIFY2(ElectronPixelsInSceneView(h.Shot(), h.form()) > 0, "no electron in the beam");
                           QCOMPARE(h->State.RunningLoops, 1);
                         },
                         h.Click(h->Button3)});
  // Button3 ends the loops but leaves the lamp on: the button for switching off is still the one
  // in view.
  QCOMPARE(h->State.RunningLoops, 0);
  QVERIFY(h->Button5->Visible());
  QVERIFY(!h->Button4->Visible());
}

void InstrumentWindowTest::natriumUnderGelbOrGruenGivesNoCurrentWithALitPicture_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<int>("scene");
  // The filter column holds object names, which the test looks up with findChild; a misspelt name
  // would give a null button.
  QTest::newRow("gelb") << "b1" << int(assets::SceneId::GelbHell);
  QTest::newRow("grün") << "b2" << int(assets::SceneId::GruenHell);
}

void InstrumentWindowTest::natriumUnderGelbOrGruenGivesNoCurrentWithALitPicture() {
  QFETCH(QString, filter);
  QFETCH(int, scene);
  FormHarness h;
  // The filter and the cathode each enter a loop nested in the running one.
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         h.Click(h->findChild<tk::RadioButton*>(filter)),
                         h.Click(h->Natrium),
                         [&] {
                           QCOMPARE(h->State.MaxEnergy, 0.0001);
                           QCOMPARE(h->Edit1->Text(), QStringLiteral("0,00"));
                           QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId(scene))));
                           // gelb is already selected, so clicking it adds no loop and only the
                           // cathode does: 1 + 1 = 2. Choosing b2 is a real change and adds one
                           // more.
                           QCOMPARE(h->State.RunningLoops, filter == "b1" ? 2 : 3);
                         },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void InstrumentWindowTest::ausschaltenDisablesFiltersAndDropsTheNeedle() {
  FormHarness h;
  const QPoint meter = h->PaintBox3->pos();
  // The needle is checked first while the lamp is on, so that its later absence from that place
  // means it has moved.
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         [&] { QCOMPARE(PixelOnNeedle(h), kNeedle); },
                         h.Click(h->Button5),
                         [&] {
                           QVERIFY(!h->Panel2->isEnabled());
                           QVERIFY(!h->b3->isEnabled());
                           QCOMPARE(h->State.MeterCurrent, 0.0);
                           QCOMPARE(h->Edit1->Text(), QStringLiteral("0,00"));
                           // At zero the needle lies 46.6° left of upright.
                           QCOMPARE(h.PixelAt(meter.x() + 40, meter.y() + 44), kNeedle);
                           QVERIFY(h.PixelAt(meter.x() + 82, meter.y() + 47) != kNeedle);  // where 6.06 µA stood
                           QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId::LampOff)));
                           // The energy falls back to the value used for no emission, although the
                           // filter and cathode buttons were not touched.
                           QCOMPARE(h->State.MaxEnergy, 0.0001);
                           // Switching the lamp off also enters a loop inside the running one, so
                           // there are two until Button3 ends both.
                           QCOMPARE(h->State.RunningLoops, 2);
                         },
                         h.Click(h->Button3)});
  QVERIFY(h->Button4->Visible());
  QVERIFY(!h->Button5->Visible());
}

void InstrumentWindowTest::sliderSetsReadoutsNeedleAndWiper_data() {
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("voltage");
  QTest::addColumn<QString>("current");
  QTest::addColumn<int>("wiperX");        // in PaintBox2
  // The wiper columns are those of the calculation tests: position 74 gives 1.33·74 = 98.42,
  // rounded to 98, plus 77 = 175.
  QTest::newRow("lowest reads zero") << 1 << "0,00 V" << "6,91" << 78;
  QTest::newRow("just below the stop") << 74 << "0,74 V" << "0,06" << 175;
  // 1.50 V exceeds the 0.7464 V that stops these electrons, so the meter reads zero while the
  // voltage readout and wiper go on following the slider.
  QTest::newRow("beyond the stop") << 150 << "1,50 V" << "0,00" << 277;
}

void InstrumentWindowTest::sliderSetsReadoutsNeedleAndWiper() {
  QFETCH(int, position);
  QFETCH(QString, voltage);
  QFETCH(QString, current);
  QFETCH(int, wiperX);
  FormHarness h;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         [&] { h->TrackBar1->SetPosition(position); },
                         [&] {
                           QCOMPARE(h->Memo1->Text(), voltage);
                           QCOMPARE(h->Edit1->Text(), current);
                           QCOMPARE(h->UpDown1->Position(), position);
                           // An exact comparison is possible because the expected value is the
                           // position divided in long double, with no detour through double.
                           QCOMPARE(h->State.CounterVoltage, position / 100.0L);
                           QCOMPARE(PixelOnNeedle(h), kNeedle);
                           const QPoint wiper = h->PaintBox2->pos();
                           QCOMPARE(h.PixelAt(wiper.x() + wiperX, wiper.y() + 45), kWiper);
                           // Ten pixels to the side the colour must be gone; otherwise any broad
                           // blue area would pass for the wiper.
                           QVERIFY(h.PixelAt(wiper.x() + wiperX + 10, wiper.y() + 45) != kWiper);
                         },
                         h.Click(h->Button3)});
}

void InstrumentWindowTest::arrowsAtEitherEndChangeNothing_data() {
  QTest::addColumn<int>("end");
  QTest::addColumn<bool>("up");
  QTest::newRow("up at 200") << 200 << true;
  QTest::newRow("down at 1") << 1 << false;
}

void InstrumentWindowTest::arrowsAtEitherEndChangeNothing() {
  QFETCH(int, end);
  QFETCH(bool, up);
  FormHarness h;
  // With the lamp off this enters no frame loop, so the test can go on directly without Run.
  h->Button1->click();
  h->TrackBar1->SetPosition(end);
  const QString text = h->Memo1->Text();
  int changes = 0;
  // The handler is wrapped, not replaced, so the form still reacts while the calls are counted.
  // This is done after the slider was set to its end, which therefore does not count.
  const auto handler = h->TrackBar1->OnChange;
  h->TrackBar1->OnChange = [&] {
    ++changes;
    handler();
  };
  QAbstractButton* arrow = Arrow(h->UpDown1, up);
  QVERIFY(arrow != nullptr);
  QTest::mouseClick(arrow, Qt::LeftButton);
  QCOMPARE(h->TrackBar1->Position(), end);
  QCOMPARE(h->UpDown1->Position(), end);
  QCOMPARE(h->Memo1->Text(), text);
  // It is not enough that the position stays: a click against the limit must not fire OnChange at
  // all.
  QCOMPARE(changes, 0);

  QTest::mouseClick(Arrow(h->UpDown1, !up), Qt::LeftButton);  // the other way it moves
  // Shows that the clicks do reach the arrows, without which the checks above would pass for
  // nothing: from 200 down to 199, from 1 up to 2.
  QCOMPARE(h->TrackBar1->Position(), up ? end - 1 : end + 1);
  QCOMPARE(changes, 1);
}

// Every position of the slider, 0,01 V to 2,00 V, is reached one by one: up by the raising
// arrow, down by the slider's Page Down. At each the electrons feel that voltage and a
// reading records it; the readout shows the lowest as 0,00 V.
void InstrumentWindowTest::everyHundredthIsReachedByArrowsAndSlider() {
  FormHarness h;
  h->Button1->click();
  h->TrackBar1->SetPosition(1);
  // Everything that must agree at one position, gathered so that a single == compares the slider,
  // the arrows, the model, both voltages and the text.
  struct Step {
    int slider, arrows, model;
    long double volts, recorded;
    QString shown;
    bool operator==(const Step&) const = default;
  };
  const auto now = [&] {
    // The two voltages take different routes: one is what the electrons feel, the other what a
    // reading would record for the model's position.
    return Step{h->TrackBar1->Position(), h->UpDown1->Position(), h->Model.CounterPosition(), h->State.CounterVoltage,
                series::ReadingVoltage(h->Model.CounterPosition()), h->Memo1->Text()};
  };
  const auto expected = [](int p) {
    // Position 57, for example, expects 0.57 in both voltages and "0,57 V". Only position 1 has a
    // text that differs from its voltage.
    return Step{p, p, p, p / 100.0L, series::FromHundredths(p),
                p == 1 ? QStringLiteral("0,00 V") : QString::number(p / 100.0, 'f', 2).replace('.', ',') + " V"};
  };
  // The list has 1 + 199 + 199 = 399 entries: index 0 is the start, index 199 is position 200, and
  // from index 200 on the way leads down again.
  std::vector<int> positions{1};
  for (int p = 2; p <= 200; ++p) positions.push_back(p);
  for (int p = 199; p >= 1; --p) positions.push_back(p);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i > 0 && i < 200) QTest::mouseClick(Arrow(h->UpDown1, true), Qt::LeftButton);
    if (i >= 200) {
      // Needed before every key press, because each slider change hands the focus to the arrows
      // and the next Page Down would miss the slider.
      h->TrackBar1->SetFocus();
      QTest::keyClick(h->TrackBar1, Qt::Key_PageDown);
    }
    const Step step = now();
    QVERIFY2(step == expected(positions[i]),
             qPrintable(QStringLiteral("step %1 to position %2: slider %3, %4").arg(i).arg(positions[i]).arg(step.slider).arg(step.shown)));
  }
}

void InstrumentWindowTest::focusGoesToTheArrowsAfterASliderChange_data() {
  QTest::addColumn<std::function<void(TForm1&)>>("change");
  QTest::newRow("page key on the slider") << std::function<void(TForm1&)>([](TForm1& f) {
    f.TrackBar1->SetFocus();
    QTest::keyClick(f.TrackBar1, Qt::Key_PageUp);
  });
  QTest::newRow("arrow button") << std::function<void(TForm1&)>([](TForm1& f) {
    QTest::mouseClick(Arrow(f.UpDown1, true), Qt::LeftButton);
  });
  QTest::newRow("set by the program") << std::function<void(TForm1&)>([](TForm1& f) {
    // Puts the focus somewhere else first, so that finding it on the arrows afterwards is the work
    // of the slider change.
    f.Button4->SetFocus();
    f.TrackBar1->SetPosition(57);
  });
}

void InstrumentWindowTest::focusGoesToTheArrowsAfterASliderChange() {
  QFETCH(std::function<void(TForm1&)>, change);
  FormHarness h;
  h->Button1->click();
  change(h.form());
  // The slider starts at 10; without this check a change that did nothing could still pass.
  QVERIFY(h->TrackBar1->Position() != 10);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h->UpDown1));
}

void InstrumentWindowTest::speedChangeWhilePausedWaitsForWeiter() {
  FormHarness h;
  // These live outside the steps because one step stores them and later ones compare against them;
  // the lambdas hold references, which stay valid until Run returns.
  std::uint64_t frames = 0;
  long double x = 0;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         h.Click(h->Button6),  // "Pause"
                         [&] {
                           QVERIFY(h->Button7->Visible());
                           h->ScrollBar2->SetPosition(100);
                           // The settings take the new speed at once, even while paused.
                           // FrameTimeStep, the step the frames work with, is checked only after
                           // the run has resumed.
                           QCOMPARE(h->State.EmissionInterval, 160);
                           QCOMPARE(static_cast<double>(h->State.TimeStep), 2.5e-12);
                           frames = h->State.FramesRun;
                           x = h->State.Electrons[1].X;
                         },
                         FormHarness::Wait(200),
                         [&] {
                           // After 200 ms neither the frame count nor the electron has moved, so
                           // changing the speed did not wake the paused run.
                           QCOMPARE(h->State.FramesRun, frames);
                           QCOMPARE(h->State.Electrons[1].X, x);
                         },
                         h.Click(h->Button7),  // "Weiter"
                         [&] {
                           // Compared with the count saved during the pause, this shows that
                           // frames run again, which the next check needs.
                           QVERIFY(h->State.FramesRun > frames);
                           QCOMPARE(h->State.FrameTimeStep, 2.5e-12L);
                         },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void InstrumentWindowTest::brightnessReseedsWithoutANewLoop() {
  FormHarness h;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         FormHarness::Wait(200),
                         [&] {
                           // There must be more than 50 electrons first, or the count of 50 after
                           // the click would not prove a reseed.
                           QVERIFY(h->State.ElectronCount > 50);  // emitted since "Einschalten"
                           h->dunkel->click();
                           // Checked in the same step as the click, so the click's handler must
                           // have done the work itself. The loop count stays at 1, unlike after a
                           // change of filter or cathode.
                           QCOMPARE(h->State.ElectronCount, 50);
                           QCOMPARE(h->State.BrightLamp, false);
                           QCOMPARE(h->State.RunningLoops, 1);
                           QCOMPARE(h->State.MaxEnergy, 0.7464);
                           QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId::GelbDunkel)));
                         },
                         h.Click(h->Button3)});
}

// "Ausschalten" disables the filter panel: every text in it turns grey, not only the
// buttons' captions; "Einschalten" makes it whole again.
void InstrumentWindowTest::filterPanelGreysAsAWholeWithTheLampOff() {
  FormHarness h;
  const auto texts = [&h](bool enabled) {
    // `enabled` is captured by value because the step runs long after this call has returned; `h`
    // is the test's own local and outlives the run.
    return FormHarness::Step([&h, enabled] {
      QCOMPARE(h->Panel2->isEnabled(), enabled);
      const QMap<QString, int> darkest = DarkestTextIn(h.Shot(), *h->Panel2);
      QCOMPARE(darkest.size(), 16);  // heading, five frequencies, five exponents, five buttons
      for (auto it = darkest.begin(); it != darkest.end(); ++it) {
        const QString what = QStringLiteral("%1: darkest grey %2").arg(it.key()).arg(it.value());
        // Black text when enabled; when disabled, nothing darker than the disabled grey
        // (128), yet still readable.
        if (enabled) QVERIFY2(it.value() < 64, qPrintable(what));
        if (!enabled) QVERIFY2(it.value() >= 120 && it.value() <= 140, qPrintable(what));
      }
    });
  };
  // The last round after switching on again catches a text that turns grey but never gets its
  // black back.
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{texts(true), h.Click(h->Button5), texts(false),
                                                    h.Click(h->Button4), texts(true), h.Click(h->Button3)});
}

void InstrumentWindowTest::everyCellOfTheEnergyTableThroughTheButtons_data() {
  QTest::addColumn<int>("filter");   // gelb .. violett
  QTest::addColumn<int>("cathode");  // Wolfram-Cäsium, Cäsium, Natrium, Kalium
  const char* const filters[] = {"gelb", "grün", "türkis", "blau", "violett"};
  const char* const cathodes[] = {"Wolfram-Cäsium", "Cäsium", "Natrium", "Kalium"};
  // Gives 5 · 4 = 20 rows. The two numbers are indices into the button and scene arrays of the
  // test, so the order of names here must match the order there.
  for (int f = 0; f < 5; ++f)
    for (int k = 0; k < 4; ++k) QTest::addRow("%s, %s", filters[f], cathodes[k]) << f << k;
}

// The buttons as a user picks them: the energy is h·f − W_A within the table's rounding
// (none where the light frees no electron), the lamp shows the filter's colour, "hell"
// and "dunkler".
void InstrumentWindowTest::everyCellOfTheEnergyTableThroughTheButtons() {
  QFETCH(int, filter);
  QFETCH(int, cathode);
  using assets::SceneId;
  constexpr SceneId kHell[] = {SceneId::GelbHell, SceneId::GruenHell, SceneId::TuerkisHell, SceneId::BlauHell,
                               SceneId::ViolettHell};
  constexpr SceneId kDunkler[] = {SceneId::GelbDunkel, SceneId::GruenDunkel, SceneId::TuerkisDunkel,
                                  SceneId::BlauDunkel, SceneId::ViolettDunkel};
  FormHarness h;
  tk::RadioButton* const filterButtons[] = {h->b1, h->b2, h->b3, h->b4, h->b5};
  tk::RadioButton* const cathodeButtons[] = {h->WolfCaes, h->Caesium, h->Natrium, h->Kalium};
  // The expected energy comes from the physics, not from the table, so a wrong cell is noticed
  // even if the program uses it consistently.
  const long double excess = physics::PhotonExcess(filter, cathode);
  const auto energyAndPicture = [&](SceneId scene) {
    return FormHarness::Step([&h, excess, scene] {
      // With no excess energy the table does not hold zero or a negative number but 0.0001, so
      // this case needs an exact value, not the tolerance.
      if (excess <= 0) {
        QCOMPARE(h->State.MaxEnergy, 0.0001);
      } else {
        QVERIFY2(std::abs(h->State.MaxEnergy - excess) <= 0.0005L,
                 qPrintable(QStringLiteral("%1 eV against h·f − W_A = %2 eV")
                                .arg(h->State.MaxEnergy)
                                .arg(static_cast<double>(excess))));
      }
      QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(scene)));
    });
  };
  // Filter and cathode are picked before the lamp goes on, so the chosen pair is there from the
  // first frame. The second check then shows that dimming changes the picture but not the energy.
  h.Run({h.Click(h->Button1), h.Click(filterButtons[filter]), h.Click(cathodeButtons[cathode]),
         h.Click(h->Button4), energyAndPicture(kHell[filter]), h.Click(h->dunkel),
         energyAndPicture(kDunkler[filter]), h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void InstrumentWindowTest::decimalSeparatorComesFromTheEnvironment_data() {
  QTest::addColumn<QString>("locale");  // LC_ALL
  QTest::addColumn<QString>("readouts");
  // The started program leaves the lamp off, so the current is zero in both rows and only its
  // separator differs.
  QTest::newRow("German") << "de_DE.UTF-8" << "1,57 V|0,00";
  QTest::newRow("English") << "en_US.UTF-8" << "1.57 V|0.00";
}

// The separator as the program finds it in the user's environment, in a program of its own.
void InstrumentWindowTest::decimalSeparatorComesFromTheEnvironment() {
  QFETCH(QString, locale);
  QFETCH(QString, readouts);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL outranks LANG and the single LC_ variables, so the row's locale wins whatever the
  // machine running the tests has set. The rest of the environment is passed on.
  environment.insert(QStringLiteral("LC_ALL"), locale);
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(READOUTS_IN_LOCALE), {});
  // Also false when the program could not be started, not only after 30 seconds.
  QVERIFY(program.waitForFinished(30000));
  // The program returns 1 if its window does not become active, which would leave nothing to
  // compare.
  QCOMPARE(program.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), readouts);
}

void InstrumentWindowTest::meterFollowsTheBrightness_data() {
  QTest::addColumn<bool>("darkFirst");
  QTest::newRow("dunkler picked before Einschalten, then hell") << true;
  QTest::newRow("hell, then dunkler while running") << false;
}

// gelb, Wolfram-Cäsium, 0,10 V: "dunkler" sends a quarter of the electrons, and the meter,
// text and needle, shows a quarter of the current as soon as the brightness changes.
void InstrumentWindowTest::meterFollowsTheBrightness() {
  QFETCH(bool, darkFirst);
  FormHarness h;
  // 7·(0.7464 − 0.10)/0.7464 = 6.0622 µA, and a quarter of that is 1.5155.
  const Reading hell{"6,06", 6.0622};
  const Reading dunkler{"1,52", 1.5155};
  const auto shows = [&h](const Reading& expected, const Reading& other) {
    // Captures both readings by value, since they are parameters of a call that is over by the
    // time the step runs.
    return FormHarness::Step([&h, expected, other] {
      QCOMPARE(h->Edit1->Text(), QString::fromLatin1(expected.text));
      QVERIFY(std::abs(h->State.MeterCurrent - expected.current) < 0.0001);
      QCOMPARE(PixelOnNeedleFor(h, expected.current), kNeedle);
      // The needle must also have left the other reading's place, so a new needle painted over an
      // old one does not pass.
      QVERIFY(PixelOnNeedleFor(h, other.current) != kNeedle);
    });
  };
  std::vector<FormHarness::Step> steps{h.Click(h->Button1)};
  if (darkFirst) steps.push_back(h.Click(h->dunkel));
  steps.push_back(h.Click(h->Button4));
  steps.push_back(darkFirst ? shows(dunkler, hell) : shows(hell, dunkler));
  // The click and the check of the loop count share a step; the reading itself is checked in the
  // step that follows.
  steps.push_back([&] {
    (darkFirst ? h->hell : h->dunkel)->click();
    QCOMPARE(h->State.RunningLoops, 1);  // no new run: the handler itself updates the meter
  });
  steps.push_back(darkFirst ? shows(hell, dunkler) : shows(dunkler, hell));
  steps.push_back(h.Click(h->Button3));
  h.Run(steps);
  QCOMPARE(h->State.RunningLoops, 0);
}

// Supplies main with a QApplication. The .moc file has to be included after the class because
// Q_OBJECT is used in a .cpp file, not in a header.
QTEST_MAIN(InstrumentWindowTest)
#include "InstrumentWindowTest.moc"
