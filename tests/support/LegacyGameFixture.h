// Hand-built legacy save files for tests.
#pragma once

#include <cstdint>
#include <string>

namespace verdelle::test {

// The bytes the old game wrote for one string: the serialization header
// (root 1, header -1, version 1.0), the string record with object id 1 and a
// 7-bit length prefix, and the message end.
inline std::string NrbfString(const std::string& text) {
  std::string b;
  auto int32 = [&b](int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
  };
  b.push_back('\x00');
  int32(1);
  int32(-1);
  int32(1);
  int32(0);
  b.push_back('\x06');
  int32(1);
  uint32_t n = static_cast<uint32_t>(text.size());
  do {
    uint8_t byte = n & 0x7F;
    n >>= 7;
    if (n) byte |= 0x80;
    b.push_back(static_cast<char>(byte));
  } while (n);
  b += text;
  b.push_back('\x0b');
  return b;
}

}  // namespace verdelle::test
