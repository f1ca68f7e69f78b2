#pragma once
// The words of the task's commands and dialogs, which both editions show. Labels carry
// the desktop's mnemonic mark '&', which the page drops.

#include <string>
#include <string_view>

#include "LabRowForm.h"

namespace lesson {

// The menu "Aufgabe".
inline constexpr std::string_view kCreateTaskCommand = "Aufgabe &erstellen…";
inline constexpr std::string_view kOpenTaskCommand = "Aufgabe ö&ffnen…";
inline constexpr std::string_view kCheckAnswerCommand = "Antwort &prüfen…";
inline constexpr std::string_view kWorksheetCommand = "Arbeitsblatt &drucken…";
inline constexpr std::string_view kCreateTaskTip = "Für die Lehrkraft: unbekannte Proben und ein Code je Gruppe";
inline constexpr std::string_view kOpenTaskTip = "Den Code der Gruppe eingeben: die Kathoden werden zu Proben";

// "Aufgabe öffnen".
inline constexpr std::string_view kOpenTaskTitle = "Aufgabe öffnen";
inline constexpr std::string_view kOpenTaskExplanation =
    "Den Code der Gruppe eingeben, wie er auf dem Arbeitsblatt steht. Die Kathoden heißen dann „Probe A“ bis "
    "„Probe D“; ihre Austrittsarbeit ist zu bestimmen.";
inline constexpr std::string_view kCodePlaceholder = "XXXX-XXXX-XXX";
inline constexpr std::string_view kCodeLabel = "&Code:";
inline constexpr std::string_view kCodeName = "Code der Aufgabe";
inline constexpr std::string_view kOpenTaskAccept = "Öffnen";
inline constexpr std::string_view kCancel = series::kLabRowCancel;
inline constexpr std::string_view kClose = "Schließen";
// The dialogs' line that says what is wrong, named as the own rows' dialog names it.
inline constexpr std::string_view kProblemName = series::kLabRowProblemName;

// "Antwort prüfen": the headings marked as the results mark them.
inline constexpr std::string_view kAnswerTitle = "Antwort prüfen";
inline constexpr std::string_view kAnswerExplanation =
    "Für jede Probe eintragen, was die Messung ergibt; ein leeres Feld wird nicht geprüft. Die Antwort wird in der "
    "Messreihe vermerkt und mit ihr gespeichert.";
inline constexpr std::string_view kWorkFunctionHeading = "W_{A} in eV";
inline constexpr std::string_view kPlanckHeading = "h in 10^{−34} J·s";
inline constexpr std::string_view kThresholdHeading = "f_{G} in 10^{14} Hz";
// The same as a screen reader hears a field's name.
inline constexpr std::string_view kWorkFunctionField = "W_A in eV";
inline constexpr std::string_view kPlanckField = "h in 10^−34 J·s";
inline constexpr std::string_view kThresholdField = "f_G in 10^14 Hz";
// h is typed as the number before 10^-34 J·s, as the results write it.
inline constexpr double kPlanckFieldUnit = 1e-34;
inline constexpr std::string_view kCheckAnswer = "&Prüfen";
inline constexpr std::string_view kVerdictName = "Ergebnis der Prüfung";
inline constexpr std::string_view kNoAnswer = "Keine Antwort eingetragen.";

// „1,8x“ ist keine Zahl (Probe A, W_A in eV).
inline std::string NotANumber(std::string_view typed, std::string_view field) {
  return "„" + std::string(typed) + "“ ist keine Zahl (" + std::string(field) + ").";
}

// "Aufgabe erstellen".
inline constexpr std::string_view kCreateTaskTitle = "Aufgabe erstellen – Quantolux";
inline constexpr int kSuggestedGroups = 8;
inline constexpr std::string_view kSamplesLabel = "&Proben:";
inline constexpr std::string_view kGroupsLabel = "&Gruppen:";
inline constexpr std::string_view kOwnSamples = "&Jede Gruppe bekommt andere Proben";
inline constexpr std::string_view kAsksPlanck = "Auch das Wirkungsquantum &h erfragen";
inline constexpr std::string_view kAsksThreshold = "Auch die Grenz&frequenzen erfragen";
// Said with the range of drawn work functions (lowest, highest) in the page's numbers.
inline std::string CreateTaskExplanation(std::string_view lowest, std::string_view highest) {
  return "Die Austrittsarbeiten in eV sind gezogen (" + std::string(lowest) + " bis " + std::string(highest) +
         " eV, so dass jeder Filter eine Grenze zeigt); jede lässt sich überschreiben. Die Gruppen bekommen nur ihren "
         "Code; Codes und Werte zusammen sind der Schlüssel für die Lehrkraft.";
}
inline constexpr std::string_view kKeyTableName = "Codes und Austrittsarbeiten der Gruppen";
inline constexpr std::string_view kGroupHeading = "Gruppe";
inline constexpr std::string_view kCodeHeading = "Code";
// The page's column of links that open a group's task (the desktop has no address to give).
inline constexpr std::string_view kLinkHeading = "Link";
inline constexpr std::string_view kSampleHeadingEnd = ": W_A in eV";
inline constexpr std::string_view kRedraw = "&Neu ziehen";
inline constexpr std::string_view kCopyCodes = "Codes &kopieren";
inline constexpr std::string_view kPrintKey = "&Schlüssel drucken…";
inline constexpr std::string_view kPrintWorksheets = "&Arbeitsblätter drucken…";
inline constexpr std::string_view kNotAWorkFunction = "Eine Austrittsarbeit ist eine Zahl in eV, z. B. 1,85.";
inline constexpr std::string_view kKeyHeading = "Schlüssel zur Aufgabe – nur für die Lehrkraft";
inline constexpr std::string_view kKeyAsksPlanck = "Gefragt ist auch h. ";
inline constexpr std::string_view kKeyAsksThreshold = "Gefragt sind auch die Grenzfrequenzen. ";
// A line of the codes copied for the groups: "Gruppe 3: K7QM-2XPA-9RT", and where the page
// has an address, the link that opens the group's task after it.
inline std::string CodeLine(int group, std::string_view code, std::string_view link = {}) {
  return "Gruppe " + std::to_string(group) + ": " + std::string(code) + (link.empty() ? "" : " ") + std::string(link) +
         "\n";
}
// Said in the dialog once the codes are on the clipboard.
inline std::string CopiedCodes(int count, bool links) {
  const bool one = count == 1;
  return std::to_string(count) + (one ? " Code" : " Codes") + (links ? (one ? " mit Link" : " mit Links") : "") +
         " kopiert.";
}
// Asked before "Neu ziehen" replaces a task neither key nor worksheets were printed of.
inline constexpr std::string_view kRedrawQuestion = "Die gezogene Aufgabe ist noch nicht gedruckt. Neu ziehen?";
inline constexpr std::string_view kRedrawDetails =
    "Codes und Austrittsarbeiten der Tabelle werden durch neue ersetzt; weder Schlüssel noch Arbeitsblätter "
    "wurden gedruckt.";

}  // namespace lesson
