#include "PaintBox.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tk {

namespace {

constexpr double kFallbackRefreshRate = 60.0;  // Hz, when the screen does not say

// The bitmap's pixels 0x00BBGGRR are the bytes R, G, B, 0 in memory: RGBX8888.
QImage Wrap(const core::Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                bitmap.Width() * static_cast<int>(sizeof(std::uint32_t)), QImage::Format_RGBX8888);
}

// 0x00BBGGRR to the screen's 0xFFRRGGBB; `Pixels` is one std::uint32_t or a vector of them.
template <typename Pixels>
Pixels ForScreen(Pixels bgr) {
  return (bgr & 0xFF00u) | ((bgr & 0xFFu) << 16) | ((bgr >> 16) & 0xFFu) | 0xFF000000u;
}

// The part `part` of `bitmap` (in its own coordinates) in the screen's pixel order,
// so that painting it is a plain copy: about half the cost of Qt converting the
// format while it paints. Four pixels at a time (vector extensions of GCC and Clang).
void CopyForScreen(const core::Bitmap& bitmap, const QRect& part, QImage& out) {
  using Four = std::uint32_t __attribute__((vector_size(16)));
  if (out.size() != part.size()) out = QImage(part.size(), QImage::Format_RGB32);
  for (int row = 0; row < part.height(); ++row) {
    const std::uint32_t* from = bitmap.Data() + static_cast<std::size_t>(part.top() + row) * bitmap.Width() + part.left();
    auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(row));
    int x = 0;
    for (; x + 4 <= part.width(); x += 4) {
      Four four;
      std::memcpy(&four, from + x, sizeof four);
      four = ForScreen(four);
      std::memcpy(to + x, &four, sizeof four);
    }
    for (; x < part.width(); ++x) to[x] = ForScreen(from[x]);
  }
}

QRgb Opaque(std::uint32_t bgr) { return ForScreen(bgr); }

// not (pen xor pixel) on the colour channels; the result is opaque.
QRgb NotXor(QRgb pen, QRgb pixel) { return ~(pen ^ pixel) | 0xFF000000u; }

}  // namespace

// --- Canvas -------------------------------------------------------------------

QImage Canvas::NewCoverage() const {
  QImage coverage(box_.size(), QImage::Format_ARGB32);
  coverage.fill(Qt::transparent);
  return coverage;
}

void Canvas::LineTo(int x, int y) {
  QImage coverage = NewCoverage();
  {
    QPainter painter(&coverage);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(Opaque(pen_.Color)), std::max(pen_.Width, 1), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(penPos_, QPoint(x, y));
  }
  penPos_ = QPoint(x, y);
  box_.Apply(coverage, pen_.Mode);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  QImage coverage = NewCoverage();
  const int border = std::max(pen_.Width, 1);
  const QRect clipped = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)) & coverage.rect();
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(coverage.scanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      const bool onFrame = x - x1 < border || x2 - 1 - x < border || y - y1 < border || y2 - 1 - y < border;
      line[x] = onFrame ? Opaque(pen_.Color) : Opaque(0xFFFFFF);
    }
  }
  box_.Apply(coverage, pen_.Mode);
}

void Canvas::Draw(int x, int y, const core::Bitmap& picture) { box_.Show(picture, QPoint(x, y)); }

// --- PaintBox -----------------------------------------------------------------

PaintBox::PaintBox(QWidget* parent) : GraphicControl<QWidget>(parent) {
  const QScreen* screen = this->screen();
  const double rate = screen != nullptr && screen->refreshRate() > 0 ? screen->refreshRate() : kFallbackRefreshRate;
  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.setInterval(std::max(1, static_cast<int>(std::lround(1000.0 / rate))));
  QObject::connect(&frameTimer_, &QTimer::timeout, this, [this] {
    if (!frameDue_) {
      frameTimer_.stop();
      return;
    }
    frameDue_ = false;
    sinceUpdate_.start();
    update();
  });
}

void PaintBox::UpdateNowIfDue() {
  // Nine tenths of a refresh: pictures that come once a refresh, a little early or
  // late, are each put on screen, and none come more often.
  const qint64 minimumSpacing = frameTimer_.interval() * 900'000LL;  // ns
  if (!frameDue_ || (sinceUpdate_.isValid() && sinceUpdate_.nsecsElapsed() < minimumSpacing)) return;
  frameDue_ = false;
  frameTimer_.stop();
  sinceUpdate_.start();
  update();
}

void PaintBox::SetReadingRange(double min, double max) {
  hasReading_ = true;
  readingMin_ = min;
  readingMax_ = max;
}

void PaintBox::SetReading(double value) {
  if (value == reading_) return;
  reading_ = value;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

void PaintBox::Refresh() {
  drawn_.fill(Qt::transparent);
  drawnEmpty_ = true;
  drawnSinceShown_ = false;
  shown_ = nullptr;
  UpdateOpaqueness();
  frameDue_ = false;
  if (OnPaint) OnPaint();
  repaint();
}

void PaintBox::Show(const core::Bitmap& picture, QPoint at) {
  if (shown_ != &picture || shownAt_ != at) {
    if (shown_ != nullptr) FlattenShownPicture();
    shown_ = &picture;
    shownAt_ = at;
    UpdateOpaqueness();
  }
  if (drawnSinceShown_) {
    // The picture covers what was drawn before it.
    QPainter painter(&drawn_);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(ShownArea(), Qt::transparent);
    drawnSinceShown_ = false;
  }
  UpdateOnNextFrame();
}

void PaintBox::UpdateOpaqueness() {
  // A picture over the whole box hides what lies beneath: Qt need not paint it first.
  setAttribute(Qt::WA_OpaquePaintEvent, shown_ != nullptr && ShownArea().contains(rect()));
}

void PaintBox::FlattenShownPicture() {
  QPainter painter(&drawn_);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
  painter.drawImage(shownAt_, Wrap(*shown_));
  shown_ = nullptr;
  UpdateOpaqueness();
  drawnEmpty_ = false;
  drawnSinceShown_ = true;
}

void PaintBox::UpdateOnNextFrame() {
  frameDue_ = true;
  if (!frameTimer_.isActive()) frameTimer_.start();
}

void PaintBox::Apply(const QImage& coverage, core::PenMode mode) {
  QImage beneath;
  if (mode == core::PenMode::NotXor) beneath = Beneath();
  for (int y = 0; y < coverage.height(); ++y) {
    const auto* cover = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
    auto* drawn = reinterpret_cast<QRgb*>(drawn_.scanLine(y));
    const auto* under = beneath.isNull() ? nullptr : reinterpret_cast<const QRgb*>(beneath.constScanLine(y));
    for (int x = 0; x < coverage.width(); ++x) {
      if (qAlpha(cover[x]) == 0) continue;
      if (under == nullptr) {
        drawn[x] = cover[x];
        continue;
      }
      const QRgb seen = qAlpha(drawn[x]) != 0 ? drawn[x] : under[x];
      const QRgb result = NotXor(cover[x], seen);
      // Inverting twice gives back what lies beneath: leave no copy of it behind.
      drawn[x] = result == (under[x] | 0xFF000000u) ? qRgba(0, 0, 0, 0) : result;
    }
  }
  drawnEmpty_ = false;
  drawnSinceShown_ = true;
  update();
}

QImage PaintBox::Beneath() const {
  QImage beneath(size(), QImage::Format_ARGB32);
  beneath.fill(Qt::black);
  QWidget* container = parentWidget();
  if (container == nullptr) return beneath;
  container->render(&beneath, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
  for (QObject* child : container->children()) {
    if (child == this) break;  // children are listed bottom to top
    auto* sibling = qobject_cast<QWidget*>(child);
    if (sibling == nullptr || sibling->isHidden() || dynamic_cast<Windowless*>(sibling) == nullptr) continue;
    if (!sibling->geometry().intersects(geometry())) continue;
    sibling->render(&beneath, sibling->pos() - pos(), QRegion(), QWidget::RenderFlags());
  }
  if (shown_ != nullptr) {
    QPainter painter(&beneath);
    painter.drawImage(shownAt_, Wrap(*shown_));
  }
  return beneath;
}

QRect PaintBox::ShownArea() const { return QRect(shownAt_, QSize(shown_->Width(), shown_->Height())); }

void PaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (shown_ != nullptr) {
    const QRect part = ShownArea() & event->rect();
    if (!part.isEmpty()) {
      CopyForScreen(*shown_, part.translated(-shownAt_), screenCopy_);
      painter.drawImage(part.topLeft(), screenCopy_);
    }
  }
  if (!drawnEmpty_) painter.drawImage(0, 0, drawn_);
}

void PaintBox::resizeEvent(QResizeEvent*) {
  QImage resized(size(), QImage::Format_ARGB32);
  resized.fill(Qt::transparent);
  if (!drawn_.isNull()) QPainter(&resized).drawImage(0, 0, drawn_);
  drawn_ = resized;
  UpdateOpaqueness();
}

}  // namespace tk
