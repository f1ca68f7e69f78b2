// Writes the main window's tables as JSON for the browser edition, and the page's types
// of that JSON as a TypeScript module.
// Usage: quantolux_table_export -platform offscreen <window.json> <windowTable.ts>

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <string>

#include "IntroText.h"
#include "WindowTableJson.h"

int main(int argc, char** argv) {
  // The intro's plain text goes through Qt's rich-text reader, which wants an application.
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: %s -platform offscreen <window.json> <windowTable.ts>\n", argv[0]);
    return 2;
  }
  const webexport::IntroWords intro{assets::IntroHeading().toStdString(), assets::IntroPlainText().toStdString()};
  const auto write = [](const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.commit())
      return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  };
  return write(args[1], webexport::WindowTableJson(intro)) && write(args[2], webexport::WindowTableTypes()) ? 0 : 1;
}
