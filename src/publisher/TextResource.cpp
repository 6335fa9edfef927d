// Embedded text resources and their data-folder overrides.
#include "publisher/TextResource.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/EmbeddedAssets.h"

namespace verdelle {

// Finds a text resource by its bare name, in the data folder when asked and otherwise among the
// embedded assets. Load runs each name through IsValidName before it becomes part of a path, which
// keeps lookups inside the data folder.
bool TextResource::IsValidName(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

std::optional<std::string> TextResource::Load(std::string_view name, bool dataFolderFirst) {
  if (!IsValidName(name)) {
    MyLog::LogWarning(Format("refused resource name \"{0}\"", name));
    return std::nullopt;
  }
  if (dataFolderFirst && !Device::dataDir().empty()) {
    const std::filesystem::path path = std::filesystem::path(Device::dataDir()) / std::string(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
      // On failure the size is meaningless, so `ec` is tested before the size is used.
      const auto size = std::filesystem::file_size(path, ec);
      std::ifstream in(path, std::ios::binary);
      // A file of exactly 1048576 bytes is still accepted.
      if (!ec && size <= kMaxFileBytes && in) {
        std::string text(static_cast<size_t>(size), '\0');
        // A file that has shrunk since it was measured fails here and falls back to the shipped
        // text.
        if (in.read(text.data(), static_cast<std::streamsize>(size))) {
          MyLog::Log(Format("{0} taken from the data folder", name));
          return text;
        }
      }
      MyLog::LogWarning(Format("cannot read {0}; using the shipped one", path.string()));
    }
  }
  if (auto shipped = EmbeddedAssets::Find(name)) return std::string(*shipped);
  return std::nullopt;
}

}  // namespace verdelle
