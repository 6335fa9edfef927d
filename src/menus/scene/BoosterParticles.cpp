// Particles of the booster effects.
#include "menus/scene/BoosterParticles.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {

// Simulates and draws a short-lived swarm of copies of one sprite. Play and Burst both subscribe a
// step to the frame update; it ages and moves the particles, drops the expired ones, adds new ones
// while emission is on, and asks for a repaint. Stop only ends the emission: the step keeps
// running until the last particle is gone and then drops its own subscription.
BoosterParticles::BoosterParticles(QGraphicsItem* parent, const QString& name, ArtRef sprite, Settings settings)
    : QGraphicsObject(parent), sprite_(std::move(sprite)), s_(settings) {
  setObjectName(name);
  setAcceptedMouseButtons(Qt::NoButton);
}

void BoosterParticles::Play() {
  emitting_ = true;
  Listen();
}

void BoosterParticles::Stop() { emitting_ = false; }

void BoosterParticles::Burst(int count) {
  for (int i = 0; i < count; ++i) Spawn();
  Listen();
  update();
}

void BoosterParticles::Listen() {
  // One subscription serves both Play and Burst; replacing an active one is avoided, so repeated
  // calls do not disturb the running step.
  if (!frame_.Active()) frame_ = Main::OnUpdate.Subscribe([this] { Step(); });
}

void BoosterParticles::Spawn() {
  Random& r = Device::effectsRandom();
  const QRectF& a = s_.area;
  P p;
  p.at = QPointF(a.left() + r.Value() * a.width(), a.top() + r.Value() * a.height());
  p.velocity = s_.velocity + QPointF(r.Range(-1.0f, 1.0f) * s_.spread.x(), r.Range(-1.0f, 1.0f) * s_.spread.y());
  p.angle = r.Range(0.0f, 360.0f);
  p.spin = r.Range(-1.0f, 1.0f) * s_.spin;
  p.age = 0;
  particles_.push_back(p);
}

void BoosterParticles::Step() {
  const float dt = Main::Clock().deltaTime;
  for (P& p : particles_) {
    p.age += dt;
    p.velocity.ry() += s_.gravity * dt;
    p.at += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [&](const P& p) { return p.age >= s_.life; }),
                   particles_.end());
  if (emitting_) {
    // Births are counted in fractions so the rate holds at any frame length. At rate 20 and 0.016
    // s a frame adds 0.32: the fourth frame reaches 1.28, spawns one and carries 0.28 over.
    owed_ += s_.rate * dt;
    for (; owed_ >= 1; owed_ -= 1) Spawn();
  }
  update();
  // Nothing alive and nothing to come: the frame step goes until the next play.
  if (!emitting_ && particles_.empty()) frame_.Reset();
}

QRectF BoosterParticles::boundingRect() const {
  const double m = s_.size;
  // The area plus what the particles can travel in a life.
  const double reach =
      std::hypot(std::fabs(s_.velocity.x()) + s_.spread.x(), std::fabs(s_.velocity.y()) + s_.spread.y()) * s_.life +
      std::fabs(s_.gravity) * s_.life * s_.life / 2;
  // The margin is a full size, not half, because a turned square's corner reaches about 0.71 of
  // its side from the centre.
  return s_.area.adjusted(-reach - m, -reach - m, reach + m, reach + m);
}

void BoosterParticles::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (particles_.empty() || !sprite_.valid()) return;
  const double lod = std::sqrt(std::fabs(painter->worldTransform().determinant()));
  const double dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
  const QPixmap pm = ArtCache::Get(sprite_, lod * dpr * s_.size / sprite_.size.width());
  if (pm.isNull()) return;
  const QRectF target(-s_.size / 2, -s_.size / 2, s_.size, s_.size);
  const double opacity = painter->opacity();
  for (const P& p : particles_) {
    // In and out over the first and last fifth of the life.
    const float t = p.age / s_.life;
    // With a life of 1.2 s a particle is fully opaque from 0.24 s to 0.96 s.
    const double fade = std::min({1.0, t / 0.2, (1.0 - t) / 0.2});
    painter->save();
    painter->setOpacity(opacity * std::max(0.0, fade));
    painter->translate(p.at);
    painter->rotate(p.angle);
    painter->drawPixmap(target, pm, QRectF(pm.rect()));
    painter->restore();
  }
}

}  // namespace verdelle
