#pragma once
// The series window keeps the last folder and its size and place in the program's
// settings.

#include "toolkit/SettingsNames.h"

namespace evaluation {

using tk::kSettingsApplication;
using tk::kSettingsOrganisation;

}  // namespace evaluation
