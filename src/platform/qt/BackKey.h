// The device's back key as the frame loop reads it: held from press to
// release. Escape and Qt's back key count; key repeats are ignored.
#pragma once

class QKeyEvent;

namespace verdelle {

class BackKey {
 public:
  static bool IsHeld() { return held_; }
  static bool IsBackKey(const QKeyEvent& e);
  // Return true when the event was the back key (and so consumed).
  static bool Press(const QKeyEvent& e);
  static bool Release(const QKeyEvent& e);
  // Forgets a held key, for when the window loses the keyboard mid-press.
  static void Reset() { held_ = false; }

 private:
  static inline bool held_ = false;
};

}  // namespace verdelle
