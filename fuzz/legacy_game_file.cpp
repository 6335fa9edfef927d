// Fuzzes the readers of the legacy layout: the save file, "plantDatas" and the amount texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/GameDataPort.h"
#include "core/LegacyGameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file = verdelle::LegacyGameFile::Parse(bytes);
  if (file.text && file.text->size() > size) __builtin_trap();  // a string never outgrows its file
  verdelle::GameDataPort::ReadPlantDatas(bytes);
  verdelle::GameDataPort::ParseDecimal(bytes);
  return 0;
}
