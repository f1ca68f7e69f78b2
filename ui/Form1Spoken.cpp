// How the window's elements reach screen readers: their names, the units and scales of
// their values, and the words that describe the scene. Buttons and radio buttons not
// listed speak their own caption, blanks folded; windowless elements not listed are
// left out (the exponents, the unit letters, the caption picture, the backdrop).

#include <QAbstractButton>

#include "Form1.h"
#include "InstrumentMath.h"
#include "MeterReadouts.h"
#include "assets/IntroText.h"

namespace {

enum class From {
  Text,                // the given text
  OwnCaption,          // the element's own caption
  Other,               // what another element is called
  OwnCaptionAndOther,  // own caption, a comma, what another element is called
};

struct Spoken {
  const char* element;
  From from;
  const char* text;  // the name, or the other element; listed before any row that uses it
};

// clang-format off
constexpr Spoken kSpoken[] = {
  // Run controls
  {"Panel1",     From::Text,               "Ablauf der Simulation"},
  {"Label1",     From::OwnCaption,         nullptr},
  {"ScrollBar2", From::Other,              "Label1"},
  {"Label8",     From::OwnCaption,         nullptr},
  // Filter: each button carries its frequency
  {"Label2",     From::OwnCaption,         nullptr},
  {"Panel2",     From::Other,              "Label2"},
  {"Label9",     From::Text,               "5,19·10^14 Hz"},
  {"Label10",    From::Text,               "5,49·10^14 Hz"},
  {"Label11",    From::Text,               "6,08·10^14 Hz"},
  {"Label12",    From::Text,               "6,88·10^14 Hz"},
  {"Label13",    From::Text,               "7,41·10^14 Hz"},
  {"b1",         From::OwnCaptionAndOther, "Label9"},
  {"b2",         From::OwnCaptionAndOther, "Label10"},
  {"b3",         From::OwnCaptionAndOther, "Label11"},
  {"b4",         From::OwnCaptionAndOther, "Label12"},
  {"b5",         From::OwnCaptionAndOther, "Label13"},
  // Lamp and photocell
  {"Label3",     From::OwnCaption,         nullptr},
  {"Panel3",     From::Other,              "Label3"},
  {"Label7",     From::OwnCaption,         nullptr},
  {"Panel4",     From::Other,              "Label7"},
  // Apparatus
  {"PaintBox1",  From::Text,               "Elektronen in der Photozelle"},
  {"PaintBox3",  From::Text,               "Strommesser"},
  {"Edit1",      From::Text,               "Photostrom"},
  {"TrackBar1",  From::Text,               "Bremsspannung"},
  {"UpDown1",    From::Text,               "Bremsspannung in Schritten"},
  {"Memo1",      From::Text,               "Bremsspannung"},
  // Intro
  {"Panel5",     From::Text,               "Einführung"},
};
// clang-format on

constexpr const char* kArrowDown = "Bremsspannung verringern";
constexpr const char* kArrowUp = "Bremsspannung erhöhen";
constexpr const char* kCurrentUnit = "µA";

QWidget* ElementNamed(const TForm1& form, const char* name) {
  auto* element = form.findChild<QWidget*>(QString::fromLatin1(name));
  if (element == nullptr) qFatal("no element %s to name", name);
  return element;
}

QString CaptionOf(const QWidget* element) {
  if (const auto* label = dynamic_cast<const tk::Label*>(element)) return label->Caption().simplified();
  if (const auto* button = qobject_cast<const QAbstractButton*>(element)) return button->text().simplified();
  qFatal("element %s has no caption", qPrintable(element->objectName()));
}

QString CalledAs(const QWidget* element) {
  return element->accessibleName().isEmpty() ? CaptionOf(element) : element->accessibleName();
}

}  // namespace

void TForm1::NameElements() {
  for (const Spoken& row : kSpoken) {
    QWidget* element = ElementNamed(*this, row.element);
    switch (row.from) {
      case From::Text:
        element->setAccessibleName(QString::fromUtf8(row.text));
        break;
      case From::OwnCaption:
        element->setAccessibleName(CaptionOf(element));
        break;
      case From::Other:
        element->setAccessibleName(CalledAs(ElementNamed(*this, row.text)));
        break;
      case From::OwnCaptionAndOther:
        element->setAccessibleName(CaptionOf(element) + QStringLiteral(", ") + CalledAs(ElementNamed(*this, row.text)));
        break;
    }
  }
  UpDown1->SetArrowNames(QString::fromUtf8(kArrowDown), QString::fromUtf8(kArrowUp));
  TrackBar1->SetSpokenStep(static_cast<double>(1.0L / core::kHundredthsPerVolt));
  UpDown1->SetSpokenStep(TrackBar1->SpokenStep());
  // The voltage as the readout shows it after a move, in the system's decimal notation.
  const auto volts = [](int position) { return CounterVoltageTextFor(position / core::kHundredthsPerVolt, position, 2); };
  TrackBar1->SpokenWords = volts;
  UpDown1->SpokenWords = volts;
  Edit1->SetSpokenUnit(QString::fromUtf8(kCurrentUnit));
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
      words = "Die Lampe ist aus.";
      break;
    case SceneState::NoEmission:
      words = "Die Frequenz liegt unter der Grenzfrequenz: Die Kathode gibt keine Elektronen ab.";
      break;
    case SceneState::AllTurnBack:
      words = "Alle Elektronen kehren vor der Anode um.";
      break;
    case SceneState::ReachAnode:
      words = "Elektronen erreichen die Anode.";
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
