// The HTTP client the game uses for its few outside requests (the network time).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verdelle {

struct HttpResponse {
  bool ok = false;    // a response arrived and its status was not an error
  int status = 0;     // 0 when no response arrived
  std::string error;  // why it failed; empty when ok
  std::vector<std::pair<std::string, std::string>> headers;

  // The first header of that name, compared without regard to letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  // Sends a GET. `done` runs exactly once, in a later turn of the game's thread,
  // unless the client is destroyed first. Only http and https addresses are sent.
  virtual void Get(const std::string& url, double timeoutSeconds, Callback done) = 0;

  static bool IsAllowedUrl(std::string_view url);
};

}  // namespace verdelle
