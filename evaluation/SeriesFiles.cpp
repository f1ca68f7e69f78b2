#include "SeriesFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "SeriesCsv.h"

namespace evaluation {

namespace {
QString CouldNotWrite(const QString& path, const QString& why) {
  return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2. Es wurde nichts gespeichert.")
      .arg(QDir::toNativeSeparators(path), why);
}
}  // namespace

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CouldNotWrite(path, file.errorString());
  if (!write(file)) {
    const QString why = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("Schreibfehler");
    file.cancelWriting();
    return CouldNotWrite(path, why);
  }
  if (!file.commit()) return CouldNotWrite(path, file.errorString());
  return {};
}

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return WriteFileAtomically(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

FileRead ReadSmallFile(const QString& path, qint64 limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {{}, QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden: %2.")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
  }
  if (file.size() > limit) return {{}, QString::fromStdString(series::TooLargeMessage(static_cast<std::size_t>(file.size())))};
  return {file.read(limit), {}};
}

}  // namespace evaluation
