#pragma once
// Files of the evaluation, written atomically: a failed write leaves no file behind
// (and an old file unchanged) and returns what went wrong, in German.

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace evaluation {

// Empty on success, else the message.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);
// `write` fills the device and returns false when it could not.
QString WriteFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write);

struct FileRead {
  QByteArray bytes;
  QString error;  // empty when read
};
// Reads at most `limit` bytes; a larger file is reported by size, not read.
FileRead ReadSmallFile(const QString& path, qint64 limit);

}  // namespace evaluation
