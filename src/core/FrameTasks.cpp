// Frame tasks: waits on game time, real time or a condition.
#include "core/FrameTasks.h"

#include <algorithm>

namespace verdelle {

// Keeps one-shot callbacks in the order they were added and runs each from Update once its clock
// or condition allows. Scheduling stores an absolute due time and returns an id. Id 0 marks a
// finished or cancelled entry, which stays in place until Update sweeps the list at its end, so
// indices hold while callbacks run.
FrameTasks::TaskId FrameTasks::AfterSeconds(float seconds, std::function<void()> fn) {
  tasks_.push_back({nextId_, Kind::Game, clock_.timeSinceStart + seconds, nullptr, std::move(fn)});
  return nextId_++;
}

// Real time is not scaled, so these waits go on even when timeScale is 0.
FrameTasks::TaskId FrameTasks::AfterRealtimeSeconds(double seconds, std::function<void()> fn) {
  tasks_.push_back({nextId_, Kind::Real, clock_.realtimeSinceStartup + seconds, nullptr, std::move(fn)});
  return nextId_++;
}

// Polled on each Update until true; an empty condition counts as true.
FrameTasks::TaskId FrameTasks::When(std::function<bool()> condition, std::function<void()> fn) {
  tasks_.push_back({nextId_, Kind::Condition, 0, std::move(condition), std::move(fn)});
  return nextId_++;
}

void FrameTasks::Cancel(TaskId id) {
  // Marks rather than erases, because a callback may cancel tasks while Update is walking the
  // list.
  for (auto& t : tasks_)
    if (t.id == id) t.id = 0;
}

bool FrameTasks::IsPending(TaskId id) const {
  // Finished entries carry id 0, so asking for 0 would otherwise match them.
  return id != 0 && std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) { return t.id == id; });
}

size_t FrameTasks::PendingCount() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.id != 0; }));
}

void FrameTasks::Update() {
  // Fixed before the loop, so tasks added by callbacks wait for the next Update, even with a zero
  // delay.
  const size_t count = tasks_.size();
  for (size_t i = 0; i < count; ++i) {
    const Task& t = tasks_[i];
    if (t.id == 0) continue;
    bool due = false;
    switch (t.kind) {
      case Kind::Game: due = clock_.timeSinceStart >= t.due; break;
      case Kind::Real: due = clock_.realtimeSinceStartup >= t.due; break;
      case Kind::Condition: due = !t.condition || t.condition(); break;
    }
    // The condition may have cancelled this very task.
    if (!due || tasks_[i].id == 0) continue;
    tasks_[i].id = 0;
    // Moved out first, since a callback that adds tasks may reallocate the vector holding it.
    auto fn = std::move(tasks_[i].fn);
    if (fn) fn();  // may add tasks (appended, so indices below count stay valid)
  }
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.id == 0; }), tasks_.end());
}

}  // namespace verdelle
