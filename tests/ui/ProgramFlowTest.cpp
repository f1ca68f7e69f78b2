// The program's flow through the real window: intro, "Simulation", "INFO", nested
// loops, and ending by "Ende" or a close request in every state.

#include <QtTest>

#include <QMenu>

#include "FormHarness.h"
#include "GermanQtTexts.h"
#include "Pictures.h"
#include "Swarm.h"
#include "toolkit/BitmapDraw.h"

namespace {

constexpr QRgb kIntroPage = qRgb(255, 255, 255);
constexpr QRgb kNeedle = qRgb(43, 43, 43);

// Electron 1 as it was when a loop stopped.
struct Snapshot {
  int count = 0;
  long double x = 0;
  long double vy = 0;
};

}  // namespace

class ProgramFlowTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpLeavesTheDesignedStartState();
  void startShowsOnlyTheIntroAndRunsNoLoop();
  void simulationWithTheLampOffStartsNothing();
  void infoKeepsTheSwarmAndSimulationGoesOn();
  void oneInfoEndsEveryNestedLevel();
  void infoWhilePausedHoldsUntilWeiter();
  void simulationInTheSamePumpAsInfoStartsANewLoop();
  void aButtonThatHidesItselfLeavesTheFocusWithTheWindow_data();
  void aButtonThatHidesItselfLeavesTheFocusWithTheWindow();
  void qtsOwnTextsAreGerman();
  void endingEndsTheProgram_data();
  void endingEndsTheProgram();
};

// The window as the program's start-up leaves it: state, swarm, scene and controls.
void ProgramFlowTest::startUpLeavesTheDesignedStartState() {
  FormHarness h;
  const core::SimulationState& s = h->State;
  QCOMPARE(s.LampOn, false);
  QCOMPARE(s.BrightLamp, true);
  QCOMPARE(s.Paused, false);
  QCOMPARE(s.StopRequested, false);
  QCOMPARE(s.MaxEnergy, 0.0001);
  QCOMPARE(s.CounterVoltage, 0.0L);
  QCOMPARE(s.PlateGap, 0.02);
  QCOMPARE(s.TimeStep, 0.0L);
  QCOMPARE(s.EmissionInterval, 0);
  QCOMPARE(s.MeterCurrent, 0.0);
  QCOMPARE(s.RunningLoops, 0);
  QCOMPARE(s.FramesRun, 0u);

  // Fifty electrons seeded with the lamp-off energy on the cathode strip; the other slots
  // of the first thousand at rest, the rest never touched.
  QCOMPARE(s.ElectronCount, 50);
  QVERIFY(std::abs(s.EmissionSpeed - 5931) < 1);
  for (int i = 1; i <= 50; ++i) {
    const core::TElectron& e = s.Electrons[i];
    QVERIFY2(e.X == 0 && e.VX > 0 && e.PixX == 1 && e.PixY == 1, qPrintable(QString::number(i)));
    QVERIFY2(core::BoxRow(e.Y) >= 80 && core::BoxRow(e.Y) <= 199, qPrintable(QString::number(i)));
  }
  for (int k = 51; k <= 2000; ++k) {
    const core::TElectron& e = s.Electrons[k];
    const long double restY = k <= 1000 ? -0.0009L : 0.0L;
    QVERIFY2(e.X == 0 && e.Y == restY && e.VX == 0 && e.VY == 0 && e.PixX == 0 && e.PixY == 0,
             qPrintable(QStringLiteral("slot %1").arg(k)));
  }

  // The lamp-off scene, without electrons, in the scene and in the lamp view.
  core::Bitmap lampOff(core::kSceneWidth, core::kSceneHeight);
  tk::DrawPicture(lampOff, 0, 0, assets::Scene(assets::SceneId::LampOff));
  QVERIFY(std::equal(lampOff.Data(), lampOff.Data() + core::kSceneWidth * core::kSceneHeight, s.SceneBitmap.Data()));
  QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId::LampOff)));

  // The controls: gelb, Wolfram-Cäsium, hell, lamp off, not paused, 0,10 V set but not yet read.
  QVERIFY(h->b1->Checked() && h->WolfCaes->Checked() && h->hell->Checked());
  QVERIFY(h->Button4->Visible() && !h->Button5->Visible());
  QVERIFY(h->Button6->Visible() && !h->Button7->Visible());
  QVERIFY(h->Panel2->Enabled());
  QVERIFY(h->Panel5->Visible());
  QCOMPARE(h->TrackBar1->Position(), 10);
  QCOMPARE(h->UpDown1->Position(), 10);
  QCOMPARE(h->ScrollBar2->Position(), 50);
  const QString voltage = h->Memo1->Text();  // one decimal until the slider first moves
  QVERIFY2(QRegularExpression(QStringLiteral("^0[,.]0 V$")).match(voltage).hasMatch(), qPrintable(voltage));
  QCOMPARE(h->Edit1->Text(), QString());
}

void ProgramFlowTest::startShowsOnlyTheIntroAndRunsNoLoop() {
  FormHarness h;
  QTest::qWait(100);
  QVERIFY(h->Panel5->isVisible());
  QCOMPARE(h.PixelAt(8 + 50 + 5, 8 + 44 + 5), kIntroPage);
  // A click where "Einschalten" lies reaches only the intro panel.
  QTest::mouseClick(&h.form(), Qt::LeftButton, {}, QPoint(849, 112));
  QCOMPARE(h->State.LampOn, false);
  QCOMPARE(h->State.FramesRun, 0u);
  QCOMPARE(h->State.RunningLoops, 0);
  QCOMPARE(h->State.ElectronCount, 50);
}

void ProgramFlowTest::simulationWithTheLampOffStartsNothing() {
  FormHarness h;
  h->Button1->click();  // returns at once: no loop with the lamp off
  QVERIFY(!h->Panel5->isVisible());
  QCOMPARE(h->State.FramesRun, 0u);
  QVERIFY(SamePicture(h->imageLeer->Picture(), assets::Scene(assets::SceneId::LampOff)));
  const QPoint meter = h->PaintBox3->pos();
  QCOMPARE(h.PixelAt(meter.x() + 40, meter.y() + 44), kNeedle);  // at zero, 46.6° left of upright
}

void ProgramFlowTest::infoKeepsTheSwarmAndSimulationGoesOn() {
  FormHarness h;
  Snapshot stopped;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         FormHarness::Wait(200),
                         h.Click(h->Button3),
                         [&] {
                           QCOMPARE(h->State.RunningLoops, 0);
                           QVERIFY(h->Panel5->isVisible());
                           QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(h->Button1));
                           stopped = {h->State.ElectronCount, h->State.Electrons[1].X, h->State.Electrons[1].VY};
                         },
                         FormHarness::Wait(100),
                         [&] {
                           QCOMPARE(h->State.ElectronCount, stopped.count);
                           QCOMPARE(h->State.Electrons[1].X, stopped.x);
                         },
                         h.Click(h->Button1),  // the lamp is still on: a fresh loop
                         [&] {
                           QCOMPARE(h->State.RunningLoops, 1);
                           QVERIFY(h->State.ElectronCount >= stopped.count);
                           QCOMPARE(h->State.Electrons[1].VY, stopped.vy);  // the same electron
                           QVERIFY(h->State.Electrons[1].X > stopped.x);    // flying on
                         },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void ProgramFlowTest::oneInfoEndsEveryNestedLevel() {
  FormHarness h;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         h.Click(h->b2), h.Click(h->b3), h.Click(h->b4),
                         [&] {
                           QCOMPARE(h->State.RunningLoops, 4);
                           QCOMPARE(h->State.MaxEnergy, 1.4453);
                         },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
  QVERIFY(h->Panel5->isVisible());
}

void ProgramFlowTest::infoWhilePausedHoldsUntilWeiter() {
  FormHarness h;
  std::uint64_t frames = 0;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         h.Click(h->Button6),  // "Pause"
                         h.Click(h->Button3),  // "INFO": the held loop keeps waiting
                         [&] {
                           QCOMPARE(h->State.RunningLoops, 1);
                           frames = h->State.FramesRun;
                         },
                         h.Click(h->Button1),  // "Simulation": a new loop, held as well
                         [&] {
                           QCOMPARE(h->State.RunningLoops, 2);
                           QCOMPARE(h->State.FramesRun, frames);
                           QVERIFY(h->Button7->isVisible());
                         },
                         h.Click(h->Button7),  // "Weiter"
                         [&] { QVERIFY(h->State.FramesRun > frames); },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void ProgramFlowTest::simulationInTheSamePumpAsInfoStartsANewLoop() {
  FormHarness h;
  h.Run(h.LampOn() + std::vector<FormHarness::Step>{
                         [&] {
                           h->Button3->click();
                           h->Button1->click();  // clears the stop request before the loop sees it
                         },
                         [&] { QCOMPARE(h->State.RunningLoops, 2); },
                         h.Click(h->Button3)});
  QCOMPARE(h->State.RunningLoops, 0);
}

void ProgramFlowTest::aButtonThatHidesItselfLeavesTheFocusWithTheWindow_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("lampOn");  // the button is pressed while a loop runs
  QTest::newRow("Simulation") << "Button1" << false;
  QTest::newRow("Einschalten") << "Button4" << false;
  QTest::newRow("Ausschalten") << "Button5" << true;
  QTest::newRow("Pause") << "Button6" << true;
}

// An arrow key pressed after the button must not pick a brightness, a filter or a voltage.
void ProgramFlowTest::aButtonThatHidesItselfLeavesTheFocusWithTheWindow() {
  QFETCH(QString, button);
  QFETCH(bool, lampOn);
  FormHarness h;
  auto* pressed = h->findChild<tk::Button*>(button);
  std::vector<FormHarness::Step> steps;
  if (button != "Button1") steps.push_back(h.Click(h->Button1));
  if (lampOn) steps.push_back(h.Click(h->Button4));
  steps.push_back([&] {
    pressed->SetFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
  });
  steps.push_back([&] {
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&h.form()));
    QTest::keyClick(&h.form(), Qt::Key_Right);
    QTest::keyClick(&h.form(), Qt::Key_Down);
    QVERIFY(h->hell->Checked());
    QVERIFY(h->b1->Checked());
    QCOMPARE(h->TrackBar1->Position(), 10);
  });
  steps.push_back([&] {
    h->State.Paused = false;
    h->Button3->click();
  });
  h.Run(steps);
}

void ProgramFlowTest::qtsOwnTextsAreGerman() {
  FormHarness h;
  InstallGermanQtTexts(*QCoreApplication::instance());
  const std::unique_ptr<QMenu> menu(h->Edit1->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  QVERIFY2(texts.join(' ').contains(QStringLiteral("Kopieren")), qPrintable(texts.join(" | ")));
}

void ProgramFlowTest::endingEndsTheProgram_data() {
  QTest::addColumn<bool>("byEnde");   // "Ende", or the window's close request
  QTest::addColumn<int>("state");     // 0 idle, 1 running, 2 paused
  for (bool byEnde : {true, false}) {
    const char* how = byEnde ? "Ende" : "close request";
    QTest::addRow("%s while idle", how) << byEnde << 0;
    QTest::addRow("%s while running", how) << byEnde << 1;
    QTest::addRow("%s while paused", how) << byEnde << 2;
  }
}

void ProgramFlowTest::endingEndsTheProgram() {
  QFETCH(bool, byEnde);
  QFETCH(int, state);
  FormHarness h;
  std::vector<FormHarness::Step> steps{h.Click(h->Button1)};
  if (state >= 1) steps.push_back(h.Click(h->Button4));
  if (state == 2) steps.push_back(h.Click(h->Button6));
  steps.push_back([&] {
    if (byEnde) {
      h->Button2->click();
    } else {
      h->Close();
    }
    QVERIFY(h->isVisible());  // shown until the running loops have finished their frames
    QCOMPARE(h->State.Paused, false);
    QCOMPARE(h->State.StopRequested, true);
  });
  // The top-level loop runs underneath, as in the program; the close must end it.
  QTimer::singleShot(0, &h.form(), [&] { h.Run(steps); });
  const int status = QApplication::exec();
  QCOMPARE(status, 0);
  QCOMPARE(h->State.RunningLoops, 0);
  if (byEnde) QCOMPARE(h->State.LampOn, false);
}

QTEST_MAIN(ProgramFlowTest)
#include "ProgramFlowTest.moc"
