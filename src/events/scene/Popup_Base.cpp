// The automatic popup sequences.
#include "events/scene/Popup_Base.h"

#include <algorithm>
#include <vector>

#include "events/scene/Popup.h"
#include "platform/qt/AppLifecycle.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Automatic popups wait in a process-wide registry sorted by slot, and a frame sequence offers
// them one after another. Start and Resume each cancel the sequence held in checking_ and put a
// new one in its place, so a single sequence runs per object. A sequence takes a snapshot of the
// ids, and OfferOne looks each one up again when its turn comes. A popup that opens raises
// Popup::isActive, and the sequence waits for that to clear before the next offer.
struct Entry {
  uint64_t id;
  AutomaticPopup popup;
};

std::vector<Entry>& Registry() {
  static std::vector<Entry> entries;
  return entries;
}

// Counting starts at 1 because id 0 marks an empty registration.
uint64_t nextId = 1;

const Entry* Find(uint64_t id) {
  for (const Entry& e : Registry())
    if (e.id == id) return &e;
  return nullptr;
}

// Ids stay valid while the sequence is suspended; pointers into the vector would not survive an
// insertion or removal.
std::vector<uint64_t> Ids() {
  std::vector<uint64_t> ids;
  for (const Entry& e : Registry()) ids.push_back(e.id);
  return ids;
}

void OfferOne(uint64_t id) {
  const Entry* e = Find(id);
  if (!e || (e->popup.enabled && !e->popup.enabled())) return;
  const auto check = e->popup.check;  // a copy: the check may unregister popups
  // The entry pointer may dangle once the check runs, so nothing reads it afterwards.
  if (check) check();
}

bool NoPopup() { return !Popup::isActive; }
bool ConfigurationRead() { return !ZarnJsonData::isDownloading; }
bool ClockChecked() { return !TimeCheatDetector::isChecking; }

}  // namespace

// The popup held so far is unregistered first. Zeroing the source's id keeps its destructor from
// removing the entry that moved here.
AutomaticPopupRegistration& AutomaticPopupRegistration::operator=(AutomaticPopupRegistration&& o) noexcept {
  if (this != &o) {
    Reset();
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void AutomaticPopupRegistration::Reset() {
  if (id_ == 0) return;
  auto& r = Registry();
  r.erase(std::remove_if(r.begin(), r.end(), [this](const Entry& e) { return e.id == id_; }), r.end());
  id_ = 0;
}

AutomaticPopupRegistration Popup_Base::Register(AutomaticPopup popup) {
  auto& r = Registry();
  const uint64_t id = nextId++;
  // upper_bound lands behind equal slots: with slots 100, 200, 300 registered, another 200 goes in
  // at index 2, after the older 200.
  const auto at = std::upper_bound(r.begin(), r.end(), popup.slot,
                                   [](AutomaticPopupSlot s, const Entry& e) { return s < e.popup.slot; });
  r.insert(at, Entry{id, std::move(popup)});
  return AutomaticPopupRegistration(id);
}

Popup_Base::Popup_Base(bool offerPopups) : offerPopups_(offerPopups) {
  instance_ = this;
  resumed_ = AppLifecycle::OnResumed.Subscribe([this] { Resume(); });
}

Popup_Base::~Popup_Base() {
  checking_.Cancel();
  if (instance_ == this) instance_ = nullptr;
}

void Popup_Base::Start() {
  checking_.Cancel();
  checking_ = initialCheck ? ResumeSequence() : StartUp();
}

void Popup_Base::Resume() {
  checking_.Cancel();
  checking_ = ResumeSequence();
}

FrameSequence Popup_Base::StartUp() {
  co_await WaitUntil{NoPopup};
  co_await WaitUntil{ConfigurationRead};
  // Asked again, since a popup may have opened during the wait for the configuration.
  co_await WaitUntil{NoPopup};
  co_await WaitUntil{ClockChecked};
  // Each popup once the previous one has closed; one unregistered meanwhile is skipped.
  const std::vector<uint64_t> ids = offerPopups_ ? Ids() : std::vector<uint64_t>();
  for (size_t i = 0; i < ids.size(); ++i) {
    OfferOne(ids[i]);
    // There is no wait after the last id, so the sequence ends while that popup may still be open.
    // A check that opened nothing lets the next offer follow without a popup to wait for.
    if (i + 1 < ids.size()) co_await WaitUntil{NoPopup};
  }
  // Reached only when the sequence runs to its end. If it is cancelled earlier, the flag stays
  // false and the next Start runs the start-up sequence again.
  initialCheck = true;
}

FrameSequence Popup_Base::ResumeSequence() {
  co_await WaitSeconds{0};  // the end of the current frame
  co_await WaitUntil{ClockChecked};
  // Each popup once the previous one has closed; one unregistered meanwhile is skipped.
  const std::vector<uint64_t> ids = offerPopups_ ? Ids() : std::vector<uint64_t>();
  for (size_t i = 0; i < ids.size(); ++i) {
    OfferOne(ids[i]);
    if (i + 1 < ids.size()) co_await WaitUntil{NoPopup};
  }
}

}  // namespace verdelle
