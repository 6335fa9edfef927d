// The multiplier indicator.
#include "economy/scene/MultiplierButton.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/MultiplierSeams.h"
#include "events/scene/NowLaterPopup.h"
#include "menus/PanelSeams.h"
#include "platform/Device.h"
#include "platform/qt/Button.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/BoosterPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

using MI = MultiplierIndicator;
// Turns the indicator's layout units into canvas units: at 4.5 per unit, a badge of 28 units is
// drawn 126 wide.
constexpr double U = MultiplierButton::kUnit;
constexpr double kBadge = 28;  // layout units
constexpr QSizeF kPopup{560, 330};

// The tap area over the pill: nothing drawn.
ArtRef HitArea(QSizeF size) {
  // The size is part of the name, so areas of different sizes do not share one.
  return {QStringLiteral("side/hit/%1x%2").arg(size.width()).arg(size.height()), size, [](QPainter&, const QRectF&) {}};
}

}  // namespace

MultiplierButton::MultiplierButton(QGraphicsItem* parent) : QGraphicsObject(parent) {
  setObjectName("MultiplierButton");
  // The newest button is the one the static helpers reach; the destructor clears the pointer only
  // if it still names the button being destroyed.
  instance_ = this;
  const QSizeF pill(emptyWidth * U, MI::kBackgroundHeight * U);
  background = new ArtItem(UiPainter::Pill(pill), this);
  background->setObjectName("MultiplierButton.Background");
  background->SetAnchor(QPointF(0, 0));
  background->setOpacity(0.85);
  emptyBadge = new ArtItem(BoosterPainter::EmptyFactorBadge(kBadge * U), this);
  emptyBadge->setObjectName("MultiplierButton.Empty");
  emptyBadge->SetAnchor(QPointF(0, 0));
  emptyBadge->setPos(MI::kStartX * U, MI::kBadgeY * U);
  for (size_t i = 0; i < badges.size(); ++i) {
    badges[i] = new ArtItem(BoosterPainter::FactorBadge(MI::kFactors[i], kBadge * U), this);
    badges[i]->setObjectName(QStringLiteral("MultiplierButton.Badge%1").arg(MI::kFactors[i]));
    badges[i]->SetAnchor(QPointF(0, 0));
    // Larger factors in front.
    badges[i]->setZValue(static_cast<double>(i) + 1);
    badges[i]->setVisible(false);
  }
  timeLeftLabel = new RichTextLabel(this, "MultiplierButton.TimeLeft");
  timeLeftLabel->SetFontSize(34);
  timeLeftLabel->SetBold(true);
  timeLeftLabel->SetColor(Palette::Color(Palette::kTextLight));
  timeLeftLabel->SetOutline(Palette::Color(Palette::kTimeLeftOutline), 5);
  timeLeftLabel->setPos(pill.width() / 2, pill.height() + 26);
  timeLeftLabel->setZValue(6);
  // The tap area is 60 canvas units wider than the pill. At z 7 it lies over the badges (1 to 4)
  // and the time label (6), but under the popup (8).
  button = new Button(this, "MultiplierButton.Button", HitArea(pill + QSizeF(60, 0)));
  button->SetAnchor(QPointF(0, 0));
  button->setZValue(7);
  connect(button, &Button::clicked, this, [this] {
    SoundBase::PlayOneShot(SoundClip::click, 0.2f);
    isPopupActive ? HidePopup() : ShowPopup();
  });

  popup = new LayerItem(this, "MultiplierButton.Popup");
  popup->setPos(pill.width() + 24, 0);
  popup->setZValue(8);
  auto* panel = new ArtItem(UiPainter::Panel(kPopup), popup);
  panel->SetAnchor(QPointF(0, 0));
  factorsLabel = new RichTextLabel(popup, "MultiplierButton.Factors");
  factorsLabel->SetFontSize(38);
  factorsLabel->SetBold(true);
  factorsLabel->SetColor(Palette::Color(Palette::kAccentGreen));
  factorsLabel->SetAlignment(Qt::AlignLeft);
  factorsLabel->setPos(34, kPopup.height() / 2);
  durationsLabel = new RichTextLabel(popup, "MultiplierButton.Durations");
  durationsLabel->SetFontSize(34);
  durationsLabel->SetColor(Palette::Color(Palette::kTextDark));
  durationsLabel->SetAlignment(Qt::AlignRight);
  durationsLabel->setPos(kPopup.width() - 34, kPopup.height() / 2 - 22);
  popup->setVisible(false);

  // This handler captures no `this`: it goes through instance_ and does nothing once that is null.
  usedNow_ = NowLaterPopup::OnUsedNow.Subscribe([] { UpdateLabelsIfNeeded(); });
  seams_.push_back(MultiplierSeams::updateLabels.Bind([this] { UpdateLabels(); }));
  seams_.push_back(MultiplierSeams::closePopup.Bind([this] { HidePopup(); }));
  // A button built visible has had no visibility change to start from, so the refresh starts here.
  // Under a hidden parent it waits for itemChange.
  if (isVisible()) StartRefresh();
}

MultiplierButton::~MultiplierButton() {
  StopRefresh();
  if (instance_ == this) instance_ = nullptr;
}

void MultiplierButton::UpdateLabelsIfNeeded() {
  if (instance_) instance_->UpdateLabels();
}

void MultiplierButton::ClosePopupIfNeeded() {
  if (instance_) instance_->HidePopup();
}

QVariant MultiplierButton::itemChange(GraphicsItemChange change, const QVariant& value) {
  // Qt also reports "shown" to an item joining the scene under a hidden
  // parent: the refresh follows whether it shows now.
  if (change == ItemVisibleHasChanged) isVisible() ? StartRefresh() : StopRefresh();
  return QGraphicsObject::itemChange(change, value);
}

// Runs each time the button appears. Without the task runner or the player's data nothing is
// scheduled. An earlier task is cancelled first, so two appearances in a row still leave one chain
// of refreshes.
void MultiplierButton::StartRefresh() {
  if (!Main::HasTasks() || !Main::data) return;
  StopRefresh();
  // What runs when it appears shows at once, without sliding in.
  active = MI::Active(*Main::data, Device::clock().UtcNow());
  RefreshStep();
}

// Each run books the next one. UpdateLabels may return early during a slide, but the chain goes on
// and the skipped change is picked up a second later.
void MultiplierButton::RefreshStep() {
  UpdateLabels();
  // The destructor and StopRefresh cancel the task, so `this` is safe; a bare
  // pointer also fits the function's own storage (a refresh each second allocates nothing).
  refresh_ = Main::Tasks().AfterSeconds(1.0f, [this] { RefreshStep(); });
}

void MultiplierButton::StopRefresh() {
  if (Main::HasTasks()) Main::Tasks().Cancel(refresh_);
  refresh_ = 0;
}

// The pill's art is drawn once at emptyWidth and stretched sideways: twice emptyWidth gives a
// factor of 2, with the height unchanged.
void MultiplierButton::SetBackgroundWidth(double units) {
  backgroundWidth_ = units;
  background->setTransform(QTransform::fromScale(units / emptyWidth, 1));
}

// Moves a badge to x from kSlideFrom units along the row. Its animating flag holds UpdateLabels
// back until the slide ends, so a refresh cannot put the badge elsewhere on the way.
void MultiplierButton::SlideIn(size_t i, double x, double scale) {
  ArtItem* b = badges[i];
  animating[i] = true;
  b->setScale(scale);
  auto* a = Tween::Make(b, "pos", QPointF(x * U, MI::kBadgeY * U), MI::kSlideSeconds, QEasingCurve::OutCubic,
                        QPointF((x + MI::kSlideFrom) * U, MI::kBadgeY * U));
  Tween::OnFinished(a, this, [this, i] { animating[i] = false; });
  a->start(QAbstractAnimation::DeleteWhenStopped);
  slides_[i].Start(a);
}

// Compares the factors running now with those of the last update, and lays out the badges, pill
// and time label from the difference.
void MultiplierButton::UpdateLabels() {
  GameData* data = Main::data.get();
  if (!data) return;
  // Leaving before `active` is set matters: a factor that starts during a slide still counts as
  // new in the first update after it.
  for (bool a : animating)
    if (a) return;
  if (bg_animating) return;
  const DateTime now = Device::clock().UtcNow();
  // Place needs both sets. If only x2 ran before and x10 has just started, `previous` holds x2 and
  // `active` holds both.
  const MI::Flags previous = active;
  active = MI::Active(*data, now);
  const auto left = MI::TimeLeft(*data, now);
  timeLeftLabel->setVisible(left.has_value());
  if (left) timeLeftLabel->SetText(QString::fromStdString(StringExtension::ShortDurationText(*left)));
  const MI::Layout layout = MI::Place(previous, active);
  for (size_t i = 0; i < badges.size(); ++i) {
    const MI::Badge& b = layout.badges[i];
    badges[i]->setVisible(b.shown);
    // A hidden badge keeps its old place and scale; both are set again when it is next shown.
    if (!b.shown) continue;
    if (b.slideIn) {
      SlideIn(i, b.x, b.scale);
    } else {
      badges[i]->setPos(b.x * U, b.y * U);
      badges[i]->setScale(b.scale);
    }
  }
  emptyBadge->setVisible(layout.emptyShown);
  if (layout.animateBackground) {
    bg_animating = true;
    auto* a = new QVariantAnimation(this);
    // Starts from the width on screen, not from a layout value, so the pill does not jump. Like a
    // badge slide, bg_animating blocks further updates until the end.
    a->setStartValue(backgroundWidth_);
    a->setEndValue(layout.backgroundWidth);
    a->setDuration(Tween::Ms(MI::kSlideSeconds));
    connect(a, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { SetBackgroundWidth(v.toDouble()); });
    Tween::OnFinished(a, this, [this] { bg_animating = false; });
    a->start(QAbstractAnimation::DeleteWhenStopped);
    widthSlide_.Start(a);
  } else {
    SetBackgroundWidth(layout.backgroundWidth);
  }
  // Keeps an open popup's times running with the refresh. They pause while a slide holds the
  // update back.
  if (isPopupActive) FillPopup();
}

// Both labels are filled from the same `now`, so a factor that is just ending cannot appear in one
// column and be missing from the other.
void MultiplierButton::FillPopup() {
  if (!Main::data) return;
  const DateTime now = Device::clock().UtcNow();
  factorsLabel->SetText(QString::fromStdString(MI::FactorLines(MI::Active(*Main::data, now))));
  durationsLabel->SetText(QString::fromStdString(MI::DurationLines(*Main::data, now)));
}

void MultiplierButton::ShowPopup() {
  if (!Main::data) return;
  // Asks the clock again instead of using `active`, which can be out of date between refreshes or
  // during a slide.
  if (!MI::Any(MI::Active(*Main::data, Device::clock().UtcNow()))) {
    PanelSeams::showBoosters();
    return;
  }
  isPopupActive = true;
  UpdateLabels();
  // UpdateLabels fills the popup too, but not when a running slide makes it return early. This
  // call makes sure the popup never opens with old text.
  FillPopup();
  popup->setVisible(true);
}

void MultiplierButton::HidePopup() {
  popup->setVisible(false);
  isPopupActive = false;
}

}  // namespace verdelle
