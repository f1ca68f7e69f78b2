#include "SourceWriter.h"

#include <QSaveFile>

namespace art {

namespace {

constexpr int kBytesPerLine = 20;

QByteArray ArrayDefinition(const EmbeddedPicture& picture) {
  QByteArray out = "alignas(16) const unsigned char " + picture.arrayName.toLatin1() + "[] = {";
  for (qsizetype i = 0; i < picture.bytes.size(); ++i) {
    if (i % kBytesPerLine == 0) out += "\n   ";
    out += ' ' + QByteArray::number(static_cast<unsigned char>(picture.bytes[i])) + ',';
  }
  out += "\n};\n\n";
  return out;
}

}  // namespace

bool WriteEmbeddedSource(const QString& path, const std::vector<EmbeddedPicture>& pictures,
                         const QString& accessors) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write("// Made by the picture generator during the build. Do not edit.\n\n"
             "#include \"EmbeddedPictures.h\"\n\n"
             "namespace assets::embedded {\n\nnamespace {\n\n");
  for (const EmbeddedPicture& picture : pictures) file.write(ArrayDefinition(picture));
  file.write("}  // namespace\n\n");
  file.write(accessors.toUtf8());
  file.write("\n}  // namespace assets::embedded\n");
  return file.commit();
}

}  // namespace art
