// Composite formatting.
#include "core/Format.h"

#include <charconv>
#include <cmath>

namespace verdelle {

std::string ShortestText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
  switch (kind_) {
    case Kind::Int: {
      int width = 0;
      if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd')) {
        for (char c : spec.substr(1))
          if (c >= '0' && c <= '9') width = width * 10 + (c - '0');
      }
      const bool negative = i_ < 0;
      const uint64_t mag = negative ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
      std::string digits = std::to_string(mag);
      if (negative) out.push_back('-');
      for (int k = static_cast<int>(digits.size()); k < width; ++k) out.push_back('0');
      out += digits;
      break;
    }
    case Kind::Real:
      out += ShortestText(d_);
      break;
    case Kind::Text:
      out += s_;
      break;
  }
}

std::string FormatArgs(std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '{') {
      if (i + 1 < f.size() && f[i + 1] == '{') {
        out.push_back('{');
        ++i;
        continue;
      }
      const size_t close = f.find('}', i);
      if (close == std::string_view::npos) {
        out.append(f.substr(i));
        break;
      }
      std::string_view hole = f.substr(i + 1, close - i - 1);
      std::string_view spec;
      if (auto colon = hole.find(':'); colon != std::string_view::npos) {
        spec = hole.substr(colon + 1);
        hole = hole.substr(0, colon);
      }
      size_t index = 0;
      auto [p, ec] = std::from_chars(hole.data(), hole.data() + hole.size(), index);
      if (ec == std::errc() && p == hole.data() + hole.size() && index < args.size()) {
        args[index].AppendTo(out, spec);
      }
      i = close;
    } else if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out.push_back('}');
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace verdelle
