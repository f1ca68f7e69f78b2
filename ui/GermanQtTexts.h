#pragma once

#include <QCoreApplication>

// Qt's own texts (the context menus of the text boxes and the scroll bar) in German,
// like every other text of the program, whatever the desktop's language.
void InstallGermanQtTexts(QCoreApplication& application);
