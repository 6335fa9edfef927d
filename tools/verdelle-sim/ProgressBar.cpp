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
  const int percent = static_cast<int>(std::floor(std::clamp(share, 0.0, 1.0) * 100.0));
  if (percent == percent_ && label == label_) return;
  percent_ = percent;
  label_ = label;
  const int filled = percent * kWidth / 100;
  out_ << "\r[" << std::string(static_cast<size_t>(filled), '#') << std::string(static_cast<size_t>(kWidth - filled), '-')
       << "] " << percent << "% " << label << "   " << std::flush;
}

void ProgressBar::Done() {
  if (!shown_ || percent_ < 0) return;
  out_ << "\n" << std::flush;
  percent_ = -1;
}

}  // namespace verdelle
