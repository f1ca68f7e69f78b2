#include "FileDialog.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "SettingsNames.h"

namespace evaluation {

QString AskForFile(QWidget* parent, const QString& caption, const QString& filter, bool save) {
  QSettings settings(kSettingsOrganisation, kSettingsApplication);
  const QString folderKey = QStringLiteral("Dateien/Ordner");
  QString folder = settings.value(folderKey).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QString path;
  if (save) {
    // "PNG-Bild (*.png);;…" suggests ".png".
    const QString ending = QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(filter).captured(1);
    const QString name = QStringLiteral("Messreihe %1%2").arg(QDate::currentDate().toString(Qt::ISODate), ending);
    path = QFileDialog::getSaveFileName(parent, caption, QDir(folder).filePath(name), filter);
  } else {
    path = QFileDialog::getOpenFileName(parent, caption, folder, filter);
  }
  if (!path.isEmpty()) settings.setValue(folderKey, QFileInfo(path).absolutePath());
  return path;
}

}  // namespace evaluation
