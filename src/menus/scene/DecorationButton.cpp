// A decorations-tab row: its look and its press.
#include "menus/scene/DecorationButton.h"

#include <QPainter>

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "events/scene/TipPopup.h"
#include "garden/DecorationInfo.h"
#include "garden/FloorPlaceItemData.h"
#include "garden/FloorSeams.h"
#include "menus/scene/List.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/DecorationPainter.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Builds one decoration row and carries a press through to placing the piece on the floor. Check
// reads the current world and stores the matching decoration and the action on offer; Buy acts on
// what was stored. A piece already held goes straight to Place, otherwise DecorationBought takes
// it first and continues into Place within the same press.
constexpr double kThumb = 172;
constexpr double kTextX = 222;
constexpr QSizeF kAction{230, 130};

ArtRef Tick(double size) {
  return {QStringLiteral("menus/tick"), QSizeF(size, size), [](QPainter& p, const QRectF& r) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::Color(Palette::kPlacedMark));
            p.drawEllipse(r.adjusted(2, 2, -2, -2));
            // The stroke and the points below are fractions of the width, so the mark scales with
            // its circle. At size 64 the stroke is 7.68 wide and starts at (17.28, 33.28). Heights
            // use the width as well, which assumes a square.
            QPen pen(Qt::white, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            const double w = r.width();
            p.drawPolyline(QPolygonF{QPointF(r.left() + w * 0.27, r.top() + w * 0.52),
                                     QPointF(r.left() + w * 0.44, r.top() + w * 0.68),
                                     QPointF(r.left() + w * 0.74, r.top() + w * 0.34)});
          }};
}

}  // namespace

DecorationButton::DecorationButton(QGraphicsItem* parent, const DecorationInfo* i, int position)
    : CheckButton(parent), info(i) {
  const QString name = QStringLiteral("Decorations.Row%1").arg(position);
  setObjectName(name);
  background = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), false), this);
  background->SetAnchor(QPointF(0, 0));
  highlightBackground = new ArtItem(ListArt::RowCard(QSizeF(kWidth, kHeight), true), this);
  highlightBackground->SetAnchor(QPointF(0, 0));
  auto* frame = new ArtItem(ListArt::ThumbFrame(kThumb), this);
  frame->setPos(24 + kThumb / 2, kHeight / 2 - 3);
  icon = new ArtItem(DecorationPainter::Art(info->index, kThumb - 24), this);
  icon->setObjectName(name + ".Icon");
  icon->setPos(frame->pos());
  titleLabel = RowText(this, name + ".Title", 46, true, QPointF(kTextX, 52));
  titleLabel->SetText(QString::fromStdString(info->title));
  descriptionLabel = RowText(this, name + ".Description", 34, false, QPointF(kTextX, 120));
  descriptionLabel->SetColor(Palette::Color(Palette::kCaptionGreen));
  // Leaves 1000 - 222 - 230 - 40 = 508 units for the text. It ends at 730, which is 16 short of
  // the action button's left edge at 746.
  descriptionLabel->SetWidth(kWidth - kTextX - kAction.width() - 40);
  descriptionLabel->SetText(QString::fromStdString(info->description));
  buyButton = new Button(this, name + ".Buy", UiPainter::Button(kAction, Palette::ButtonStyle::Green));
  buyButton->setPos(kWidth - 24 - kAction.width() / 2, kHeight / 2);
  buyButton->SetText(QStringLiteral("使用"));
  bought = new ArtItem(Tick(64), this);
  bought->setObjectName(name + ".Bought");
  // The tick's centre is at 736 and it is 64 wide, so it straddles the button's left edge near the
  // top of the card.
  bought->setPos(kWidth - 24 - kAction.width() - 10, 46);
  bought->hide();
  connect(buyButton, &Button::clicked, this, [this] { Buy(); });
}

void DecorationButton::Check() {
  show();
  buyButton->show();
  buyButton->SetText(QStringLiteral("使用"));
  const GameData* game = Main::data.get();
  // Without a world the row is still shown with its button, but data, action_, the glow and the
  // tick keep their values from the last full Check.
  if (!game || !game->currentWorld) return;
  const auto* entry = game->currentWorld->decorations ? game->currentWorld->decorations->get(info->index) : nullptr;
  // The entry points to a shared pointer, so a missing collection and a missing entry both end as
  // null data, which Buy treats as not yet taken.
  data = entry ? *entry : nullptr;
  const DecorationRow::State s = DecorationRow::For(info->index, *game->currentWorld,
                                                    TutorialSeams::isOnStep(TutorialStep::ClickedOnDecorationTab));
  action_ = s.action;
  // The card glows for what can be taken or placed; a placed one shows its tick.
  highlightBackground->setVisible(!s.placed || s.guideColour);
  // The exact opposite of the glow's condition, so one of the two shows at a time. A placed piece
  // with guideColour set glows and has no tick.
  bought->setVisible(s.placed && !s.guideColour);
}

void DecorationButton::Buy() {
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  // Both conditions are needed: Place hands data to the floor, so a Place action without data goes
  // through taking the piece instead.
  if (action_ == DecorationRow::Action::Place && data) {
    Place();
    return;
  }
  // Only the decoration with index 0 moves the tutorial on, and only on the path that takes it,
  // before the placing starts.
  if (info->index == 0) TutorialSeams::activate(TutorialStep::ClickedOnDecorationButton);
  DecorationBought();
}

void DecorationButton::DecorationBought() {
  if (!Main::data) return;
  data = DecorationRow::Take(*Main::data, *info);
  // When nothing could be taken the press ends here, with the panel still open and the action
  // unchanged.
  if (!data) return;
  // Set by hand because no Check runs in between: if placing does not go through, the next press
  // places the piece already held and does not take it again.
  action_ = DecorationRow::Action::Place;
  Place();
}

void DecorationButton::Place() {
  // The panel closes before placing begins, and it stays closed here even when no place is free
  // and the tip appears.
  if (List* list = List::Instance()) list->Hide();
  // Without a column nothing happens; with every open place taken the tip says so.
  if (FloorSeams::beginPlacing(FloorPlaceItemData(data)) == PlacingStart::NoFreePlace) TipPopup::NeedFloorPlace();
}

}  // namespace verdelle
