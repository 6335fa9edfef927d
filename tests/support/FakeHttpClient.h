// An HTTP client whose requests wait until the test answers them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/HttpClient.h"

namespace verdelle {

class FakeHttpClient final : public HttpClient {
 public:
  struct Request {
    std::string url;
    double timeout = 0;
    Callback done;
    bool answered = false;
  };

  void Get(const std::string& url, double timeoutSeconds, Callback done) override {
    requests.push_back({url, timeoutSeconds, std::move(done), false});
  }

  // Answers the oldest open request to `url`; false when there is none.
  bool Respond(const std::string& url, const HttpResponse& r) {
    for (auto& q : requests) {
      if (q.answered || q.url != url) continue;
      q.answered = true;
      Callback done = q.done;  // the callback may send new requests
      done(r);
      return true;
    }
    return false;
  }
  bool RespondDate(const std::string& url, const std::string& dateHeader) {
    HttpResponse r;
    r.ok = true;
    r.status = 200;
    r.headers = {{"Content-Type", "text/plain"}, {"date", dateHeader}};
    return Respond(url, r);
  }
  bool Fail(const std::string& url, const std::string& error = "connection refused") {
    HttpResponse r;
    r.error = error;
    return Respond(url, r);
  }
  size_t Open() const {
    size_t n = 0;
    for (const auto& q : requests) n += q.answered ? 0 : 1;
    return n;
  }

  // The IMF-fixdate text of a UTC instant.
  static std::string DateText(DateTime utc) {
    static const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const CivilTime c = utc.Civil();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", days[utc.Ticks() / TimeSpan::TicksPerDay % 7],
                  c.day, months[c.month - 1], c.year, c.hour, c.minute, c.second);
    return buf;
  }

  std::vector<Request> requests;
};

}  // namespace verdelle
