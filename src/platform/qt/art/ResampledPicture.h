// A picture shown turned or well off the size it was drawn at (a sway, a
// tween): resampled once per pose into an image on the device pixel grid,
// which is then copied pixel for pixel. Qt's own filtered drawing hands its
// rows to its thread pool, whose wake-ups cost more than the filtering; this
// is one pass over the pixels shown, on the painting thread.
#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>
#include <vector>

class QPainter;
class QPixmap;

namespace verdelle {

class ResampledPicture {
 public:
  ResampledPicture() = default;
  // shown_ points into pixels_.
  ResampledPicture(const ResampledPicture&) = delete;
  ResampledPicture& operator=(const ResampledPicture&) = delete;
  // Draws `picture` over `box` through the painter's transform. False,
  // drawing nothing, when that transform is not affine, mirrors, or shows the
  // picture at less than half or more than twice its size (filtering would
  // not do there) or over a very large area. `ink`, when given, is the part of
  // `box` the picture draws in: only the pixels over it are resampled.
  bool Draw(QPainter& painter, const QRectF& box, const QPixmap& picture, const QRectF& ink = {});
  // Draws `picture` over `box` sampled without filtering, for a picture shown
  // upright within a few percent of its size (a squash, a pulse): each pixel
  // takes its nearest picture pixel, the rows copied into an image of the
  // device pixels, which is then copied as it is. False, drawing nothing,
  // when the transform is not upright or the area very large.
  bool DrawNearest(QPainter& painter, const QRectF& box, const QPixmap& picture, const QRectF& ink = {});

 private:
  static constexpr double kLeast = 0.5, kMost = 2.0;
  static constexpr qint64 kLargestArea = 1024 * 1024;
  void Resample(const QImage& source, const QTransform& toPicture);
  // `device`: the box in device pixels; `origin`: the device pixel at shown_'s corner.
  void Sample(const QImage& source, const QRectF& device, QPoint origin);
  // Makes shown_ again with `make` (given the picture's pixels) unless it was
  // last made from `picture` through `map` at `area`'s size.
  template <typename Make>
  void Remake(const QPixmap& picture, const QTransform& map, QSize area, Make&& make);
  // Sized to hold `area`; the buffer only grows, as a squash changes the size every frame.
  void Hold(QSize area);
  // Copies the picture made to the device pixels at `at`.
  void Show(QPainter& painter, QPoint at, double dpr) const;
  std::vector<uchar> pixels_;  // shown_'s pixels
  std::vector<int> picks_;     // nearest sampling: the picture column of each column, then row of each row
  QImage shown_;
  qint64 madeFrom_ = 0;
  QTransform madeFor_;
};

}  // namespace verdelle
