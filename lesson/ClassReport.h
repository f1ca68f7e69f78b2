#pragma once
// What the class's evaluation shows, worded once: the desktop's window and the page both
// read their titles, column headings, sentences and the strip's words from here, so that
// the same files give the same words and figures in both.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ClassEvaluation.h"
#include "MarkedText.h"

namespace lesson {

inline constexpr std::string_view kClassTitle = "Klassenauswertung";
inline constexpr std::string_view kOpenGroupFiles = "Dateien öffnen…";
inline constexpr std::string_view kExportClassTable = "Exportieren (CSV)…";
inline constexpr std::string_view kPrintClass = "Drucken…";
inline constexpr std::string_view kClassTableName = "Ergebnisse der Gruppen";
inline constexpr std::string_view kNoGroupFilesYet =
    "Noch keine Dateien: „Dateien öffnen…“ wählt die Messreihen der Gruppen.";

// The strip: its name for a screen reader, its key and its axis.
inline constexpr std::string_view kStripName = "h jeder Gruppe neben dem Literaturwert";
inline constexpr std::string_view kStripGroups = "h der Gruppen";
inline constexpr std::string_view kStripReference = "Literaturwert";
inline constexpr std::string_view kStripMean = "Mittel der Klasse";
inline constexpr std::string_view kStripLeftOut = "nicht im Mittel";
inline constexpr std::string_view kPlanckAxis = "h in 10⁻³⁴ J·s";

// h is written in units of 10^-34 J·s, as in the series' results.
inline constexpr double kPlanckUnit = 1e-34;

// A column heading as shown and as a screen reader hears it (powers marked, as the
// results' headings are heard).
struct ClassColumn {
  std::string_view shown;
  std::string_view spoken;
};
inline constexpr std::size_t kClassColumnCount = 11;
inline constexpr std::array<ClassColumn, kClassColumnCount> kClassColumns = {{
    {"im Mittel", "im Mittel"},
    {"Gruppe", "Gruppe"},
    {"h der Gruppe in 10⁻³⁴ J·s", "h der Gruppe in 10^−34 J·s"},
    {"Kathode", "Kathode"},
    {"Punkte", "Punkte"},
    {kPlanckAxis, "h in 10^−34 J·s"},
    {"W_A in eV", "W_A in eV"},
    {"R²", "R²"},
    {"Antwort", "Antwort"},
    {"Versuche", "Versuche"},
    {"Hinweis", "Hinweis"},
}};
// Where the check box that takes a group out of the class's figures stands, and the group's h.
inline constexpr std::size_t kCountedColumn = 0;
inline constexpr std::size_t kGroupPlanckColumn = 2;
// Columns whose cells are figures (set right, never broken).
inline constexpr std::array<bool, kClassColumnCount> kClassNumberColumns = {false, false, true, false, true, true,
                                                                            true,  true,  false, true, false};
// Columns of sentences (answers, notes), which a narrow table breaks into lines; the others
// are kept whole.
inline constexpr std::array<bool, kClassColumnCount> kClassSentenceColumns = {false, false, false, false, false, false,
                                                                              false, false, true,  false, true};
// The counted column's words: a group in the class's figures, or left out.
inline constexpr std::string_view kCountedWord = "ja";
inline constexpr std::string_view kLeftOutWord = "nein";
// The undoable steps of the desktop.
inline constexpr std::string_view kLeaveOutStep = "Gruppe aus dem Mittel nehmen";
inline constexpr std::string_view kTakeBackStep = "Gruppe ins Mittel nehmen";

// One row per line of each group (a group without a line has one row). The first row of a
// group carries its check box and its h.
struct ClassRow {
  std::array<std::string, kClassColumnCount> cells;
  std::size_t group = 0;  // its place in ClassResult::groups
  bool first = false;     // the group's first row
  bool leftOut = false;   // the group is not in the class's figures
};

// One row per line of each group, figures written in `locale`.
std::vector<ClassRow> ClassRows(const ClassResult& result, const numbers::Locale& locale);

// The name the class table's CSV is suggested under: "Klassenauswertung 2026-12-18.csv".
std::string ClassCsvName(const numbers::CalendarTime& day);

// The class's figures in words: a headline that is set emphasised as a whole, the rest of
// its sentence, then one line for each group that stands out and each file not read.
struct ClassSummary {
  series::MarkedText headline;  // empty when no group has a line
  series::MarkedText rest;
  std::vector<std::string> notes;
};
ClassSummary SummaryOf(const ClassResult& result, const numbers::Locale& locale);

// Each group's h (in 10^-34 J·s) with its row, counted from 1 in the groups' order; groups
// without an h keep their row empty. A group left out is drawn hollow.
struct StripPoint {
  int row = 0;
  double planck = 0;
  std::string group;
  bool leftOut = false;
};
std::vector<StripPoint> StripPoints(const ClassResult& result);
// What a screen reader hears of the strip: "Gruppe 1: 6,62; Gruppe 2: 6,58 (nicht im Mittel)".
std::string StripDescription(const ClassResult& result, const numbers::Locale& locale);

}  // namespace lesson
