// The free-levels bubble.
#include "garden/scene/PlantUpgrade.h"

#include <cmath>

#include "core/Main.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/Plant.h"
#include "garden/scene/PlantProgressBar.h"
#include "menus/scene/ListArt.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/RichTextLabel.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/ArtItem.h"
#include "platform/qt/art/Palette.h"
#include "platform/qt/art/UiPainter.h"

namespace verdelle {
namespace {

constexpr double kUnit = WorldCamera::kCanvasPerUnit;
constexpr QSizeF kBubble{300, 250};
constexpr double kAbove = 1.55;  // world units over the plant's foot

}  // namespace

// The overlay offset is in the plant's coordinates, thus in world units, and negative because y
// grows downwards here. The children below are laid out in canvas units, which setScale shrinks to
// world size.
PlantUpgrade::PlantUpgrade(Plant& plant)
    : QGraphicsObject(&plant), plant_(&plant), record_(plant.data), overlay_(*this, plant, QPointF(0, -kAbove)) {
  setObjectName("PlantUpgrade");
  setScale(1.0 / kUnit);
  setZValue(31);
  auto* bubble = new ArtItem(ListArt::OfferBubble(kBubble), this);
  bubble->setObjectName("PlantUpgrade.Bubble");
  // The bubble hangs from its bottom centre, so the item's origin is its lower edge and the
  // contents count down from the top: with a height of 250 the label stands at -250 + 52 = -198
  // and the time at -24.
  bubble->SetAnchor(QPointF(0.5, 1));
  label = new RichTextLabel(this, "PlantUpgrade.Label");
  label->SetFontSize(46);
  label->SetBold(true);
  label->SetColor(Palette::Color(Palette::kUpgradeText));
  label->setPos(0, -kBubble.height() + 52);
  button = new Button(this, "PlantUpgrade.Button", UiPainter::Button(QSizeF(150, 92), Palette::ButtonStyle::Green),
                      UiPainter::Button(QSizeF(150, 92), Palette::ButtonStyle::Green, true));
  button->setPos(0, -kBubble.height() + 128);
  RVIcon = new ArtItem(ListArt::Glyph(ButtonGlyph::WatchVideo, 64), button);
  RVIcon->setObjectName("PlantUpgrade.Icon");
  RVIcon->setPos(0, -6);
  progress = new PlantProgressBar(this, "PlantUpgrade.Progress");
  progress->setScale(0.9);
  progress->setPos(0, -kBubble.height() + 196);
  timeLabel = new RichTextLabel(this, "PlantUpgrade.Time");
  timeLabel->SetFontSize(26);
  timeLabel->SetColor(Palette::Color(Palette::kTextDark));
  timeLabel->setPos(0, -kBubble.height() + 226);
  connect(button, &Button::clicked, this, &PlantUpgrade::Upgrade);
  changed_ = PlantUpgradeOffer::OnChanged.Subscribe([this] { Refresh(); });
  // Refresh takes being visible as the sign that the frame handler is subscribed, so the bubble
  // must be hidden before the first call.
  setVisible(false);
  Refresh();
}

// The shared record is used rather than plant_, since the plant may already be partly destroyed
// when its child items are deleted.
PlantUpgrade::~PlantUpgrade() { PlantUpgradeOffer::PlantGone(record_.get()); }

// The offer is one shared state for the whole garden. Without this test a bubble left over from an
// earlier offer could stop or accept the one made to another plant.
bool PlantUpgrade::Mine() const {
  return PlantUpgradeOffer::isWaitingUpgrade && PlantUpgradeOffer::offered() == record_;
}

bool PlantUpgrade::collEnabled() const { return button->isEnabled(); }

void PlantUpgrade::StartWait() { PlantUpgradeOffer::StartWait(record_); }

void PlantUpgrade::StopWait() {
  if (Mine()) PlantUpgradeOffer::StopWait();
}

void PlantUpgrade::Hide() {
  frame_.Reset();
  button->setEnabled(false);
  setVisible(false);
}

void PlantUpgrade::Upgrade() {
  if (Mine()) PlantUpgradeOffer::Upgrade();
}

void PlantUpgrade::Refresh() {
  if (!Mine()) {
    Hide();
    return;
  }
  // Runs when the bubble comes up, not on later changes of the same offer, so one frame
  // subscription is made for each showing. Hide drops it again.
  if (!isVisible()) {
    setVisible(true);
    button->setEnabled(true);
    button->SetTint(availableColor);
    frame_ = Main::OnUpdate.Subscribe([this] {
      // The plant left the column (it is removed before it is deleted).
      if (record_->plant != static_cast<PlantView*>(plant_)) {
        PlantUpgradeOffer::PlantGone(record_.get());
        return;
      }
      overlay_.Follow();
      if (Mine()) ShowTexts();
    });
  }
  overlay_.Follow();
  ShowTexts();
}

void PlantUpgrade::ShowTexts() {
  // Runs every frame; the texts change with the levels offered and once a second.
  const double second =
      std::ceil(static_cast<double>(PlantUpgradeOffer::duration) - static_cast<double>(PlantUpgradeOffer::timeWaited));
  if (PlantUpgradeOffer::upgradeLevel != shownLevel_) {
    shownLevel_ = PlantUpgradeOffer::upgradeLevel;
    label->SetText(QString::fromStdString(PlantUpgradeOffer::LevelText()));
  }
  // The wait is rounded up: with a duration of 30 and 12.4 waited, 17.6 left shows as 18, and the
  // text is next written when 13 have been waited and 17 are left.
  if (second != shownSecond_) {
    shownSecond_ = second;
    timeLabel->SetText(QString::fromStdString(PlantUpgradeOffer::TimeText()));
  }
  progress->SetAmount(PlantUpgradeOffer::Progress());
}

}  // namespace verdelle
