#include <QAccessible>
#include <QApplication>
#include <iostream>

#include "CommandLine.h"
#include "Form1.h"
#include "GermanQtTexts.h"
#include "ReadAloud.h"
#include "SeriesHookup.h"
#include "SystemVoice.h"

int main(int argc, char* argv[]) {
  // Before Qt: help and version must work where no display is.
  const CommandLineChoice choice = ReadCommandLine({argv + std::min(argc, 1), argv + argc});
  switch (choice.action) {
    case CommandLineAction::Help:
      std::cout << HelpText();
      return kExitDone;
    case CommandLineAction::Version:
      std::cout << VersionText();
      return kExitDone;
    case CommandLineAction::Misuse:
      std::cerr << "quantolux: " << choice.error << "\n" << UsageText();
      return kExitMisuse;
    case CommandLineAction::Run:
      break;
  }

  QApplication application(argc, argv);
  // Ties the window to the installed desktop entry (Wayland app id, task-bar grouping).
  QGuiApplication::setDesktopFileName(QStringLiteral(QUANTOLUX_APP_ID));
  QApplication::setStyle(QStringLiteral("Fusion"));
  InstallGermanQtTexts(application);

  TForm1 window;
  evaluation::SeriesHookup series(window);
  window.showMaximized();
  // Shown, the window knows whether a screen reader listens.
  ReadAloud readAloud(window, series.Window(), std::make_unique<SystemVoice>(), QAccessible::isActive());
  if (choice.task) series.Window().OpenTask(*choice.task);
  QStringList files;
  for (const std::string& file : choice.files) files << QString::fromLocal8Bit(file.c_str());
  if (files.size() == 1) {
    series.Window().Open();
    series.Window().OpenFrom(files.front());
  } else if (files.size() > 1) {
    series.Window().OpenClass(files);
  }
  QApplication::exec();
  return 0;
}
