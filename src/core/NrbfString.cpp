// The one-string form of the old binary files, bounds-checked throughout.
#include "core/NrbfString.h"

#include <cstdint>

namespace verdelle {
namespace {

constexpr uint8_t kSerializedStreamHeader = 0;
constexpr uint8_t kBinaryObjectString = 6;
constexpr uint8_t kMessageEnd = 11;

class Cursor {
 public:
  explicit Cursor(std::string_view b) : b_(b) {}
  // Every read checks Left() before moving pos_, so pos_ never passes the end and this subtraction
  // cannot wrap.
  size_t Left() const { return b_.size() - pos_; }
  bool Byte(uint8_t& out) {
    if (Left() < 1) return false;
    out = static_cast<uint8_t>(b_[pos_++]);
    return true;
  }
  bool Int32(int32_t& out) {
    if (Left() < 4) return false;
    uint32_t v = 0;
    // Low byte first. The inner cast to uint8_t stops a negative char such as 0x80 from
    // sign-extending over the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b_[pos_ + i])) << (8 * i);
    pos_ += 4;
    out = static_cast<int32_t>(v);
    return true;
  }
  // The length prefix: 7 bits per byte, low group first, at most 5 bytes, and
  // never more than a signed 32-bit value.
  bool Length(uint32_t& out) {
    uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
      uint8_t byte = 0;
      if (!Byte(byte)) return false;
      // The fifth byte lands at bit 28, where only three bits fit below the sign: 0x07 still
      // allows 0x7FFFFFFF. The test also rejects a continuation bit here.
      if (i == 4 && byte > 0x07) return false;
      // For example, bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
      v |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) {
        out = v;
        return true;
      }
    }
    return false;
  }
  bool Bytes(size_t n, std::string& out) {
    // Comparing n with what is left avoids an overflowing pos_ + n, and a corrupt length is
    // refused before any memory is allocated for it.
    if (Left() < n) return false;
    out.assign(b_.substr(pos_, n));
    pos_ += n;
    return true;
  }

 private:
  std::string_view b_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> NrbfString::Read(std::string_view bytes, bool requireEnd, std::string* why) {
  const auto Fail = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  Cursor c(bytes);
  uint8_t record = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!c.Byte(record) || record != kSerializedStreamHeader) return Fail("no serialization header");
  // headerId is read only to move past its four bytes; rootId is kept for the comparison with the
  // string's own id.
  if (!c.Int32(rootId) || !c.Int32(headerId) || !c.Int32(major) || !c.Int32(minor)) {
    return Fail("truncated serialization header");
  }
  if (major != 1 || minor != 0) return Fail("unknown format version");
  int32_t objectId = 0;
  if (!c.Byte(record) || record != kBinaryObjectString) return Fail("the root record is not a string");
  if (!c.Int32(objectId)) return Fail("truncated string record");
  if (objectId != rootId) return Fail("the string is not the root object");
  uint32_t length = 0;
  if (!c.Length(length)) return Fail("bad string length");
  std::string text;
  // A length of 0 passes and yields an empty string, which callers can tell from the nullopt of a
  // failure.
  if (!c.Bytes(length, text)) return Fail("the string is longer than the file");
  if (requireEnd && (!c.Byte(record) || record != kMessageEnd)) return Fail("no message end after the string");
  return text;
}

}  // namespace verdelle
