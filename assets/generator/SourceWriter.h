#pragma once
// Writes the stored pictures as byte arrays into a C++ source file, so that the program
// carries them and reads no file at run time.

#include <QByteArray>
#include <QString>
#include <vector>

namespace art {

struct EmbeddedPicture {
  QString arrayName;  // a C++ identifier
  QByteArray bytes;
};

// `accessors` is C++ code appended after the arrays (the functions that hand them out).
bool WriteEmbeddedSource(const QString& path, const std::vector<EmbeddedPicture>& pictures,
                         const QString& accessors);

}  // namespace art
