// Float texts must not depend on what was on the stack before the call.
#include <gtest/gtest.h>

#include "core/SaveDocument.h"

namespace verdelle {
namespace {

// Leaves digits in the stack memory the next call's buffers will occupy.
__attribute__((noinline)) void FillStackWithDigits() {
  volatile char bytes[8192];
  for (auto& c : bytes) c = '7';
}

TEST(FloatTextBufferTest, ExponentIsReadOnlyFromTheNumber) {
  struct Row {
    double value;
    const char* text;
  } rows[] = {
      {214.0, "214.0"}, {24.0, "24.0"}, {2.5e20, "2.5E+20"}, {1e-05, "1E-05"}, {0.1 + 0.2, "0.30000000000000004"}};
  for (const Row& r : rows) {
    FillStackWithDigits();
    EXPECT_EQ(SaveDocument::DoubleText(r.value), r.text);
  }
  FillStackWithDigits();
  EXPECT_EQ(SaveDocument::FloatText(214.0f), "214.0");
}

}  // namespace
}  // namespace verdelle
