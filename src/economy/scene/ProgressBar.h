// A rounded progress bar of the interface: a track and a fill of a fraction.
// Drawn once per amount and pixel size into a picture that paints copy.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>

namespace verdelle {

class ProgressBar final : public QGraphicsObject {
  Q_OBJECT
 public:
  ProgressBar(QGraphicsItem* parent, const QString& name, QSizeF size);
  // The fill covers `fraction` of the track, clamped to [0, 1].
  void SetAmount(double fraction);
  double amount() const { return amount_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  void Draw(QPainter& p) const;
  QSizeF size_;
  QPixmap picture_;  // empty once the amount or the colours change
  double amount_ = 0;
  QColor track_{0, 0, 0, 70};
  QColor fill_{0x9B, 0xE1, 0x5D};
};

}  // namespace verdelle
