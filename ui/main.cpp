#include <QApplication>
#include <QByteArray>

#include "Form1.h"
#include "GermanQtTexts.h"
#include "SeriesHookup.h"

int main(int argc, char* argv[]) {
  // The layout is in device pixels: no scaling for the display's DPI setting.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0"));
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallGermanQtTexts(application);

  TForm1 window;
  Form1 = &window;
  const evaluation::SeriesHookup series(window);
  window.showMaximized();
  QApplication::exec();
  Form1 = nullptr;
  return 0;
}
