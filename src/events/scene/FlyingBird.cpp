// The bird.
#include "events/scene/FlyingBird.h"

#include <QSequentialAnimationGroup>

#include "core/Main.h"
#include "platform/qt/Button.h"
#include "platform/qt/art/BirdPainter.h"

namespace verdelle {
namespace {

// The feet sit this far below the bird's position: the landing line is 0.77
// above the shelf board.
constexpr double kFeetBelow = 0.77;
constexpr double kFeetInArt = 0.9;  // of the art's height, from its top
// Six glints used in turn come round again after 0.72 seconds, longer than the 0.6 second fade, so
// each has vanished before it is reused.
constexpr float kGlintEvery = 0.12f;
constexpr double kGlintFade = 0.6;

}  // namespace

FlyingBird::FlyingBird(QGraphicsItem* mover, bool tappable)
    : LayerItem(mover, tappable ? QStringLiteral("FlyingBird") : QStringLiteral("FlyingBird.NotCollected")) {
  setZValue(50);  // in front of the plants (depth -1)
  look = new Button(this, objectName() + QStringLiteral(".Look"), BirdPainter::Bird(kSize, false));
  // Places the item's position 0.9 - 0.77 / 1.3, about 0.31, down the art, which leaves the feet
  // 0.77 below it.
  look->SetAnchor({0.5, kFeetInArt - kFeetBelow / kSize});
  if (tappable) {
    connect(look, &Button::clicked, this, [this] {
      // onTap is read at the time of the tap, because the scheduler sets it after construction and
      // clears it when it lets the bird go.
      if (onTap) onTap();
    });
  } else {
    look->setAcceptedMouseButtons(Qt::NoButton);
  }
  for (QPointer<ArtItem>& glint : particles) {
    glint = new ArtItem(BirdPainter::Sparkle(0.22), mover);
    glint->setZValue(zValue() - 1);
    glint->setAcceptedMouseButtons(Qt::NoButton);
    glint->hide();
  }
  trail_ = Main::OnUpdate.Subscribe([this] { Trail(); });
}

FlyingBird::~FlyingBird() {
  // The glints may have gone already with the mover.
  for (const QPointer<ArtItem>& glint : particles) delete glint.data();
}

void FlyingBird::Trail() {
  if (landed_ || !isVisible() || Main::time() < nextGlint_) return;
  nextGlint_ = Main::time() + kGlintEvery;
  // Takes the glints in turn. An entry is null once the mover has deleted its item, hence the
  // check below.
  ArtItem* glint = particles[glint_++ % particles.size()];
  if (!glint) return;
  // Behind the bird, a little above or below its middle.
  const double wobble = (glint_ % 3 == 0 ? -0.12 : glint_ % 3 == 1 ? 0.05 : 0.16);
  glint->setPos(pos() + QPointF(-0.35 * kSize, (wobble - 0.2) * kSize));
  glint->setOpacity(0.9);
  glint->show();
  Tween::To(glint, "opacity", 0.0, kGlintFade, QEasingCurve::InQuad);
}

// Qt's y grows downwards, so the sign is flipped here and in SetWorldPos. Fly animates this pair
// through the worldPos property.
QPointF FlyingBird::worldPos() const { return {pos().x(), -pos().y()}; }

void FlyingBird::SetWorldPos(QPointF p) { setPos(p.x(), -p.y()); }

void FlyingBird::LandedOnShelf() {
  landed_ = true;
  look->SetArt(BirdPainter::Bird(kSize, true));
}

void FlyingBird::FlyAway() {
  landed_ = false;
  look->SetArt(BirdPainter::Bird(kSize, false));
}

void FlyingBird::Fly(QPointF by, double seconds, QEasingCurve ease, std::function<void()> done) {
  auto* move = Tween::Make(this, "worldPos", worldPos() + by, seconds, ease);
  if (done) Tween::OnFinished(move, this, std::move(done));
  move->start(QAbstractAnimation::DeleteWhenStopped);
  flight_.Start(move);
  look->setY(0);
  auto* bob = new QSequentialAnimationGroup(look);
  // Even legs go up to -0.1 and odd legs return to 0, so 40 legs of 0.25 seconds bob for 10
  // seconds.
  for (int i = 0; i < kBobLegs; ++i)
    bob->addAnimation(Tween::Make(look, "y", i % 2 == 0 ? -kBob : 0.0, kBobLeg, QEasingCurve::Linear));
  bob->start(QAbstractAnimation::DeleteWhenStopped);
  bob_.Start(bob);
}

void FlyingBird::CompleteFlight() {
  flight_.Complete();
  // The move jumps to its end but the bob is merely stopped, perhaps halfway up, so its height is
  // reset by hand.
  bob_.Kill();
  look->setY(0);
}

void FlyingBird::Shrink() {
  // Refuses further taps during the 0.1 seconds of shrinking.
  look->setAcceptedMouseButtons(Qt::NoButton);
  Tween::To(this, "scale", 0.0, 0.1);
}

}  // namespace verdelle
