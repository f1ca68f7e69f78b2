// Own lab data: its file written and read back, the plain tables spreadsheets write,
// pasted rows, faults, and the evaluation by group, with the shipped Millikan series.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LabCsv.h"
#include "LabRowForm.h"

namespace {

using series::AnyCsvRead;
using series::FileContent;
using series::LabRow;
using series::LightUnit;

// Values as a file or a typed cell gives them: doubles.
const std::vector<LabRow> kRows = {
    {"Gruppe 1", LightUnit::Wavelength, 546.1, 0.71, 0.25, "17.12.2026", "Hg-Linie grün"},
    {"Gruppe 1", LightUnit::Frequency, 7.41, 1.2, std::nullopt, "", ""},
    // Text with what a file must quote or keep from being taken for a formula.
    {"Kurs \"A\"; Tisch 2", LightUnit::Wavelength, 404.66, -0.125, -3.5, "=HEUTE()", "Zeile 1\nZeile 2"},
    {"+1", LightUnit::Frequency, 5.0, 0.0, 0.0, "@x", "'=schon markiert"},
};

class LabRoundTrip : public ::testing::TestWithParam<numbers::Locale> {};

// Writing the rows that were read must give the same text again, so opening and saving a file
// changes nothing in it. The reader is not told the locale: it has to find the separators from the
// text.
TEST_P(LabRoundTrip, ReadsBackWhatItWrote) {
  const std::string text = series::WriteLabCsv(kRows, GetParam());
  const AnyCsvRead back = series::ReadAnyCsv(text);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.content, FileContent::LabData);
  EXPECT_EQ(back.labRows, kRows);
  EXPECT_EQ(series::WriteLabCsv(back.labRows, GetParam()), text);
}

INSTANTIATE_TEST_SUITE_P(Settings, LabRoundTrip, ::testing::Values(numbers::Locale::German(), numbers::Locale::English()),
                         [](const auto& info) { return std::string(info.param.language); });

// Each row fills only the light column it was measured in, the other stays empty. Texts starting
// with +, @ or = would run as formulas in a spreadsheet, so an apostrophe goes in front. A text
// that already starts with one gets a second, so that taking one off on reading gives back the
// original. The number in front counts the rows written: kRows[3] becomes row 2.
TEST(LabCsv, WritesTheLightAsMeasuredAndGuardsFormulas) {
  EXPECT_EQ(series::WriteLabCsv({kRows[0], kRows[3]}, numbers::Locale::German()),
            "\xEF\xBB\xBFNr;Gruppe;λ in nm;f in 10^14 Hz;U_G in V;I in µA;Datum;Notiz\r\n"
            "1;Gruppe 1;546,1;;0,71;0,25;17.12.2026;Hg-Linie grün\r\n"
            "2;'+1;;5;0;0;'@x;''=schon markiert\r\n");
}

// A simulated series and the plain two-column tables are told apart by their headers.
TEST(LabCsv, TellsTheKindsApartByTheirHeaders) {
  const AnyCsvRead simulated =
      series::ReadAnyCsv("Nr;Kathode;Filter;f in 10^14 Hz;Helligkeit;U in V;I in µA\r\n1;Kalium;blau;6,88;hell;1,05;6,91\r\n");
  ASSERT_TRUE(simulated.Ok()) << simulated.error;
  EXPECT_EQ(simulated.content, FileContent::SimulatedSeries);
  EXPECT_EQ(simulated.readings.size(), 1u);

  struct Plain {
    const char* text;
    LightUnit unit;
  };
  // The tables vary the field separator, the decimal mark and the line ending. In the second one
  // the comma separates fields, so 435.8 has to be read with a point.
  for (const Plain& plain : {Plain{"λ in nm;U_G in V\r\n435,8;1,15\r\n546,1;0,60\r\n", LightUnit::Wavelength},
                             Plain{"λ in nm,U_G in V\n435.8,1.15\n546.1,0.60\n", LightUnit::Wavelength},
                             Plain{"f in 10^14 Hz;U_G in V\n6,88;1,15\n5,49;0,60\n", LightUnit::Frequency}}) {
    SCOPED_TRACE(plain.text);
    const AnyCsvRead read = series::ReadAnyCsv(plain.text);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.content, FileContent::LabData);
    ASSERT_EQ(read.labRows.size(), 2u);
    EXPECT_EQ(read.labRows[1].unit, plain.unit);
    // The expected value starts as a double, because that is what a file's numbers are read as.
    // 0.60L would be a slightly different number where long double is wider, and EXPECT_EQ allows
    // no difference.
    EXPECT_EQ(read.labRows[1].stopVoltage, static_cast<series::Real>(0.60));
    EXPECT_TRUE(read.labRows[0].group.empty());
  }
  // The message for an unknown header also has to name a header that would be accepted, so the
  // user can correct the file.
  const AnyCsvRead unknown = series::ReadAnyCsv("Wellenlänge;Spannung\n");
  EXPECT_NE(unknown.error.find("weder zu einer Messreihe"), std::string::npos) << unknown.error;
  EXPECT_NE(unknown.error.find("λ in nm;U_G in V"), std::string::npos) << unknown.error;
}

// The message is a fragment to be found anywhere in the error, so wording around it may change
// without breaking the case.
struct Fault {
  const char* name;
  const char* file;
  const char* message;
};

class LabFaults : public ::testing::TestWithParam<Fault> {};

// A single bad row voids the whole read: the rows must be empty, not cut off at the fault.
TEST_P(LabFaults, NamesTheLineAndTheFault) {
  const AnyCsvRead read = series::ReadAnyCsv(GetParam().file);
  EXPECT_FALSE(read.Ok());
  EXPECT_TRUE(read.labRows.empty());
  EXPECT_NE(read.error.find(GetParam().message), std::string::npos) << read.error;
}

constexpr const char* kHeader = "Nr;Gruppe;λ in nm;f in 10^14 Hz;U_G in V;I in µA;Datum;Notiz\n";
std::string WithHeader(const char* row) { return std::string(kHeader) + row; }
const std::string kNoLight = WithHeader("1;A;;;0,5;;;\n");
// 546.1 nm is a frequency of about 5.49·10^14 Hz, so 6,88 beside it contradicts the wavelength. A
// row may not carry two different lights.
const std::string kDisagree = WithHeader("1;A;546,1;6,88;0,5;;;\n");
const std::string kTooShort = WithHeader("1;A;50;;0,5;;;\n");
const std::string kBadVoltage = WithHeader("1;A;546,1;;0,5 V;;;\n");
const std::string kFewFields = WithHeader("1;A;546,1;;0,5\n");
const std::string kHugeVoltage = WithHeader("1;A;546,1;;11;;;\n");

// The last case has a wavelength under a frequency header: the header decides the unit, and 546,1
// is refused as out of range instead of being taken for nanometres.
INSTANTIATE_TEST_SUITE_P(
    Files, LabFaults,
    ::testing::Values(Fault{"NoLight", kNoLight.c_str(), "Zeile 2: weder Wellenlänge noch Frequenz"},
                      Fault{"LightsDisagree", kDisagree.c_str(), "passen nicht zusammen"},
                      Fault{"WavelengthOutOfRange", kTooShort.c_str(), "zwischen 100 und 2000 nm"},
                      Fault{"VoltageNotANumber", kBadVoltage.c_str(), "„0,5 V“ ist keine Zahl (Spalte U_G in V)"},
                      Fault{"FieldsMissing", kFewFields.c_str(), "Zeile 2: 5 statt 8 Felder"},
                      Fault{"VoltageOutOfRange", kHugeVoltage.c_str(), "Bremsspannung muss zwischen"},
                      Fault{"PlainFrequencyOutOfRange", "f in 10^14 Hz;U_G in V\n546,1;0,5\n", "die Frequenz muss"}),
    [](const auto& info) { return std::string(info.param.name); });

// The form "Eigenen Messwert hinzufügen" as typed: each refusal names the field to
// correct and says what is wrong in a sentence of its own.
struct Typed {
  const char* name;
  series::TypedLabRow typed;
  series::LabField field;
  const char* message;
};

class LabForm : public ::testing::TestWithParam<Typed> {};

// The field is checked as well as the text, since it tells the form which input to point to.
TEST_P(LabForm, RefusesWhatNoRowHolds) {
  const series::TypedLabRowResult read = series::ReadTypedLabRow(GetParam().typed);
  EXPECT_FALSE(read.row);
  EXPECT_EQ(read.field, GetParam().field);
  EXPECT_NE(read.problem.find(GetParam().message), std::string::npos) << read.problem;
}

// One byte over the limit, the shortest note that must be refused. An x takes one byte in UTF-8,
// so bytes and characters agree here.
const std::string kLongNote(series::kMaxLabTextBytes + 1, 'x');

// Members not named keep their defaults. The cases with 546,1 and no unit rely on that default
// being a wavelength: as a frequency the same number is refused at the light, before the field
// they are about. A voltage of one blank counts as empty.
INSTANTIATE_TEST_SUITE_P(
    Fields, LabForm,
    ::testing::Values(
        Typed{"LightNoNumber", {.light = "gelb", .voltage = "0,5"}, series::LabField::Light, "Beim Licht eine Zahl eintragen"},
        Typed{"VoltageEmpty", {.light = "546,1", .voltage = " "}, series::LabField::Voltage, "Bei der Bremsspannung eine Zahl"},
        Typed{"CurrentNoNumber", {.light = "546,1", .voltage = "0,5", .current = "viel"}, series::LabField::Current,
              "Beim Strom eine Zahl in µA eintragen oder das Feld leer lassen."},
        Typed{"FrequencyOutOfRange", {.light = "546,1", .unit = LightUnit::Frequency, .voltage = "0,5"}, series::LabField::Light,
              "Die Frequenz muss zwischen"},
        Typed{"VoltageOutOfRange", {.light = "546,1", .voltage = "-10,5"}, series::LabField::Voltage, "Die Bremsspannung muss"},
        Typed{"CurrentOutOfRange", {.light = "546,1", .voltage = "0,5", .current = "10001"}, series::LabField::Current,
              "Der Strom muss"},
        Typed{"NoteTooLong", {.light = "546,1", .voltage = "0,5", .note = kLongNote}, series::LabField::Note,
              "höchstens 200 Zeichen"}),
    [](const auto& info) { return std::string(info.param.name); });

// The point in the light and the comma in the voltage stand in one form, so the mark is judged for
// each number by itself. An empty current is allowed and becomes nullopt, not 0, which would be a
// measured value.
TEST(LabForm, TakesEitherDecimalMarkAndTrimsTheTexts) {
  const series::TypedLabRowResult read = series::ReadTypedLabRow(
      {.light = " 5.49 ", .unit = LightUnit::Frequency, .voltage = "0,71", .current = "", .group = " Gruppe 2 ",
       .date = "17.12.26", .note = ""});
  ASSERT_TRUE(read.row) << read.problem;
  EXPECT_EQ(*read.row, (LabRow{"Gruppe 2", LightUnit::Frequency, 5.49, 0.71, std::nullopt, "17.12.26", ""}));
}

TEST(LabPaste, TakesWhatSpreadsheetsCopy) {
  struct Paste {
    const char* text;
    std::vector<LabRow> rows;
  };
  const Paste pastes[] = {
      // Tabs and decimal commas, the unit from the size of the number.
      {"546,1\t0,71\n435,8\t1,15\t2,5\n",
       {{"G", LightUnit::Wavelength, 546.1L, 0.71L, std::nullopt, "", ""},
        {"G", LightUnit::Wavelength, 435.8L, 1.15L, 2.5L, "", ""}}},
      {"6,88\t1,15\n", {{"G", LightUnit::Frequency, 6.88L, 1.15L, std::nullopt, "", ""}}},
      // A header names the unit; decimal points; blank lines passed by.
      {"f in 10^14 Hz\tU_G in V\r\n\r\n5.49\t0.6\r\n", {{"G", LightUnit::Frequency, 5.49L, 0.6L, std::nullopt, "", ""}}},
      // Typed with semicolons.
      {"435,8;1,15", {{"G", LightUnit::Wavelength, 435.8L, 1.15L, std::nullopt, "", ""}}},
  };
  // The rows are compared by field, not as a whole: the expected numbers are long double literals,
  // the parsed ones may carry a double's rounding. Cast to double, both 546.1L and the parsed
  // 546,1 give the same number.
  for (const Paste& paste : pastes) {
    SCOPED_TRACE(paste.text);
    const series::PastedRows pasted = series::ParsePastedLabRows(paste.text, "G");
    ASSERT_TRUE(pasted.error.empty()) << pasted.error;
    ASSERT_EQ(pasted.rows.size(), paste.rows.size());
    for (std::size_t i = 0; i < paste.rows.size(); ++i) {
      EXPECT_EQ(pasted.rows[i].unit, paste.rows[i].unit);
      EXPECT_DOUBLE_EQ(static_cast<double>(pasted.rows[i].light), static_cast<double>(paste.rows[i].light));
      EXPECT_DOUBLE_EQ(static_cast<double>(pasted.rows[i].stopVoltage), static_cast<double>(paste.rows[i].stopVoltage));
      EXPECT_EQ(pasted.rows[i].current.has_value(), paste.rows[i].current.has_value());
      EXPECT_EQ(pasted.rows[i].group, "G");
    }
  }
  // In order: a light that is no number, a missing voltage, a fourth column, nothing at all, and
  // 45, which passes neither as a wavelength nor as a frequency. Even the empty paste needs a
  // message, so that it does not look like a success with no rows.
  for (const char* bad : {"grün\t0,5\n", "546,1\n", "546,1\t0,5\t1\t2\n", "", "45\t0,5\n"}) {
    SCOPED_TRACE(bad);
    const series::PastedRows pasted = series::ParsePastedLabRows(bad, "G");
    EXPECT_FALSE(pasted.error.empty());
    EXPECT_TRUE(pasted.rows.empty());
  }
}

// A first line is a header only when it holds no number: anything else is a row, or a
// fault that names line 1, never dropped.
TEST(LabPaste, FirstLineIsAHeaderOnlyWithoutNumbers) {
  struct Case {
    const char* text;
    std::size_t rows;     // read, or 0 for a fault
    // An empty start matches any error text, so for the case that is read the row count is what
    // proves it.
    const char* message;  // the fault's start
  };
  // One number anywhere in the first line makes it a row. In "5,19e14" and "Licht" the light
  // cannot be read, but 0,28 beside it can, so the line is reported; treating it as a header would
  // silently lose a measurement.
  const Case cases[] = {
      {"Wellenlänge\tSpannung\n546,1\t0,60\n435,8\t1,15\n", 2, ""},
      {"5,19e14\t0,28\n5,49\t0,40\n6,88\t1,15\n", 0, "Zeile 1: „5,19e14“ ist keine Zahl (Licht)."},
      {"Licht\t0,28\n", 0, "Zeile 1: „Licht“ ist keine Zahl (Licht)."},
      {"546,1\tviel\n", 0, "Zeile 1: „viel“ ist keine Zahl (U_G in V)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const series::PastedRows pasted = series::ParsePastedLabRows(c.text, "G");
    EXPECT_EQ(pasted.rows.size(), c.rows);
    EXPECT_TRUE(pasted.error.starts_with(c.message)) << pasted.error;
  }
}

// A block has one unit: a row of the other is refused with its line, and frequencies in THz,
// which look like nanometres, are told by their stopping voltage rising with them.
TEST(LabPaste, ABlockHasOneUnit) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;  // the fault's start, or empty where the block is read
    // Looked at only where the message is empty, so the faulty cases need not set it.
    LightUnit unit = LightUnit::Wavelength;
  };
  // 519 and 549 are possible wavelengths, so no single line gives THz away. The trend does: 0,28
  // to 1,22 V rises with the number, while for wavelengths the voltage falls, as from 1,30 V at
  // 404,7 to 0,60 V at 546,1. A header naming nm settles the unit, and then even rising voltages
  // are accepted. It also changes the fault for 7,41, which is out of range there instead of being
  // a row of the other unit.
  const Case cases[] = {
      {"wavelengths, then a frequency", "546,1\t0,60\n435,8\t1,15\n7,41\t1,40\n",
       "Zeile 3: „7,41“ ist eine Frequenz in 10^14 Hz, die Zeilen davor sind Wellenlängen in nm."},
      {"frequencies, then a wavelength", "5,49\t0,60\n546,1\t0,60\n",
       "Zeile 2: „546,1“ ist eine Wellenlänge in nm, die Zeilen davor sind Frequenzen in 10^14 Hz."},
      {"THz without a header", "519\t0,28\n549\t0,40\n688\t0,99\n741\t1,22\n", "Zeile 1: als Wellenlängen in nm gelesen"},
      {"THz named in the header", "f in THz\tU_G in V\n519\t0,28\n", "Zeile 1: Frequenzen in THz bitte in 10^14 Hz"},
      {"a frequency under a wavelength header", "λ in nm\tU_G in V\n546,1\t0,60\n7,41\t1,40\n",
       "Zeile 3: die Wellenlänge muss zwischen"},
      {"wavelengths confirmed by their header", "λ in nm\tU_G in V\n519\t0,28\n549\t0,40\n", ""},
      {"wavelengths falling as they should", "404,7\t1,30\n546,1\t0,60\n", ""},
      {"frequencies", "f in 10^14 Hz\tU_G in V\n5,49\t0,60\n7,41\t1,40\n", "", LightUnit::Frequency},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const series::PastedRows pasted = series::ParsePastedLabRows(c.text, "G");
    EXPECT_TRUE(pasted.error.starts_with(c.message)) << pasted.error;
    // A fault anywhere in the block must leave no rows, even those before the faulty line;
    // otherwise half a paste could end up in the table.
    if (*c.message != '\0') {
      EXPECT_TRUE(pasted.rows.empty());
      continue;
    }
    ASSERT_EQ(pasted.rows.size(), 2u);
    for (const LabRow& row : pasted.rows) EXPECT_EQ(row.unit, c.unit);
  }
}

// Rows taken out of the fit and numbers with their typed decimals survive the file; a file
// with every row counted stays as it always was, without the block.
TEST(LabCsv, KeepsLeftOutRowsAndTypedDecimals) {
  // The value alone would be written as 365 or 2,1, so the rows must carry the number of decimals
  // typed. That count matters to a pupil's reading, where 2,10 states more than 2,1.
  const series::PastedRows pasted = series::ParsePastedLabRows("365,0\t2,10\n546,1\t0,40\t0,250\n", "A");
  ASSERT_TRUE(pasted.error.empty()) << pasted.error;
  std::vector<LabRow> rows = pasted.rows;
  EXPECT_EQ(series::WriteLabCsv(rows, numbers::Locale::German()),
            "\xEF\xBB\xBFNr;Gruppe;λ in nm;f in 10^14 Hz;U_G in V;I in µA;Datum;Notiz\r\n"
            "1;A;365,0;;2,10;;;\r\n"
            "2;A;546,1;;0,40;0,250;;\r\n");
  // A row taken out stays in its place in the table; the block at the end lists it by its number,
  // here 1. The locale changes the separators, but the block's title stays in the file's language.
  rows[0].counted = false;
  const std::string written = series::WriteLabCsv(rows, numbers::Locale::English());
  EXPECT_TRUE(written.ends_with("2,A,546.1,,0.40,0.250,,\r\n\r\nNicht gezählte Zeilen\r\n1\r\n")) << written;
  const AnyCsvRead back = series::ReadAnyCsv(written);
  ASSERT_TRUE(back.Ok()) << back.error;
  EXPECT_EQ(back.labRows, rows);
  const std::vector<series::LabGroupResult> groups = series::EvaluateLab(back.labRows);
  ASSERT_EQ(groups.size(), 1u);
  // Marks cover left-out rows as well, so they can still be shown, while points hold only what the
  // fit uses: two marks, one point.
  EXPECT_EQ(groups[0].marks.size(), 2u);
  EXPECT_FALSE(groups[0].marks[0].counted);
  EXPECT_EQ(groups[0].points.size(), 1u);
  EXPECT_FALSE(groups[0].line) << "one counted point makes no line";
}

TEST(LabCsv, RefusesABlockItCannotRead) {
  const std::string rows = std::string(kHeader) + "1;A;546,1;;0,5;;;\n2;A;435,8;;1,1;;;\n";
  const std::pair<std::string, const char*> cases[] = {
      {rows + "\nNicht gezählte Zeilen\n3\n", "Zeile 6: „3“ ist keine Nummer einer Zeile (1 bis 2)."},
      {rows + "\nNicht gezählte Zeilen\nzwei\n", "Zeile 6: „zwei“ ist keine Nummer einer Zeile"},
      {rows + "\nAntworten\n1\n", "Zeile 5: unbekannter Abschnitt „Antworten“."},
      {rows + "\nNicht gezählte Zeilen\n1\n\nNicht gezählte Zeilen\n2\n", "Zeile 8: den Abschnitt „Nicht gezählte Zeilen“ gibt es zweimal."},
      {rows + "\nNicht gezählte Zeilen\n1\n\n1;2\n", "Zeile 8: nach der Leerzeile erwartet: eine Überschrift"},
  };
  for (const auto& [file, message] : cases) {
    const AnyCsvRead read = series::ReadAnyCsv(file);
    EXPECT_TRUE(read.labRows.empty());
    EXPECT_TRUE(read.error.starts_with(message)) << read.error;
  }
}

// The lowest free number is taken, not the number of groups plus one: with groups 1 and 3 that sum
// would give 3, which is taken, and the pasted rows would join that group's fit.
TEST(LabGroups, APasteGetsAGroupNoRowHas) {
  std::vector<LabRow> rows;
  EXPECT_EQ(series::UnusedGroupName(rows), "Gruppe 1");
  rows = {{"Gruppe 1", LightUnit::Wavelength, 546.1, 0.6, std::nullopt, "", ""},
          {"Gruppe 3", LightUnit::Wavelength, 546.1, 0.6, std::nullopt, "", ""}};
  EXPECT_EQ(series::UnusedGroupName(rows), "Gruppe 2");
  rows[1].group = "Gruppe 2";
  EXPECT_EQ(series::UnusedGroupName(rows), "Gruppe 3");
}

// A plain table has no group column: its rows are named after the file, as a pupil saved it.
TEST(LabGroups, UnnamedRowsTakeTheFilesName) {
  // Both kinds of slash end a folder, whatever system the test runs on. Only the last extension
  // goes, so "tisch.2.csv" keeps its ".2", and a leading dot starts a name, not an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"Gruppe 3.csv", "Gruppe 3"},
      {"/home/lehrer/Klasse 10b/tisch.2.csv", "tisch.2"},
      {"C:\\Users\\schule\\messung.CSV", "messung"},
      {"ohne-endung", "ohne-endung"},
      {".versteckt", ".versteckt"},
  };
  for (const auto& [path, group] : cases) {
    std::vector<LabRow> rows = {{"", LightUnit::Wavelength, 546.1, 0.6, std::nullopt, "", ""},
                                {"Gruppe 1", LightUnit::Frequency, 7.41, 1.2, std::nullopt, "", ""}};
    series::NameGroupsAfterFile(rows, path);
    EXPECT_EQ(rows[0].group, group) << path;
    EXPECT_EQ(rows[1].group, "Gruppe 1") << "a named row keeps its group";
  }
}

TEST(EvaluateLab, FitsEachGroupApart) {
  // Group A on the line U = 0,4·f − 2 (h = 0,4·e·10^-14), B with one light only.
  const std::vector<LabRow> rows = {
      {"A", LightUnit::Frequency, 6.0L, 0.4L, std::nullopt, "", ""},
      {"B", LightUnit::Wavelength, 546.1L, 0.5L, std::nullopt, "", ""},
      {"A", LightUnit::Frequency, 7.0L, 0.8L, std::nullopt, "", ""},
      {"B", LightUnit::Wavelength, 546.1L, 0.52L, std::nullopt, "", ""},
      {"A", LightUnit::Frequency, 8.0L, 1.2L, std::nullopt, "", ""},
  };
  // The rows of A and B alternate, so grouping must go by name and not by neighbouring rows. The
  // groups come in the order in which they first appear.
  const std::vector<series::LabGroupResult> groups = series::EvaluateLab(rows);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].group, "A");
  ASSERT_TRUE(groups[0].line);
  // With U = 0,4·f − 2 the work function is the negated intercept, 2 eV, and the threshold is
  // where U is zero: 2 / 0,4 = 5, in 10^14 Hz.
  EXPECT_NEAR(static_cast<double>(groups[0].line->slope), 0.4, 1e-12);
  EXPECT_NEAR(static_cast<double>(groups[0].figures->workFunction.value), 2.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(groups[0].figures->threshold->value), 5.0, 1e-12);
  // Both points are kept, but they share one frequency. With no spread in f a slope is undefined,
  // so the number of points alone must not decide whether there is a line.
  EXPECT_EQ(groups[1].points.size(), 2u);
  EXPECT_FALSE(groups[1].line);  // one frequency: no line
}

// The shipped example reads as own data, is written back byte for byte, and gives
// Millikan's h (a least-squares fit of his sodium series: 6,55·10^-34 J·s).
TEST(EvaluateLab, ShippedMillikanSeries) {
  // Binary mode keeps the line endings as they are in the file; the comparison below is byte for
  // byte.
  std::ifstream file(QUANTOLUX_MILLIKAN_EXAMPLE, std::ios::binary);
  ASSERT_TRUE(file) << QUANTOLUX_MILLIKAN_EXAMPLE;
  std::stringstream bytes;
  bytes << file.rdbuf();
  const AnyCsvRead read = series::ReadAnyCsv(bytes.str());
  ASSERT_TRUE(read.Ok()) << read.error;
  ASSERT_EQ(read.content, FileContent::LabData);
  EXPECT_EQ(series::WriteLabCsv(read.labRows, numbers::Locale::German()), bytes.str());
  const std::vector<series::LabGroupResult> groups = series::EvaluateLab(read.labRows);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].points.size(), 6u);
  ASSERT_TRUE(groups[0].figures);
  // h is the slope times e: 6,55·10^-34 J·s corresponds to about 0,409 V per 10^14 Hz. The
  // tolerance of 0,001·10^-34 is far below the standard error of 0,084·10^-34, so it checks the
  // arithmetic of the fit, not the quality of the measurement.
  EXPECT_NEAR(static_cast<double>(groups[0].figures->planckJs.value), 6.550e-34, 0.001e-34);
  EXPECT_NEAR(static_cast<double>(*groups[0].figures->planckJs.error), 0.084e-34, 0.001e-34);
  // The shipped example must not raise any doubts of its own.
  EXPECT_TRUE(groups[0].doubts.empty());
}

}  // namespace
