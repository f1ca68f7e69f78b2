// The browser edition's export checked against the desktop: every element of the window
// with the place, caption, start state and spoken name the built window has, the tab chain
// it follows, the apparatus the series uses and the buttons that choose it, pictures equal
// to those the desktop shows, and a document that fits the page's types of it.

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
#include "ApparatusButtons.h"
#include "Form1.h"
#include "Reading.h"
#include "WindowElements.h"
#include "WindowTableJson.h"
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

using webexport::Shape;

// Where `value` departs from `shape` (a path and what is wrong); empty where it fits.
QString Misfit(const Shape& shape, const QJsonValue& value, const QString& path) {
  const auto names = [&] {
    QStringList list;
    for (const std::string& name : shape.names) list << QString::fromStdString(name);
    return list;
  };
  switch (shape.kind) {
    case Shape::Kind::Number:
      return value.isDouble() ? QString() : path + ": no number";
    case Shape::Kind::Boolean:
      return value.isBool() ? QString() : path + ": no boolean";
    case Shape::Kind::String:
      return value.isString() ? QString() : path + ": no string";
    case Shape::Kind::Names:
      return value.isString() && names().contains(value.toString()) ? QString() : path + ": not one of " + names().join('|');
    case Shape::Kind::Object: {
      if (!value.isObject()) return path + ": no object";
      QStringList keys = value.toObject().keys();
      for (const webexport::Field& field : shape.fields) {
        const QString key = QString::fromStdString(field.key);
        if (!keys.removeOne(key)) return path + "/" + key + ": missing";
        const QString misfit = Misfit(field.shape, value[key], path + "/" + key);
        if (!misfit.isEmpty()) return misfit;
      }
      return keys.isEmpty() ? QString() : path + ": not in the types: " + keys.join(',');
    }
    case Shape::Kind::Record: {
      if (!value.isObject()) return path + ": no object";
      QStringList keys = value.toObject().keys();
      QStringList wanted = names();
      keys.sort();
      wanted.sort();
      if (keys != wanted) return path + ": keys " + keys.join(',') + " instead of " + wanted.join(',');
      for (const QString& key : keys) {
        const QString misfit = Misfit(shape.items[0], value[key], path + "/" + key);
        if (!misfit.isEmpty()) return misfit;
      }
      return {};
    }
    case Shape::Kind::List:
    case Shape::Kind::Tuple: {
      if (!value.isArray()) return path + ": no array";
      const QJsonArray items = value.toArray();
      const bool tuple = shape.kind == Shape::Kind::Tuple;
      if (tuple && items.size() != static_cast<qsizetype>(shape.items.size()))
        return path + QStringLiteral(": %1 items instead of %2").arg(items.size()).arg(shape.items.size());
      for (qsizetype i = 0; i < items.size(); ++i) {
        const QString misfit = Misfit(shape.items[tuple ? static_cast<std::size_t>(i) : 0], items[i], path + "/" + QString::number(i));
        if (!misfit.isEmpty()) return misfit;
      }
      return {};
    }
  }
  return path + ": unknown kind";
}

// `document` with the value at `path` ("a/0/b") replaced, or removed where `value` is undefined.
QJsonValue Changed(const QJsonValue& document, QStringList path, const QJsonValue& value) {
  if (path.isEmpty()) return value;
  const QString step = path.takeFirst();
  if (document.isArray()) {
    QJsonArray array = document.toArray();
    array[step.toInt()] = Changed(array[step.toInt()], path, value);
    return array;
  }
  QJsonObject object = document.toObject();
  if (path.isEmpty() && value.isUndefined())
    object.remove(step);
  else
    object[step] = Changed(object[step], path, value);
  return object;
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

  // The page is type-checked against windowTable.ts, generated from the same description
  // that the document is held against here: a key the writer adds, drops or writes in
  // another kind than the types say fails here, not in the page.
  void documentFitsThePagesTypes() {
    QCOMPARE(Misfit(webexport::WindowTableShape(), table_, QString()), QString());
    QCOMPARE(QString::fromUtf8(ReadExported(QStringLiteral("windowTable.ts"))),
             QString::fromStdString(webexport::WindowTableTypes()));
  }

  void driftFromTheTypesIsFound_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("misfit");
    QTest::newRow("key dropped") << "introText" << QJsonValue(QJsonValue::Undefined) << "/introText: missing";
    QTest::newRow("key added") << "sceneWords" << QJsonValue(QJsonArray{"Die Lampe ist aus."})
                               << ": not in the types: sceneWords";
    QTest::newRow("enum name unknown") << "elements/0/kind" << QJsonValue("Slider") << "/elements/0/kind: not one of";
    QTest::newRow("number as text") << "window/designWidth" << QJsonValue("1016") << "/window/designWidth: no number";
    QTest::newRow("pair of three") << "arrowNames" << QJsonValue(QJsonArray{"a", "b", "c"}) << "/arrowNames: 3 items";
    QTest::newRow("font key unknown") << "fonts/X" << QJsonValue(QJsonObject{}) << "/fonts: keys";
    QTest::newRow("nested key dropped") << "filters/4/button" << QJsonValue(QJsonValue::Undefined)
                                        << "/filters/4/button: missing";
  }
  void driftFromTheTypesIsFound() {
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, misfit);
    const QJsonValue drifted = Changed(table_, path.split('/'), value);
    QVERIFY2(Misfit(webexport::WindowTableShape(), drifted, QString()).startsWith(misfit),
             qPrintable(Misfit(webexport::WindowTableShape(), drifted, QString())));
  }

  // The page chooses filter and cathode by the buttons the export names, as the window does.
  void apparatusButtonsChooseAsInTheWindow() {
    const QJsonArray filters = table_["filters"].toArray();
    for (int f = tables::kFilterCount - 1; f >= 0; --f) {
      form_->findChild<tk::RadioButton*>(filters[f]["button"].toString())->SetChecked(true);
      QCOMPARE(form_->Model.Filter(), f);
    }
    const QJsonArray cathodes = table_["cathodes"].toArray();
    for (int k = tables::kCathodeCount - 1; k >= 0; --k) {
      form_->findChild<tk::RadioButton*>(cathodes[k]["button"].toString())->SetChecked(true);
      QCOMPARE(form_->Model.SelectedCathode(), static_cast<instruments::Cathode>(k));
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
