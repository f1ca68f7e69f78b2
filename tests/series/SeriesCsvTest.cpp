// CSV written and read back under German and English settings, and damaged files.

#include <gtest/gtest.h>

#include "SeriesCsv.h"

namespace {

using series::Cathode;
using series::Decimal;
using series::Reading;

const std::vector<Reading> kSeries = {
    {Cathode::WolfCaes, 0, true, 0.74L, 0.06L},
    {Cathode::Caesium, 1, false, 0.34L, 0.0L},
    {Cathode::Natrium, 4, true, 2.0L, 7.0L},
    {Cathode::Kalium, 2, false, 0.0L, 6.91L},
};

TEST(SeriesCsv, GermanFileUsesSemicolonsAndDecimalCommas) {
  const std::string text = series::WriteCsv({kSeries[0], kSeries[1]}, Decimal::Comma);
  EXPECT_EQ(text,
            "\xEF\xBB\xBFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n"
            "1;Wolfram-Cäsium;gelb;5,19;hell;0,74;0,06\r\n"
            "2;Cäsium;grün;5,49;dunkler;0,34;0,00\r\n");
}

TEST(SeriesCsv, EnglishFileUsesCommasAndPoints) {
  const std::string text = series::WriteCsv({kSeries[2]}, Decimal::Point);
  EXPECT_EQ(text,
            "\xEF\xBB\xBFNr,Kathode,Filter,f in 10^14 Hz,Helligkeit,U in V,I in µA\r\n"
            "1,Natrium,violett,7.41,hell,2.00,7.00\r\n");
}

TEST(SeriesCsv, ClipboardTableIsTabSeparated) {
  EXPECT_EQ(series::WriteTabSeparated({kSeries[3]}, Decimal::Comma),
            "Nr\tKathode\tFilter\tf in 10^14 Hz\tHelligkeit\tU in V\tI in µA\n"
            "1\tKalium\ttürkis\t6,08\tdunkler\t0,00\t6,91\n");
}

class RoundTripTest : public ::testing::TestWithParam<Decimal> {};

TEST_P(RoundTripTest, ReadsBackWhatItWrote) {
  const series::CsvRead back = series::ReadCsv(series::WriteCsv(kSeries, GetParam()));
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings, kSeries);
  const series::CsvRead empty = series::ReadCsv(series::WriteCsv({}, GetParam()));
  ASSERT_TRUE(empty.Ok()) << empty.error;
  EXPECT_TRUE(empty.readings.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, RoundTripTest, ::testing::Values(Decimal::Comma, Decimal::Point));

TEST(SeriesCsv, AcceptsPlainLineEndsAndNoByteOrderMark) {
  const series::CsvRead back = series::ReadCsv(
      "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\n1;Kalium;blau;6,88;hell;1,05;0\n\n");
  ASSERT_TRUE(back.Ok()) << back.error;
  ASSERT_EQ(back.readings.size(), 1u);
  EXPECT_EQ(back.readings[0], (Reading{Cathode::Kalium, 3, true, 1.05L, 0.0L}));
}

struct DamageCase {
  const char* name;
  std::string bytes;
  const char* message;  // the start of the expected message
};

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, SaysWhatAndWhereAndReadsNothing) {
  const series::CsvRead read = series::ReadCsv(GetParam().bytes);
  EXPECT_FALSE(read.Ok());
  EXPECT_TRUE(read.readings.empty());
  EXPECT_TRUE(read.error.starts_with(GetParam().message)) << read.error;
}

const std::string kHeader = "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\n";
const std::string kGood = "1;Kalium;blau;6,88;hell;1,05;0,00\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamageCase{"Empty", "", "Zeile 1: Die Kopfzeile passt nicht"},
        DamageCase{"OtherColumns", "Name;Wert\nA;1\n", "Zeile 1: Die Kopfzeile passt nicht"},
        DamageCase{"MixedSeparators", kHeader + kGood + "2,Kalium,blau,6.88,hell,1.04,0.01\n",
                   "Zeile 3: 1 statt 7 Felder."},
        DamageCase{"MissingField", kHeader + kGood + kGood + "3;Kalium;blau;6,88;hell;1,05\n",
                   "Zeile 4: 6 statt 7 Felder."},
        DamageCase{"TextForVoltage", kHeader + "1;Kalium;blau;6,88;hell;eins;0,00\n",
                   "Zeile 2: „eins“ ist keine Zahl (Spalte U in V)."},
        DamageCase{"PointUnderGermanSettings", kHeader + "1;Kalium;blau;6,88;hell;1.05;0,00\n",
                   "Zeile 2: „1.05“ ist keine Zahl (Spalte U in V)."},
        DamageCase{"TextForCurrent", kHeader + "1;Kalium;blau;6,88;hell;1,05;--\n",
                   "Zeile 2: „--“ ist keine Zahl (Spalte I in µA)."},
        DamageCase{"VoltageOutOfRange", kHeader + kGood + "2;Kalium;blau;6,88;hell;2,01;0,00\n",
                   "Zeile 3: die Spannung „2,01“ V liegt außerhalb"},
        DamageCase{"NegativeCurrent", kHeader + "1;Kalium;blau;6,88;hell;1,00;-0,10\n",
                   "Zeile 2: der Strom „-0,10“ µA liegt außerhalb"},
        DamageCase{"CurrentAboveFullScale", kHeader + "1;Kalium;blau;6,88;hell;0,00;7,01\n",
                   "Zeile 2: der Strom „7,01“ µA liegt außerhalb"},
        DamageCase{"UnknownCathode", kHeader + "1;Kupfer;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: unbekannte Kathode „Kupfer“."},
        DamageCase{"UnknownFilter", kHeader + "1;Kalium;rot;6,88;hell;1,05;0,00\n",
                   "Zeile 2: unbekannter Filter „rot“."},
        DamageCase{"FrequencyOfAnotherFilter", kHeader + "1;Kalium;blau;7,41;hell;1,05;0,00\n",
                   "Zeile 2: die Frequenz „7,41“ passt nicht zum Filter blau."},
        DamageCase{"UnknownBrightness", kHeader + "1;Kalium;blau;6,88;grell;1,05;0,00\n",
                   "Zeile 2: unbekannte Helligkeit „grell“"},
        DamageCase{"NotARowNumber", kHeader + "x;Kalium;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: „x“ ist keine laufende Nummer"},
        DamageCase{"NulBytes", kHeader + kGood + std::string("\0\0\x01\x02", 4) + "\n",
                   "Zeile 3: Die Datei ist keine Textdatei"},
        DamageCase{"NotUtf8", kHeader + "1;K\xE4lium;blau;6,88;hell;1,05;0,00\n", "Zeile 2: Die Datei ist keine Textdatei"},
        DamageCase{"CutInsideACharacter", kHeader + "1;C\xC3", "Zeile 2: Die Datei ist keine Textdatei"},
        DamageCase{"ManyMegabytes", kHeader + std::string(3 * 1024 * 1024, '1'),
                   "Die Datei ist zu groß (3,0 MB)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
