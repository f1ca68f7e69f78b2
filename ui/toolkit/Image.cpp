#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

namespace tk {

Image::Image(QWidget* parent) : GraphicControl<QWidget>(parent) {}

void Image::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

// QImage copies on the first write to either holder, so the two never share changes.
void Image::AssignPicture(const Image& source) { SetPicture(source.picture_); }

void Image::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QRect area = event->rect() & picture_.rect();
  painter.drawImage(area.topLeft(), picture_, area);
}

}  // namespace tk
