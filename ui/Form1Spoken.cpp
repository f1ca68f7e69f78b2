// How the window's elements reach screen readers: the names, units and scene words of
// tables/SpokenNames.h set on the elements, and the scales of their values.

#include "Form1.h"
#include "InstrumentMath.h"
#include "MeterReadouts.h"
#include "SpokenNames.h"
#include "assets/IntroText.h"

namespace {

QWidget* ElementNamed(const TForm1& form, const char* name) {
  auto* element = form.findChild<QWidget*>(QString::fromLatin1(name));
  if (element == nullptr) qFatal("no element %s to name", name);
  return element;
}

}  // namespace

void TForm1::NameElements() {
  for (const auto& [element, name] : tables::ListedNames())
    ElementNamed(*this, element->name)->setAccessibleName(QString::fromStdString(name));
  UpDown1->SetArrowNames(QString::fromUtf8(tables::kArrowDownName), QString::fromUtf8(tables::kArrowUpName));
  TrackBar1->SetSpokenStep(static_cast<double>(1.0L / core::kHundredthsPerVolt));
  UpDown1->SetSpokenStep(TrackBar1->SpokenStep());
  // The voltage as the readout shows it after a move, in the system's decimal notation.
  const auto volts = [](int position) { return CounterVoltageTextFor(position / core::kHundredthsPerVolt, position, 2); };
  TrackBar1->SpokenWords = volts;
  UpDown1->SpokenWords = volts;
  Edit1->SetSpokenUnit(QString::fromUtf8(tables::kCurrentUnit));
  PaintBox3->SetReadingRange(0.0, static_cast<double>(instruments::kFullCurrent));
  Image1->setAccessibleName(assets::IntroHeading());
  Image1->SetSpokenText(assets::IntroPlainText());
  DescribeReading();
}

// Set only when the words change, so that a screen reader hears each new state once.
void TForm1::DescribeScene() {
  using instruments::SceneState;
  const char* words = "";
  switch (instruments::SceneStateFor(State.LampOn, State.MaxEnergy, State.CounterVoltage)) {
    case SceneState::LampOff:
      words = tables::kSceneWords.lampOff;
      break;
    case SceneState::NoEmission:
      words = tables::kSceneWords.noEmission;
      break;
    case SceneState::AllTurnBack:
      words = tables::kSceneWords.allTurnBack;
      break;
    case SceneState::ReachAnode:
      words = tables::kSceneWords.reachAnode;
      break;
  }
  const QString description = QString::fromUtf8(words);
  if (PaintBox1->accessibleDescription() != description) PaintBox1->setAccessibleDescription(description);
}

// The controls that change the reading carry it as their description ("0,11 V,
// Photostrom 5,97 µA"), so that a screen reader following the focus hears the reading
// after each step of the voltage and each change of filter, cathode or brightness.
void TForm1::DescribeReading() {
  QString reading = TrackBar1->SpokenWords(TrackBar1->Position());
  if (!Edit1->Text().isEmpty()) reading += QStringLiteral(", %1 %2").arg(Edit1->accessibleName(), Edit1->SpokenText());
  QList<QWidget*> controls = {TrackBar1, UpDown1};
  for (tk::RadioButton* radio : findChildren<tk::RadioButton*>()) controls << radio;
  for (QWidget* control : controls) {
    if (control->accessibleDescription() != reading) control->setAccessibleDescription(reading);
  }
}
