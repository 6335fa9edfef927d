// The daily crystal gift screen.
#include "events/scene/CurrencyGiftScreen.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QSequentialAnimationGroup>
#include <cmath>

#include "core/Main.h"
#include "events/CurrencyGift.h"
#include "events/scene/Popup.h"
#include "events/scene/PopupKit.h"
#include "events/scene/RewardScreens.h"
#include "platform/Device.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/SceneLayers.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/RewardPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Shows the daily gift over the whole canvas and pays it when claimed. Check, registered as an
// automatic popup, calls Show if the gift is due; Show takes the popup hold, plays the entrance
// and starts the wait that reveals the button. The button and the back key both lead to Claim,
// which pays, releases the hold and hides the screen. Each Show therefore needs its Claim, or the
// destructor, to release the hold.
constexpr int kGems = 10;

}  // namespace

CurrencyGiftScreen::CurrencyGiftScreen(QGraphicsItem* overlay) : QGraphicsObject(overlay) {
  instance_ = this;
  setObjectName(QStringLiteral("CurrencyGiftScreen"));
  setZValue(ZOrder::GiftScreen);
  // The screen swallows taps so the garden behind cannot be touched.
  setAcceptedMouseButtons(Qt::AllButtons);
  popup = new LayerItem(this, QStringLiteral("CurrencyGiftScreen.Popup"));
  popup->setPos(Canvas::Centre());
  rays_ = new ArtItem(RewardPainter::Rays(1000), popup);
  rays_->setPos(0, -180);
  gems = new LayerItem(popup, QStringLiteral("CurrencyGiftScreen.Gems"));
  gems->setPos(0, -180);
  sparkle_ = new QParallelAnimationGroup(this);
  for (int i = 0; i < kGems; ++i) {
    // Sizes repeat as 70, 84 and 98, so gem 5 is 70 + 14 * 2 = 98.
    auto* gem = new ArtItem(IconPainter::Get(Icon::Crystal, 70 + 14 * (i % 3)), gems);
    const double a = i * 2 * M_PI / kGems;
    // The gems spread over an ellipse with every other one 40 further out: gem 5 has the angle pi
    // and ends near (-340, 0).
    const QPointF out(std::cos(a) * (300 + 40 * (i % 2)), std::sin(a) * (260 + 40 * (i % 2)));
    // Invisible until its own pause is over, otherwise it would sit at the centre.
    gem->setOpacity(0);
    auto* path = new QSequentialAnimationGroup(sparkle_);
    // Each gem starts 60 ms after the one before, so the last starts at 540 ms.
    path->addPause(60 * i);
    auto* move = new QParallelAnimationGroup(path);
    // The flight begins at 0.3 of the way out, which keeps the gems from all bursting from one
    // point.
    move->addAnimation(Tween::Make(gem, "pos", out, 1.6, QEasingCurve::OutCubic, out * 0.3));
    auto* fade = new QSequentialAnimationGroup(move);
    fade->addAnimation(Tween::Make(gem, "opacity", 1.0, 0.3, QEasingCurve::Linear, 0.0));
    // Fading in for 0.3 s and out for 1.3 s fills the 1.6 s of the flight, so a gem is gone when
    // it arrives.
    fade->addAnimation(Tween::Make(gem, "opacity", 0.0, 1.3, QEasingCurve::InQuad, 1.0));
    path->addAnimation(move);
    sparkle_->addAnimation(path);
  }
  // The group loops as a whole: a new round begins when the last gem has finished, after about
  // 2.14 s.
  sparkle_->setLoopCount(-1);
  crown = new ArtItem(RewardPainter::Crown(420), popup);
  crown->setObjectName(QStringLiteral("CurrencyGiftScreen.Crown"));
  crown->setPos(0, -200);
  label = new RichTextLabel(popup, QStringLiteral("CurrencyGiftScreen.Label"));
  label->SetFontSize(84);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kTextLight));
  label->SetOutline(Palette::Color(Palette::kCrystalDeep), 8);
  label->SetText(QStringLiteral("每日礼物\n<sprite=1> %1").arg(CurrencyGift::kCrystals));
  label->setPos(0, 140);
  button = PopupKit::MakeButton(popup, QStringLiteral("CurrencyGiftScreen.Claim"), QStringLiteral("领取"),
                                Palette::ButtonStyle::Green, QSizeF(460, 150), QPointF(0, 460));
  connect(button, &Button::clicked, this, [this] { Claim(); });
  button->hide();
  // The back key goes through the same checks as the button, so it cannot claim before the button
  // shows.
  back_.backAction = [this] { Claim(); };
  hide();
  automatic_ = Popup_Base::Register({AutomaticPopupSlot::CurrencyGift, "CurrencyGift", [] { Check(); }, {}});
}

CurrencyGiftScreen::~CurrencyGiftScreen() {
  CancelButtonWait();
  back_.SetEnabled(false);
  // Destroyed while showing, the screen has had no Claim to release the hold taken in Show.
  if (isVisible()) Popup::SetHeld(false);
  if (instance_ == this) instance_ = nullptr;
}

QRectF CurrencyGiftScreen::boundingRect() const { return Canvas::Rect(); }

void CurrencyGiftScreen::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->fillRect(Canvas::Rect(), Palette::Color(Palette::kGiftShade));
}

// Accepting the press is what stops it here; Qt's default handler would ignore it and pass it to
// the items below.
void CurrencyGiftScreen::mousePressEvent(QGraphicsSceneMouseEvent* e) { e->accept(); }

void CurrencyGiftScreen::Check() {
  // A gift already on screen is left alone, so its entrance and button wait do not start over.
  if (!instance_ || !Main::data || instance_->isVisible()) return;
  if (CurrencyGift::IsDue(*Main::data, Device::clock().Now())) instance_->Show();
}

void CurrencyGiftScreen::CancelButtonWait() {
  if (buttonWait_ && Main::HasTasks()) Main::Tasks().Cancel(buttonWait_);
  buttonWait_ = 0;
}

void CurrencyGiftScreen::Show() {
  Popup::SetHeld(true);
  show();
  back_.SetEnabled(true);
  button->hide();
  // Stopped first because starting a running animation has no effect; the gems then begin from
  // their first frame.
  sparkle_->stop();
  sparkle_->start();
  setOpacity(0);
  crown->setScale(0);
  crown->setRotation(45);
  label->setScale(0);
  label->setRotation(45);
  auto* in = new QParallelAnimationGroup(this);
  in->addAnimation(Tween::Make(this, "opacity", 1.0, 0.25));
  in->addAnimation(Tween::Make(crown, "scale", 1.0, 1.0, QEasingCurve::OutBack));
  in->addAnimation(Tween::Make(crown, "rotation", 0.0, 1.0, QEasingCurve::OutBack));
  in->addAnimation(Tween::Make(label, "scale", 1.0, 1.2, QEasingCurve::OutSine));
  in->addAnimation(Tween::Make(label, "rotation", 0.0, 1.2, QEasingCurve::OutSine));
  in->start(QAbstractAnimation::DeleteWhenStopped);
  entrance_.Start(in);
  // A wait left from an earlier Show would reveal the button too early in this one.
  CancelButtonWait();
  if (Main::HasTasks())
    buttonWait_ = Main::Tasks().AfterSeconds(static_cast<float>(kButtonDelay), [this] {
      // The id is cleared as the wait ends, so CancelButtonWait does not later cancel a task that
      // has already run.
      buttonWait_ = 0;
      if (isVisible()) button->show();
    });
  SoundBase::PlayOneShot(SoundClip::whoosh, 0.75f);
}

void CurrencyGiftScreen::Claim() {
  // The hidden button also guards against a second claim, since the first one hides it.
  if (!isVisible() || !button->isVisible() || !Main::data) return;
  Popup::SetHeld(false);
  const int32_t paid = CurrencyGift::Claim(*Main::data, Device::clock().Now());
  RewardScreens::CrystalsGained(paid);
  entrance_.Complete();
  sparkle_->stop();
  back_.SetEnabled(false);
  button->hide();
  hide();
  SoundBase::PlayOneShot(SoundClip::collect);
}

}  // namespace verdelle
