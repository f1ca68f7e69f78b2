#include <QApplication>

#include "Form1.h"
#include "GermanQtTexts.h"
#include "SeriesHookup.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Ties the window to the installed desktop entry (Wayland app id, task-bar grouping).
  QGuiApplication::setDesktopFileName(QStringLiteral(QUANTOLUX_APP_ID));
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
