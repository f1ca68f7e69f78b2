// How the window's elements reach screen readers: the names, units and scene words of
// tables/SpokenNames.h set on the elements, and the scales of their values.

#include "Form1.h"
#include "InstrumentMath.h"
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
  Edit1->SetSpokenUnit(QString::fromUtf8(tables::kCurrentUnit));
  PaintBox3->SetReadingRange(0.0, static_cast<double>(instruments::kFullCurrent));
  Image1->setAccessibleName(assets::IntroHeading());
  Image1->SetSpokenText(assets::IntroPlainText());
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
