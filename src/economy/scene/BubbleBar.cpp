// The oxygen bar.
#include "economy/scene/BubbleBar.h"

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/scene/Plus.h"
#include "events/scene/Popup.h"
#include "menus/PanelSeams.h"
#include "platform/qt/Button.h"
#include "platform/qt/WorldCamera.h"
#include "platform/qt/art/IconPainter.h"
#include "platform/qt/art/UiPainter.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Shows the oxygen balance on its bar and leads to the shop. Start subscribes Refresh to the frame
// event, and Refresh rewrites the label only when the balance differs from the amount last shown.
// While a count-up is animating it owns the label and Refresh holds back. The add methods reach
// the bar through instance_ and do nothing when there is none.
constexpr double kCanvasPerUnit = WorldCamera::kCanvasPerUnit;

}  // namespace

BubbleBar::BubbleBar(QGraphicsItem* parent, double width)
    : CurrencyBar(parent, QStringLiteral("BubbleBar"), width, IconPainter::Get(Icon::OxygenGreen, 104)),
      countUp_(*this, [] { return Popup::isActive; }) {
  instance_ = this;
  plusButton =
      new Button(this, QStringLiteral("BubbleBar.Plus"), UiPainter::Button({74, 74}, Palette::ButtonStyle::Green));
  plusButton->SetText(QStringLiteral("+"));
  plusButton->label()->SetFontSize(60);
  plusButton->setPos(width / 2 - 30, 0);
  plusButton->setZValue(4);
  SetRightInset(72);
  connect(plusButton, &Button::clicked, this, [this] { ShowShop(); });
  connect(this, &CurrencyBar::clicked, this, [this] { ShowShop(); });
}

BubbleBar::~BubbleBar() {
  // A bar built later may already have taken over instance_; its pointer must survive this
  // destructor.
  if (instance_ == this) instance_ = nullptr;
}

void BubbleBar::Start() {
  update_ = Main::OnUpdate.Subscribe([this] { Refresh(); });
  // Fills the label now instead of at the next frame event.
  Refresh();
}

void BubbleBar::Refresh() {
  if (countUp_.animating()) {
    // The count-up writes the label itself; read the balance again after it.
    shown_ = -1;
    return;
  }
  const GameData* data = Main::data.get();
  if (!data || !data->currentIsland || data->currentIsland->bubbleType != BubbleType::Green) return;
  // Exact comparison works because shown_ is a copy of the balance, and it spares formatting the
  // text every frame.
  if (data->currentIsland->bubbles == shown_) return;
  shown_ = data->currentIsland->bubbles;
  SetText(StringExtension::ToCurrency(shown_));
}

void BubbleBar::AddAnimate(double value) {
  if (instance_) instance_->countUp_.Start(value);
}

void BubbleBar::AddImmediately(double value) {
  if (!instance_) return;
  if (PlusPool* pool = PlusPool::Interface()) {
    // Only spawns the rising effect; the label follows through Refresh.
    pool->Spawn(instance_->risingPoint() + QPointF(0, kCanvasPerUnit), value, 0);
  }
}

void BubbleBar::ShowShop() {
  // Below the unlock level, clicks on the bar and on its plus button have no effect.
  if (!Main::data || Main::data->level < ZarnJsonData::data.Defaults.Shop_Lvl_Unlock) return;
  PanelSeams::showShopOxygen();
}

}  // namespace verdelle
