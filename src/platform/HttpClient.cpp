// Header lookup and the address check shared by every HTTP client.
#include "platform/HttpClient.h"

namespace verdelle {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

bool HttpClient::IsAllowedUrl(std::string_view url) {
  // A setting that names a file or another scheme must not turn into a read of it.
  const bool http = StartsWithIgnoreCase(url, "http://");
  const bool https = StartsWithIgnoreCase(url, "https://");
  if (!http && !https) return false;
  return url.size() > (http ? 7u : 8u);
}

}  // namespace verdelle
