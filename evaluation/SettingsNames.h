#pragma once
// Where the series window keeps what it remembers between runs, in the user's settings
// (~/.config/quantolux/quantolux.conf): the last folder, the window's size and place.

#include <QString>

namespace evaluation {

inline const QString kSettingsOrganisation = QStringLiteral("quantolux");
inline const QString kSettingsApplication = QStringLiteral("quantolux");

}  // namespace evaluation
