#include "LabRowDialog.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "LabModel.h"

namespace evaluation {

LabRowDialog::LabRowDialog(const QString& group, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Eigenen Messwert hinzufügen"));
  auto* form = new QFormLayout(this);
  light_ = new QLineEdit;
  unit_ = new QComboBox;
  // In the order of series::LightUnit.
  unit_->addItems({QStringLiteral("nm (Wellenlänge)"), QStringLiteral("10^14 Hz (Frequenz)")});
  auto* lightRow = new QHBoxLayout;
  lightRow->addWidget(light_, 1);
  lightRow->addWidget(unit_);
  voltage_ = new QLineEdit;
  current_ = new QLineEdit;
  group_ = new QLineEdit(group);
  date_ = new QLineEdit(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  note_ = new QLineEdit;
  // A row of two fields gets no buddy from the form: the label names the number's field.
  auto* lightLabel = new QLabel(QStringLiteral("&Licht:"));
  lightLabel->setBuddy(light_);
  form->addRow(lightLabel, lightRow);
  form->addRow(QStringLiteral("&Bremsspannung U_G in V:"), voltage_);
  form->addRow(QStringLiteral("&Strom I in µA (wahlweise):"), current_);
  form->addRow(QStringLiteral("&Gruppe:"), group_);
  form->addRow(QStringLiteral("&Datum:"), date_);
  form->addRow(QStringLiteral("&Notiz:"), note_);
  problem_ = new QLabel;
  problem_->setWordWrap(true);
  problem_->setStyleSheet(QStringLiteral("color:#b00000"));
  problem_->setAccessibleName(QStringLiteral("Hinweis zur Eingabe"));
  form->addRow(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Hinzufügen"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  const std::pair<QWidget*, QString> names[] = {
      {light_, QStringLiteral("Licht")},           {unit_, QStringLiteral("Einheit des Lichts")},
      {voltage_, QStringLiteral("Bremsspannung U_G in V")}, {current_, QStringLiteral("Strom I in µA")},
      {group_, QStringLiteral("Gruppe")},          {date_, QStringLiteral("Datum")},
      {note_, QStringLiteral("Notiz")}};
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
}

void LabRowDialog::accept() {
  series::LabRow row;
  const auto refuse = [this](const QString& message) {
    problem_->setText(message);
    problem_->setAccessibleDescription(message);
  };
  const std::optional<TypedNumber> light = ParseTypedNumber(light_->text());
  if (!light) return refuse(QStringLiteral("Beim Licht eine Zahl eintragen, z. B. 546,1 (nm) oder 5,49 (10^14 Hz)."));
  const std::optional<TypedNumber> voltage = ParseTypedNumber(voltage_->text());
  if (!voltage) return refuse(QStringLiteral("Bei der Bremsspannung eine Zahl in V eintragen, z. B. 0,71."));
  row.unit = static_cast<series::LightUnit>(unit_->currentIndex());
  row.light = light->value;
  row.lightDecimals = light->decimals;
  row.stopVoltage = voltage->value;
  row.voltageDecimals = voltage->decimals;
  if (!current_->text().trimmed().isEmpty()) {
    const std::optional<TypedNumber> current = ParseTypedNumber(current_->text());
    if (!current) return refuse(QStringLiteral("Beim Strom eine Zahl in µA eintragen oder das Feld leer lassen."));
    row.current = current->value;
    row.currentDecimals = current->decimals;
  }
  row.group = group_->text().trimmed().toStdString();
  row.date = date_->text().trimmed().toStdString();
  row.note = note_->text().trimmed().toStdString();
  if (const std::optional<std::string> fault = series::LabRowFault(row)) return refuse(FaultSentence(*fault));
  row_ = row;
  QDialog::accept();
}

}  // namespace evaluation
