/*
 * Builds the form for one typed row of lab data and turns its fields into a series::LabRow. The
 * constructor makes the widgets, then lets series::kLabFields decide their order, names and
 * labels. On accept() the texts go unparsed to series::ReadTypedLabRow, which answers with a row
 * or a problem text. A problem keeps the dialog open, while a row is stored in row_ before the
 * dialog closes, so callers read Row() after acceptance.
 */
#include "LabRowDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "InputDialogParts.h"
#include "LabRowForm.h"
#include "SystemLocale.h"

namespace evaluation {

LabRowDialog::LabRowDialog(const QString& group, QWidget* parent) : QDialog(parent) {
  setWindowTitle(Name(series::kLabRowTitle));
  auto* form = new QFormLayout(this);
  light_ = new QLineEdit;
  unit_ = new QComboBox;
  // The items must follow the order of the LightUnit enumerators, because accept() casts the
  // chosen index straight back to that type.
  for (std::string_view unit : series::kLightUnitNames) unit_->addItem(Name(unit));
  auto* lightRow = new QHBoxLayout;
  lightRow->addWidget(light_, 1);
  lightRow->addWidget(unit_);
  voltage_ = new QLineEdit;
  current_ = new QLineEdit;
  group_ = new QLineEdit(group);
  date_ = new QLineEdit(QString::fromStdString(SystemLocale().TypedDate(numbers::LocalNow())));
  note_ = new QLineEdit;
  // Each field listed in kLabFields needs a case here, since the loop below uses the returned
  // widget without a check.
  const auto widgetOf = [this](series::LabField field) -> QWidget* {
    switch (field) {
      case series::LabField::Light: return light_;
      case series::LabField::Unit: return unit_;
      case series::LabField::Voltage: return voltage_;
      case series::LabField::Current: return current_;
      case series::LabField::Group: return group_;
      case series::LabField::Date: return date_;
      case series::LabField::Note: return note_;
    }
    return nullptr;
  };
  for (const series::LabFieldText& field : series::kLabFields) {
    QWidget* widget = widgetOf(field.field);
    widget->setAccessibleName(Name(field.name));
    // A field with an empty label keeps its accessible name but gets no form row of its own.
    if (field.label.empty()) continue;
    auto* label = new QLabel(Name(field.label));
    label->setBuddy(widget);
    // The light's row holds its unit too: the label names the number's field.
    if (field.field == series::LabField::Light) form->addRow(label, lightRow);
    else form->addRow(label, widget);
  }
  problem_ = NewProblemLine();
  form->addRow(problem_);
  form->addRow(AcceptOrCancel(*this, Name(series::kLabRowAccept)));
}

void LabRowDialog::accept() {
  const series::TypedLabRowResult read = series::ReadTypedLabRow({.light = light_->text().toStdString(),
                                                                  .unit = static_cast<series::LightUnit>(unit_->currentIndex()),
                                                                  .voltage = voltage_->text().toStdString(),
                                                                  .current = current_->text().toStdString(),
                                                                  .group = group_->text().toStdString(),
                                                                  .date = date_->text().toStdString(),
                                                                  .note = note_->text().toStdString()});
  if (!read.row) {
    const QString message = QString::fromStdString(read.problem);
    ShowProblem(*problem_, message);
    return;
  }
  // Stored before the base class closes the dialog and emits accepted(), so that a slot of that
  // signal already finds the new row.
  row_ = *read.row;
  QDialog::accept();
}

}  // namespace evaluation
