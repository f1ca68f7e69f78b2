#include "FocusMark.h"

#include <QEvent>
#include <QPainter>

namespace tk {

FocusMark::FocusMark(QWidget* host) : QWidget(host), host_(host) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(host->rect());
  host->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_) {
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        raise();  // above parts the host made after this mark
        update();
        break;
      case QEvent::Resize:
        setGeometry(host_->rect());
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Black and white pixels in turn: the frame shows on any colour beneath.
void FocusMark::paintEvent(QPaintEvent*) {
  if (!host_->hasFocus()) return;
  QPainter painter(this);
  const QRect edge = rect().adjusted(0, 0, -1, -1);
  painter.setPen(QPen(Qt::white, 1));
  painter.drawRect(edge);
  QPen dots(Qt::black, 1, Qt::CustomDashLine);
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.drawRect(edge);
}

}  // namespace tk
