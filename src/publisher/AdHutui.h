// The cross-promotion view: its showing and restore state over its two items.
// One exists at a time; the scene creates it with the view that draws it.
#pragma once

#include "publisher/AdHutuiItem.h"

namespace verdelle {

class AdHutui {
 public:
  AdHutui();
  ~AdHutui();
  AdHutui(const AdHutui&) = delete;
  AdHutui& operator=(const AdHutui&) = delete;

  static AdHutui* Instance() { return instance_; }

  void Show();
  // With willRestore the view remembers that it was showing, for Restore.
  void Hide(bool willRestore);
  void Restore();

  bool isShowing = false;
  bool isWillRestore = false;
  AdHutuiVideo video;
  AdHutuiIcon icon;

 private:
  static inline AdHutui* instance_ = nullptr;
};

}  // namespace verdelle
