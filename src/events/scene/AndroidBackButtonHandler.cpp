// The back-key stack.
#include "events/scene/AndroidBackButtonHandler.h"

#include <algorithm>

#include "core/Main.h"
#include "events/TutorialSeams.h"
#include "events/scene/ExitPopup.h"

namespace verdelle {

// Keeps enabled handlers in one shared deque, newest at the front, and lets HandleLastEvent run
// the front action. Enabling and disabling add and remove the handler itself, so the destructor
// disables it to leave no dangling pointer.
AndroidBackButtonHandler::AndroidBackButtonHandler(std::function<void()> action) : backAction(std::move(action)) {}

AndroidBackButtonHandler::~AndroidBackButtonHandler() { SetEnabled(false); }

const std::deque<AndroidBackButtonHandler*>& AndroidBackButtonHandler::lists() {
  static const std::deque<AndroidBackButtonHandler*> none;
  return lists_ ? *lists_ : none;
}

void AndroidBackButtonHandler::SetEnabled(bool enabled) {
  // Repeated calls stop here, so a handler is listed at most once.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    if (!lists_) {
      lists_ = new std::deque<AndroidBackButtonHandler*>();
      invokedTime_ = Main::time();
    }
    lists_->push_front(this);
    return;
  }
  if (lists_) lists_->erase(std::remove(lists_->begin(), lists_->end(), this), lists_->end());
}

AndroidBackButtonHandler::Outcome AndroidBackButtonHandler::HandleLastEvent() {
  if (TutorialSeams::isGuiding()) return Outcome::Ignored;
  const float now = Main::time();
  // The bound is inclusive: after an action at 10.0, a press at 10.25 is still too soon.
  if (now - invokedTime_ <= kInterval) return Outcome::TooSoon;
  if (lists_ && !lists_->empty()) {
    AndroidBackButtonHandler* first = lists_->front();
    // An empty action in front also blocks the handlers behind it, and the interval is not
    // restarted.
    if (!first->backAction) return Outcome::Ignored;
    invokedTime_ = now;
    // A copy: the action may disable (and so remove) this very handler.
    auto action = first->backAction;
    action();
    return Outcome::Acted;
  }
  invokedTime_ = now;
  if (ExitPopup* exit = ExitPopup::Instance()) exit->Show();
  return Outcome::Acted;
}

void AndroidBackButtonHandler::ResetForNewRun() {
  if (lists_ && lists_->empty()) {
    delete lists_;
    lists_ = nullptr;
  }
  // A time of 500 kept from the old clock would hold back every press until the new clock passed
  // 500.25.
  invokedTime_ = 0;
}

}  // namespace verdelle
