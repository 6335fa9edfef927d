// A typed call from one screen into another that its one provider owns: the
// provider binds it and keeps the binding; callers only call it.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace verdelle {

class SeamBinding;

namespace seam_detail {
// What a binding needs to know of its seam, whatever the signature.
struct Slot {
  virtual ~Slot() = default;
  virtual void Unbind() = 0;
};
}  // namespace seam_detail

// Unbinds its seam when destroyed or reset. Moves, never copies.
class SeamBinding {
 public:
  SeamBinding() = default;
  SeamBinding(SeamBinding&& o) noexcept : slot_(std::exchange(o.slot_, nullptr)), token_(std::move(o.token_)) {}
  SeamBinding& operator=(SeamBinding&& o) noexcept {
    if (this != &o) {
      Reset();
      slot_ = std::exchange(o.slot_, nullptr);
      token_ = std::move(o.token_);
    }
    return *this;
  }
  SeamBinding(const SeamBinding&) = delete;
  SeamBinding& operator=(const SeamBinding&) = delete;
  ~SeamBinding() { Reset(); }

  void Reset() {
    // The token is shared with the seam: a seam destroyed first (a static at
    // exit) leaves it expired, and nothing is touched.
    if (slot_ && !token_.expired()) slot_->Unbind();
    slot_ = nullptr;
    token_.reset();
  }
  bool Bound() const { return slot_ && !token_.expired(); }

 private:
  template <typename>
  friend class Seam;
  SeamBinding(seam_detail::Slot* slot, std::weak_ptr<void> token) : slot_(slot), token_(std::move(token)) {}
  seam_detail::Slot* slot_ = nullptr;
  std::weak_ptr<void> token_;
};

template <typename Signature>
class Seam;

// Calling an unbound seam does nothing and answers a value-initialised R
// (false, 0, nullptr), which is what "the screen is absent" means everywhere.
template <typename R, typename... Args>
class Seam<R(Args...)> final : private seam_detail::Slot {
 public:
  Seam() = default;
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;
  ~Seam() override = default;

  // Binding a seam that is already bound is a programming error: two
  // providers would silently fight over it.
  [[nodiscard]] SeamBinding Bind(std::function<R(Args...)> f) {
    assert(!fn_ && "seam bound twice");
    fn_ = std::move(f);
    token_ = std::make_shared<char>();
    return SeamBinding(this, token_);
  }

  bool Bound() const { return static_cast<bool>(fn_); }

  R operator()(Args... args) const {
    if (!fn_) {
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    return fn_(std::forward<Args>(args)...);
  }

 private:
  void Unbind() override {
    fn_ = nullptr;
    token_.reset();
  }
  std::function<R(Args...)> fn_;
  std::shared_ptr<char> token_;
};

}  // namespace verdelle
