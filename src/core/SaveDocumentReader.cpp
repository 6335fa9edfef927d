// Reads the save document into a fresh GameData: names matched exactly, then
// ignoring case; misfits keep construction values and are reported.
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <unordered_map>

#include "core/Format.h"
#include "core/JsonNode.h"
#include "core/SaveDocument.h"
#include "core/SaveDocumentFields.h"

namespace verdelle {
namespace {

// The records nest six levels deep; anything far below that is not ours.
constexpr int kMaxDepth = 64;
// A late-game document is a few hundred kilobytes.
constexpr size_t kMaxDocumentBytes = 64u << 20;

using Type = JsonNode::Type;

// Where a value sits in the document, built into text only for a warning.
struct Path {
  const Path* parent = nullptr;
  std::string_view key;
  int64_t index = -1;

  std::string ToString() const {
    std::string s = parent ? parent->ToString() : "$";
    if (!parent) return s;
    if (index >= 0) return s + "[" + std::to_string(index) + "]";
    s.push_back('.');
    s.append(key);
    return s;
  }
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool ParseInt32(std::string_view s, int32_t& out) {
  if (s.empty()) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The three non-finite names, or a decimal number written as text.
template <typename T>
bool ParseFloatText(std::string_view s, T& out) {
  if (s == "NaN") {
    out = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  if (s == "Infinity" || s == "-Infinity") {
    out = s[0] == '-' ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  if (start >= s.size() || !((s[start] >= '0' && s[start] <= '9') || s[start] == '.')) return false;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

class DocumentReader;

// Finds the field a document member names and reads the value into it.
struct MemberMatcher {
  DocumentReader& reader;
  std::string_view name;
  const JsonNode& value;
  const Path& path;
  bool exact = true;
  bool matched = false;

  bool Matches(const char* field) {
    if (matched) return false;
    matched = exact ? name == field : SameIgnoringCase(name, field);
    return matched;
  }
  template <typename T>
  void operator()(const char* field, T&& target);
  template <typename Getter>
  void Computed(const char* field, Getter get);
  template <typename Getter>
  void ComputedText(const char* field, Getter) {
    Matches(field);  // written for people reading the document; never read back
  }
};

class DocumentReader {
 public:
  explicit DocumentReader(std::string* warnings) : warnings_(warnings) {}

  template <typename R>
  void FillRecord(const JsonNode& object, R& record, const Path& path) {
    for (size_t i = 0; i < object.keys.size(); ++i) {
      const Path memberPath{&path, object.keys[i]};
      MemberMatcher m{*this, object.keys[i], object.children[i], memberPath};
      VisitFields(m, record);
      if (!m.matched) {
        m.exact = false;
        VisitFields(m, record);
      }
      // Kept out of the state, but said: a misspelt or newer member would
      // otherwise vanish at the next save without a word.
      if (!m.matched) Warn(memberPath, "not a member of this record; skipped");
    }
  }

  // A member of a record. Misfits leave scalars as they are; references take
  // their construction value (none, or the map construction made).
  template <typename T>
  void ReadMember(const JsonNode& n, T& field, const Path& p) {
    T value{};
    if (Convert(n, value, p)) field = std::move(value);
  }
  template <typename R>
  void ReadMember(const JsonNode& n, std::shared_ptr<R>& field, const Path& p) {
    if (n.type == Type::Null) {
      Warn(p, "null where a record is expected");
      field = nullptr;
    } else if (!Convert(n, field, p)) {
      field = nullptr;
    }
  }
  template <typename T>
  void ReadMember(const JsonNode& n, std::optional<T>& field, const Path& p) {
    if (!Convert(n, field, p)) field.reset();
  }
  template <typename K, typename V>
  void ReadMember(const JsonNode& n, Constructed<std::optional<InsertionMap<K, V>>>& c, const Path& p) {
    if (n.type == Type::Object) {
      if (!c.field) c.field.emplace();
      FillMap(n, *c.field, p);
      return;
    }
    if (n.type != Type::Null) Misfit(p, "an object", n);
    c.field.emplace();
  }
  // A computed counter: its members overwrite those of the map entry, which
  // the accessor creates with its default needs when missing.
  template <typename Getter>
  void ReadComputed(const JsonNode& n, Getter get, const Path& p) {
    if (n.type == Type::Object) {
      FillRecord(n, *get(), p);
    } else if (n.type != Type::Null) {
      Misfit(p, "an object", n);
    }
  }

 private:
  void Warn(const Path& p, std::string_view what) {
    if (!warnings_) return;
    *warnings_ += p.ToString();
    *warnings_ += ": ";
    *warnings_ += what;
    warnings_->push_back('\n');
  }
  bool Misfit(const Path& p, const char* expected, const JsonNode& n) {
    Warn(p, Format("expected {0}, got {1}", expected, n.TypeName()));
    return false;
  }

  // Each Convert sets `out` and returns true when the value fits, else warns.
  bool Convert(const JsonNode& n, bool& out, const Path& p) {
    if (n.type != Type::Bool) return Misfit(p, "a boolean", n);
    out = n.boolean;
    return true;
  }
  bool Convert(const JsonNode& n, int32_t& out, const Path& p) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    switch (n.type) {
      case Type::Integer:
        if (n.integer < lo || n.integer > hi) break;
        out = static_cast<int32_t>(n.integer);
        return true;
      case Type::Unsigned:
        if (n.unsignedInteger > static_cast<uint64_t>(hi)) break;
        out = static_cast<int32_t>(n.unsignedInteger);
        return true;
      case Type::Real:
        // An integral number written with a fraction or an exponent (3.0, 1E+2).
        if (n.real != std::trunc(n.real)) return Misfit(p, "a 32-bit integer", n);
        if (n.real < static_cast<double>(lo) || n.real > static_cast<double>(hi)) break;
        out = static_cast<int32_t>(n.real);
        return true;
      default: return Misfit(p, "a 32-bit integer", n);
    }
    Warn(p, "number out of the 32-bit integer range");
    return false;
  }
  template <typename E>
  requires std::is_enum_v<E>
  bool Convert(const JsonNode& n, E& out, const Path& p) {
    int32_t v = 0;
    if (!Convert(n, v, p)) return false;
    out = static_cast<E>(v);
    return true;
  }
  bool Convert(const JsonNode& n, double& out, const Path& p) {
    switch (n.type) {
      case Type::Integer: out = static_cast<double>(n.integer); return true;
      case Type::Unsigned: out = static_cast<double>(n.unsignedInteger); return true;
      case Type::Real: out = n.real; return true;
      case Type::String:
        if (ParseFloatText(n.text, out)) return true;
        Warn(p, "text is not a number");
        return false;
      default: return Misfit(p, "a number", n);
    }
  }
  bool Convert(const JsonNode& n, float& out, const Path& p) {
    switch (n.type) {
      case Type::Integer: out = static_cast<float>(n.integer); return true;
      case Type::Unsigned: out = static_cast<float>(n.unsignedInteger); return true;
      case Type::Real:
      case Type::String:
        // Parsed from the text itself, so no double rounding through a 64-bit value.
        if (ParseFloatText(n.text, out)) return true;
        Warn(p, n.type == Type::Real ? "number out of the 32-bit float range" : "text is not a number");
        return false;
      default: return Misfit(p, "a number", n);
    }
  }
  bool Convert(const JsonNode& n, std::string& out, const Path& p) {
    if (n.type != Type::String) return Misfit(p, "a string", n);
    out = n.text;
    return true;
  }
  bool Convert(const JsonNode& n, DateTime& out, const Path& p) {
    if (n.type != Type::String) return Misfit(p, "a date-time string", n);
    const auto t = DateTime::ParseIso(n.text);
    if (!t) {
      Warn(p, "text is not a date-time");
      return false;
    }
    out = *t;
    return true;
  }
  template <SavedRecord R>
  bool Convert(const JsonNode& n, R& out, const Path& p) {
    if (n.type != Type::Object) return Misfit(p, "an object", n);
    R record{};
    FillRecord(n, record, p);
    out = record;
    return true;
  }
  template <typename R>
  bool Convert(const JsonNode& n, std::shared_ptr<R>& out, const Path& p) {
    if (n.type == Type::Null) {
      out = nullptr;
      return true;
    }
    if (n.type != Type::Object) return Misfit(p, "an object", n);
    auto record = std::make_shared<R>();
    FillRecord(n, *record, p);
    out = std::move(record);
    return true;
  }
  template <typename T>
  bool Convert(const JsonNode& n, std::optional<T>& out, const Path& p) {
    if (n.type == Type::Null) {
      out.reset();
      return true;
    }
    T value{};
    if (!Convert(n, value, p)) return false;
    out = std::move(value);
    return true;
  }
  // Elements that do not fit are left out.
  template <typename T>
  bool Convert(const JsonNode& n, std::vector<T>& out, const Path& p) {
    if (n.type != Type::Array) return Misfit(p, "an array", n);
    out.clear();
    out.reserve(n.children.size());
    for (size_t i = 0; i < n.children.size(); ++i) {
      T element{};
      if (Convert(n.children[i], element, Path{&p, {}, static_cast<int64_t>(i)})) out.push_back(std::move(element));
    }
    return true;
  }
  template <typename K, typename V>
  bool Convert(const JsonNode& n, InsertionMap<K, V>& out, const Path& p) {
    if (n.type != Type::Object) return Misfit(p, "an object", n);
    out.clear();
    FillMap(n, out, p);
    return true;
  }

  // Adds the entries of `n` to `map`; a later duplicate key overwrites the
  // earlier entry in its place. Indexed, so a huge map still fills in linear time.
  template <typename K, typename V>
  void FillMap(const JsonNode& n, InsertionMap<K, V>& map, const Path& p) {
    std::unordered_map<K, size_t> position;
    size_t count = 0;
    for (auto& e : map) position.emplace(e.first, count++);
    for (size_t i = 0; i < n.keys.size(); ++i) {
      const Path entryPath{&p, n.keys[i]};
      K key{};
      if constexpr (std::is_same_v<K, std::string>) {
        key = n.keys[i];
      } else if (!ParseInt32(n.keys[i], key)) {
        Warn(entryPath, "key is not a 32-bit integer");
        continue;
      }
      V value{};
      if (!Convert(n.children[i], value, entryPath)) continue;
      const auto [it, inserted] = position.emplace(key, map.size());
      if (inserted) {
        map.append_new(std::move(key), std::move(value));
      } else {
        (map.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(value);
      }
    }
  }

  std::string* warnings_;
};

template <typename T>
void MemberMatcher::operator()(const char* field, T&& target) {
  if (Matches(field)) reader.ReadMember(value, target, path);
}

template <typename Getter>
void MemberMatcher::Computed(const char* field, Getter get) {
  if (Matches(field)) reader.ReadComputed(value, get, path);
}

// The names of the saved members of a record, for telling which ones a document lacks.
struct SavedNames {
  std::vector<const char*> names;
  template <typename T>
  void operator()(const char* name, T&&) {
    names.push_back(name);
  }
  template <typename Getter>
  void Computed(const char*, Getter) {}
  template <typename Getter>
  void ComputedText(const char*, Getter) {}
};

std::vector<std::string> MissingMembers(const JsonNode& object, GameData& record) {
  SavedNames saved;
  VisitFields(saved, record);
  std::vector<std::string> missing;
  for (const char* name : saved.names) {
    bool found = false;
    for (const auto& key : object.keys) found = found || SameIgnoringCase(key, name);
    if (!found) missing.emplace_back(name);
  }
  return missing;
}

bool IsBlank(std::string_view text) {
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

}  // namespace

SaveDocument::ReadResult SaveDocument::Read(std::string_view text, std::string* warnings) {
  if (warnings) warnings->clear();
  ReadResult result;
  if (IsBlank(text)) return result;
  if (text.size() > kMaxDocumentBytes) {
    result.error = Format("document too large ({0} bytes)", static_cast<int64_t>(text.size()));
    return result;
  }
  const JsonParseResult parsed = JsonNode::Parse(text, kMaxDepth);
  if (!parsed.root) {
    result.error = "not valid JSON: " + parsed.error;
    return result;
  }
  if (parsed.root->type != Type::Object) {
    result.error = Format("the document is a JSON {0}, not an object", parsed.root->TypeName());
    return result;
  }
  auto data = std::make_unique<GameData>();
  DocumentReader(warnings).FillRecord(*parsed.root, *data, Path{});
  result.missingRootMembers = MissingMembers(*parsed.root, *data);
  result.data = std::move(data);
  return result;
}

}  // namespace verdelle
