// Drawing the progress bar.
#include "ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace verdelle {
namespace {

constexpr int kWidth = 30;

}  // namespace

void ProgressBar::Show(double share, const std::string& label) {
  if (!shown_) return;
  // Rounding down keeps 100% for a share that has reached 1: 0.999 still shows 99%. Shares outside
  // 0 to 1 are clamped, so the bar's two parts never get a negative length.
  const int percent = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100.0));
  // After Clear, drawn_ is 0, so the same percent and label are drawn again.
  if (percent == percent_ && label == label_ && drawn_ > 0) return;
  percent_ = percent;
  label_ = label;
  // Whole-number division: 50% fills 15 of the 30 places, 99% fills 29.
  const int filled = percent * kWidth / 100;
  std::string line = "[" + std::string(static_cast<size_t>(filled), '#') +
                     std::string(static_cast<size_t>(kWidth - filled), '-') + "] " + std::to_string(percent) + "% " +
                     label;
  // A shorter line than the last leaves no tail of it behind.
  const size_t length = line.size();
  if (length < drawn_) line += std::string(drawn_ - length, ' ');
  out_ << '\r' << line << std::flush;
  // Stores the length without the padding, since the padded places are blank already.
  drawn_ = length;
}

void ProgressBar::Clear() {
  if (!shown_ || drawn_ == 0) return;
  out_ << '\r' << std::string(drawn_, ' ') << '\r' << std::flush;
  drawn_ = 0;
}

void ProgressBar::Done() {
  if (!shown_ || drawn_ == 0) return;
  out_ << "\n" << std::flush;
  drawn_ = 0;
}

}  // namespace verdelle
