// RIFF/WAVE writing.
#include "platform/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace verdelle {
namespace {

// Low byte first whatever the host's byte order: 0x01020304 is appended as 04 03 02 01.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

}  // namespace

std::string WavWriter::Write(const std::vector<float>& samples, int32_t sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string s;
  s.reserve(44 + dataBytes);
  s += "RIFF";
  // Counts what follows this field: the 44 header bytes less the first 8, plus the data. Ten
  // samples give 36 + 20 = 56.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);  // PCM
  Put16(s, 1);  // mono
  Put32(s, static_cast<uint32_t>(sampleRate));
  // Bytes per second, at two bytes a sample: 44100 gives 88200.
  Put32(s, static_cast<uint32_t>(sampleRate) * 2);
  Put16(s, 2);
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  for (float f : samples) {
    const float c = std::clamp(f, -1.0f, 1.0f);
    // Full scale maps to 32767 and -32767, so neither end overflows 16 bits.
    Put16(s, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  return s;
}

}  // namespace verdelle
