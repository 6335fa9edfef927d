// The one dimming layer behind popups, shared by all of them: shown exactly
// while some popup is open, faded in only when it turns on, and swallowing
// taps so the garden behind cannot be touched.
#pragma once

#include <QColor>
#include <QGraphicsObject>

class QVariantAnimation;

namespace verdelle {

class PopupShadow final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit PopupShadow(QGraphicsItem* layer);
  ~PopupShadow() override;

  // The shadow of the popup layer of the current scene; null when there is none.
  static PopupShadow* Instance() { return instance_; }

  QColor color() const { return color_; }
  void SetColor(const QColor& c);
  void FadeTo(const QColor& c, double seconds);
  void StopFade();

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;

 private:
  static inline PopupShadow* instance_ = nullptr;
  QColor color_ = Qt::transparent;
  QVariantAnimation* fade_;
};

}  // namespace verdelle
