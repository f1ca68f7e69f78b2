// The desktop's locale against Qt, which wrote its dates before: under German settings it is
// German, and German dates read as Qt's German wrote them, month by month.

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "SystemLocale.h"

namespace {

TEST(SystemLocale, GermanSettingsGiveTheGermanLocale) {
  EXPECT_EQ(SystemLocale().language, "de");
  EXPECT_EQ(SystemLocale().decimalSeparator, ',');
}

TEST(SystemLocale, GermanDatesAsQtWroteThem) {
  const QLocale german(QLocale::German, QLocale::Germany);
  const numbers::Locale locale = numbers::Locale::German();
  for (int month = 1; month <= 12; ++month) {
    for (int day : {1, 28}) {
      const QDate date(2026, month, day);
      const numbers::CalendarTime time{2026, month, day};
      EXPECT_EQ(locale.PrintDate(time), german.toString(date, QStringLiteral("d. MMMM yyyy")).toStdString());
      EXPECT_EQ(locale.TypedDate(time), german.toString(date, QLocale::ShortFormat).toStdString());
      EXPECT_EQ(numbers::FileDate(time), date.toString(Qt::ISODate).toStdString());
    }
  }
}

}  // namespace
