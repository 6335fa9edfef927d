// The device's back key as the frame loop reads it: held from press to
// release, and every press queued until a frame takes it, so a press and its
// release between two frames still count. Escape and Qt's back key count; key
// repeats are ignored.
#pragma once

class QKeyEvent;

namespace verdelle {

class BackKey {
 public:
  static bool IsHeld() { return held_; }
  // A press no frame has taken yet.
  static bool HasPress() { return pending_ > 0; }
  static void TakePress() {
    if (pending_ > 0) --pending_;
  }
  static bool IsBackKey(const QKeyEvent& e);
  // Return true when the event was the back key (and so consumed).
  static bool Press(const QKeyEvent& e);
  static bool Release(const QKeyEvent& e);
  // Forgets a held key, for when the window loses the keyboard mid-press.
  static void Reset() {
    held_ = false;
    pending_ = 0;
  }

 private:
  static inline bool held_ = false;
  static inline int pending_ = 0;
};

}  // namespace verdelle
