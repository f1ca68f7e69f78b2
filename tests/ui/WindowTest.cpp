// The main window on the offscreen platform: what a person would see on it and
// how its elements answer the mouse and the keyboard.

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "Form1.h"
#include "ShownWindow.h"
#include "core/Bitmap.h"

namespace {

// Drives the application's main form with synthetic mouse and key events and checks what comes of
// it: single pixels of a grabbed picture, the focused element, the checked radio buttons, and how
// often handlers and paint events ran. The form is opened before and closed after each data row,
// so a test changes it freely. A test usually hides Panel5 first, since that panel covers the
// working area at start, then finds elements by object name, acts on them and compares a new
// picture with expected colours or with an earlier picture. Tests that count events attach their
// recorder after the set-up steps, so that only the action under test is counted.
constexpr QRgb kBackdrop = qRgb(60, 60, 60);
constexpr QRgb kIntroFill = qRgb(55, 55, 55);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr QRgb kBevelLight = qRgb(255, 255, 255);
constexpr QRgb kBevelShadow = qRgb(160, 160, 160);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kNeedle = qRgb(43, 43, 43);
// The same grey as kNeedle, 0x2B being 43, in the toolkit's colour order. Pens and bitmaps take
// blue in the high byte and red in the low one: 0x0000FF set on a pen is expected as qRgb(255, 0,
// 0) in the picture. Grey reads the same both ways, other colours do not.
constexpr std::uint32_t kNeedleBgr = 0x2B2B2B;

// Forces the alpha byte to opaque, because qRgb() yields opaque values and a direct comparison of
// two QRgb would otherwise fail on alpha alone. `at` must lie inside the picture.
QRgb PixelAt(const QImage& picture, QPoint at) { return picture.pixel(at) | 0xFF000000u; }

QString Rgb(QRgb color) { return QStringLiteral("(%1, %2, %3)").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color)); }

// The pixel as a person reads it off the window, for readable failures.
#define COMPARE_PIXEL(picture, point, expected) QCOMPARE(Rgb(PixelAt(picture, point)), Rgb(expected))

// Where a text's strokes are: columns and rows of `area` with a pixel that `isInk` accepts.
struct Ink {
  QList<int> columns;  // ascending, window columns
  QList<int> rows;     // ascending, window rows
  bool empty() const { return columns.isEmpty(); }
};

// Scans column by column, so `columns` comes out ascending without sorting, while a row is noted
// when first met. Ink at rows 5 and 9 in one column and at row 3 in the next gives 5, 9, 3, hence
// the sort at the end. An area without ink yields two empty lists, and callers must test empty()
// before they ask for first() or last().
template <class IsInk>
Ink InkIn(const QImage& picture, const QRect& area, IsInk isInk) {
  Ink ink;
  for (int x = area.left(); x <= area.right(); ++x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (!isInk(PixelAt(picture, QPoint(x, y)))) continue;
      if (!ink.columns.contains(x)) ink.columns << x;
      if (!ink.rows.contains(y)) ink.rows << y;
    }
  }
  std::sort(ink.rows.begin(), ink.rows.end());
  return ink;
}

// The threshold lies between black (grey 0) and the panels' silver (grey 192), so the darker half
// of a smoothed glyph edge counts as ink and the lighter half as background.
bool DarkInk(QRgb pixel) { return qGray(pixel) < 128; }   // black text on the silver panels
bool LightInk(QRgb pixel) { return qGray(pixel) > 128; }  // white text on the meter's dark box

// Gives the element's rectangle in window coordinates, which are also the pixel coordinates of the
// picture Shot() returns. It works for elements nested in panels, where geometry() would be
// relative to the panel.
QRect OnWindow(const QWidget* element) {
  return QRect(element->mapTo(element->window(), QPoint(0, 0)), element->size());
}

// The tab stops at start, in tab order from "Button3" on.
const QStringList kTabStops = {"Button3",  "Button2",  "SeriesButton", "ScrollBar2", "Button6", "ToneButton", "b1",
                               "Button4",  "hell",     "WolfCaes",     "UpDown1",    "TrackBar1", "Memo1",    "Edit1"};

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot named like a test plus `_data` fills a table first, and the test then runs once for each
// row of it. A new test therefore needs its declaration here, not just a body.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row, not once for the whole class. If the window does not open, the
  // failed check keeps the test function from running on a missing form.
  void init();
  void cleanup();

  void introPanelCoversWorkingAreaAtStart_data();
  void introPanelCoversWorkingAreaAtStart();
  void panelsStandWhereLaidOut_data();
  void panelsStandWhereLaidOut();
  void backdropFollowsClientArea_data();
  void backdropFollowsClientArea();
  void buttonPairsShareOneRectangle_data();
  void buttonPairsShareOneRectangle();
  void exponentStandsAfterTheTenClearOfHz_data();
  void exponentStandsAfterTheTenClearOfHz();
  void meterUnitSitsOnOneBaseline();

  void noElementHasFocusAtStart();
  void tabRunsContainerByContainer_data();
  void tabRunsContainerByContainer();
  void arrowKeysWalkContainerInTabOrder_data();
  void arrowKeysWalkContainerInTabOrder();
  void radioClickRunsHandlerOnlyOnChange_data();
  void radioClickRunsHandlerOnlyOnChange();
  void everyTabStopShowsFocusMark_data();
  void everyTabStopShowsFocusMark();

  void drawingSurvivesSystemRepaint_data();
  void drawingSurvivesSystemRepaint();
  void drawingLiesBetweenWindowlessAndWindowed();
  void refreshClearsThenRunsPaintHandler();
  void invertingPenInvertsWhatShows_data();
  void invertingPenInvertsWhatShows();
  void sceneViewShowsBitmapAtOffset_data();
  void sceneViewShowsBitmapAtOffset();
  void sceneViewPaintsAtMostOncePerDisplayRefresh();
  void sceneViewPaintsAtOnceWhenABurstEnds();

  void changeEventOnlyOnRealChange_data();
  void changeEventOnlyOnRealChange();
  void arrowPairStepsWithinRange_data();
  void arrowPairStepsWithinRange();

  void closeRequestLeavesWindowShown_data();
  void closeRequestLeavesWindowShown();

 private:
  // Renders the form with its child elements into a picture, whether or not the screen is up to
  // date. Rendering can itself deliver paint events, which matters to tests that count them.
  QImage Shot() const { return form_->grab().toImage(); }
  QWidget* Element(const QString& name) const;
  QStringList CheckedIn(const QWidget* container) const;
  // Replaces the click handlers of the buttons in `container` by recorders that
  // note "name:checked members" at the moment they run.
  void RecordClicks(QWidget* container, QStringList& log) const;

  // A dot reaches the holder and an arrow the form inside it: `form_.Close()` is the test's own
  // teardown, while `form_->Close()` is the program's close request that the last test is about.
  ShownWindow form_;
};

void WindowTest::init() { QVERIFY(form_.Open()); }

void WindowTest::cleanup() { form_.Close(); }

// Searches the whole tree below the form, so panel members are found as well. An unknown name ends
// the test program through qFatal, which is why callers use the result without a null check.
QWidget* WindowTest::Element(const QString& name) const {
  auto* element = form_->findChild<QWidget*>(name);
  if (element == nullptr) qFatal("no element %s", qPrintable(name));
  return element;
}

// Looks at direct children only, so `container` must be the immediate parent of the radio buttons.
// It returns a list rather than one name, so that two buttons checked at once, or none, show up as
// a failed comparison.
QStringList WindowTest::CheckedIn(const QWidget* container) const {
  QStringList checked;
  for (QObject* child : container->children()) {
    auto* radio = dynamic_cast<tk::RadioButton*>(child);
    if (radio != nullptr && radio->Checked()) checked << radio->objectName();
  }
  return checked;
}

// The recorders hold `log` by reference, so it must outlive the last click. The checked members
// are read inside the handler, not afterwards: an entry "Caesium:Caesium" proves that the new
// button was already checked, and the former one unchecked, when the handler ran. The name is
// copied for each child, as the loop variable is gone by then.
void WindowTest::RecordClicks(QWidget* container, QStringList& log) const {
  for (QObject* child : container->children()) {
    const QString name = child->objectName();
    const auto note = [this, container, &log, name] {
      log << name + QLatin1Char(':') + CheckedIn(container).join(QLatin1Char(','));
    };
    if (auto* radio = dynamic_cast<tk::RadioButton*>(child)) radio->OnClick = note;
    if (auto* button = dynamic_cast<tk::Button*>(child)) button->OnClick = note;
  }
}

// --- What the window shows ------------------------------------------------------

void WindowTest::introPanelCoversWorkingAreaAtStart_data() {
  // The points are window pixels. Those named after a covered panel lie within that panel's own
  // rectangle: (45, 240) is on the photocell panel's last row, 56 + 185 - 1, and (30, 690) is
  // inside the run strip, which spans rows 624 to 704. If the intro panel failed to cover them,
  // the colours beneath would show.
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QRgb>("expected");
  QTest::newRow("backdrop left of the working area") << QPoint(4, 300) << kBackdrop;
  QTest::newRow("backdrop right of the working area") << QPoint(1012, 300) << kBackdrop;
  QTest::newRow("backdrop below the working area") << QPoint(500, 800) << kBackdrop;
  QTest::newRow("backdrop's black edge, left") << QPoint(0, 500) << kBlack;
  // The last pixel of the client area, which is thus 1016 by 1264 at start. The black edge is one
  // pixel wide.
  QTest::newRow("backdrop's black edge, bottom right") << QPoint(1015, 1263) << kBlack;
  QTest::newRow("intro panel's raised top edge") << QPoint(500, 8) << kBevelLight;
  QTest::newRow("intro panel's shaded right edge") << QPoint(1008, 300) << kBevelShadow;
  QTest::newRow("intro panel over the photocell panel") << QPoint(45, 240) << kIntroFill;
  QTest::newRow("intro panel over the run strip") << QPoint(30, 690) << kIntroFill;
  QTest::newRow("intro page's margin over the filter panel") << QPoint(950, 300) << kWhite;
}

void WindowTest::introPanelCoversWorkingAreaAtStart() {
  QFETCH(QPoint, point);
  QFETCH(QRgb, expected);
  COMPARE_PIXEL(Shot(), point, expected);
}

// QRect counts its last row and column as inside, so the photocell panel at (40, 56) with 185 by
// 185 pixels ends at (224, 240), and the first pixel diagonally outside is (225, 241). `outside`
// is the colour expected there: a darker grey around the three upper panels, the backdrop around
// the run strip.
void WindowTest::panelsStandWhereLaidOut_data() {
  QTest::addColumn<QRect>("area");  // window pixels
  QTest::addColumn<QRgb>("outside");
  QTest::newRow("photocell") << QRect(40, 56, 185, 185) << qRgb(87, 87, 87);
  QTest::newRow("lamp") << QRect(755, 56, 188, 116) << qRgb(87, 87, 87);
  QTest::newRow("filter") << QRect(755, 178, 188, 209) << qRgb(87, 87, 87);
  QTest::newRow("run strip") << QRect(8, 624, 1001, 81) << kBackdrop;
}

// Two opposite corners fix both position and size. The light pixel must be the very first and the
// shaded one the very last of the rectangle, and the pixel beyond must already have the
// surrounding colour, so a panel that is off by one pixel fails.
void WindowTest::panelsStandWhereLaidOut() {
  QFETCH(QRect, area);
  QFETCH(QRgb, outside);
  form_->Panel5->SetVisible(false);
  const QImage shot = Shot();
  COMPARE_PIXEL(shot, area.topLeft(), kBevelLight);
  COMPARE_PIXEL(shot, area.bottomRight(), kBevelShadow);
  // Three pixels in from the corner is past the bevel, on the panel's plain face.
  COMPARE_PIXEL(shot, area.bottomRight() - QPoint(3, 3), kSilver);
  COMPARE_PIXEL(shot, area.bottomRight() + QPoint(1, 1), outside);
}

void WindowTest::backdropFollowsClientArea_data() {
  QTest::addColumn<QSize>("client");
  // The three sizes cover growing both ways, shrinking both ways, and one of each, measured
  // against the 1016 by 1264 pixels at start.
  QTest::newRow("larger than designed") << QSize(1200, 1300);
  QTest::newRow("smaller than the layout") << QSize(700, 500);
  QTest::newRow("narrower than the layout, taller than designed") << QSize(600, 1400);
}

// Only the backdrop follows the client area; the layout neither moves nor scales,
// and a client area smaller than the layout cuts it off.
void WindowTest::backdropFollowsClientArea() {
  QFETCH(QSize, client);
  const QImage before = Shot();
  form_->resize(client);
  // The new size may arrive only with later events, so this keeps the event loop running until it
  // matches or the wait times out.
  QTRY_COMPARE(form_->size(), client);
  const QImage shot = Shot();
  // The intro panel is still shown in this test, and its rectangle stands for the fixed layout.
  const QRect layout = form_->Panel5->geometry();
  const QPoint corner(client.width() - 1, client.height() - 1);
  // Probes the last pixel, its inner diagonal neighbour, the top right and the bottom left corner.
  // At 700 by 500 the first two, (699, 499) and (698, 498), fall on the layout and must look as
  // they did before the resize, while (699, 0) and (0, 499) lie beside it and must be black. At
  // 1200 by 1300 all four lie outside, and only (1198, 1298) shows the plain backdrop.
  for (const QPoint point : {corner, corner - QPoint(1, 1), QPoint(corner.x(), 0), QPoint(0, corner.y())}) {
    if (layout.contains(point)) {
      COMPARE_PIXEL(shot, point, PixelAt(before, point));
    } else {
      const bool onEdge = point.x() == 0 || point.y() == 0 || point.x() == corner.x() || point.y() == corner.y();
      COMPARE_PIXEL(shot, point, onEdge ? kBlack : kBackdrop);
    }
  }
  // The layout's top edge has stayed in row 8. Column 500 lies inside the narrowest client width
  // tried, 600.
  COMPARE_PIXEL(shot, QPoint(500, 8), kBevelLight);
}

void WindowTest::buttonPairsShareOneRectangle_data() {
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("hidden");
  QTest::addColumn<bool>("swap");
  QTest::newRow("lamp switch at start: Einschalten") << "Button4" << "Button5" << false;
  QTest::newRow("lamp switch swapped: Ausschalten") << "Button5" << "Button4" << true;
  QTest::newRow("run at start: Pause") << "Button6" << "Button7" << false;
  QTest::newRow("run swapped: Weiter") << "Button7" << "Button6" << true;
}

// Comparing geometry and visibility alone would miss a button that is present but painted over.
// The window picture is therefore also matched with a grab of the shown button by itself, and must
// differ from one of the hidden button, so that equal captions cannot pass.
void WindowTest::buttonPairsShareOneRectangle() {
  QFETCH(QString, shown);
  QFETCH(QString, hidden);
  QFETCH(bool, swap);
  form_->Panel5->SetVisible(false);
  QWidget* shownButton = Element(shown);
  QWidget* hiddenButton = Element(hidden);
  if (swap) {
    hiddenButton->setVisible(false);
    shownButton->setVisible(true);
  }
  QCOMPARE(shownButton->geometry(), hiddenButton->geometry());
  QVERIFY(shownButton->isVisible());
  QVERIFY(!hiddenButton->isVisible());

  // The pair's rectangle on the window shows the visible button's caption.
  const QRect area(shownButton->mapTo(form_.get(), QPoint(0, 0)), shownButton->size());
  // The crop leaves out three pixels on each side, so the frame takes no part in the comparison.
  // It starts at (0, 0) because the first copy already moved the button's corner there.
  const QRect inner = QRect(QPoint(0, 0), area.size()).adjusted(3, 3, -3, -3);
  const QImage onWindow = Shot().copy(area).copy(inner);
  // Pictures of different formats do not compare equal even with the same colours, hence the
  // conversion to the format of the window picture.
  QCOMPARE(onWindow, shownButton->grab().toImage().copy(inner).convertToFormat(onWindow.format()));
  QVERIFY(onWindow != hiddenButton->grab().toImage().copy(inner).convertToFormat(onWindow.format()));
}

void WindowTest::exponentStandsAfterTheTenClearOfHz_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("exponent");
  QTest::newRow("gelb") << "Label9" << "Label14";
  QTest::newRow("grün") << "Label10" << "Label15";
  QTest::newRow("türkis") << "Label11" << "Label16";
  QTest::newRow("blau") << "Label12" << "Label17";
  QTest::newRow("violett") << "Label13" << "Label18";
}

// Each row must read as a power of ten, "10" with its "14" and then "Hz".
void WindowTest::exponentStandsAfterTheTenClearOfHz() {
  // Measures ink columns instead of trusting label positions, since the result depends on how wide
  // the font draws "10" and the blanks. The caption has to leave a gap wide enough to hold the
  // exponent label that lies over it.
  QFETCH(QString, caption);
  QFETCH(QString, exponent);
  form_->Panel5->SetVisible(false);
  QWidget* captionLabel = Element(caption);
  QWidget* exponentLabel = Element(exponent);
  // Each text alone, where the two overlap.
  exponentLabel->setVisible(false);
  const Ink text = InkIn(Shot(), OnWindow(captionLabel), DarkInk);
  exponentLabel->setVisible(true);
  // Now the caption goes, so that the exponent's ink is measured alone. Each measurement takes a
  // new picture, because visibility changed in between.
  captionLabel->setVisible(false);
  const Ink power = InkIn(Shot(), OnWindow(exponentLabel), DarkInk);
  captionLabel->setVisible(true);
  QVERIFY(!text.empty() && !power.empty());

  // The three blanks are the caption's widest gap: "(5,19·10" stands before it, "Hz)" after.
  qsizetype gapAt = 1;
  // `gapAt` is the index of the first ink column right of the widest gap. With columns 4, 5, 9,
  // 10, 20 the steps are 1, 4, 1, 10, so it ends at 4: the ten ends at column 10 and "Hz" starts
  // at 20. Of equal gaps the leftmost wins. The search needs at least two ink columns in the
  // caption.
  for (qsizetype i = 1; i < text.columns.size(); ++i) {
    if (text.columns[i] - text.columns[i - 1] > text.columns[gapAt] - text.columns[gapAt - 1]) gapAt = i;
  }
  const int tenEnds = text.columns[gapAt - 1];
  const int hzStarts = text.columns[gapAt];
  const int powerStarts = power.columns.first();
  const int powerEnds = power.columns.last();
  const QString where = QStringLiteral("\"10\" ends at %1, \"14\" spans %2 .. %3, \"Hz\" starts at %4")
                            .arg(tenEnds).arg(powerStarts).arg(powerEnds).arg(hzStarts);
  // A difference of 1 means neighbouring columns, so the exponent may follow the ten with at most
  // three empty columns between, and must never touch it by overlapping. Towards "Hz" a difference
  // of 3 demands at least two empty columns.
  QVERIFY2(powerStarts > tenEnds && powerStarts - tenEnds <= 4, qPrintable(where));
  QVERIFY2(hzStarts - powerEnds >= 3, qPrintable(where));
  // Raised: the exponent's foot above the caption's.
  QVERIFY2(power.rows.last() < text.rows.last() - 4, qPrintable(where));
}

// "µ" and "A" are two labels in two faces; the unit reads as one word on one baseline.
void WindowTest::meterUnitSitsOnOneBaseline() {
  form_->Panel5->SetVisible(false);
  const QImage shot = Shot();
  const Ink micro = InkIn(shot, OnWindow(form_->Label5), LightInk);
  const Ink ampere = InkIn(shot, OnWindow(form_->Label6), LightInk);
  QVERIFY(!micro.empty() && !ampere.empty());
  // The µ's tail hangs below the baseline on its left; its right stem stands on it.
  const int rightStem = micro.columns.last();
  // A strip one column wide at the right stem, over the full height of the letter's ink. Taking
  // the lowest ink of the whole letter would measure the tail instead of the baseline. The number
  // of ink rows serves as the height, which holds as long as no row within the letter is blank.
  const Ink stem = InkIn(shot, QRect(rightStem, micro.rows.first(), 1, micro.rows.size()), LightInk);
  QCOMPARE(stem.rows.last(), ampere.rows.last());
  QVERIFY2(micro.rows.last() > ampere.rows.last(), "the µ's tail reaches below the baseline");
}

// --- Keyboard and radio groups ---------------------------------------------------

// The intro panel covers the run strip, whose INFO button comes first in tab order;
// Tab at start reaches only "Simulation", forwards and backwards.
void WindowTest::noElementHasFocusAtStart() {
  // The form itself holds the focus, which is how "no element has it" shows. The first Tab moves
  // to Button1; the second and the Backtab must come back to it, as it is the only stop while the
  // panel is up.
  QCOMPARE(QApplication::focusWidget(), form_.get());
  for (int key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
  }
}

// `setUp` runs with the intro panel already hidden and before Button3 gets the focus. `expected`
// begins with Button3 itself, so a row with n names means n - 1 presses of Tab; the full round has
// 15 names and 14 presses.
void WindowTest::tabRunsContainerByContainer_data() {
  QTest::addColumn<std::function<void(TForm1&)>>("setUp");
  QTest::addColumn<QStringList>("expected");  // from Button3 on
  const QStringList start = kTabStops + QStringList{"Button3"};  // round to the first again
  QTest::newRow("start") << std::function<void(TForm1&)>([](TForm1&) {}) << start;

  QStringList caesium = start;
  // The checked button takes over the place of the one checked at start, so only the name changes
  // and not the order. The name looked up must be in the list, as replace() needs a valid index.
  caesium.replace(caesium.indexOf("WolfCaes"), "Caesium");
  QTest::newRow("only the checked cathode is a stop")
      << std::function<void(TForm1&)>([](TForm1& form) { form.Caesium->SetChecked(true); }) << caesium;

  QStringList lampOn = start;
  lampOn.replace(lampOn.indexOf("Button4"), "Button5");
  QTest::newRow("the visible lamp switch is the stop") << std::function<void(TForm1&)>([](TForm1& form) {
    form.Button4->SetVisible(false);
    form.Button5->SetVisible(true);
  }) << lampOn;

  // The covered elements leave the chain while the panel is up and come back after.
  QTest::newRow("intro panel shown: only Simulation")
      << std::function<void(TForm1&)>([](TForm1& form) { form.Panel5->SetVisible(true); })
      << QStringList{"Button3", "Button1", "Button1"};
  // Showing and hiding once more must leave the same chain as hiding once, so nothing may be lost
  // or reordered when the elements return.
  QTest::newRow("intro panel hidden again") << std::function<void(TForm1&)>([](TForm1& form) {
    form.Panel5->SetVisible(true);
    form.Panel5->SetVisible(false);
  }) << start;
}

void WindowTest::tabRunsContainerByContainer() {
  QFETCH(std::function<void(TForm1&)>, setUp);
  QFETCH(QStringList, expected);
  // Hidden before `setUp` on purpose: the rows that show the panel again then test the change from
  // uncovered to covered, not just the state at start.
  form_->Panel5->SetVisible(false);
  setUp(*form_);
  form_->Button3->SetFocus();
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (qsizetype i = 1; i < expected.size(); ++i) {
    // The key goes to whichever element has the focus now, as it would from a real keyboard.
    // Sending it to a fixed element would bypass the one being left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, expected);
}

void WindowTest::everyTabStopShowsFocusMark_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("markOnEdge");  // the toolkit's own mark: a frame on the outermost pixels
  const QStringList markedOnEdge = {"ScrollBar2", "UpDown1", "Memo1"};
  for (const QString& name : kTabStops) QTest::newRow(qPrintable(name)) << name << markedOnEdge.contains(name);
}

// Compares three pictures of the element: before the focus, with it, and after it has gone back to
// the form. The last must equal the first, so a mark that is not erased fails just as a missing
// one does.
void WindowTest::everyTabStopShowsFocusMark() {
  QFETCH(QString, name);
  QFETCH(bool, markOnEdge);
  form_->Panel5->SetVisible(false);
  QWidget* element = Element(name);
  const QRect area = OnWindow(element);
  const QImage without = Shot().copy(area);
  // Reached with Tab, as the styles draw some marks only after the keyboard moved the focus.
  for (int i = 0; i < 20 && QApplication::focusWidget() != element; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), element);
  const QImage with = Shot().copy(area);
  QVERIFY2(with != without, "no mark with the focus");
  // For marks drawn on the edge, everything inside the outermost pixel frame must be unchanged, so
  // the mark may not cover the content.
  if (markOnEdge) {
    const QRect inside = QRect(QPoint(0, 0), area.size()).adjusted(1, 1, -1, -1);
    QCOMPARE(with.copy(inside), without.copy(inside));
  }
  form_->setFocus();
  QCOMPARE(Shot().copy(area), without);
}

// Right and Down go forward, Left and Up go back, and both wrap at the ends of the container. An
// unchecked radio button that is reached becomes checked and runs its handler once; reaching a
// plain button, or a radio button already checked, leaves the log empty.
void WindowTest::arrowKeysWalkContainerInTabOrder_data() {
  QTest::addColumn<QString>("from");  // checked first if a radio button
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QStringList>("clicks");  // handler:checked members when it ran

  QTest::newRow("Right: Wolfram-Cäsium to Cäsium")
      << "WolfCaes" << int(Qt::Key_Right) << "Caesium" << QStringList{"Caesium"} << QStringList{"Caesium:Caesium"};
  QTest::newRow("Down: Cäsium to Natrium")
      << "Caesium" << int(Qt::Key_Down) << "Natrium" << QStringList{"Natrium"} << QStringList{"Natrium:Natrium"};
  QTest::newRow("Right: Natrium to Kalium")
      << "Natrium" << int(Qt::Key_Right) << "Kalium" << QStringList{"Kalium"} << QStringList{"Kalium:Kalium"};
  QTest::newRow("Down: Kalium back to Wolfram-Cäsium")
      << "Kalium" << int(Qt::Key_Down) << "WolfCaes" << QStringList{"WolfCaes"} << QStringList{"WolfCaes:WolfCaes"};
  QTest::newRow("Left: Wolfram-Cäsium back to Kalium")
      << "WolfCaes" << int(Qt::Key_Left) << "Kalium" << QStringList{"Kalium"} << QStringList{"Kalium:Kalium"};
  QTest::newRow("Up: Natrium to Cäsium")
      << "Natrium" << int(Qt::Key_Up) << "Caesium" << QStringList{"Caesium"} << QStringList{"Caesium:Caesium"};

  // The lamp panel mixes a push button with radio buttons, and the arrows walk through both.
  // Moving onto the button must not touch the checked state, so "hell" stays checked although it
  // has lost the focus.
  QTest::newRow("lamp: Left from hell reaches the switch")
      << "hell" << int(Qt::Key_Left) << "Button4" << QStringList{"hell"} << QStringList{};
  QTest::newRow("lamp: Up from the switch wraps to dunkler")
      << "Button4" << int(Qt::Key_Up) << "dunkel" << QStringList{"dunkel"} << QStringList{"dunkel:dunkel"};
  QTest::newRow("lamp: Right from dunkler wraps to the switch")
      << "dunkel" << int(Qt::Key_Right) << "Button4" << QStringList{"dunkel"} << QStringList{};
  // The start element is no radio button here, so the test checks nothing beforehand and "hell" is
  // the one checked from the start.
  QTest::newRow("lamp: reaching the checked hell runs nothing")
      << "Button4" << int(Qt::Key_Down) << "hell" << QStringList{"hell"} << QStringList{};

  // The run strip has no radio buttons, hence the empty lists. The speed bar is only ever a
  // destination in these rows: once it has the focus, an arrow key moves its own value, as the
  // slider tests below show with 50 going to 51.
  QTest::newRow("run strip: Right from INFO to Ende")
      << "Button3" << int(Qt::Key_Right) << "Button2" << QStringList{} << QStringList{};
  QTest::newRow("run strip: Right from Ende reaches Messreihe")
      << "Button2" << int(Qt::Key_Right) << "SeriesButton" << QStringList{} << QStringList{};
  QTest::newRow("run strip: Right from Messreihe reaches the speed bar")
      << "SeriesButton" << int(Qt::Key_Right) << "ScrollBar2" << QStringList{} << QStringList{};
  QTest::newRow("run strip: Left from Pause reaches the speed bar")
      << "Button6" << int(Qt::Key_Left) << "ScrollBar2" << QStringList{} << QStringList{};
  QTest::newRow("run strip: Right from Pause skips the hidden Weiter and reaches Ton")
      << "Button6" << int(Qt::Key_Right) << "ToneButton" << QStringList{} << QStringList{};
  QTest::newRow("run strip: Right from Ton wraps")
      << "ToneButton" << int(Qt::Key_Right) << "Button3" << QStringList{} << QStringList{};
}

void WindowTest::arrowKeysWalkContainerInTabOrder() {
  QFETCH(QString, from);
  QFETCH(int, key);
  QFETCH(QString, to);
  QFETCH(QStringList, checked);
  QFETCH(QStringList, clicks);
  form_->Panel5->SetVisible(false);
  QWidget* start = Element(from);
  // Must come before RecordClicks: a handler run by this set-up step would otherwise end up in the
  // log and be taken for the key's effect.
  if (auto* radio = dynamic_cast<tk::RadioButton*>(start)) radio->SetChecked(true);
  QStringList log;
  RecordClicks(start->parentWidget(), log);

  // The recorders are already in place, so a handler that ran merely because the element got the
  // focus would be noticed too.
  start->setFocus();
  QTest::keyClick(start, Qt::Key(key));

  QCOMPARE(QApplication::focusWidget()->objectName(), to);
  QCOMPARE(CheckedIn(start->parentWidget()), checked);
  QCOMPARE(log, clicks);
}

// Clicking the checked button again must be silent whether it comes by mouse or by space. The
// disabled row clicks "b2" and expects "b1", the one checked at start, to stay.
void WindowTest::radioClickRunsHandlerOnlyOnChange_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("bySpace");
  QTest::addColumn<bool>("filterDisabled");
  QTest::addColumn<QStringList>("checked");
  QTest::addColumn<QStringList>("clicks");
  QTest::newRow("mouse on the checked Wolfram-Cäsium")
      << "WolfCaes" << false << false << QStringList{"WolfCaes"} << QStringList{};
  QTest::newRow("space on the checked Wolfram-Cäsium")
      << "WolfCaes" << true << false << QStringList{"WolfCaes"} << QStringList{};
  QTest::newRow("mouse on Kalium") << "Kalium" << false << false << QStringList{"Kalium"}
                                   << QStringList{"Kalium:Kalium"};
  QTest::newRow("space on Natrium") << "Natrium" << true << false << QStringList{"Natrium"}
                                    << QStringList{"Natrium:Natrium"};
  QTest::newRow("mouse on dunkler") << "dunkel" << false << false << QStringList{"dunkel"}
                                    << QStringList{"dunkel:dunkel"};
  QTest::newRow("mouse on grün in the disabled filter panel")
      << "b2" << false << true << QStringList{"b1"} << QStringList{};
}

void WindowTest::radioClickRunsHandlerOnlyOnChange() {
  QFETCH(QString, target);
  QFETCH(bool, bySpace);
  QFETCH(bool, filterDisabled);
  QFETCH(QStringList, checked);
  QFETCH(QStringList, clicks);
  form_->Panel5->SetVisible(false);
  // Disabling the container is enough, since Qt disables child widgets along with their parent. In
  // the rows that do not ask for it this call simply leaves the panel enabled.
  form_->Panel2->SetEnabled(!filterDisabled);
  QWidget* radio = Element(target);
  QStringList log;
  RecordClicks(radio->parentWidget(), log);

  if (bySpace) {
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
  } else {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(7, radio->height() / 2));
  }

  QCOMPARE(CheckedIn(radio->parentWidget()), checked);
  QCOMPARE(log, clicks);
}

// --- Paint boxes -----------------------------------------------------------------

void WindowTest::drawingSurvivesSystemRepaint_data() {
  // Three ways in which the system asks for the window again without the program drawing anything
  // itself. The waits let the events involved be handled before the picture is taken.
  QTest::addColumn<std::function<void(TForm1&)>>("systemRepaint");
  QTest::newRow("window repainted") << std::function<void(TForm1&)>([](TForm1& form) {
    form.update();
    QTest::qWait(50);
  });
  QTest::newRow("window hidden and shown") << std::function<void(TForm1&)>([](TForm1& form) {
    form.hide();
    QTest::qWait(20);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  });
  QTest::newRow("covered by the intro panel and uncovered") << std::function<void(TForm1&)>([](TForm1& form) {
    form.Panel5->SetVisible(true);
    QTest::qWait(20);
    form.Panel5->SetVisible(false);
    QTest::qWait(20);
  });
}

// The meter's needle at zero current, as the instruments will draw it.
void WindowTest::drawingSurvivesSystemRepaint() {
  // Strokes on a paint box are kept until Refresh, so they must still be there after a repaint
  // nobody drew for. The closing Refresh shows the other half: it takes the stroke off and the
  // bare face returns.
  QFETCH(std::function<void(TForm1&)>, systemRepaint);
  form_->Panel5->SetVisible(false);
  form_->PaintBox3->Refresh();  // without the needle the activation drew
  // A point on the stroke drawn below from (70, 73) to (29, 34). At column 50 the line has gone 20
  // of its 41 columns and risen 20 * 39 / 41, about 19 rows, so it passes row 54. If the end
  // points change, this point must move with them.
  const QPoint onNeedle = form_->PaintBox3->pos() + QPoint(50, 54);
  const QRgb face = PixelAt(Shot(), onNeedle);
  QVERIFY2(face != kNeedle, "the meter face must differ from the needle for this test");

  tk::Canvas& canvas = form_->PaintBox3->Canvas();
  canvas.Pen().Color = kNeedleBgr;
  canvas.Pen().Width = 3;
  canvas.MoveTo(70, 73);
  canvas.LineTo(29, 34);
  COMPARE_PIXEL(Shot(), onNeedle, kNeedle);

  systemRepaint(*form_);
  COMPARE_PIXEL(Shot(), onNeedle, kNeedle);

  form_->PaintBox3->Refresh();
  COMPARE_PIXEL(Shot(), onNeedle, face);
}

void WindowTest::drawingLiesBetweenWindowlessAndWindowed() {
  form_->Panel5->SetVisible(false);
  // Over the lamp view, which lies above the scene view in the list.
  form_->imageLeer->AssignPicture(*form_->ImageNull);
  // pos() is relative to the parent, so adding it to a canvas point gives a window pixel only for
  // elements that lie directly on the form.
  tk::Canvas& scene = form_->PaintBox1->Canvas();
  scene.Pen().Color = 0x0000FF;
  scene.Pen().Width = 3;
  scene.MoveTo(20, 100);
  scene.LineTo(150, 100);
  // Across the voltage readout, a windowed element inside the wiper's box.
  tk::Canvas& wiper = form_->PaintBox2->Canvas();
  wiper.Pen().Color = 0x0000FF;
  wiper.Pen().Width = 3;
  wiper.MoveTo(0, 55);
  wiper.LineTo(100, 55);

  const QImage shot = Shot();
  COMPARE_PIXEL(shot, form_->PaintBox1->pos() + QPoint(80, 100), qRgb(255, 0, 0));
  COMPARE_PIXEL(shot, form_->PaintBox2->pos() + QPoint(80, 55), qRgb(255, 0, 0));
  // Row 55 of the wiper's box, where the stroke runs, is 11 rows below the top of the readout,
  // whose own top lies 44 rows down in the box. The stroke must not show there, though it does at
  // column 80 of the same row, beside the readout.
  const QPoint inReadout = form_->Memo1->geometry().topLeft() + QPoint(2, 55 - 44);
  QVERIFY2(PixelAt(shot, inReadout) != qRgb(255, 0, 0), qPrintable(Rgb(PixelAt(shot, inReadout))));
}

// One stroke is drawn directly and another only by the paint handler, at separate places. After
// Refresh the first must be gone and the second present, which shows that clearing comes before
// the handler; in the other order the second would be wiped as well.
void WindowTest::refreshClearsThenRunsPaintHandler() {
  form_->Panel5->SetVisible(false);
  const QPoint first = form_->PaintBox2->pos() + QPoint(100, 10);
  const QPoint second = form_->PaintBox2->pos() + QPoint(200, 10);
  const QImage before = Shot();
  tk::Canvas& canvas = form_->PaintBox2->Canvas();
  canvas.Pen().Color = 0xFF0000;
  canvas.Pen().Width = 3;
  canvas.MoveTo(90, 10);
  canvas.LineTo(110, 10);

  int paints = 0;
  // The handler sets no pen, so the blue stroke expected below also shows that the pen's settings
  // outlive the clearing.
  form_->PaintBox2->OnPaint = [&] {
    ++paints;
    canvas.MoveTo(190, 10);
    canvas.LineTo(210, 10);
  };
  form_->PaintBox2->Refresh();

  // No events have been processed since the call, so a count of 1 means that Refresh ran the
  // handler before it returned.
  QCOMPARE(paints, 1);
  const QImage after = Shot();
  COMPARE_PIXEL(after, first, PixelAt(before, first));
  COMPARE_PIXEL(after, second, qRgb(0, 0, 255));
}

void WindowTest::invertingPenInvertsWhatShows_data() {
  QTest::addColumn<bool>("overOwnDrawing");
  QTest::newRow("over the meter face beneath") << false;
  QTest::newRow("over the program's own drawing") << true;
}

// A black pen in the inverting mode shows every pixel it covers in the complement
// of what was seen there; the same stroke again brings the picture back.
void WindowTest::invertingPenInvertsWhatShows() {
  QFETCH(bool, overOwnDrawing);
  form_->Panel5->SetVisible(false);
  tk::Canvas& canvas = form_->PaintBox3->Canvas();
  const QPoint box(60, 40);
  const QPoint onWindow = form_->PaintBox3->pos() + box;
  if (overOwnDrawing) {
    canvas.Pen() = {0x0000FF, 3, core::PenMode::Copy};
    canvas.MoveTo(50, 40);
    canvas.LineTo(70, 40);
  }
  // Read from the window and not from the canvas, as the inversion has to act on what is visible,
  // including what merely shows through from beneath the box.
  const QRgb seen = PixelAt(Shot(), onWindow);

  // The mode yields the complement of pen XOR screen, and with a pen of 0 that is the complement
  // of the screen: red (255, 0, 0) turns into (0, 255, 255). A second pass complements it again
  // and restores the red, so the same rectangle erases itself.
  canvas.Pen() = {0x000000, 1, core::PenMode::NotXor};
  canvas.Rectangle(box.x(), box.y(), box.x() + 2, box.y() + 2);
  COMPARE_PIXEL(Shot(), onWindow, qRgb(255 - qRed(seen), 255 - qGreen(seen), 255 - qBlue(seen)));

  canvas.Rectangle(box.x(), box.y(), box.x() + 2, box.y() + 2);
  COMPARE_PIXEL(Shot(), onWindow, seen);
}

void WindowTest::sceneViewShowsBitmapAtOffset_data() {
  // The first rectangle starts left of and above the view, so a part of the bitmap is cut off
  // there. The second fits within the view; its 61 columns are 15 groups of four and one over.
  QTest::addColumn<QRect>("picture");  // where the bitmap lies in the view
  QTest::newRow("over the whole view, as the scene") << QRect(-13, -5, 456, 287);
  QTest::newRow("inside the view") << QRect(30, 40, 61, 50);
}

// The bitmap shows where it lies, in its own colours (a pixel in each place the
// screen copy handles: among four and in the odd last column); elsewhere in the
// view what lies beneath shows, until Refresh takes the bitmap off.
void WindowTest::sceneViewShowsBitmapAtOffset() {
  QFETCH(QRect, picture);
  form_->Panel5->SetVisible(false);
  const QImage before = Shot();
  core::Bitmap scene(picture.width(), picture.height(), 0x112233);
  // The part of the bitmap that can be seen, in view coordinates.
  const QRect shown = picture & QRect(QPoint(), form_->PaintBox1->size());
  const QPoint marked = shown.topLeft() + QPoint(10, 20);
  // Subtracting the bitmap's position turns a view point into a bitmap point. For the scene at
  // (-13, -5) the mark at view (10, 20) is bitmap pixel (23, 25); for the small one at (30, 40)
  // the mark at view (40, 60) is pixel (10, 20).
  scene.SetPixel(marked.x() - picture.x(), marked.y() - picture.y(), 0x0000FF);
  form_->PaintBox1->Canvas().Draw(picture.x(), picture.y(), scene);

  const QPoint view = form_->PaintBox1->pos();
  const QImage shot = Shot();
  // 0x112233 is blue 0x11, green 0x22 and red 0x33, so a swap of red and blue on the way to the
  // screen would fail here.
  COMPARE_PIXEL(shot, view + shown.topLeft(), qRgb(0x33, 0x22, 0x11));
  COMPARE_PIXEL(shot, view + marked, qRgb(255, 0, 0));
  COMPARE_PIXEL(shot, view + shown.bottomRight(), qRgb(0x33, 0x22, 0x11));
  // Around the shown part: in the view where the bitmap is smaller, else beside the view.
  const QPoint besides[] = {QPoint(181, 100), shown.bottomRight() + QPoint(1, 1), shown.topLeft() - QPoint(1, 1)};
  // With the full scene, (181, 100) is covered and skipped, which leaves the two points just
  // beyond its corners. With the small bitmap all three are checked, among them (91, 90) and (29,
  // 39), its diagonal neighbours.
  for (const QPoint& p : besides) {
    if (shown.contains(p)) continue;
    COMPARE_PIXEL(shot, view + p, PixelAt(before, view + p));
  }

  form_->PaintBox1->Refresh();
  COMPARE_PIXEL(Shot(), view + marked, PixelAt(before, view + marked));
}

// The frame loop copies the scene thousands of times a second; the screen is
// renewed at the display's pace, and never from inside the copy.
namespace {
// Counts paint events on their way to the widget and returns false, so that they are still
// delivered and the widget paints as usual. The counter refers to the caller's variable, which
// must outlive the filter.
struct PaintCounter : QObject {
  int& count;
  explicit PaintCounter(int& c) : count(c) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};
}  // namespace

// Checks two separate things: that drawing alone never paints, and that with events running the
// paints stay within the display's pace. The final wait demands at least one paint, since a view
// that never painted would meet both limits.
void WindowTest::sceneViewPaintsAtMostOncePerDisplayRefresh() {
  form_->Panel5->SetVisible(false);
  tk::PaintBox& view = *form_->PaintBox1;
  int paints = 0;
  PaintCounter counter(paints);
  view.installEventFilter(&counter);
  core::Bitmap scene(456, 287, 0x112233);

  // No events are processed in this loop, so a paint counted here could only have come from inside
  // Draw.
  for (int frame = 0; frame < 1000; ++frame) view.Canvas().Draw(-13, -5, scene);
  QCOMPARE(paints, 0);

  // A screen may report no usable rate, and 60 per second is assumed then.
  const double refreshRate = view.screen()->refreshRate() > 0 ? view.screen()->refreshRate() : 60.0;
  QElapsedTimer clock;
  clock.start();
  for (int frame = 0; frame < 20000; ++frame) {
    // Changes a pixel each time, so that no frame repeats the one before. The remainder keeps the
    // column inside the bitmap: frame 456 starts over at column 0.
    scene.SetPixel(frame % 456, 100, static_cast<std::uint32_t>(frame));
    view.Canvas().Draw(-13, -5, scene);
    QCoreApplication::processEvents();
  }
  // Milliseconds times rate over 1000: half a second at 60 Hz makes 30 refreshes, and up to 32
  // paints are accepted.
  const double refreshes = clock.elapsed() * refreshRate / 1000.0;
  QVERIFY2(paints <= refreshes + 2, qPrintable(QStringLiteral("%1 paints in %2 refreshes").arg(paints).arg(refreshes)));
  QTRY_VERIFY(paints >= 1);
  view.removeEventFilter(&counter);
}

// When the frame loop ends a burst, the last picture shown goes on screen with the
// next event pass instead of waiting for the refresh timer; with nothing new shown
// since, asking again paints nothing.
void WindowTest::sceneViewPaintsAtOnceWhenABurstEnds() {
  // Asks for the early paint three times: with nothing drawn yet, after a drawing, and again with
  // nothing new. Only the second may add to the count, and it must do so within a single event
  // pass.
  form_->Panel5->SetVisible(false);
  QCoreApplication::processEvents();  // the repaints that hiding the panel asked for
  tk::PaintBox& view = *form_->PaintBox1;
  int paints = 0;
  PaintCounter counter(paints);
  view.installEventFilter(&counter);
  core::Bitmap scene(456, 287, 0x112233);
  // The offsets 13 and 5 undo the drawing position (-13, -5), so the mark appears at view (10,
  // 20).
  scene.SetPixel(13 + 10, 5 + 20, 0x0000FF);

  view.UpdateNowIfDue();
  QCoreApplication::processEvents();
  QCOMPARE(paints, 0);

  view.Canvas().Draw(-13, -5, scene);
  view.UpdateNowIfDue();
  QCoreApplication::processEvents();
  QCOMPARE(paints, 1);
  COMPARE_PIXEL(Shot(), view.pos() + QPoint(10, 20), qRgb(255, 0, 0));

  const int paintsBefore = paints;  // the grab above may have painted too
  view.UpdateNowIfDue();
  QCoreApplication::processEvents();
  QCOMPARE(paints, paintsBefore);
  view.removeEventFilter(&counter);
}

// --- Sliders and the arrow pair ---------------------------------------------------

enum class Act { SetSame, SetOther, SetBeyondMax, KeyRight, KeyLeft, KeyEnd, ClickRightOfThumb, DragThumbToEnd };
// Lets the test table carry the enum in a column and hand it back through QFETCH. It has to stand
// at namespace scope, ahead of the first use.
Q_DECLARE_METATYPE(Act)

void WindowTest::changeEventOnlyOnRealChange_data() {
  // `changes` counts runs of the change handler after the start value was set. Rows where the
  // value cannot move, such as a key at the end of the range or a request beyond it, expect 0.
  QTest::addColumn<QString>("element");
  QTest::addColumn<int>("start");
  QTest::addColumn<Act>("act");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("changes");
  QTest::newRow("slider: program sets the same position") << "TrackBar1" << 10 << Act::SetSame << 10 << 0;
  QTest::newRow("slider: program moves it") << "TrackBar1" << 10 << Act::SetOther << 57 << 1;
  QTest::newRow("slider: program sets beyond the end") << "TrackBar1" << 200 << Act::SetBeyondMax << 200 << 0;
  QTest::newRow("slider: arrow key with step 0") << "TrackBar1" << 10 << Act::KeyRight << 10 << 0;
  QTest::newRow("slider: End key") << "TrackBar1" << 10 << Act::KeyEnd << 200 << 1;
  QTest::newRow("slider: End key at the end") << "TrackBar1" << 200 << Act::KeyEnd << 200 << 0;
  // The click lands 60 pixels right of the thumb yet moves the value by one page, from 10 to 11,
  // not to the place clicked.
  QTest::newRow("slider: click right of the thumb pages by one") << "TrackBar1" << 10 << Act::ClickRightOfThumb << 11 << 1;
  QTest::newRow("slider: thumb dragged to the end") << "TrackBar1" << 10 << Act::DragThumbToEnd << 200 << 1;
  QTest::newRow("speed bar: program sets the same position") << "ScrollBar2" << 50 << Act::SetSame << 50 << 0;
  QTest::newRow("speed bar: program moves it") << "ScrollBar2" << 50 << Act::SetOther << 57 << 1;
  QTest::newRow("speed bar: arrow key") << "ScrollBar2" << 50 << Act::KeyRight << 51 << 1;
  QTest::newRow("speed bar: arrow key at the start") << "ScrollBar2" << 1 << Act::KeyLeft << 1 << 0;
  QTest::newRow("speed bar: program sets beyond the end") << "ScrollBar2" << 200 << Act::SetBeyondMax << 200 << 0;
}

void WindowTest::changeEventOnlyOnRealChange() {
  QFETCH(QString, element);
  QFETCH(int, start);
  QFETCH(Act, act);
  QFETCH(int, position);
  QFETCH(int, changes);
  form_->Panel5->SetVisible(false);
  auto* slider = dynamic_cast<QAbstractSlider*>(Element(element));
  // Set before the handler is attached, so that this move is not counted.
  slider->setValue(start);
  int count = 0;
  // Exactly one of the two casts fits for the elements in the table; OnChange belongs to the
  // concrete types and not to their common base.
  if (auto* track = dynamic_cast<tk::TrackBar*>(slider)) track->OnChange = [&] { ++count; };
  if (auto* bar = dynamic_cast<tk::ScrollBar*>(slider)) bar->OnChange = [&] { ++count; };
  slider->setFocus();

  const auto* track = dynamic_cast<tk::TrackBar*>(slider);
  // Only the track bar rows click or drag, so the scroll bar needs no thumb position and 0 is a
  // mere filler.
  const int thumbX = track != nullptr ? track->ThumbCentre(start) : 0;
  const int middleY = slider->height() / 2;
  switch (act) {
    case Act::SetSame: slider->setValue(start); break;
    case Act::SetOther: slider->setValue(57); break;
    // With a maximum of 200 this asks for 250, which the slider limits to 200. Starting from 200,
    // that is no change.
    case Act::SetBeyondMax: slider->setValue(slider->maximum() + 50); break;
    case Act::KeyRight: QTest::keyClick(slider, Qt::Key_Right); break;
    case Act::KeyLeft: QTest::keyClick(slider, Qt::Key_Left); break;
    case Act::KeyEnd: QTest::keyClick(slider, Qt::Key_End); break;
    case Act::ClickRightOfThumb: QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(thumbX + 60, middleY)); break;
    case Act::DragThumbToEnd:
      // Grabs the thumb at its centre and pulls it 40 pixels past the right end, where the value
      // stops at the maximum. The release happens at the same point as the move, so the whole drag
      // must count as one change.
      QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(thumbX, middleY));
      QTest::mouseMove(slider, QPoint(slider->width() + 40, middleY));
      QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() + 40, middleY));
      break;
  }

  QCOMPARE(slider->value(), position);
  QCOMPARE(count, changes);
}

enum class Press { LeftArrow, RightArrow, KeyLeft, KeyRight, KeyUp, KeyDown };
Q_DECLARE_METATYPE(Press)

void WindowTest::arrowPairStepsWithinRange_data() {
  // The range runs from 1 to 200. At either end a press leaves the position alone, which tells a
  // limit from a wrap to the other end.
  QTest::addColumn<int>("start");
  QTest::addColumn<Press>("press");
  QTest::addColumn<int>("position");
  QTest::newRow("right arrow steps up") << 10 << Press::RightArrow << 11;
  QTest::newRow("left arrow steps down") << 10 << Press::LeftArrow << 9;
  QTest::newRow("left arrow at the lower end") << 1 << Press::LeftArrow << 1;
  QTest::newRow("right arrow at the upper end") << 200 << Press::RightArrow << 200;
  QTest::newRow("key Up steps up") << 10 << Press::KeyUp << 11;
  QTest::newRow("key Right steps up") << 10 << Press::KeyRight << 11;
  QTest::newRow("key Down steps down") << 10 << Press::KeyDown << 9;
  QTest::newRow("key Left at the lower end") << 1 << Press::KeyLeft << 1;
}

// The click event runs once per click, after the step, also where no step is left.
void WindowTest::arrowPairStepsWithinRange() {
  QFETCH(int, start);
  QFETCH(Press, press);
  QFETCH(int, position);
  form_->Panel5->SetVisible(false);
  tk::UpDown& arrows = *form_->UpDown1;
  arrows.SetPosition(start);
  QList<int> seen;
  // Stores the position as the handler sees it. One entry equal to the final position proves both
  // that the handler ran exactly once and that the step came before it.
  arrows.OnClick = [&] { seen << arrows.Position(); };
  arrows.SetFocus();

  const int middleY = arrows.height() / 2;
  // The two arrows are child widgets, found by a point five pixels in from the left or right end.
  // Key rows look one up as well but send their key to the pair itself.
  QWidget* pressed = arrows.childAt(press == Press::LeftArrow ? QPoint(5, middleY) : QPoint(arrows.width() - 5, middleY));
  switch (press) {
    case Press::LeftArrow:
    case Press::RightArrow: QTest::mouseClick(pressed, Qt::LeftButton); break;
    case Press::KeyLeft: QTest::keyClick(&arrows, Qt::Key_Left); break;
    case Press::KeyRight: QTest::keyClick(&arrows, Qt::Key_Right); break;
    case Press::KeyUp: QTest::keyClick(&arrows, Qt::Key_Up); break;
    case Press::KeyDown: QTest::keyClick(&arrows, Qt::Key_Down); break;
  }

  QCOMPARE(seen, QList<int>{position});
  QCOMPARE(arrows.Position(), position);
}

// --- Closing ----------------------------------------------------------------------

void WindowTest::closeRequestLeavesWindowShown_data() {
  QTest::addColumn<bool>("fromWindowSystem");
  QTest::newRow("the program's Close") << false;
  QTest::newRow("the close box") << true;
}

// An allowed close ends the program through the top-level loop; the window itself
// stays on screen until then.
void WindowTest::closeRequestLeavesWindowShown() {
  QFETCH(bool, fromWindowSystem);
  if (fromWindowSystem) {
    // Goes through the native window, the way a click on the close box arrives, instead of calling
    // the form's own method.
    form_->windowHandle()->close();
  } else {
    form_->Close();
  }
  // Gives a hide or close that was merely queued the chance to happen; without this pass the
  // visibility check could succeed too early.
  QCoreApplication::processEvents();
  QVERIFY(form_->isVisible());
}

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
