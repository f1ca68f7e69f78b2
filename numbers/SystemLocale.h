#pragma once
// The desktop's locale, chosen once from the user's regional settings (LC_ALL, LC_NUMERIC,
// LANG): German where they write a decimal comma, else English.

#include "Locale.h"

const numbers::Locale& SystemLocale();
