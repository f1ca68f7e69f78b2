// The browser edition's export checked against the desktop: every element of the window
// with the place, caption, start state and spoken name the built window has, the tab chain
// it follows, the apparatus the series uses, and pictures equal to those the desktop shows.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "Apparatus.h"
#include "Form1.h"
#include "Reading.h"
#include "WindowElements.h"
#include "assets/Pictures.h"

namespace {

QByteArray ReadExported(const QString& name) {
  QFile file(QStringLiteral(WEB_EXPORT_DIR "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString CaptionShown(const QWidget* widget) {
  if (const auto* label = dynamic_cast<const tk::Label*>(widget)) return label->Caption();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return {};
}

// What a screen reader is told the element is called: its own name, or for a button its
// caption, blanks folded.
QString NameSpoken(const QWidget* widget) {
  if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().simplified();
  return {};
}

}  // namespace

class WebExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(ReadExported(QStringLiteral("window.json")), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    table_ = document.object();
    for (const QJsonValue& value : table_[QStringLiteral("elements")].toArray()) {
      const QString name = value[QStringLiteral("name")].toString();
      QVERIFY2(!elements_.contains(name), qPrintable(name + " exported twice"));
      elements_.insert(name, value.toObject());
    }
    form_ = std::make_unique<TForm1>();
  }

  void elementIsAsTheWindowBuildsIt_data() {
    QTest::addColumn<QString>("name");
    for (const tables::Element& element : tables::MainWindowElements())
      QTest::newRow(element.name) << QString::fromLatin1(element.name);
  }
  void elementIsAsTheWindowBuildsIt() {
    QFETCH(QString, name);
    QVERIFY2(elements_.contains(name), "not exported");
    const QJsonObject exported = elements_[name];
    const auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);

    const QRect rect(exported["left"].toInt(), exported["top"].toInt(), exported["width"].toInt(),
                     exported["height"].toInt());
    // A label fits its text from its top-left corner, in whatever face the machine has.
    if (exported["kind"].toString() == QStringLiteral("Label"))
      QCOMPARE(rect.topLeft(), widget->geometry().topLeft());
    else
      QCOMPARE(rect, widget->geometry());
    const QString container = exported["container"].toString();
    QCOMPARE(widget->parentWidget() == form_.get() ? QStringLiteral("Window") : widget->parentWidget()->objectName(),
             container);
    QCOMPARE(exported["caption"].toString(), CaptionShown(widget));
    QCOMPARE(exported["spokenName"].toString(), NameSpoken(widget));
    const QString start = exported["start"].toString();
    QCOMPARE(start == QStringLiteral("Hidden"), widget->isHidden());
    if (const auto* radio = qobject_cast<const QAbstractButton*>(widget))
      QCOMPARE(start == QStringLiteral("Checked"), radio->isChecked());
  }

  void everyExportedElementIsInTheWindow() {
    QCOMPARE(elements_.size(), static_cast<qsizetype>(tables::MainWindowElements().size()));
  }

  // The chain Tab walks through the built window, from the window on; of a radio group
  // only the checked button is a Tab stop at a time, so every focusable element counts.
  void tabChainIsTheWindows() {
    QStringList walked;
    for (QWidget* w = form_->nextInFocusChain(); w != form_.get(); w = w->nextInFocusChain()) {
      if (w->focusPolicy() != Qt::NoFocus && elements_.contains(w->objectName())) walked << w->objectName();
    }
    QStringList exported;
    for (const QJsonValue& name : table_["tabChain"].toArray()) exported << name.toString();
    QCOMPARE(exported, walked);
  }

  // A held arrow of the pair repeats in the page as in the window.
  void arrowRepeatIsTheWindows() {
    const QList<QToolButton*> arrows = form_->UpDown1->findChildren<QToolButton*>();
    QCOMPARE(arrows.size(), 2);
    const QJsonObject repeat = table_["arrowRepeat"].toObject();
    for (const QToolButton* arrow : arrows) {
      QVERIFY(arrow->autoRepeat());
      QCOMPARE(repeat["delayMs"].toInt(-1), arrow->autoRepeatDelay());
      QCOMPARE(repeat["intervalMs"].toInt(-1), arrow->autoRepeatInterval());
    }
  }

  void apparatusIsWhatTheSeriesUses_data() {
    QTest::addColumn<int>("filter");
    for (int f = 0; f < tables::kFilterCount; ++f) QTest::newRow(series::kFilterNames[f].data()) << f;
  }
  void apparatusIsWhatTheSeriesUses() {
    QFETCH(int, filter);
    const QJsonObject exported = table_["filters"].toArray()[filter].toObject();
    QCOMPARE(exported["name"].toString(), QString::fromUtf8(series::FilterName(filter)));
    QCOMPARE(exported["frequency"].toDouble(), static_cast<double>(series::FrequencyOf(filter)));
    const QJsonArray energies = table_["energyTable"].toArray()[filter].toArray();
    QCOMPARE(energies.size(), instruments::kCathodeCount);
    for (int k = 0; k < instruments::kCathodeCount; ++k) {
      const auto cathode = static_cast<instruments::Cathode>(k);
      QCOMPARE(table_["cathodes"].toArray()[k].toObject()["name"].toString(), QString::fromUtf8(series::CathodeName(cathode)));
      QCOMPARE(energies[k].toDouble(), instruments::MaxEnergyFor(filter, cathode));
    }
  }

  void pictureIsTheDesktops_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QImage>("shown");
    using assets::Density;
    QTest::newRow("drawing") << "apparatus.png" << assets::ApparatusDrawing();
    QTest::newRow("drawing 2x") << "apparatus@2x.png" << assets::ApparatusDrawing(Density::Double);
    QTest::newRow("caption") << "caption.png" << assets::CaptionPicture();
    QTest::newRow("caption 2x") << "caption@2x.png" << assets::CaptionPicture(Density::Double);
    QTest::newRow("intro") << "intro.jpg" << assets::IntroPage();
    QTest::newRow("intro 2x") << "intro@2x.jpg" << assets::IntroPage(Density::Double);
    for (int i = 0; i < assets::kSceneCount; ++i)
      QTest::newRow(qPrintable(QStringLiteral("scene %1").arg(i)))
          << QStringLiteral("scene%1.png").arg(i) << assets::Scene(static_cast<assets::SceneId>(i));
  }
  void pictureIsTheDesktops() {
    QFETCH(QString, file);
    QFETCH(QImage, shown);
    QImage exported = QImage::fromData(ReadExported(file));
    QVERIFY2(!exported.isNull(), "missing or unreadable");
    QCOMPARE(exported.size(), shown.deviceIndependentSize().toSize() * shown.devicePixelRatio());
    // Pixels as stored; the desktop's copy may carry another format and pixel ratio.
    exported.setDevicePixelRatio(shown.devicePixelRatio());
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
  }

 private:
  QJsonObject table_;
  QHash<QString, QJsonObject> elements_;
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(WebExportTest)
#include "WebExportTest.moc"
