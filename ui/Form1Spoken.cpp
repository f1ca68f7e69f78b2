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
  UpDown1->SetSpokenStep(TrackBar1->SpokenStep());
  // The voltage as the readout shows it after a move, in the system's decimal notation.
  const auto volts = [this](int position) { return QString::fromStdString(Model.SliderWords(position)); };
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
  const QString description = QString::fromUtf8(Model.SceneWords().data(), static_cast<qsizetype>(Model.SceneWords().size()));
  if (PaintBox1->accessibleDescription() != description) PaintBox1->setAccessibleDescription(description);
}

// The controls that change the reading carry it as their description ("0,11 V,
// Photostrom 5,97 µA"), so that a screen reader following the focus hears the reading
// after each step of the voltage and each change of filter, cathode or brightness.
void TForm1::DescribeReading() {
  const QString reading = QString::fromStdString(Model.ReadingWords());
  QList<QWidget*> controls = {TrackBar1, UpDown1};
  for (tk::RadioButton* radio : findChildren<tk::RadioButton*>()) controls << radio;
  for (QWidget* control : controls) {
    if (control->accessibleDescription() != reading) control->setAccessibleDescription(reading);
  }
}
