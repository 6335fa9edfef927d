// Showing, hiding and restoring cross-promotion.
#include "publisher/AdHutui.h"

#include "core/MyLog.h"
#include "publisher/GameCtrl.h"

namespace verdelle {

// Switches the two promotion items together. Show reads the build switches afresh, so it follows
// whatever configuration is loaded by then, and Restore simply runs Show again if the view still
// counts as showing.
AdHutui::AdHutui() { instance_ = this; }

AdHutui::~AdHutui() {
  if (instance_ == this) instance_ = nullptr;
}

void AdHutui::Show() {
  isShowing = true;
  isWillRestore = false;
  const GameConfigs& c = GameCtrl::inst().gameConfigs;
  video.SetEnable(c.videoPush);
  icon.SetEnable(c.iconPush);
  MyLog::Log(Format("Hutui Show: video={0}  icon={1} ", c.videoPush, c.iconPush));
}

void AdHutui::Hide(bool willRestore) {
  // isShowing survives a hide that is to be undone; after Hide(false), Restore does nothing.
  if (!willRestore) isShowing = false;
  isWillRestore = willRestore;
  video.SetEnable(false);
  icon.SetEnable(false);
  MyLog::Log("Hutui Hide");
}

void AdHutui::Restore() {
  if (isShowing) Show();
}

}  // namespace verdelle
