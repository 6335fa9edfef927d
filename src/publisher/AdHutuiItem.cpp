// Cross-promotion items and their build switches.
#include "publisher/AdHutuiItem.h"

#include "core/MyLog.h"
#include "platform/PlatformServices.h"
#include "publisher/GameCtrl.h"

namespace verdelle {

// Keeps whether an item's view shows and forwards visibility to the SDK, where it counts only if
// the build switch of the item's kind is on too.
void AdHutuiItem::SetEnable(bool enabled) {
  // Stores the request itself, so IsEnabled can be true while the switch keeps the promotion
  // hidden.
  enabled_ = enabled;
  SetVisible(enabled);
}

void AdHutuiItem::SetVisible(bool show) {
  const GameConfigs& c = GameCtrl::inst().gameConfigs;
  if (kind_ == PromotionItem::Icon) {
    MyLog::Log(Format("MyHutuiIcon SetVisible {0}, iconPush={1}", show, c.iconPush));
    PlatformServices::adSdk().SetPromotionVisible(kind_, show && c.iconPush);
  } else {
    MyLog::Log(Format("MyHutuiVideo SetVisible {0}, videoPush={1}", show, c.videoPush));
    PlatformServices::adSdk().SetPromotionVisible(kind_, show && c.videoPush);
  }
}

}  // namespace verdelle
