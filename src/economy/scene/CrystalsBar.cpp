// The crystal bar.
#include "economy/scene/CrystalsBar.h"

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/scene/Plus.h"
#include "events/scene/Popup.h"
#include "menus/PanelSeams.h"
#include "platform/qt/art/IconPainter.h"

namespace verdelle {
namespace {

// Routes the static calls to the one registered bar: a gain either starts the count-up or
// refreshes the label at once and spawns a floating amount. While no bar is registered, these
// calls do nothing.
constexpr double kCanvasPerUnit = 192.0;

}  // namespace

CrystalsBar::CrystalsBar(QGraphicsItem* parent, double width)
    : CurrencyBar(parent, QStringLiteral("CrystalsBar"), width, IconPainter::Get(Icon::Crystal, 96)),
      countUp_(*this, [] { return Popup::isActive; }) {
  instance_ = this;
  connect(this, &CurrencyBar::clicked, this, [this] { ShowShop(); });
  UpdateLabel();
}

CrystalsBar::~CrystalsBar() {
  // A newer bar may have registered since, and its pointer must survive this one's end.
  if (instance_ == this) instance_ = nullptr;
}

void CrystalsBar::UpdateLabel() {
  if (!instance_) return;
  instance_->SetText(StringExtension::CrystalText(Main::data ? Main::data->crystals : 0));
}

void CrystalsBar::AddAnimate(double value) {
  if (instance_) instance_->countUp_.Start(value);
}

void CrystalsBar::AddImmediately(double value) {
  if (!instance_) return;
  // The label takes the stored crystals, not `value`, so the balance has to be changed before this
  // call.
  UpdateLabel();
  if (PlusPool* pool = PlusPool::Interface()) {
    pool->Spawn(instance_->risingPoint() + QPointF(0, kCanvasPerUnit), value, 0);
  }
}

void CrystalsBar::ShowShop() { PanelSeams::showShop(); }

}  // namespace verdelle
