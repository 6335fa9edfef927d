// Waiting sequences of the frame loop: run a function after some game or real
// time, or once a condition holds. Checked once per frame, after OnUpdate.
#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/FrameClock.h"

namespace verdelle {

class FrameTasks {
 public:
  using TaskId = uint64_t;

  explicit FrameTasks(const FrameClock& clock) : clock_(clock) {}

  TaskId AfterSeconds(float seconds, std::function<void()> fn);           // game time
  TaskId AfterRealtimeSeconds(double seconds, std::function<void()> fn);  // unscaled time
  TaskId When(std::function<bool()> condition, std::function<void()> fn);
  // Cancelling an unknown or finished task does nothing.
  void Cancel(TaskId id);
  bool IsPending(TaskId id) const;
  size_t PendingCount() const;

  // Runs what is due; tasks added while running wait for the next frame.
  void Update();

 private:
  enum class Kind { Game, Real, Condition };
  struct Task {
    TaskId id;
    Kind kind;
    double due;
    std::function<bool()> condition;
    std::function<void()> fn;
  };
  const FrameClock& clock_;
  std::deque<Task> tasks_;  // a deque, so a task added while one runs never moves it
  TaskId nextId_ = 1;
};

// A coroutine run by the frame loop, for sequences written top to bottom:
//   FrameSequence Intro() { co_await WaitSeconds(0.5f); ...; co_await WaitUntil([]{...}); }
// It starts at once and runs until its first wait. Destroying the handle
// cancels it.
class FrameSequence {
 public:
  struct promise_type {
    FrameSequence get_return_object() {
      return FrameSequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    FrameTasks::TaskId pending = 0;
  };

  FrameSequence() = default;
  explicit FrameSequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
  FrameSequence(FrameSequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  FrameSequence& operator=(FrameSequence&& o) noexcept;
  FrameSequence(const FrameSequence&) = delete;
  FrameSequence& operator=(const FrameSequence&) = delete;
  ~FrameSequence() { Cancel(); }

  bool Done() const { return !handle_ || handle_.done(); }
  void Cancel();

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables for FrameSequence; they schedule on the frame tasks of Main.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitRealtimeSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<FrameSequence::promise_type> h) const;
  void await_resume() const noexcept {}
};

}  // namespace verdelle
