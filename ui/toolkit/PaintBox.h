#pragma once
// An area the program draws on. What it draws stays until the program repaints
// the box with Refresh; repaints the window system asks for keep it. Where
// nothing is drawn, what lies beneath shows.

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "core/Bitmap.h"
#include "Control.h"

namespace tk {

class PaintBox;

class Canvas {
 public:
  explicit Canvas(PaintBox& box) : box_(box) {}

  core::Pen& Pen() { return pen_; }  // colour 0x00BBGGRR, width in px, mode
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void LineTo(int x, int y);
  // Frame as thick as the pen inside (x1, y1) .. (x2 - 1, y2 - 1), inside white.
  void Rectangle(int x1, int y1, int x2, int y2);
  // Shows `picture` with its top-left corner at (x, y) from now on. The box keeps
  // a reference, not a copy: `picture` must live until the next Refresh. The
  // screen follows at the display's refresh rate, never more often.
  void Draw(int x, int y, const core::Bitmap& picture);

 private:
  QImage NewCoverage() const;

  PaintBox& box_;
  core::Pen pen_;
  QPoint penPos_;
};

class PaintBox : public GraphicControl<QWidget> {
 public:
  explicit PaintBox(QWidget* parent);

  tk::Canvas& Canvas() { return canvas_; }
  // Forgets everything drawn, lets OnPaint draw afresh and repaints at once.
  void Refresh();
  // Puts a picture shown since the last repaint on screen with the next event pass
  // instead of the refresh timer's next tick, unless the last repaint was asked for
  // less than a refresh ago. The frame loop calls it when a burst of frames ends, so
  // that every repaint shows the end of a burst.
  void UpdateNowIfDue();

  std::function<void()> OnPaint;

  // A box that shows an instrument carries its reading for screen readers: within
  // min .. max, in the instrument's unit. A new reading raises a value change.
  void SetReadingRange(double min, double max);
  void SetReading(double value);
  bool HasReading() const { return hasReading_; }
  double Reading() const { return reading_; }
  double ReadingMin() const { return readingMin_; }
  double ReadingMax() const { return readingMax_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class tk::Canvas;

  // `coverage` holds, opaque, the colour each touched pixel is to take.
  void Apply(const QImage& coverage, core::PenMode mode);
  void Show(const core::Bitmap& picture, QPoint at);
  void FlattenShownPicture();
  void UpdateOpaqueness();  // after the shown picture, its place or the box's size changed
  void UpdateOnNextFrame();
  QRect ShownArea() const;  // where the shown picture lies, in the box's coordinates
  // The box's area as the screen shows it without the box's own drawing.
  QImage Beneath() const;

  tk::Canvas canvas_{*this};
  QImage drawn_;  // what the program drew, transparent elsewhere
  bool drawnEmpty_ = true;
  bool drawnSinceShown_ = false;  // strokes lie where the shown picture is to cover them
  const core::Bitmap* shown_ = nullptr;  // a picture shown by Draw, not copied
  QPoint shownAt_;
  QImage screenCopy_;  // the shown picture's painted part in the screen's pixel order
  bool frameDue_ = false;
  QTimer frameTimer_;  // runs at the display's refresh rate while frames come in
  QElapsedTimer sinceUpdate_;  // since the last repaint asked for by either way
  bool hasReading_ = false;
  double reading_ = 0.0;
  double readingMin_ = 0.0;
  double readingMax_ = 0.0;
};

}  // namespace tk
