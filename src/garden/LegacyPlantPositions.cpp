// Reader of the old positions file. Only the records such a file can hold
// are understood: the header, one string object and the end marker.
#include "garden/LegacyPlantPositions.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

namespace verdelle {
namespace {

constexpr uint8_t kHeader = 0x00;
constexpr uint8_t kObjectString = 0x06;

class Cursor {
 public:
  explicit Cursor(std::string_view b) : b_(b) {}
  bool Byte(uint8_t& out) {
    if (pos_ >= b_.size()) return false;
    out = static_cast<uint8_t>(b_[pos_++]);
    return true;
  }
  bool Int32(int32_t& out) {
    if (b_.size() - pos_ < 4) return false;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b_[pos_ + i])) << (8 * i);
    pos_ += 4;
    out = static_cast<int32_t>(v);
    return true;
  }
  // Length in 7-bit groups, low group first, at most five bytes.
  bool Length(size_t& out) {
    uint64_t v = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t byte = 0;
      if (!Byte(byte)) return false;
      v |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
      if (!(byte & 0x80)) {
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<size_t>(v);
        return true;
      }
    }
    return false;
  }
  bool Text(size_t n, std::string& out) {
    if (b_.size() - pos_ < n) return false;
    out.assign(b_.substr(pos_, n));
    pos_ += n;
    return true;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> LegacyPlantPositions::ReadRootString(std::string_view bytes) {
  Cursor c(bytes);
  uint8_t type = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!c.Byte(type) || type != kHeader) return std::nullopt;
  if (!c.Int32(rootId) || !c.Int32(headerId) || !c.Int32(major) || !c.Int32(minor)) return std::nullopt;
  if (major != 1 || minor != 0) return std::nullopt;
  int32_t objectId = 0;
  size_t length = 0;
  std::string text;
  if (!c.Byte(type) || type != kObjectString) return std::nullopt;
  if (!c.Int32(objectId) || objectId != rootId) return std::nullopt;
  if (!c.Length(length) || !c.Text(length, text)) return std::nullopt;
  // The end marker may be missing from a file cut short; the string is whole.
  return text;
}

std::optional<InsertionMap<int32_t, int32_t>> LegacyPlantPositions::ParsePositions(std::string_view json) {
  const auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  InsertionMap<int32_t, int32_t> out;
  for (const auto& [name, value] : doc.items()) {
    int32_t key = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
    if (ec != std::errc() || end != name.data() + name.size() || name.empty()) continue;
    if (!value.is_number_integer()) continue;
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) continue;
    out.set(key, static_cast<int32_t>(v));
  }
  return out;
}

std::optional<InsertionMap<int32_t, int32_t>> LegacyPlantPositions::Read(std::string_view bytes) {
  const auto text = ReadRootString(bytes);
  if (!text) return std::nullopt;
  return ParsePositions(*text);
}

}  // namespace verdelle
