// A small particle system of a booster's effect: particles of one cached
// sprite born in an area, drifting, turning and fading over their lives. It
// advances with the frame clock and repaints only while particles live.
#pragma once

#include <QGraphicsObject>
#include <vector>

#include "core/Event.h"
#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class BoosterParticles final : public QGraphicsObject {
  Q_OBJECT
 public:
  struct Settings {
    QRectF area;         // where particles are born
    QPointF velocity;    // canvas units per second
    QPointF spread;      // random part of the velocity, either way
    double gravity = 0;  // added to the vertical velocity per second
    float life = 1.2f;   // seconds
    float rate = 20;     // births per second while emitting
    double size = 60;    // of the sprite, canvas units
    double spin = 0;     // degrees per second, either way
  };

  BoosterParticles(QGraphicsItem* parent, const QString& name, ArtRef sprite, Settings settings);

  // Emits until Stop; the particles alive then finish their lives.
  void Play();
  void Stop();
  // `count` particles at once, without emitting.
  void Burst(int count);
  bool emitting() const { return emitting_; }
  size_t alive() const { return particles_.size(); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  struct P {
    QPointF at, velocity;
    double angle, spin;
    float age;
  };
  void Step();
  void Spawn();
  void Listen();

  ArtRef sprite_;
  Settings s_;
  std::vector<P> particles_;
  bool emitting_ = false;
  float owed_ = 0;  // births carried over to the next frame
  Subscription frame_;
};

}  // namespace verdelle
