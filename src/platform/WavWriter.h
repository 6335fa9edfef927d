// 16-bit mono PCM WAV files from float samples, for the synthesised sounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace verdelle {

struct WavWriter {
  // Samples outside [-1, 1] are clipped.
  static std::string Write(const std::vector<float>& samples, int32_t sampleRate);
};

}  // namespace verdelle
