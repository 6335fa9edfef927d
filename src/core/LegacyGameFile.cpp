// A reader of exactly the three records the old game wrote, bounds-checked throughout.
#include "core/LegacyGameFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/NrbfString.h"

namespace verdelle {
namespace {

// The old file never held more than one garden; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

LegacyGameFile::Result Fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

std::string LegacyGameFile::PathIn(const std::string& dataDir) {
  if (dataDir.empty()) return {};
  return dataDir + "/GameData.bin";
}

bool LegacyGameFile::Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

LegacyGameFile::Result LegacyGameFile::Read(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Fail("cannot read " + path + ": " + ec.message());
  if (size > kMaxFileBytes) return Fail(path + " is too large to be a saved game");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Fail("cannot read " + path);
  return Parse(bytes);
}

LegacyGameFile::Result LegacyGameFile::Parse(std::string_view bytes) {
  std::string why;
  auto text = NrbfString::Read(bytes, /*requireEnd=*/true, &why);
  if (!text) return Fail(std::move(why));
  return {std::move(text), {}};
}

}  // namespace verdelle
