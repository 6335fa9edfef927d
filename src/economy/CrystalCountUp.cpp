// The crystal count-up sequence.
#include "economy/CrystalCountUp.h"

#include "core/Format.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "core/StringExtension.h"

namespace verdelle {
namespace {

// Counts a crystal gain up on a bar's label. Start launches one frame sequence per gain and keeps
// it in a list, so overlapping runs write to the same label. The balance already holds the gain,
// so a run begins at the balance minus the value.
double Crystals() { return Main::data ? static_cast<double>(Main::data->crystals) : 0.0; }

}  // namespace

CrystalCountUp::CrystalCountUp(CountUpView& view, std::function<bool()> popupOpen)
    : view_(view), popupOpen_(std::move(popupOpen)) {}

void CrystalCountUp::Start(double value) {
  // Finished sequences are removed only here, which is why Running has to skip them.
  running_.remove_if([](const FrameSequence& s) { return s.Done(); });
  running_.push_back(Run(value));
}

size_t CrystalCountUp::Running() const {
  size_t n = 0;
  for (const auto& s : running_) n += s.Done() ? 0 : 1;
  return n;
}

FrameSequence CrystalCountUp::Run(double value) {
  if (popupOpen_) co_await WaitUntil{[this] { return !popupOpen_(); }};
  view_.StartParticles();
  view_.SetText(ShortestText(Crystals() - value));
  view_.ScaleLabel(1.2f, 0.2f);
  co_await WaitSeconds{0.2f};
  view_.PulseIcon();
  for (int i = 1; i <= kSteps; ++i) {
    // The balance is read afresh at each step. With 150 crystals after a gain of 50, step 1
    // formats 102.5 and step 20 formats 150.
    view_.SetText(StringExtension::CrystalText(Crystals() - value + i * value / kSteps));
    co_await WaitSeconds{kStepSeconds};
  }
  view_.ScaleLabel(1.0f, 0.2f);
}

}  // namespace verdelle
