// Composite formatting with numbered holes ("{0}/{1}", "{0:D2}"), the form the
// game's texts are written in. Known specifiers: D<n> (integer padding), F<n>
// (fixed decimals) and E<n>/e<n> (exponent), the last two rounded as DecimalText does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace verdelle {

class FormatArg {
 public:
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) : kind_(Kind::Int), i_(static_cast<int64_t>(v)) {}
  FormatArg(bool v) : kind_(Kind::Text), s_(v ? "True" : "False") {}
  FormatArg(double v) : kind_(Kind::Real), d_(v) {}
  FormatArg(float v) : kind_(Kind::Real), d_(v) {}
  FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
  FormatArg(const char* v) : kind_(Kind::Text), s_(v ? v : "") {}

  void AppendTo(std::string& out, std::string_view spec) const;

 private:
  enum class Kind { Int, Real, Text } kind_;
  int64_t i_ = 0;
  double d_ = 0;
  std::string s_;
};

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

// Shortest text that reads back to the same double; '.' decimal point, no grouping.
std::string ShortestText(double v);

}  // namespace verdelle
