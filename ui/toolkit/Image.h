#pragma once
// A picture holder: draws its picture unscaled at its top-left corner; where the
// picture does not reach, what lies beneath shows. On a high-density screen it draws the
// picture's sharp version instead, where it has one, over the same area.

#include <QImage>
#include <QWidget>
#include <functional>

#include "Control.h"

namespace tk {

class Image : public GraphicControl<QWidget> {
 public:
  explicit Image(QWidget* parent);
  void SetPicture(const QImage& picture);
  // `sharp` hands out the picture at device pixel ratio 2; asked only on a screen
  // scaled above 1, so that a plain screen never decodes it.
  void SetSharpPicture(std::function<QImage()> sharp);
  const QImage& Picture() const { return picture_; }
  // Takes over the other image's picture (and sharp version) as a copy of its own.
  void AssignPicture(const Image& source);

  // Words the picture shows, for screen readers; empty for a picture without words.
  void SetSpokenText(const QString& text) { spokenText_ = text; }
  const QString& SpokenText() const { return spokenText_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString spokenText_;
  std::function<QImage()> sharp_;
};

}  // namespace tk
