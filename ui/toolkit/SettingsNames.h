#pragma once
// Where the program keeps what it remembers between runs, in the user's settings
// (~/.config/quantolux/quantolux.conf).

#include <QString>

namespace tk {

inline const QString kSettingsOrganisation = QStringLiteral("quantolux");
inline const QString kSettingsApplication = QStringLiteral("quantolux");

}  // namespace tk
