// Fuzz target of the save document reader: any text must read without harm,
// and a record it yields must write valid JSON that reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/SaveDocument.h"
#include "platform/Device.h"

namespace {

verdelle::FakeClock& Clock() {
  static verdelle::FakeClock clock;
  return clock;
}

void Fail(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "%s\n--- first\n%s\n--- second\n%s\n", what, a.c_str(), b.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A zone with daylight saving, so offsets and local conversions are exercised.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  verdelle::Device::Install(&Clock(), nullptr, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using verdelle::SaveDocument;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string warnings;
  auto read = SaveDocument::Read(text, &warnings);
  if (!read.data) {
    if (read.ok() && text.find_first_not_of(" \t\r\n") != std::string_view::npos)
      Fail("no record and no error", std::string(text), "");
    return 0;
  }
  // The first write may create the free counters; the second has its final shape.
  const std::string shapeA = SaveDocument::Write(*read.data);
  const std::string shapeB = SaveDocument::Write(*read.data);
  if (!nlohmann::json::accept(shapeA) || !nlohmann::json::accept(shapeB)) Fail("invalid JSON written", shapeA, shapeB);
  for (const std::string* written : {&shapeA, &shapeB}) {
    auto again = SaveDocument::Read(*written, &warnings);
    if (!again.data) Fail("written text does not read", *written, again.error);
    const std::string rewritten = SaveDocument::Write(*again.data);
    if (rewritten != shapeB) Fail("document changed on the way back", shapeB, rewritten);
  }
  return 0;
}
