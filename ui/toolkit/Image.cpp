#include "Image.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace tk {

Image::Image(QWidget* parent) : GraphicControl<QWidget>(parent) {}

void Image::SetPicture(const QImage& picture) {
  picture_ = picture;
  sharp_ = nullptr;
  update();
}

void Image::SetSharpPicture(std::function<QImage()> sharp) {
  sharp_ = std::move(sharp);
  update();
}

// QImage copies on the first write to either holder, so the two never share changes.
void Image::AssignPicture(const Image& source) {
  SetPicture(source.picture_);
  sharp_ = source.sharp_;
}

void Image::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QRect area = event->rect() & picture_.rect();
  // The device actually painted on: a rendering into a plain picture (PaintBox::Beneath)
  // gets the plain picture on any screen.
  if (sharp_ && painter.paintEngine()->paintDevice()->devicePixelRatioF() > 1.0) {
    // At 2 the sharp picture's pixels meet the screen's one to one; between 1 and 2
    // they are scaled down smoothly.
    const QImage sharp = sharp_();
    const qreal ratio = sharp.devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area), sharp,
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    return;
  }
  painter.drawImage(area.topLeft(), picture_, area);
}

}  // namespace tk
