// Seams: safe when unbound, owned by their binding, rebindable once released.
#include "core/Seam.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace verdelle {
namespace {

TEST(SeamTest, AnUnboundSeamAnswersTheDefault) {
  Seam<void(int)> act;
  Seam<bool()> active;
  Seam<int(int)> twice;
  Seam<std::string()> name;
  // Without a provider a void seam does nothing, and the others return the empty value of their
  // result type.
  act(3);
  EXPECT_FALSE(active());
  EXPECT_EQ(twice(4), 0);
  EXPECT_EQ(name(), "");
  EXPECT_FALSE(active.Bound());
}

TEST(SeamTest, TheBindingOwnsTheSeam) {
  Seam<int(int)> twice;
  {
    // The binding must be kept in a variable: its destructor releases the seam, as the end of this
    // block shows.
    SeamBinding b = twice.Bind([](int x) { return 2 * x; });
    EXPECT_TRUE(b.Bound());
    EXPECT_EQ(twice(4), 8);
  }
  EXPECT_FALSE(twice.Bound());
  EXPECT_EQ(twice(4), 0);
  // Released, the seam takes a new provider.
  SeamBinding b = twice.Bind([](int x) { return 3 * x; });
  EXPECT_EQ(twice(4), 12);
  b.Reset();
  EXPECT_EQ(twice(4), 0);
}

TEST(SeamTest, AMovedBindingKeepsTheSeamBoundUntilItsNewOwnerGoes) {
  Seam<bool()> active;
  SeamBinding outer;
  {
    SeamBinding inner = active.Bind([] { return true; });
    // After the move inner holds nothing, so its destruction at the brace releases nothing.
    outer = std::move(inner);
  }
  EXPECT_TRUE(active());
  // Assigning an empty binding lets go of the one held before.
  outer = SeamBinding();
  EXPECT_FALSE(active());
}

TEST(SeamTest, ABindingOutlivingItsSeamIsHarmless) {
  SeamBinding b;
  {
    Seam<void()> s;
    // The seam dies before b, which must notice this and not reach into it.
    b = s.Bind([] {});
  }
  EXPECT_FALSE(b.Bound());
  b.Reset();
}

TEST(SeamTest, ArgumentsPassByReference) {
  Seam<void(std::string&)> fill;
  auto b = fill.Bind([](std::string& s) { s = "filled"; });
  std::string s;
  fill(s);
  EXPECT_EQ(s, "filled");
}

}  // namespace
}  // namespace verdelle
