// The progress bar on standard error: redrawn in place when the share grows
// by a percent, so a long run costs a hundred lines at most.
#pragma once

#include <iosfwd>
#include <string>

namespace verdelle {

class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool shown) : out_(out), shown_(shown) {}
  void Show(double share, const std::string& label);
  // Takes the bar off its line, so a row written to the same terminal starts
  // at the left; the next Show draws it again.
  void Clear();
  // Ends the line the bar was drawn on.
  void Done();

 private:
  std::ostream& out_;
  bool shown_;
  int percent_ = -1;
  std::string label_;
  size_t drawn_ = 0;  // characters on the line now
};

}  // namespace verdelle
