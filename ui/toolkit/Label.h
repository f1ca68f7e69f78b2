#pragma once
// Text on a transparent background; the label takes the size of its text.

#include <QString>
#include <QWidget>

#include "Control.h"

namespace tk {

class Label : public GraphicControl<QWidget> {
 public:
  explicit Label(QWidget* parent);
  void SetCaption(const QString& caption);
  const QString& Caption() const { return caption_; }
  void SetFont(const FontSpec& style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitToText();

  QString caption_;
  Color textColor_ = clWindowText;
};

}  // namespace tk
