// Coroutine sequences of the frame loop; their waits are tasks of Main.
// Kept apart from FrameTasks so that the task list does not depend on Main.
#include "core/FrameTasks.h"

#include "core/Main.h"

namespace verdelle {

FrameSequence& FrameSequence::operator=(FrameSequence&& o) noexcept {
  if (this != &o) {
    Cancel();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

void FrameSequence::Cancel() {
  if (!handle_) return;
  if (handle_.promise().pending != 0 && Main::HasTasks()) Main::Tasks().Cancel(handle_.promise().pending);
  handle_.destroy();
  handle_ = nullptr;
}

namespace {
auto Resumer(std::coroutine_handle<FrameSequence::promise_type> h) {
  return [h] {
    h.promise().pending = 0;
    h.resume();
  };
}
}  // namespace

void WaitSeconds::await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const {
  h.promise().pending = Main::Tasks().AfterSeconds(seconds, Resumer(h));
}

void WaitRealtimeSeconds::await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const {
  h.promise().pending = Main::Tasks().AfterRealtimeSeconds(seconds, Resumer(h));
}

void WaitUntil::await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const {
  h.promise().pending = Main::Tasks().When(condition, Resumer(h));
}

}  // namespace verdelle
