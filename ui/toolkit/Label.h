#pragma once
// Text on a transparent background; the label takes the size of its text. Disabled,
// it shows its text in the same grey as the other captions of a disabled container.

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
  int Baseline() const;

  QString caption_;
  Color textColor_ = clWindowText;
  int baseline_ = 0;  // px below the top; 0: the font's ascent
};

}  // namespace tk
