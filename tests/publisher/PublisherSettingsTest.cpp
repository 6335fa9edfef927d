// The publisher settings: stored values and command-line options.
#include "publisher/PublisherSettings.h"

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "publisher/GameCtrl.h"

namespace verdelle {
namespace {

// Covers how the publisher settings are filled: defaults first, then values from the store, then
// command-line options on top. Time endpoints stay in the settings object until InstallTimeUrls
// copies them to the static GameCtrl::dateUrls. Ill-formed stored values are ignored, while
// ill-formed options are refused with an error text.
TEST(PublisherSettingsTest, NothingIsSetByDefault) {
  TestDevice device;
  const auto s = PublisherSettings::FromStore(device.store);
  EXPECT_EQ(s.timeUrls, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(s.ads.channel, "");
  EXPECT_EQ(s.ads.readiness.mode, AdReadiness::Mode::Always);
  EXPECT_EQ(GameCtrl::dateUrls, (std::vector<std::string>{"", "", ""}));
}

TEST(PublisherSettingsTest, StoredValuesAreReadAndBadOnesIgnored) {
  TestDevice device;
  device.store.SetString("publisher-time-url-1", "https://time.example.org/getTime");
  // A file address is not accepted, so its slot stays empty, and the valid first slot keeps its
  // place.
  device.store.SetString("publisher-time-url-3", "file:///etc/hostname");
  device.store.SetString("publisher-channel", "qa_testad");
  // Entries are separated by commas. A placement name sets its own mode, and the star sets the
  // general one, here ready after 2 seconds.
  device.store.SetString("publisher-ad-ready", "home_dazi=never,*=after:2");
  device.store.SetFloat("publisher-video-seconds", 3.0f);
  const auto s = PublisherSettings::FromStore(device.store);
  EXPECT_EQ(s.timeUrls, (std::vector<std::string>{"https://time.example.org/getTime", "", ""}));
  EXPECT_EQ(s.ads.channel, "qa_testad");
  EXPECT_EQ(s.ads.ReadinessOf("home_dazi").mode, AdReadiness::Mode::Never);
  EXPECT_EQ(s.ads.readiness.delaySeconds, 2.0);
  EXPECT_EQ(s.ads.videoSeconds, 3.0);
}

TEST(PublisherSettingsTest, CommandLineOptions) {
  TestDevice device;
  device.store.SetString("publisher-time-url-2", "http://stored.example.org/");
  auto s = PublisherSettings::FromStore(device.store);
  std::string error;
  EXPECT_TRUE(s.ApplyOption("time-url", "http://127.0.0.1:8000/getTime", &error));
  EXPECT_TRUE(s.ApplyOption("time-url", "http://127.0.0.1:8001/getTime", &error));
  EXPECT_EQ(s.timeUrls,
            (std::vector<std::string>{"http://127.0.0.1:8000/getTime", "http://127.0.0.1:8001/getTime", ""}))
      << "options replace the stored endpoints";
  // An empty value is valid and still takes the third slot, so the next address is refused as a
  // fourth.
  EXPECT_TRUE(s.ApplyOption("time-url", "", &error));
  EXPECT_FALSE(s.ApplyOption("time-url", "http://a/", &error));
  EXPECT_NE(error.find("at most three"), std::string::npos);
  EXPECT_TRUE(s.ApplyOption("channel", "store_test", &error));
  EXPECT_EQ(s.ads.channel, "store_test");
  EXPECT_TRUE(s.ApplyOption("video-seconds", "0.5", &error));
  EXPECT_EQ(s.ads.videoSeconds, 0.5);

  struct Bad {
    const char* name;
    const char* value;
  };
  for (const Bad b :
       {Bad{"ad-ready", "maybe"}, Bad{"video-seconds", "-1"}, Bad{"video-seconds", "5s"}, Bad{"frobnicate", "1"}}) {
    // Cleared on each pass so that a message left by the previous option cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(s.ApplyOption(b.name, b.value, &error)) << b.name;
    EXPECT_FALSE(error.empty()) << b.name;
  }
  // A new object is needed because s has used its three slots and would refuse any address for
  // that reason, hiding the scheme check.
  PublisherSettings fresh;
  EXPECT_FALSE(fresh.ApplyOption("time-url", "ftp://x/", &error));

  s.InstallTimeUrls();
  EXPECT_EQ(GameCtrl::dateUrls, s.timeUrls);
  // dateUrls is static and outlives the test, and the default test above expects it empty.
  GameCtrl::dateUrls = {"", "", ""};
}

}  // namespace
}  // namespace verdelle
