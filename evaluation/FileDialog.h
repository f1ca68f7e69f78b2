#pragma once
// Qt's file dialog as the series window asks with it: it starts in the folder the user
// last chose (the documents folder the first time) and, when saving, suggests
// "<name> <date>" with the first ending of `filter`.

#include <QString>
#include <QStringList>

class QWidget;

namespace evaluation {

// What a saved file is called unless the user names it otherwise.
inline const QString kSeriesFileName = QStringLiteral("Messreihe");

// What a save suggests: "<name> <date><first ending of filter>", "Gruppe 3 2026-12-18.csv".
QString SuggestedFileName(const QString& name, const QString& filter);

// The chosen path, empty when cancelled; its folder is kept for the next dialog.
QString AskForFile(QWidget* parent, const QString& caption, const QString& filter, bool save,
                   const QString& name = kSeriesFileName);
// A name to save under, `fileName` suggested in the last folder; empty when cancelled.
QString AskForSaveName(QWidget* parent, const QString& caption, const QString& filter, const QString& fileName);
// Several files to open at once, from the same folder; empty when cancelled.
QStringList AskForFiles(QWidget* parent, const QString& caption, const QString& filter);

}  // namespace evaluation
