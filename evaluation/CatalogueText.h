#pragma once
// The catalogue's texts (texts/) as Qt text.

#include <QString>
#include <initializer_list>

#include "Catalogue.h"
#include "NumberText.h"

namespace evaluation {

inline QString Words(texts::Key key) { return Name(texts::Text(key)); }
inline QString Words(texts::Key key, std::initializer_list<texts::Argument> arguments) {
  return QString::fromStdString(texts::Text(key, arguments));
}

}  // namespace evaluation
