#pragma once
// The form "Eigenen Messwert hinzufügen" as data: its fields with their labels, the
// light's units, and how the typed texts become a row or a German message. The desktop's
// dialog and the page's both build from it, so they ask and refuse alike.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "LabData.h"

namespace series {

struct LabFieldText {
  LabField field;
  std::string_view label;  // as shown, "&" before the desktop's mnemonic letter
  std::string_view name;   // as a screen reader hears the field
};

inline constexpr std::string_view kLabRowTitle = "Eigenen Messwert hinzufügen";
inline constexpr std::string_view kLabRowAccept = "Hinzufügen";
inline constexpr std::string_view kLabRowCancel = "Abbrechen";
inline constexpr std::string_view kLabRowProblemName = "Hinweis zur Eingabe";

// The unit field has no label of its own: it stands beside the light's number.
inline constexpr std::array<LabFieldText, 7> kLabFields{{
    {LabField::Light, "&Licht:", "Licht"},
    {LabField::Unit, "", "Einheit des Lichts"},
    {LabField::Voltage, "&Bremsspannung U_G in V:", "Bremsspannung U_G in V"},
    {LabField::Current, "&Strom I in µA (wahlweise):", "Strom I in µA"},
    {LabField::Group, "&Gruppe:", "Gruppe"},
    {LabField::Date, "&Datum:", "Datum"},
    {LabField::Note, "&Notiz:", "Notiz"},
}};

// In the order of LightUnit.
inline constexpr std::array<std::string_view, 2> kLightUnitNames{"nm (Wellenlänge)", "10^14 Hz (Frequenz)"};

// A number typed with either decimal mark, blanks around it dropped; nothing when it is none.
std::optional<Real> ParseTypedNumber(std::string_view text);

// A row's fault (LabRowFault) as a sentence of its own.
std::string FaultSentence(std::string_view fault);

struct TypedLabRow {
  std::string light;
  LightUnit unit = LightUnit::Wavelength;
  std::string voltage;
  std::string current;  // empty: no current
  std::string group;
  std::string date;
  std::string note;
};

// The row the texts give, or why not and the field to correct.
struct TypedLabRowResult {
  std::optional<LabRow> row;
  std::string problem;
  LabField field = LabField::Light;
};
TypedLabRowResult ReadTypedLabRow(const TypedLabRow& typed);

}  // namespace series
