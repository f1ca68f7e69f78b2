#pragma once
// The page's locale: chosen once by the page's language (ql_use_language) and read by every
// binding that writes a number, a date or a file, as the desktop reads SystemLocale().

#include "Locale.h"

namespace web {

const numbers::Locale& PageLocale();

}  // namespace web
