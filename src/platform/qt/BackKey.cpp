// Reading the back key from key events.
#include "platform/qt/BackKey.h"

#include <QKeyEvent>

namespace verdelle {

bool BackKey::IsBackKey(const QKeyEvent& e) { return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Back; }

bool BackKey::Press(const QKeyEvent& e) {
  if (!IsBackKey(e)) return false;
  // A repeat is still consumed but not queued, so holding the key down counts as one press.
  if (!e.isAutoRepeat()) {
    held_ = true;
    ++pending_;
  }
  return true;
}

bool BackKey::Release(const QKeyEvent& e) {
  if (!IsBackKey(e)) return false;
  // Some platforms send repeated releases while the key stays down; those must not end the hold.
  if (!e.isAutoRepeat()) held_ = false;
  return true;
}

}  // namespace verdelle
