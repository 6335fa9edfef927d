// The three HTTP date forms.
#include "publisher/HttpDate.h"

#include <array>

namespace verdelle {
namespace {

// Parses an HTTP date by trying three fixed layouts in turn on the trimmed text. Each layout reads
// from left to right through a Reader and must use up the whole text, then hands its fields to
// Build, which checks them and returns a UTC instant. A name's index in these tables is its value,
// so both day lists must begin with Monday to agree with the weekday Build computes.
constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A cursor over the text. Literal, Digits and Name move it only on a match, so a caller can try
// one and then another from the same place. pos_ never passes the end, which keeps substr and the
// subtraction in Digits valid.
class Reader {
 public:
  explicit Reader(std::string_view t) : t_(t) {}
  bool AtEnd() const { return pos_ == t_.size(); }
  bool Literal(std::string_view s) {
    if (t_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  // Exactly `width` digits.
  bool Digits(size_t width, int& out) {
    if (t_.size() - pos_ < width) return false;
    int v = 0;
    for (size_t i = 0; i < width; ++i) {
      const char c = t_[pos_ + i];
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
    }
    pos_ += width;
    out = v;
    return true;
  }
  // One of the names; index into the list.
  template <size_t N>
  bool Name(const std::array<std::string_view, N>& names, int& out) {
    for (size_t i = 0; i < N; ++i) {
      // The first match wins, which is enough because no name in a list is the start of another.
      if (Literal(names[i])) {
        out = static_cast<int>(i);
        return true;
      }
    }
    return false;
  }
  // Unlike the single steps, this can fail with the position already moved; the layouts give up at
  // that point.
  bool Time(CivilTime& c) {
    return Digits(2, c.hour) && Literal(":") && Digits(2, c.minute) && Literal(":") && Digits(2, c.second);
  }

 private:
  std::string_view t_;
  size_t pos_ = 0;
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Checks the time of day and that the weekday fits the date. For Sun, 06 Nov 1994 the whole days
// since 0001-01-01 are 728237, and 728237 % 7 = 6, the index of "Sun".
std::optional<DateTime> Build(CivilTime c, int weekday) {
  if (c.hour > 23 || c.minute > 59 || c.second > 60) return std::nullopt;
  if (c.second == 60) c.second = 59;  // a leap second; the tick count has no room for it
  auto dt = DateTime::FromCivil(c, DateTimeKind::Utc);
  if (!dt) return std::nullopt;
  // 0001-01-01 was a Monday, weekday 0 here.
  if (dt->Ticks() / TimeSpan::TicksPerDay % 7 != weekday) return std::nullopt;
  return dt;
}

std::optional<DateTime> ImfFixdate(std::string_view t) {
  Reader r(t);
  CivilTime c;
  int wd = 0, mon = 0;
  if (!r.Name(kDays, wd) || !r.Literal(", ") || !r.Digits(2, c.day) || !r.Literal(" ") || !r.Name(kMonths, mon) ||
      !r.Literal(" ") || !r.Digits(4, c.year) || !r.Literal(" ") || !r.Time(c) || !r.Literal(" GMT") || !r.AtEnd())
    return std::nullopt;
  c.month = mon + 1;
  return Build(c, wd);
}

std::optional<DateTime> Rfc850(std::string_view t, int currentYear) {
  Reader r(t);
  CivilTime c;
  int wd = 0, mon = 0, yy = 0;
  if (!r.Name(kLongDays, wd) || !r.Literal(", ") || !r.Digits(2, c.day) || !r.Literal("-") || !r.Name(kMonths, mon) ||
      !r.Literal("-") || !r.Digits(2, yy) || !r.Literal(" ") || !r.Time(c) || !r.Literal(" GMT") || !r.AtEnd())
    return std::nullopt;
  c.month = mon + 1;
  // The year of the current century with these two digits, unless that lies
  // more than 50 years ahead.
  int year = currentYear - currentYear % 100 + yy;
  // With currentYear 2024, "94" becomes 2094, which is past 2074, and so 1994; "70" stays 2070.
  if (year > currentYear + 50) year -= 100;
  // Matters only for a very small currentYear: 30 with "90" gives 90, then -10.
  if (year < 1) return std::nullopt;
  c.year = year;
  return Build(c, wd);
}

std::optional<DateTime> Asctime(std::string_view t) {
  Reader r(t);
  CivilTime c;
  int wd = 0, mon = 0;
  if (!r.Name(kDays, wd) || !r.Literal(" ") || !r.Name(kMonths, mon) || !r.Literal(" ")) return std::nullopt;
  // This layout pads a one-digit day with a space: in "Nov  6" the second space is taken here and
  // one digit follows, while "Nov 16" goes on to the two-digit branch.
  if (r.Literal(" ")) {
    if (!r.Digits(1, c.day)) return std::nullopt;
  } else if (!r.Digits(2, c.day)) {
    return std::nullopt;
  }
  if (!r.Literal(" ") || !r.Time(c) || !r.Literal(" ") || !r.Digits(4, c.year) || !r.AtEnd()) return std::nullopt;
  c.month = mon + 1;
  return Build(c, wd);
}

}  // namespace

std::optional<DateTime> HttpDate::Parse(std::string_view text, int currentYear) {
  text = Trim(text);
  // What follows the weekday ("Sun,", "Sunday," or "Sun ") tells the layouts apart, so a text fits
  // at most one of them.
  if (auto d = ImfFixdate(text)) return d;
  if (auto d = Rfc850(text, currentYear)) return d;
  return Asctime(text);
}

}  // namespace verdelle
