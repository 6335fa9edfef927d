// The publisher layer's store wrapper.
#include "publisher/RuqGameData.h"

#include <gtest/gtest.h>

#include "platform/Device.h"

namespace verdelle {
namespace {

// Checks the typed getters and setters of Ruq::GameData against the device's key-value store, and
// the option map that Init fills from it. A missing key gives the caller's default. Some tests
// write to the store directly, bypassing the wrapper, to show what it makes of values it did not
// write.
TEST(RuqGameDataTest, BooleansAreOneOrZeroAndAnythingElseReadsFalse) {
  TestDevice device;
  Ruq::GameData::SetBool("flag", true);
  EXPECT_EQ(device.store.GetInt("flag"), 1);
  EXPECT_TRUE(Ruq::GameData::GetBool("flag"));
  Ruq::GameData::SetBool("flag", false);
  // The default of 9 tells a stored 0 from a missing key.
  EXPECT_EQ(device.store.GetInt("flag", 9), 0);
  struct Case {
    KeyValueStore::Value stored;
    bool read;
  };
  for (const Case& c : {Case{int32_t{1}, true}, Case{int32_t{2}, false}, Case{int32_t{-1}, false}, Case{1.0f, false},
                        Case{std::string("1"), false}}) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The type held by the variant selects the setter, so the same key holds an int, a float
          // or a string in turn.
          if constexpr (std::is_same_v<T, int32_t>) device.store.SetInt("x", v);
          if constexpr (std::is_same_v<T, float>) device.store.SetFloat("x", v);
          if constexpr (std::is_same_v<T, std::string>) device.store.SetString("x", v);
        },
        c.stored);
    // The default is true, yet a stored 2, 1.0f or "1" reads false: for booleans the default
    // applies to a missing key, not to an odd value.
    EXPECT_EQ(Ruq::GameData::GetBool("x", true), c.read);
  }
  EXPECT_TRUE(Ruq::GameData::GetBool("missing", true));
  EXPECT_FALSE(Ruq::GameData::GetBool("missing"));
}

TEST(RuqGameDataTest, TheOptionsArePrimedFromTheStoreWithTrueByDefault) {
  TestDevice device;
  // Has to be stored before Init, which copies the options into the map.
  device.store.SetInt("opt_sound", 0);
  Ruq::GameData::Init();
  EXPECT_TRUE(Ruq::GameData::Options().at("opt_shake"));
  EXPECT_FALSE(Ruq::GameData::Options().at("opt_sound"));
  // The language is not an on/off option, so Init leaves it out.
  EXPECT_EQ(Ruq::GameData::Options().count("opt_language"), 0u);
}

TEST(RuqGameDataTest, TypedValuesWithDefaults) {
  TestDevice device;
  EXPECT_EQ(Ruq::GameData::GetInt("n", 4), 4);
  Ruq::GameData::SetInt("n", 7);
  Ruq::GameData::SetFloat("f", 2.5f);
  Ruq::GameData::SetString("s", "text");
  EXPECT_EQ(Ruq::GameData::GetInt("n"), 7);
  EXPECT_EQ(Ruq::GameData::GetFloat("f"), 2.5f);
  EXPECT_EQ(Ruq::GameData::GetString("s"), "text");
  EXPECT_EQ(Ruq::GameData::GetString("n", "d"), "d") << "another type reads as the default";
}

}  // namespace
}  // namespace verdelle
