// Reading the forbidden-words resource and matching names against it.
#include "publisher/ForbiddenWords.h"

#include <optional>

#include "publisher/TextResource.h"

namespace verdelle {
namespace {

// Holds one process-wide word set and searches names for its entries. Text is split into entries,
// stripped of whitespace and stored twice, as written and case-folded; a name is folded the same
// way before the substring search, so both sides compare alike. The set fills itself on first use
// unless LoadFrom has filled it already. Both vectors must grow and clear together.
struct Set {
  bool loaded = false;
  std::vector<std::string> entries;
  std::vector<std::u32string> folded;  // the same entries, case-folded, for matching
};

Set& S() {
  static Set s;
  return s;
}

// One code point of UTF-8 at `i` and its length. A byte that starts no valid
// sequence stands for itself in a range no character uses, so broken text
// still compares byte for byte.
char32_t DecodeOne(std::string_view s, size_t i, size_t& len) {
  // The lead byte gives the length n, 0 if it cannot start a sequence, and each following byte
  // adds six bits. E3 80 81 has n = 3 and runs 0x3, 0xC0, 0x3001.
  const auto b = static_cast<unsigned char>(s[i]);
  const int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  char32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
  bool valid = n > 0 && i + static_cast<size_t>(n) <= s.size();
  for (int k = 1; valid && k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((c & 0xC0) != 0x80) valid = false;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Refuses overlong forms, surrogates and values past the Unicode range. C0 AF, for example,
  // would decode to 0x2F, which is below 0x80.
  if (valid && ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                (cp >= 0xD800 && cp <= 0xDFFF)))
    valid = false;
  // A failure consumes one byte, so the callers' loops still advance and decoding resumes at the
  // next byte.
  len = valid ? static_cast<size_t>(n) : 1;
  return valid ? cp : 0x110000 + b;
}

bool IsWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Upper case of the letters of the Latin, Greek and Cyrillic basic blocks and
// of fullwidth Latin; other characters compare as they are.
char32_t Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // 0xF7 is the division sign; shifting it would make it equal to the multiplication sign 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Final sigma must be caught before the range below, which would give 0x3A2; this way it matches
  // the ordinary sigma, 0x3C3 - 0x20 = 0x3A3.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
  return c;
}

std::u32string FoldWithoutWhitespace(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0, len = 0; i < s.size(); i += len) {
    const char32_t c = DecodeOne(s, i, len);
    if (!IsWhitespace(c)) out.push_back(Upper(c));
  }
  return out;
}

void Add(Set& set, std::string_view piece) {
  std::string entry = ForbiddenWords::RemoveWhitespace(piece);
  // An empty entry would be found in every name and forbid them all.
  if (entry.empty()) return;
  for (const auto& e : set.entries)
    if (e == entry) return;
  set.folded.push_back(FoldWithoutWhitespace(entry));
  set.entries.push_back(std::move(entry));
}

void Fill(Set& set, std::string_view text) {
  set.entries.clear();
  set.folded.clear();
  // Set even when the text yields no entries, so a missing resource is not looked up again on each
  // call and a set given to LoadFrom stays in place.
  set.loaded = true;
  constexpr std::string_view kSeparator = "\xE3\x80\x81";  // 、
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.substr(0, 2) == "--") continue;
    while (true) {
      const size_t sep = line.find(kSeparator);
      // Without a separator, sep is npos and substr takes the rest of the line, so the last entry
      // is added before the loop ends.
      Add(set, line.substr(0, sep));
      if (sep == std::string_view::npos) break;
      line.remove_prefix(sep + kSeparator.size());
    }
  }
}

Set& Loaded() {
  Set& s = S();
  if (!s.loaded) Fill(s, TextResource::Load(ForbiddenWords::kResourceName).value_or(""));
  return s;
}

}  // namespace

std::string ForbiddenWords::RemoveWhitespace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0, len = 0; i < text.size(); i += len) {
    if (!IsWhitespace(DecodeOne(text, i, len))) out.append(text.substr(i, len));
  }
  return out;
}

bool ForbiddenWords::isForbidden(std::string_view word) {
  if (word.empty()) return false;
  const std::u32string folded = FoldWithoutWhitespace(word);
  for (const auto& entry : Loaded().folded)
    if (folded.find(entry) != std::u32string::npos) return true;
  return false;
}

std::string ForbiddenWords::CheckedName(std::string_view name) {
  return isForbidden(name) ? "****" : std::string(name);
}

// The reference points into the shared set, so a later LoadFrom or Reset changes what it shows.
const std::vector<std::string>& ForbiddenWords::Entries() { return Loaded().entries; }

void ForbiddenWords::LoadFrom(std::string_view text) { Fill(S(), text); }

void ForbiddenWords::Reset() { S() = Set(); }

}  // namespace verdelle
