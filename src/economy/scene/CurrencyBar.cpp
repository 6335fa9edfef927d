// The shared pill of the currency bars.
#include "economy/scene/CurrencyBar.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>

#include "garden/scene/PlantEffects.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

// Builds a pill centred on the item's origin and carries out the count-up's visual calls on its
// icon, label and particles. The right inset decides the label's place and free width, and a
// changed text or inset goes through FitLabel(), which shrinks the font to that width. A press and
// release inside the pill become the clicked signal.
constexpr double kHeight = 92;
constexpr double kIcon = 104;
constexpr double kFontSize = 46;
constexpr double kCanvasPerUnit = WorldCamera::kCanvasPerUnit;

}  // namespace

CurrencyBar::CurrencyBar(QGraphicsItem* parent, const QString& name, double width, ArtRef iconArt)
    : QGraphicsObject(parent), width_(width) {
  setObjectName(name);
  setAcceptedMouseButtons(Qt::LeftButton);
  setCursor(Qt::PointingHandCursor);  // it opens the shop
  background = new ArtItem(UiPainter::Pill({width, kHeight}), this);
  icon = new ArtItem(std::move(iconArt), this);
  icon->setPos(-width / 2 + kIcon * 0.38, 0);
  icon->setZValue(2);
  label = new RichTextLabel(this, name + ".Label");
  label->SetFontSize(kFontSize);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->SetOutline(Palette::Color(Palette::kCurrencyOutline), 4);
  label->setZValue(1);
  // Has to follow the label's creation, since it moves and measures it.
  SetRightInset(20);
  particles = new PlantEffect(PlantEffect::Kind::TapBurst, this);
  particles->setScale(kCanvasPerUnit * 0.6);
  particles->setPos(icon->pos());
  particles->setZValue(3);
}

void CurrencyBar::SetRightInset(double inset) {
  // With width 300 and inset 20, left is -56.4 and right is 130, so the label is centred at 36.8
  // with 186.4 units of space.
  const double left = -width_ / 2 + kIcon * 0.9;
  const double right = width_ / 2 - inset;
  label->setPos((left + right) / 2, -2);
  space_ = right - left;
  FitLabel();
}

// Long amounts ("113.56k", "1.00e+057") are drawn smaller rather than run
// under the "+"; only a changed text or space is measured again.
void CurrencyBar::FitLabel() {
  // Measured at full size first, or a label once shrunk would stay small for shorter texts. A text
  // 400 wide in a space of 200 gets size 23.
  label->SetFontSize(kFontSize);
  const double width = label->size().width();
  if (width > space_) label->SetFontSize(kFontSize * space_ / width);
}

QRectF CurrencyBar::boundingRect() const { return {-width_ / 2, -kHeight / 2, width_, kHeight}; }

QPointF CurrencyBar::risingPoint() const { return mapToParent(QPointF(0, kHeight * 0.9)); }

void CurrencyBar::SetText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (shown == label->text()) return;
  label->SetText(shown);
  FitLabel();
}

void CurrencyBar::StartParticles() { particles->Play(); }

void CurrencyBar::ScaleLabel(float s, float seconds) {
  labelScale_.Start(Tween::To(label, "scale", static_cast<double>(s), seconds));
}

void CurrencyBar::PulseIcon() {
  // A pulse begun during another starts from full size, not from the scale reached so far.
  icon->setScale(1);
  iconPulse_.Start(Tween::Yoyo(icon, "scale", 1.2, 0.15, 6));
}

// Qt sends the release only to an item that accepted the press.
void CurrencyBar::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->accept(); }

void CurrencyBar::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  // Sliding off the pill before letting go cancels the tap.
  if (contains(e->pos())) emit clicked();
}

}  // namespace verdelle
