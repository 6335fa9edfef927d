// What every HTTP client shares: header lookup and the allowed addresses.
#include "platform/HttpClient.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

// Checks that header lookup ignores letter case but needs the whole name, and that only http and
// https addresses naming a host are accepted.
TEST(HttpResponseTest, HeadersAreFoundInAnyLetterCase) {
  HttpResponse r;
  r.headers = {{"Content-Type", "text/html"}, {"DATE", "first"}, {"date", "second"}};
  // Two headers share this name apart from case; the one listed first wins.
  EXPECT_EQ(r.Header("date"), "first");
  EXPECT_EQ(r.Header("Content-type"), "text/html");
  EXPECT_EQ(r.Header("Dat"), std::nullopt);
}

// The scheme is matched in any letter case, and an address without a scheme is refused, not
// completed.
TEST(HttpClientTest, OnlyHttpAndHttpsAddressesAreSent) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // clang-format off
  const Case cases[] = {
      {"http://127.0.0.1:8080/getTime", true}, {"https://example.org/", true}, {"HTTP://Example.org", true},
      {"http://", false},                      {"file:///etc/passwd", false},  {"ftp://host/", false},
      {"", false},                             {"example.org", false},         {"javascript:alert(1)", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;
}

}  // namespace
   // clang-format on
}  // namespace verdelle
