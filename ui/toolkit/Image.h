#pragma once
// A picture holder: draws its picture unscaled at its top-left corner; where the
// picture does not reach, what lies beneath shows.

#include <QImage>
#include <QWidget>

#include "Control.h"

namespace tk {

class Image : public GraphicControl<QWidget> {
 public:
  explicit Image(QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  // Takes over the other image's picture as a copy of its own.
  void AssignPicture(const Image& source);

  // Words the picture shows, for screen readers; empty for a picture without words.
  void SetSpokenText(const QString& text) { spokenText_ = text; }
  const QString& SpokenText() const { return spokenText_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString spokenText_;
};

}  // namespace tk
