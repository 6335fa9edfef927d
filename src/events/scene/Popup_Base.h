// The start-up and resume sequence of automatic popups: it waits for the
// configuration and the clock check, then offers each registered popup in
// turn, each only once the previous one has closed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Event.h"
#include "core/FrameTasks.h"

namespace verdelle {

// Where an automatic popup comes in the sequence; lower slots come first.
enum class AutomaticPopupSlot : int32_t { OfflineEarnings = 100, CurrencyGift = 200, DailyRewards = 300 };

struct AutomaticPopup {
  AutomaticPopupSlot slot;
  std::string name;
  std::function<void()> check;    // offers the popup when it is due (it may open nothing)
  std::function<bool()> enabled;  // an optional switch; unset is on
};

// Keeps an automatic popup registered for as long as it lives.
class AutomaticPopupRegistration {
 public:
  AutomaticPopupRegistration() = default;
  explicit AutomaticPopupRegistration(uint64_t id) : id_(id) {}
  AutomaticPopupRegistration(AutomaticPopupRegistration&& o) noexcept : id_(o.id_) { o.id_ = 0; }
  AutomaticPopupRegistration& operator=(AutomaticPopupRegistration&& o) noexcept;
  AutomaticPopupRegistration(const AutomaticPopupRegistration&) = delete;
  AutomaticPopupRegistration& operator=(const AutomaticPopupRegistration&) = delete;
  ~AutomaticPopupRegistration() { Reset(); }
  void Reset();

 private:
  uint64_t id_ = 0;
};

class Popup_Base {
 public:
  // Without `offerPopups` the sequences run and offer nothing.
  explicit Popup_Base(bool offerPopups = true);
  ~Popup_Base();
  Popup_Base(const Popup_Base&) = delete;
  Popup_Base& operator=(const Popup_Base&) = delete;
  static Popup_Base* Instance() { return instance_; }

  // Popups offered by the sequences, in slot order (ties in registration order).
  [[nodiscard]] static AutomaticPopupRegistration Register(AutomaticPopup popup);
  // The object starts (at every scene load): any running sequence stops; the
  // start-up sequence runs the first time in the process, the resume sequence after.
  void Start();
  // The application came back from the background.
  void Resume();
  bool checking() const { return !checking_.Done(); }

  // False until the start-up sequence has run once in this process.
  static inline bool initialCheck = false;

 private:
  FrameSequence StartUp();
  FrameSequence ResumeSequence();

  static inline Popup_Base* instance_ = nullptr;
  FrameSequence checking_;
  Subscription resumed_;
  bool offerPopups_;
};

}  // namespace verdelle
