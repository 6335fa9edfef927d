// Fuzz target of the old special-plant positions file: any bytes must be read
// or refused without harm.
#include <cstdint>
#include <string_view>

#include "garden/LegacyPlantPositions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view data(reinterpret_cast<const char*>(bytes), size);
  if (auto positions = verdelle::LegacyPlantPositions::Read(data)) {
    for (const auto& [index, position] : *positions) (void)(index + position);
  }
  return 0;
}
