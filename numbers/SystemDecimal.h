#pragma once
// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC, LANG):
// a comma under German settings, a point where the locale's is not plain ASCII.

char DecimalSeparator();
