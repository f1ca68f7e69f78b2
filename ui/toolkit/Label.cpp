/*
 * Draws one line of text and keeps the widget exactly as large as that text. SetCaption and
 * SetFont both store their values first, then have FitToText measure them and ask for a repaint.
 */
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
  baseline_ = style.Baseline;
  FitToText();
  update();
}

int Label::Baseline() const { return baseline_ > 0 ? baseline_ : QFontMetrics(font()).ascent(); }

void Label::FitToText() {
  const QFontMetrics metrics(font());
  // A fixed baseline replaces the font's ascent in the height: baseline 12 and descent 3 give 15
  // px.
  resize(metrics.horizontalAdvance(caption_), baseline_ > 0 ? baseline_ + metrics.descent() : metrics.height());
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  // SetFont gave the disabled palette its grey.
  painter.setPen(isEnabled() ? ToQColor(textColor_) : palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(0, Baseline(), caption_);
}

}  // namespace tk
