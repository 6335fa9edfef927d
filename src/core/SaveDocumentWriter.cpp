// Writes GameData as the save document: no whitespace, members in record
// order, the document's own number and date-time texts.
#include <charconv>
#include <cmath>
#include <type_traits>

#include "core/SaveDocument.h"
#include "core/SaveDocumentFields.h"

namespace verdelle {
namespace {

// Appends one well-formed UTF-8 sequence starting at s[i] and returns its
// length, or 0 when the bytes there are not valid UTF-8.
size_t Utf8SequenceLength(std::string_view s, size_t i) {
  // The cast matters where plain char is signed: a byte such as 0xE4 would otherwise compare as
  // negative and miss the ranges below.
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t len = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // bounds of the second byte
  // Leads 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; a
  // stray continuation byte falls through to 0.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    // E0 followed by less than A0 would be an overlong form of a code point below U+0800.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point, so a higher second byte is rejected.
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Must precede the reads below, which would run past the end on a sequence cut short.
  if (i + len > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (size_t k = 2; k < len; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return len;
}

// A visitor for VisitFields: for each member it writes the name, then lets overload resolution on
// the member's type choose a Value, which recurses through records, lists and maps. All output is
// appended to the one string passed in.
class DocumentWriter {
 public:
  explicit DocumentWriter(std::string& out) : out_(out) {}

  // A member of the record being written.
  template <typename T>
  void operator()(const char* name, T&& field) {
    Name(name);
    Value(field);
  }
  template <typename Getter>
  void Computed(const char* name, Getter get) {
    Name(name);
    Value(get());
  }
  // Written only for people reading the document; the reader matches the name and ignores the
  // value.
  template <typename Getter>
  void ComputedText(const char* name, Getter get) {
    Name(name);
    String(get());
  }

  template <typename R>
  void Record(R& r) {
    out_.push_back('{');
    // first_ belongs to the record being written, so it is saved around a nested one. Without the
    // restore, an empty nested record would leave it true and the next outer member would lose its
    // comma.
    const bool outer = first_;
    first_ = true;
    VisitFields(*this, r);
    first_ = outer;
    out_.push_back('}');
  }

  void String(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_.push_back('"');
    for (size_t i = 0; i < s.size();) {
      // Plain printable ASCII goes in one piece.
      size_t run = i;
      while (run < s.size() && s[run] >= 0x20 && s[run] != '"' && s[run] != '\\' &&
             static_cast<unsigned char>(s[run]) < 0x80)
        ++run;
      out_.append(s, i, run - i);
      i = run;
      if (i == s.size()) break;
      const unsigned char c = static_cast<unsigned char>(s[i]);
      if (c >= 0x80) {
        // Text must stay valid JSON, so a broken byte becomes U+FFFD.
        const size_t len = Utf8SequenceLength(s, i);
        if (len == 0) {
          out_ += "\xEF\xBF\xBD";
          // Only one byte is skipped, so decoding resumes at the very next one: E4 B8 followed by
          // a quote gives two U+FFFD, and the quote is still escaped.
          ++i;
        } else {
          out_.append(s, i, len);
          i += len;
        }
        continue;
      }
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
          if (c < 0x20) {
            out_ += "\\u00";
            out_.push_back(kHex[c >> 4]);
            out_.push_back(kHex[c & 15]);
          } else {
            out_.push_back(static_cast<char>(c));
          }
      }
      ++i;
    }
    out_.push_back('"');
  }

 private:
  // Member names are plain identifiers and need no escaping.
  void Name(const char* name) {
    if (!first_) out_.push_back(',');
    first_ = false;
    out_.push_back('"');
    out_.append(name);
    out_ += "\":";
  }
  // Lists and maps keep their flag in a local variable, so nested ones need no save and restore.
  void Separator(bool& first) {
    if (!first) out_.push_back(',');
    first = false;
  }

  void Value(bool b) { out_ += b ? "true" : "false"; }
  void Value(int32_t v) {
    char buf[16];
    // to_chars writes no terminator, hence the end pointer; the longest value, -2147483648, takes
    // 11 of the 16 characters.
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  // Enums are stored by number, so renumbering an enumerator changes what existing saves mean.
  template <typename E>
  requires std::is_enum_v<E>
  void Value(E e) { Value(static_cast<int32_t>(e)); }
  // JSON has no literal for NaN or the infinities, so they go out as quoted text, which the reader
  // also accepts for a number.
  void Value(double v) {
    if (std::isfinite(v)) {
      out_ += SaveDocument::DoubleText(v);
    } else {
      String(SaveDocument::DoubleText(v));
    }
  }
  void Value(float v) {
    if (std::isfinite(v)) {
      out_ += SaveDocument::FloatText(v);
    } else {
      String(SaveDocument::FloatText(v));
    }
  }
  // Non-const, so that they win over the record template below.
  void Value(std::string& s) { String(s); }
  void Value(DateTime& t) { String(t.ToIsoString()); }
  template <typename T>
  void Value(Constructed<T>& c) {
    Value(c.field);
  }
  // The record is written in full at each pointer: two pointers to one record come back as two
  // separate records.
  template <typename R>
  void Value(const std::shared_ptr<R>& p) {
    if (p) {
      Value(*p);
    } else {
      out_ += "null";
    }
  }
  template <typename T>
  void Value(std::optional<T>& o) {
    if (o) {
      Value(*o);
    } else {
      out_ += "null";
    }
  }
  template <typename T>
  void Value(std::vector<T>& list) {
    out_.push_back('[');
    bool first = true;
    for (auto& e : list) {
      Separator(first);
      Value(e);
    }
    out_.push_back(']');
  }
  template <typename K, typename T>
  void Value(InsertionMap<K, T>& map) {
    out_.push_back('{');
    bool first = true;
    for (auto& [key, e] : map) {
      Separator(first);
      if constexpr (std::is_same_v<K, std::string>) {
        String(key);
      } else {
        // JSON keys must be strings, so the integer key 7 is written as "7" and the reader parses
        // it back.
        out_.push_back('"');
        Value(key);
        out_.push_back('"');
      }
      out_.push_back(':');
      Value(e);
    }
    out_.push_back('}');
  }
  template <SavedRecord R>
  void Value(R& r) {
    Record(r);
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace

std::string SaveDocument::Write(GameData& data) {
  std::string out;
  // 1 << 17 is 131072 bytes, enough to hold such a document without regrowing.
  out.reserve(1 << 17);  // a late-game document is about 90 KB
  DocumentWriter(out).Record(data);
  return out;
}

}  // namespace verdelle
