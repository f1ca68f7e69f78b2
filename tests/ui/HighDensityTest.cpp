// The main window at scale factor 2 on the offscreen platform: twice the pixels in every
// direction, the built-in pictures drawn from their sharp versions one to one, and the
// scenes on the simulation's own grid, each pixel a 2 x 2 block.

#include <QApplication>
#include <QtTest>

#include "Form1.h"
#include "ShownWindow.h"
#include "assets/Pictures.h"

namespace {

constexpr int kScale = 2;

QRect DeviceRect(QRect layout) { return {layout.topLeft() * kScale, layout.size() * kScale}; }

// Compared as plain pixels, whatever the ratio they carry.
QImage Plain(const QImage& image) {
  QImage plain = image.convertToFormat(QImage::Format_RGB32);
  plain.setDevicePixelRatio(1);
  return plain;
}

// Each pixel as a 2 x 2 block: what a screen shows when it merely enlarges a picture.
QImage Enlarged(const QImage& image) {
  const QImage plain = Plain(image);
  return plain.scaled(plain.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

}  // namespace

class HighDensityTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void grabHasTwoDevicePixelsPerLayoutPixel();
  void picturesShowTheirSharpVersionsOneToOne_data();
  void picturesShowTheirSharpVersionsOneToOne();
  void sceneStaysOnItsGridEnlargedByWholePixels();

 private:
  QImage Shot() const;
  void ShowApparatus();
  ShownWindow form_;
};

void HighDensityTest::init() { QVERIFY(form_.Open(false)); }

void HighDensityTest::cleanup() { form_.Close(); }

QImage HighDensityTest::Shot() const { return Plain(form_->grab().toImage()); }

void HighDensityTest::ShowApparatus() {
  auto* simulation = form_->findChild<QWidget*>(QStringLiteral("Button1"));
  QVERIFY(simulation != nullptr);
  QTest::mouseClick(simulation, Qt::LeftButton);
  QVERIFY(!form_->findChild<QWidget*>(QStringLiteral("Panel5"))->isVisible());
}

void HighDensityTest::grabHasTwoDevicePixelsPerLayoutPixel() {
  const QPixmap grab = form_->grab();
  QCOMPARE(grab.devicePixelRatio(), qreal(kScale));
  QCOMPARE(grab.size(), form_->size() * kScale);
}

void HighDensityTest::picturesShowTheirSharpVersionsOneToOne_data() {
  QTest::addColumn<bool>("apparatusShown");
  QTest::addColumn<QRect>("inWindow");  // layout px
  QTest::addColumn<QPoint>("inPicture");  // layout px of the picture's top-left
  QTest::addColumn<QImage>("plain");
  QTest::addColumn<QImage>("sharp");
  using assets::Density;
  // The intro page lies at (50, 44) on the panel at (8, 8).
  QTest::newRow("intro page") << false << QRect(58, 52, 900, 576) << QPoint(58, 52)
                              << assets::IntroPage() << assets::IntroPage(Density::Double);
  QTest::newRow("caption") << true << QRect(638, 425, 164, 26) << QPoint(638, 425)
                           << assets::CaptionPicture() << assets::CaptionPicture(Density::Double);
  // The "-" terminal of the voltage source, where no element lies over the drawing.
  QTest::newRow("drawing: terminal") << true << QRect(900, 527, 20, 20) << QPoint(8, 8)
                                     << assets::ApparatusDrawing() << assets::ApparatusDrawing(Density::Double);
  // The meter's "0"; the needle's paint box over it is clear there.
  QTest::newRow("drawing: meter zero") << true << QRect(194, 424, 12, 14) << QPoint(8, 8)
                                       << assets::ApparatusDrawing() << assets::ApparatusDrawing(Density::Double);
}

// Proof that the sharp pictures are used: the window shows them pixel for pixel, and
// they differ from a mere enlargement of the plain ones in their text and edges.
void HighDensityTest::picturesShowTheirSharpVersionsOneToOne() {
  QFETCH(bool, apparatusShown);
  QFETCH(QRect, inWindow);
  QFETCH(QPoint, inPicture);
  QFETCH(QImage, plain);
  QFETCH(QImage, sharp);
  if (apparatusShown) ShowApparatus();
  QCOMPARE(sharp.devicePixelRatio(), qreal(kScale));
  QCOMPARE(sharp.size(), plain.size() * kScale);

  const QRect region = DeviceRect(inWindow);
  const QRect inSharp = DeviceRect(inWindow.translated(-inPicture));
  const QImage shown = Plain(Shot().copy(region));
  QCOMPARE(shown, Plain(sharp).copy(inSharp));
  const int differing = DifferingPixels(shown, Enlarged(plain).copy(inSharp));
  QVERIFY2(differing > region.width() * region.height() / 50,
           qPrintable(QStringLiteral("only %1 pixels differ from the enlarged plain picture").arg(differing)));
}

// The electrons live on the 456 x 287 grid: the scene view shows each of its pixels as a
// sharp 2 x 2 block, never smoothed.
void HighDensityTest::sceneStaysOnItsGridEnlargedByWholePixels() {
  ShowApparatus();
  const QRect view(279, 52, 456, 287);
  QCOMPARE(Plain(Shot().copy(DeviceRect(view))), Enlarged(assets::Scene(assets::SceneId::LampOff)));
}

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  HighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HighDensityTest.moc"
