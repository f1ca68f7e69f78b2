// Writes the main window's tables as JSON for the browser edition.
// Usage: quantolux_table_export -platform offscreen <output file>

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "IntroText.h"
#include "WindowTableJson.h"

int main(int argc, char** argv) {
  // The intro's plain text goes through Qt's rich-text reader, which wants an application.
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: %s -platform offscreen <output file>\n", argv[0]);
    return 2;
  }
  const webexport::IntroWords intro{assets::IntroHeading().toStdString(), assets::IntroPlainText().toStdString()};
  const std::string json = webexport::WindowTableJson(intro);
  QSaveFile file(args[1]);
  if (!file.open(QIODevice::WriteOnly) || file.write(json.data(), static_cast<qint64>(json.size())) !=
                                              static_cast<qint64>(json.size()) || !file.commit()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  return 0;
}
