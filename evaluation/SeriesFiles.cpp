#include "SeriesFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstring>

#include "SeriesCsv.h"

namespace evaluation {

namespace {

// Less room than this on the file's drive after a failed write means it is full, bytes.
constexpr qint64 kFullDriveRoom = 64 * 1024;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString SystemText(const QString& text) { return QStringLiteral(" (Systemmeldung: %1)").arg(text); }

// Why writing `path` failed, in German, from the state of its folder and drive; Qt's
// own text, which is English, only as a detail.
QString WriteFailure(const QString& path, const QString& systemText) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (file.isDir()) return QStringLiteral("unter diesem Namen steht ein Ordner");
  if (!folder.exists()) return QStringLiteral("den Ordner „%1“ gibt es nicht").arg(Shown(folder.filePath()));
  if (!folder.isDir()) return QStringLiteral("„%1“ ist kein Ordner").arg(Shown(folder.filePath()));
  const QStorageInfo drive(folder.absoluteFilePath());
  if (drive.isValid() && drive.isReady()) {
    if (drive.isReadOnly()) return QStringLiteral("der Datenträger ist schreibgeschützt");
    if (drive.bytesAvailable() < kFullDriveRoom) return QStringLiteral("der Datenträger ist voll");
  }
  if (!folder.isWritable()) return QStringLiteral("keine Schreibberechtigung im Ordner „%1“").arg(Shown(folder.filePath()));
  return QStringLiteral("Schreibfehler") + SystemText(systemText);
}

QString CouldNotWrite(const QString& path, const QString& why) {
  return QStringLiteral(
             "Die Datei „%1“ konnte nicht geschrieben werden: %2. Es wurde nichts gespeichert; eine "
             "vorhandene Datei dieses Namens ist unverändert.")
      .arg(Shown(path), why);
}

QString CouldNotOpen(const QString& path, const QString& why) {
  return QStringLiteral("Die Datei „%1“ konnte nicht geöffnet werden: %2.").arg(Shown(path), why);
}

QString OpenFailure(int error) {
  switch (error) {
    case ENOENT:
      return QStringLiteral("es gibt sie nicht");
    case EACCES:
    case EPERM:
      return QStringLiteral("keine Leseberechtigung");
    default:
      return QStringLiteral("Lesefehler") + SystemText(QString::fromLocal8Bit(std::strerror(error)));
  }
}

// What stands at the path instead of a file, or empty for a regular file.
QString NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QStringLiteral("das ist ein Ordner, keine Datei");
  if (S_ISFIFO(mode)) return QStringLiteral("das ist eine benannte Pipe (FIFO), keine Datei");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("das ist ein Gerät, keine Datei");
  if (S_ISSOCK(mode)) return QStringLiteral("das ist ein Socket, keine Datei");
  return QStringLiteral("das ist keine gewöhnliche Datei");
}

}  // namespace

QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return CouldNotWrite(path, WriteFailure(path, file.errorString()));
  // A write smaller than the file's buffer fails only when the buffer goes to the drive:
  // flushed here, a full drive is found while the old file is still in place.
  if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
    const QString why = WriteFailure(path, file.errorString());
    file.cancelWriting();
    return CouldNotWrite(path, why);
  }
  // Qt 6.4 may report success with the error set; the file is then not what was written.
  if (!file.commit() || file.error() != QFileDevice::NoError) {
    return QStringLiteral("Die Datei „%1“ wurde nicht vollständig geschrieben: %2. Die Messreihe gilt als nicht "
                          "gespeichert.")
        .arg(Shown(path), WriteFailure(path, file.errorString()));
  }
  return {};
}

QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return WriteFileAtomically(path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

FileRead ReadSmallFile(const QString& path, qint64 limit) {
  const QByteArray name = QFile::encodeName(path);
  // Looked at before it is opened, and opened without waiting: opening a pipe or a
  // device could block the program or start the device.
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return {{}, CouldNotOpen(path, OpenFailure(errno))};
  if (const QString what = NotAFile(info.st_mode); !what.isEmpty()) return {{}, CouldNotOpen(path, what)};
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return {{}, CouldNotOpen(path, OpenFailure(errno))};
  // It may have been swapped for something else in between.
  QString what = ::fstat(descriptor, &info) != 0 ? OpenFailure(errno) : NotAFile(info.st_mode);
  QFile file;
  if (what.isEmpty() && !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    what = QStringLiteral("Lesefehler") + SystemText(file.errorString());
  if (!file.isOpen()) ::close(descriptor);
  if (!what.isEmpty()) return {{}, CouldNotOpen(path, what)};
  if (info.st_size > limit) return {{}, QString::fromStdString(series::TooLargeMessage(info.st_size))};
  QByteArray bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError)
    return {{}, CouldNotOpen(path, QStringLiteral("Lesefehler") + SystemText(file.errorString()))};
  if (bytes.size() > limit) return {{}, QString::fromStdString(series::TooLargeMessage(bytes.size()))};
  return {bytes, {}};
}

}  // namespace evaluation
