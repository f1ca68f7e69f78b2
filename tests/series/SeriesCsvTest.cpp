// CSV written and read back under German and English settings, and damaged files.

#include <gtest/gtest.h>

#include "SeriesCsv.h"

namespace {

using namespace std::string_literals;
using series::Cathode;
using series::Reading;

// Writes measurement series as CSV under German and English settings, reads the text back and
// compares whole readings, then feeds the reader foreign encodings and broken files. WriteCsv is
// given the locale, while ReadCsv gets the bytes alone and has to find separator, decimal sign and
// encoding in them. The round-trip suite runs its tests once per locale; the spreadsheet and
// damage suites each run one body over a table of byte strings. The readings here serve the format
// and round-trip tests, and their values have at most two decimals, so the written text loses
// nothing and exact comparison holds.
const std::vector<Reading> kSeries = {
    {Cathode::WolfCaes, 0, true, 0.74L, 0.06L},
    {Cathode::Caesium, 1, false, 0.34L, 0.0L},
    {Cathode::Natrium, 4, true, 2.0L, 7.0L},
    {Cathode::Kalium, 2, false, 0.01L, 6.91L},
};

// A reading holds no frequency; the column follows from the filter index, so filter 0 gives 5,19
// and filter 1 gives 5,49. Rows are numbered from 1, and a current of zero still gets its two
// decimals.
TEST(SeriesCsv, GermanFileUsesSemicolonsAndDecimalCommas) {
  const std::string text = series::WriteCsv({kSeries[0], kSeries[1]}, numbers::Locale::German());
  // Compared byte for byte, so the UTF-8 byte-order mark and the CRLF line ends are part of the
  // expected format.
  EXPECT_EQ(text,
            "\xEF\xBB\xBFNr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n"
            "1;Wolfram-Cäsium;gelb;5,19;hell;0,74;0,06\r\n"
            "2;Cäsium;grün;5,49;dunkler;0,34;0,00\r\n");
}

// The locale changes the separators but not the words: titles, cathode, filter and brightness stay
// German. The decimal point is needed here because a comma now ends a field.
TEST(SeriesCsv, EnglishFileUsesCommasAndPoints) {
  const std::string text = series::WriteCsv({kSeries[2]}, numbers::Locale::English());
  EXPECT_EQ(text,
            "\xEF\xBB\xBFNr,Kathode,Filter,f in 10^14 Hz,Helligkeit,U in V,I in µA\r\n"
            "1,Natrium,violett,7.41,hell,2.00,7.00\r\n");
}

// Unlike the file, the clipboard text has no byte-order mark and ends its lines with a plain LF.
// The decimal sign still follows the locale.
TEST(SeriesCsv, ClipboardTableIsTabSeparated) {
  EXPECT_EQ(series::WriteTabSeparated({kSeries[3]}, numbers::Locale::German()),
            "Nr\tKathode\tFilter\tf in 10^14 Hz\tHelligkeit\tU in V\tI in µA\n"
            "1\tKalium\ttürkis\t6,08\tdunkler\t0,01\t6,91\n");
}

// Earlier versions wrote a reading at the lowest slider position as its readout shows it,
// 0,00 V; it is read as the 0,01 V it was taken at, and written so from then on.
TEST(SeriesCsv, ReadingAtTheLowestPositionIsOneHundredthOfAVolt) {
  // The old text is spelled out by hand, because the writer no longer produces 0,00 for this
  // position.
  const series::CsvRead old = series::ReadCsv(
      "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Kalium;türkis;6,08;hell;0,00;6,91\r\n");
  // Stops the test on a failed read, before readings[0] is touched, and prints the reader's own
  // message.
  ASSERT_TRUE(old.Ok()) << old.error;
  ASSERT_EQ(old.readings.size(), 1u);
  // Compared as whole hundredths, so no rounding of the voltage can hide a 0 that was kept as 0.
  EXPECT_EQ(series::Hundredths(old.readings[0].voltage), 1);
  const Reading lowest{Cathode::Kalium, 2, true, series::ReadingVoltage(1), 6.91L};
  EXPECT_EQ(old.readings[0], lowest);
  // Completes the migration: a file read with 0,00 comes out with 0,01 when written again, and so
  // keeps its meaning on later reads.
  EXPECT_NE(series::WriteCsv({lowest}, numbers::Locale::German()).find(";hell;0,01;6,91"), std::string::npos);
}

// The parameter is the locale used for writing. It is not passed to ReadCsv, so a pass shows that
// the reader recognises both notations from the text.
class RoundTripTest : public ::testing::TestWithParam<numbers::Locale> {};

// Covers a filled and an empty series, since both are valid files.
TEST_P(RoundTripTest, ReadsBackWhatItWrote) {
  const series::CsvRead back = series::ReadCsv(series::WriteCsv(kSeries, GetParam()));
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings, kSeries);
  // A series without readings must read back as a success with no rows. That differs from a file
  // without any text, which the damage cases expect to be refused as empty.
  const series::CsvRead empty = series::ReadCsv(series::WriteCsv({}, GetParam()));
  ASSERT_TRUE(empty.Ok()) << empty.error;
  EXPECT_TRUE(empty.readings.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, RoundTripTest, ::testing::Values(numbers::Locale::German(), numbers::Locale::English()),
                         [](const auto& info) { return std::string(info.param.language); });

// Bracketed at 1,05 V (current 0,01 V below) and an upper bound at 0,80 V.
const std::vector<Reading> kTwoStops = {
    {Cathode::Kalium, 3, true, 1.04L, 0.05L}, {Cathode::Kalium, 3, true, 1.05L, 0.0L},
    {Cathode::Kalium, 1, true, 0.80L, 0.0L}};

// Points switched against the rule follow the readings in a block of their own and read
// back; a series without them is written as it always was.
TEST_P(RoundTripTest, KeepsTheSwitchedPoints) {
  // The expected block is built with the locale's separator, so the same test holds for semicolons
  // and commas.
  const char separator = GetParam().csvSeparator;
  series::FitChoices choices;
  // Filter 3 is bracketed and would count by the rule, so the way to switch it is to exclude it.
  choices.excluded.insert({Cathode::Kalium, 3, true});
  // Filter 1 has a zero reading at 0,80 V and none with current below it. As an upper bound it is
  // left out by the rule, and including it is what switches it.
  choices.included.insert({Cathode::Kalium, 1, true});
  // Switches that change nothing: a point without readings, an upper bound left out.
  choices.excluded.insert({Cathode::Natrium, 0, false});
  // The file without choices is the yardstick: the block must be appended to it and leave the
  // bytes before it as they are.
  const std::string plain = series::WriteCsv(kTwoStops, GetParam());
  // Passing empty choices must equal leaving the argument out, with no heading for an empty block.
  EXPECT_EQ(series::WriteCsv(kTwoStops, GetParam(), {}), plain);
  const std::string written = series::WriteCsv(kTwoStops, GetParam(), choices);
  // The block begins with a blank line and a heading. Its rows come by filter, grün (1) before
  // blau (3), although the readings list filter 3 first. Natrium is missing because it has no
  // stopping voltage to switch.
  EXPECT_EQ(written, plain + "\r\nUmgeschaltete Punkte\r\n" + "Kalium" + separator + "grün" + separator + "hell" +
                         separator + "gezählt\r\n" + "Kalium" + separator + "blau" + separator + "hell" + separator +
                         "nicht gezählt\r\n");
  const series::CsvRead back = series::ReadCsv(written);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings, kTwoStops);
  // The choices read back are compared with the reduced set, not with the one passed in:
  // SwitchedPoints drops entries that have no effect.
  EXPECT_EQ(back.choices, series::SwitchedPoints(series::FindStopVoltages(kTwoStops), choices));
  // Two exclusions went in, Kalium and Natrium; the one for Natrium must be gone.
  EXPECT_EQ(back.choices.excluded.size(), 1u);
  // Writing what was read gives the same bytes, so repeated saving and loading does not change the
  // file.
  EXPECT_EQ(series::WriteCsv(back.readings, GetParam(), back.choices), written);
  EXPECT_EQ(series::ReadCsv(plain).choices, series::FitChoices{});
}

// A group's task and answers follow the readings (after any switched points) and read back:
// a sample the group left open stays empty, a sample's readings name it.
TEST_P(RoundTripTest, KeepsTheTaskAndItsAnswers) {
  // The separators are taken from the parameter because the expected text below is assembled for
  // both locales.
  const char separator = GetParam().csvSeparator;
  const char point = GetParam().decimalSeparator;
  const std::vector<Reading> onSamples = {{series::SampleCathode(0), 3, true, 0.94L, 0.0L},
                                          {series::SampleCathode(2), 4, false, 0.31L, 0.0L}};
  // Answers as a file gives them: a number is read as a double.
  const auto read = [](double value) { return std::optional<series::Real>(value); };
  // Each inner list is one sample, with its answers in the order W_A, h, f_G. An answer without a
  // value stands for one left open, which must stay distinct from zero.
  const series::TaskRecord task{"AS75-A5S1-E61", {{read(1.52), read(6.6), std::nullopt}, {std::nullopt, std::nullopt, read(4.1)}}};
  const std::string written = series::WriteCsv(onSamples, GetParam(), {}, task);
  const std::string s(1, separator);
  // Only the end of the file is compared, as the readings come first. Answers keep the digits they
  // have, 6.6 and not 6.60. Open ones leave empty fields: Probe B has three separators in a row
  // before 4.1, closing the name and two empty answers.
  EXPECT_TRUE(written.ends_with("\r\nAufgabe\r\nCode" + s + "AS75-A5S1-E61\r\nProbe" + s + "W_A in eV" + s +
                                "h in 10^-34 J·s" + s + "f_G in 10^14 Hz\r\nProbe A" + s + "1" + point + "52" + s +
                                "6" + point + "6" + s + "\r\nProbe B" + s + s + s + "4" + point + "1\r\n"))
      << written;
  // The task lists samples A and B alone, so "Probe C" can come only from the reading taken on
  // sample index 2.
  EXPECT_NE(written.find("Probe C"), std::string::npos) << "the second reading names its sample";
  const series::CsvRead back = series::ReadCsv(written);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings, onSamples);
  EXPECT_EQ(back.task, task);
  // Without a task the reader must report none at all, rather than a record with an empty code.
  EXPECT_EQ(series::ReadCsv(series::WriteCsv(onSamples, GetParam())).task, std::nullopt);
}

// The largest series whose file the writer may write is read back whole; one row more
// passes the limit, which the export checks.
TEST(SeriesCsv, ReaderTakesTheLargestFileTheWriterWrites) {
  // Uses long names and the dark lamp so that a row takes many bytes, here 50 with a one-digit
  // number. The ä counts as two bytes in UTF-8.
  const Reading longest{Cathode::WolfCaes, 4, false, 2.0L, 7.0L};
  // Includes the byte-order mark and the header besides the first row.
  const std::size_t oneRow = series::WriteCsv({longest}, numbers::Locale::German()).size();
  // Subtracting the one-row file leaves the bytes of row 2 alone, whose number has one digit.
  const std::size_t rowWithOneDigit = series::WriteCsv({longest, longest}, numbers::Locale::German()).size() - oneRow;
  std::size_t rows = 1;
  std::size_t bytes = oneRow;
  // A row grows by one byte for each further digit of its number: row 9 takes 50 bytes, row 10
  // takes 50 + 2 - 1 = 51. Without this the predicted size would drift from the real one.
  const auto nextRowBytes = [&] { return rowWithOneDigit + std::to_string(rows + 1).size() - 1; };
  // Adds rows while the next one still fits, so the loop ends with the largest row count within
  // the limit. Computing the size avoids writing a file for every count.
  while (bytes + nextRowBytes() <= series::kMaxCsvBytes) {
    bytes += nextRowBytes();
    ++rows;
  }
  std::vector<Reading> readings(rows, longest);
  const std::string text = series::WriteCsv(readings, numbers::Locale::German());
  // Checks the arithmetic above against the real file; if the row format changes, the test stops
  // here instead of testing the wrong size.
  ASSERT_EQ(text.size(), bytes);
  const series::CsvRead back = series::ReadCsv(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings.size(), rows);

  // The loop ended because this row no longer fits, so the file must now exceed the limit.
  readings.push_back(longest);
  EXPECT_GT(series::WriteCsv(readings, numbers::Locale::German()).size(), series::kMaxCsvBytes);
}

// `text` as UTF-16 with byte-order mark; the compiler does the encoding.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  // The mark is the code unit FEFF in the chosen byte order, which is how a reader tells the two
  // orders apart.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Splits the 16-bit unit into its bytes: N is 004E, which gives 00 4E in big-endian and 4E 00
    // in little-endian order.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // Both bytes are given as a list of characters, so the zero byte of a Latin letter is kept and
    // does not end the string.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The bytes are held in a std::string, not a C string, because UTF-16 text contains zero bytes.
struct SpreadsheetCase {
  const char* name;
  std::string bytes;
};

// One test instance per way of saving; the expected readings are the same, so a new case needs
// nothing but its bytes.
class SpreadsheetFileTest : public ::testing::TestWithParam<SpreadsheetCase> {};

// Every case holds the same two readings, as some spreadsheet or editor saves them.
TEST_P(SpreadsheetFileTest, ReadsTheReadings) {
  // The expected values have to match the two texts below; a change to one of those rows means
  // changing them here too.
  const series::CsvRead back = series::ReadCsv(GetParam().bytes);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.readings, (std::vector<Reading>{{Cathode::Caesium, 1, false, 0.34L, 0.0L},
                                                 {Cathode::Kalium, 3, true, 1.05L, 6.91L}}));
}

// Has no byte-order mark, plain LF line ends, a current written as a bare 0 and a blank line at
// the end, all of which must be accepted.
const std::string kPlainGerman =
    "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\n1;Cäsium;grün;5,49;dunkler;0,34;0\n"
    "2;Kalium;blau;6,88;hell;1,05;6,91\n\n";
// Kept as UTF-16 code units, so that both byte orders are made from one text.
const std::u16string kUtf16Text =
    u"Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Cäsium;grün;5,49;dunkler;0,34;0,00\r\n"
    u"2;Kalium;blau;6,88;hell;1,05;6,91\r\n";

// The Windows-1252 literal is split after \xB5 because the A that follows would otherwise be read
// as a further hex digit. In the English case the separator is a comma, blanks surround some
// fields and the last line has no line end. The old Mac case ends lines with CR alone; its row
// numbers are 2^63 and 2^64 - 1, so the number column must go beyond a signed 64-bit integer and
// need not count up from 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetFileTest,
    ::testing::Values(
        SpreadsheetCase{"Utf8WithoutMarkPlainLineEnds", kPlainGerman},
        SpreadsheetCase{"Utf16LittleEndian", Utf16(kUtf16Text, false)},
        SpreadsheetCase{"Utf16BigEndian", Utf16(kUtf16Text, true)},
        SpreadsheetCase{"Windows1252", "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in \xB5" "A\r\n"
                                       "1;C\xE4sium;gr\xFCn;5,49;dunkler;0,34;0,00\r\n"
                                       "2;Kalium;blau;6,88;hell;1,05;6,91\r\n"},
        SpreadsheetCase{"EveryFieldQuoted",
                        "\"Nr\";\"Kathode\";\"Filter\";\"f in 10^14 Hz\";\"Helligkeit\";\"U in V\";\"I in µA\"\r\n"
                        "\"1\";\"Cäsium\";\"grün\";\"5,49\";\"dunkler\";\"0,34\";\"0,00\"\r\n"
                        "\"2\";\"Kalium\";\"blau\";\"6,88\";\"hell\";\"1,05\";\"6,91\"\r\n"},
        SpreadsheetCase{"EnglishQuotedDecimalsAndBlanks",
                        "Nr, Kathode, Filter, f in 10^14 Hz, Helligkeit, U in V, I in µA\n"
                        " 1 , Cäsium ,\tgrün, \"5.49\" ,dunkler,0.34 , 0.00\n"
                        "2,Kalium,blau,6.88,hell,1.05,6.91"},
        SpreadsheetCase{"OldMacLineEndsAndLongRowNumber",
                        "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r"
                        "9223372036854775808;Cäsium;grün;5,49;dunkler;0,34;0,00\r"
                        "18446744073709551615;Kalium;blau;6,88;hell;1,05;6,91\r"}),
    [](const auto& info) { return info.param.name; });

// Pairs broken bytes with the German message they must give, so the wording and the line number
// are tested together.
struct DamageCase {
  const char* name;
  // May hold zero bytes; cases with them give a length or use the s suffix, as a plain literal
  // would be cut at the first zero.
  std::string bytes;
  std::string message;  // the start of the expected message
};

// Repeats whole strings, which the std::string constructor does for single chars alone; an ä is
// two bytes in UTF-8. A count of zero gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// Separate from the spreadsheet suite because here a refusal is the success.
class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, SaysWhatAndWhereAndReadsNothing) {
  const series::CsvRead read = series::ReadCsv(GetParam().bytes);
  EXPECT_FALSE(read.Ok());
  // Reading is all or nothing: several cases have good rows before the damage, and these must not
  // be handed over either.
  EXPECT_TRUE(read.readings.empty());
  EXPECT_TRUE(read.error.starts_with(GetParam().message)) << read.error;
}

const std::string kHeader = "Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\n";
// A valid row that moves the damage down a line, which shows that the reader counts lines and does
// not just name the first.
const std::string kGood = "1;Kalium;blau;6,88;hell;1,05;0,00\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    ::testing::Values(
        DamageCase{"Empty", "", "Die Datei ist leer."},
        DamageCase{"OnlyBlankLines", "\xEF\xBB\xBF \r\n\t\r\n", "Die Datei ist leer."},
        DamageCase{"OtherColumns", "\n\nName;Wert\nA;1\n",
                   "Zeile 3: Die Kopfzeile passt nicht zu einer Messreihe (erwartet: Nr;Kathode;Filter;f in 10^14 "
                   "Hz;Helligkeit;U in V;I in µA; gefunden: „Name;Wert“)."},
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
        DamageCase{"RowNumberBeyondAnyCounter", kHeader + "18446744073709551616;Kalium;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: „18446744073709551616“ ist keine laufende Nummer"},
        DamageCase{"FractionalRowNumber", kHeader + "1,5;Kalium;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: „1,5“ ist keine laufende Nummer"},
        DamageCase{"FrequencyOfThirtyDigits", kHeader + "1;Kalium;blau;688888888888888888888888888888;hell;1,05;0,00\n",
                   "Zeile 2: die Frequenz „688888888888888888888888888888“ passt nicht zum Filter blau."},
        // 40 bytes end inside the 20th "ä": the message stops before it.
        DamageCase{"LongCellCutBetweenCharacters", kHeader + "1;x" + Repeat("ä", 30) + ";blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: unbekannte Kathode „x" + Repeat("ä", 19) + "…“."},
        DamageCase{"UnclosedQuote", kHeader + kGood + "2;\"Kalium;blau;6,88;hell;1,05;0,00\n3;Kalium\n",
                   "Zeile 3: ein Anführungszeichen wird nicht geschlossen."},
        DamageCase{"TextAfterClosingQuote", kHeader + "1;\"Kali\"um;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: nach dem schließenden Anführungszeichen steht „um;blau;6,88;hell;1,05;0,00“ statt"},
        DamageCase{"QuotedLineBreakInsideACell", kHeader + "1;\"Kali\num\";blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: unbekannte Kathode „Kali\num“."},
        DamageCase{"LineAfterAQuotedLineBreak", kHeader + "1;Kalium;\"bl\r\nau\";6,88;hell;1,05;0,00\n"
                   "2;Kalium;blau;6,88;hell;1,05;x\n", "Zeile 2: unbekannter Filter"},
        DamageCase{"TooManyFields", kHeader + "1;Kalium;blau;6,88;hell;1,05;0,00;;;;;;;;;;;;;;;;;;;;\n",
                   "Zeile 2: mehr als 7 Felder."},
        DamageCase{"UnpairedUtf16Surrogate", "\xFF\xFEN\0r\0\n\0\x00\xD8x\0"s, "Zeile 2: Die Datei ist als UTF-16-Text beschädigt."},
        DamageCase{"Utf16OddLength", "\xFE\xFF\0N\0"s, "Zeile 1: Die Datei ist als UTF-16-Text beschädigt."},
        DamageCase{"Utf16WithoutMark", std::string("N\0r\0;\0K\0a\0t\0", 12), "Die Datei ist UTF-16-Text ohne Byte-Order-Mark"},
        DamageCase{"Utf32", std::string("\xFF\xFE\0\0N\0\0\0", 8), "Die Datei ist Text in UTF-32"},
        DamageCase{"SpreadsheetWorkbook", std::string("PK\x03\x04\x14\0\x06\0", 8), "Die Datei ist ein ZIP-Archiv"},
        DamageCase{"PdfDocument", "%PDF-1.7\n", "Die Datei ist ein PDF-Dokument, keine CSV-Datei."},
        DamageCase{"ByteWindows1252Lacks", kHeader + "1;K\x81lium;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: Die Datei ist als UTF-8-Text beschädigt."},
        DamageCase{"UndefinedWindows1252Byte", "Nr;K\x81\n", "Zeile 1: Die Datei ist keine Textdatei (Binärdaten)."},
        DamageCase{"NulBytes", kHeader + kGood + std::string("\0\0\x01\x02", 4) + "\n",
                   "Zeile 3: Die Datei ist keine Textdatei"},
        DamageCase{"Windows1252AmongUtf8", kHeader + "1;K\xE4lium;blau;6,88;hell;1,05;0,00\n",
                   "Zeile 2: Die Datei ist als UTF-8-Text beschädigt."},
        DamageCase{"CutInsideACharacter", kHeader + "1;C\xC3", "Zeile 2: Die Datei ist als UTF-8-Text beschädigt."},
        DamageCase{"ByteOrderMarkThenNotUtf8", "\xEF\xBB\xBFNr;K\xE4", "Zeile 1: Die Datei ist als UTF-8-Text beschädigt."},
        DamageCase{"SwitchedPointOfUnknownCathode", kHeader + kGood + "\nUmgeschaltete Punkte\nKupfer;blau;hell;gezählt\n",
                   "Zeile 5: unbekannte Kathode „Kupfer“."},
        DamageCase{"SwitchedPointNeitherCountedNorNot", kHeader + kGood + "\nUmgeschaltete Punkte\nKalium;blau;hell;ja\n",
                   "Zeile 5: „ja“ ist weder „gezählt“ noch „nicht gezählt“."},
        DamageCase{"SwitchedPointWithoutBrightness", kHeader + kGood + "\nUmgeschaltete Punkte\nKalium;blau;gezählt\n",
                   "Zeile 5: 3 statt 4 Felder"},
        DamageCase{"TaskWithoutCode", kHeader + kGood + "\nAufgabe\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\n",
                   "Zeile 5: Erwartet: „Code“ und der Code der Aufgabe."},
        DamageCase{"TaskAnswerNoNumber",
                   kHeader + kGood + "\nAufgabe\nCode;AS75-A5S1-E61\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\n"
                                     "Probe A;viel;;\n",
                   "Zeile 7: „viel“ ist keine Zahl."},
        DamageCase{"TaskSamplesOutOfOrder",
                   kHeader + kGood + "\nAufgabe\nCode;AS75-A5S1-E61\nProbe;W_A in eV;h in 10^-34 J·s;f_G in 10^14 Hz\n"
                                     "Probe B;1,5;;\n",
                   "Zeile 7: Erwartet: Probe A und drei Felder der Antwort."},
        DamageCase{"UnknownBlock", kHeader + kGood + "\nNotizen\nKalium\n", "Zeile 4: unbekannter Abschnitt „Notizen“."},
        DamageCase{"ManyMegabytes", kHeader + std::string(9 * 1024 * 1024, '1'),
                   "Die Datei ist zu groß (9,0 MB); eine Messreihe umfasst höchstens 8 MB."}),
    [](const auto& info) { return info.param.name; });

}  // namespace
