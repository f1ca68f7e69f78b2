/*
 * Asks for files through Qt's dialogs and lets them share one remembered folder. Each dialog
 * starts where LastFolder points, and a choice goes through KeepFolderOf, which writes its folder
 * to the application's settings. Opening and saving therefore influence each other's starting
 * place, also across restarts.
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "Dates.h"
#include "SettingsNames.h"

namespace evaluation {

namespace {

const QString kFolderKey = QStringLiteral("Dateien/Ordner");

QString LastFolder() {
  const QString folder = QSettings(kSettingsOrganisation, kSettingsApplication).value(kFolderKey).toString();
  // The stored folder may have been deleted or its drive unplugged since the last choice.
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder;
}

void KeepFolderOf(const QString& path) {
  // A cancelled dialog yields an empty path, which must not overwrite the stored folder.
  if (!path.isEmpty())
    QSettings(kSettingsOrganisation, kSettingsApplication).setValue(kFolderKey, QFileInfo(path).absolutePath());
}

}  // namespace

// The first pattern wins: "CSV (*.csv);;Text (*.txt)" gives ".csv". A filter such as "*.*"
// captures nothing, and the name stays without an ending.
QString SuggestedFileName(const QString& name, const QString& filter) {
  // "PNG-Bild (*.png);;…" suggests ".png".
  const QString ending = QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(filter).captured(1);
  return QStringLiteral("%1 %2%3").arg(name, QString::fromStdString(numbers::FileDate(numbers::LocalNow())), ending);
}

QString AskForFile(QWidget* parent, const QString& caption, const QString& filter, bool save, const QString& name) {
  // AskForSaveName keeps the folder itself, so this branch needs no KeepFolderOf.
  if (save) return AskForSaveName(parent, caption, filter, SuggestedFileName(name, filter));
  const QString path = QFileDialog::getOpenFileName(parent, caption, LastFolder(), filter);
  KeepFolderOf(path);
  return path;
}

QString AskForSaveName(QWidget* parent, const QString& caption, const QString& filter, const QString& fileName) {
  const QString path = QFileDialog::getSaveFileName(parent, caption, QDir(LastFolder()).filePath(fileName), filter);
  KeepFolderOf(path);
  return path;
}

QStringList AskForFiles(QWidget* parent, const QString& caption, const QString& filter) {
  const QStringList paths = QFileDialog::getOpenFileNames(parent, caption, LastFolder(), filter);
  if (!paths.isEmpty()) KeepFolderOf(paths.front());
  return paths;
}

}  // namespace evaluation
