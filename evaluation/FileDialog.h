#pragma once
// Qt's file dialog as the series window asks with it: it starts in the folder the user
// last chose (the documents folder the first time) and, when saving, suggests
// "Messreihe <date>" with the first ending of `filter`.

#include <QString>

class QWidget;

namespace evaluation {

// The chosen path, empty when cancelled; its folder is kept for the next dialog.
QString AskForFile(QWidget* parent, const QString& caption, const QString& filter, bool save);

}  // namespace evaluation
