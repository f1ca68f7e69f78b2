/*
 * Turns the texts typed into the form for one measurement into a LabRow, or into a German message
 * and the field it concerns. ReadTypedLabRow parses the numbers, builds the row and leaves the
 * limits to FaultOf, so the form refuses the same values as files and pasted rows do. It stops at
 * the first problem.
 */
#include "LabRowForm.h"

#include "CsvText.h"

namespace series {

namespace {

// The result is a view into `text` and must not outlive it. Text of blanks only gives an empty
// view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<Real> ParseTypedNumber(std::string_view text) {
  const std::string_view typed = Trimmed(text);
  return ParseAnyDecimal(typed);
}

std::string FaultSentence(std::string_view fault) {
  std::string sentence(fault);
  // The faults begin with a plain lower-case letter ("die", "der").
  if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z') sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
  return sentence;
}

TypedLabRowResult ReadTypedLabRow(const TypedLabRow& typed) {
  const auto refuse = [](LabField field, std::string problem) {
    return TypedLabRowResult{.row = std::nullopt, .problem = std::move(problem), .field = field};
  };
  const std::optional<Real> light = ParseTypedNumber(typed.light);
  if (!light) return refuse(LabField::Light, "Beim Licht eine Zahl eintragen, z. B. 546,1 (nm) oder 5,49 (10^14 Hz).");
  const std::optional<Real> voltage = ParseTypedNumber(typed.voltage);
  if (!voltage) return refuse(LabField::Voltage, "Bei der Bremsspannung eine Zahl in V eintragen, z. B. 0,71.");
  // The unit is the one chosen in the form, not inferred from size as for pasted rows: 50 with nm
  // is refused, not read as a frequency.
  LabRow row{.group = std::string(Trimmed(typed.group)),
             .unit = typed.unit,
             .light = *light,
             .stopVoltage = *voltage,
             .current = std::nullopt,
             .date = std::string(Trimmed(typed.date)),
             .note = std::string(Trimmed(typed.note))};
  // The digits as typed stay: "0,40" is not "0,4" to whoever reads the table.
  row.lightDecimals = DecimalsToKeep(Trimmed(typed.light), *light);
  row.voltageDecimals = DecimalsToKeep(Trimmed(typed.voltage), *voltage);
  // Blanks alone count as no current; anything else must be a number.
  if (!Trimmed(typed.current).empty()) {
    row.current = ParseTypedNumber(typed.current);
    if (!row.current) return refuse(LabField::Current, "Beim Strom eine Zahl in µA eintragen oder das Feld leer lassen.");
    row.currentDecimals = DecimalsToKeep(Trimmed(typed.current), *row.current);
  }
  if (const std::optional<LabFault> fault = FaultOf(row)) return refuse(fault->field, FaultSentence(fault->message));
  // `field` has no meaning here; it matters only beside a problem.
  return {.row = std::move(row), .problem = {}, .field = LabField::Light};
}

}  // namespace series
