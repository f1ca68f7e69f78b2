#include "Label.h"

#include <QFontMetrics>
#include <QPainter>

namespace tk {

Label::Label(QWidget* parent) : GraphicControl<QWidget>(parent) {}

void Label::SetCaption(const QString& caption) {
  caption_ = caption;
  FitToText();
  update();
}

void Label::SetFont(const FontSpec& style) {
  GraphicControl<QWidget>::SetFont(style);
  textColor_ = style.TextColor;
  FitToText();
  update();
}

void Label::FitToText() {
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(ToQColor(textColor_));
  painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
}

}  // namespace tk
