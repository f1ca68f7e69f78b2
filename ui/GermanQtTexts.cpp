/*
 * Looks up Qt's base translation in the library's own folder and installs it application-wide if
 * it loads.
 */
#include "GermanQtTexts.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallGermanQtTexts(QCoreApplication& application) {
  // Owned by the application, since installing does not take ownership and the translator must
  // outlive this call.
  auto* translator = new QTranslator(&application);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Tries qtbase_de_DE first, then shorter names such as qtbase_de.
  if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                       folder)) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;  // without the translation Qt's English texts remain
  }
}
