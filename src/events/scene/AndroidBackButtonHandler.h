// The back-key stack: every enabled handler puts its action in front, and
// the back key runs the most recent one, at most once every 0.25 s of game
// time. With no handler enabled the back key offers the exit popup.
#pragma once

#include <deque>
#include <functional>

namespace verdelle {

class AndroidBackButtonHandler {
 public:
  explicit AndroidBackButtonHandler(std::function<void()> backAction = {});
  ~AndroidBackButtonHandler();
  AndroidBackButtonHandler(const AndroidBackButtonHandler&) = delete;
  AndroidBackButtonHandler& operator=(const AndroidBackButtonHandler&) = delete;

  std::function<void()> backAction;

  // Enabling puts the action in front; disabling takes it out.
  void SetEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  enum class Outcome { Acted, TooSoon, Ignored };
  // Called by the frame step for a press and for every frame in which the back
  // key is held. TooSoon: within the interval of the last action; Ignored: the
  // guide is showing or the first handler has no action.
  static Outcome HandleLastEvent();

  static const std::deque<AndroidBackButtonHandler*>& lists();
  static float invokedTime() { return invokedTime_; }
  // A new run of the game (a fresh frame clock) forgets when the key last acted.
  static void ResetForNewRun();

  static constexpr float kInterval = 0.25f;

 private:
  bool enabled_ = false;
  static inline std::deque<AndroidBackButtonHandler*>* lists_ = nullptr;
  static inline float invokedTime_ = 0;
};

}  // namespace verdelle
