#pragma once
// "Eigenen Messwert hinzufügen": one row of own lab data typed in. OK takes it only
// when every field holds what the row needs; otherwise the dialog stays open and says
// what is wrong.

#include <QDialog>

#include "LabData.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace evaluation {

class LabRowDialog : public QDialog {
  Q_OBJECT

 public:
  // `group`: the group the row is suggested for.
  LabRowDialog(const QString& group, QWidget* parent = nullptr);

  const series::LabRow& Row() const { return row_; }
  void accept() override;

 private:
  QLineEdit* light_ = nullptr;
  QComboBox* unit_ = nullptr;
  QLineEdit* voltage_ = nullptr;
  QLineEdit* current_ = nullptr;
  QLineEdit* group_ = nullptr;
  QLineEdit* date_ = nullptr;
  QLineEdit* note_ = nullptr;
  QLabel* problem_ = nullptr;
  series::LabRow row_;
};

}  // namespace evaluation
