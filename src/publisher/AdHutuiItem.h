// The two cross-promotion items (icon and video): whether their view shows,
// and what they ask of the SDK's promotion item.
#pragma once

#include "platform/AdSdk.h"

namespace verdelle {

class AdHutuiItem {
 public:
  explicit AdHutuiItem(PromotionItem kind) : kind_(kind) {}
  virtual ~AdHutuiItem() = default;

  // Shows or hides the whole view; the promotion item follows it.
  void SetEnable(bool enabled);
  // Passes `show` to the promotion item, limited by the build switch.
  void SetVisible(bool show);
  bool IsEnabled() const { return enabled_; }
  PromotionItem Kind() const { return kind_; }

 private:
  PromotionItem kind_;
  bool enabled_ = false;  // a fresh view starts hidden
};

class AdHutuiIcon final : public AdHutuiItem {
 public:
  AdHutuiIcon() : AdHutuiItem(PromotionItem::Icon) {}
};

class AdHutuiVideo final : public AdHutuiItem {
 public:
  AdHutuiVideo() : AdHutuiItem(PromotionItem::Video) {}
};

}  // namespace verdelle
