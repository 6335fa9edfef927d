// Reuses scene items that come and go often (the floating "+" labels):
// Get() hands out a hidden item or makes one with the factory, Release()
// hides it and keeps it for the next Get().
#pragma once

#include <QGraphicsItem>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace verdelle {

template <typename T>
class ObjectPool {
 public:
  explicit ObjectPool(std::function<T*()> factory) : factory_(std::move(factory)) {}
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The item is shown; its other state is whatever the last user left.
  T* Get() {
    T* item = nullptr;
    if (!free_.empty()) {
      item = free_.back();
      free_.pop_back();
    } else {
      item = factory_();
      ++created_;
    }
    item->show();
    return item;
  }

  // Releasing an item that is already free does nothing.
  void Release(T* item) {
    if (!item || std::find(free_.begin(), free_.end(), item) != free_.end()) return;
    item->hide();
    free_.push_back(item);
  }

  size_t created() const { return created_; }
  size_t available() const { return free_.size(); }

 private:
  std::function<T*()> factory_;
  std::vector<T*> free_;
  size_t created_ = 0;
};

}  // namespace verdelle
