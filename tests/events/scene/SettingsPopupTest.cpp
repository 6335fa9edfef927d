// The settings popup: its three switches, the click after sound off, the
// support address, the privacy text and who sees the test button.
#include "events/scene/SettingsPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Game.h"
#include "core/Main.h"
#include "events/scene/AlertPopup.h"
#include "events/scene/SwitcherButton.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/RichTextLabel.h"
#include "publisher/GameCtrl.h"
#include "services/SoundBase.h"
#include "services/SoundClip.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Counts the click sounds played since the harness started. Tests compare it with an earlier
// reading, because opening the popup may already have added to it.
int Clicks(const GameHarness& h) { return h.Played(static_cast<int32_t>(SoundClip::click)); }

// The game started, with the settings popup opened from the top bar's gear.
void OpenFromTopBar(GameHarness& h) {
  // The helper returns void because the ASSERT macros leave the function with a plain return. A
  // failure here ends the helper, not the test that called it.
  h.Step(3);
  ASSERT_TRUE(h.Tap("TopBar.Settings"));
  h.StepSeconds(0.5);
  ASSERT_TRUE(SettingsPopup::Instance()->IsOpen());
}

TEST(SettingsPopupTest, AFreshInstallHasEverythingOn) {
  GameHarness h;
  OpenFromTopBar(h);
  SettingsPopup& s = *SettingsPopup::Instance();
  // State, knob position and colour are checked one by one, because a switch can hold the right
  // state and still be drawn on the wrong side.
  for (SwitcherButton* sw : {s.musicSwitcher, s.soundsSwitcher, s.vibrationsSwitcher}) {
    EXPECT_TRUE(sw->isOn());
    EXPECT_DOUBLE_EQ(sw->knobX(), SwitcherButton::onPosX);
    EXPECT_EQ(sw->color(), sw->onColor);
  }
}

TEST(SettingsPopupTest, EachSwitchGoesOffAndOnAgainAndSlidesItsKnob) {
  GameHarness h;
  OpenFromTopBar(h);
  SettingsPopup& s = *SettingsPopup::Instance();
  // Ties the button's name to its switch and to a reader of the setting the game itself uses, so
  // the picture and the setting are checked against each other.
  struct Case {
    const char* name;
    SwitcherButton* sw;
    bool (*state)();
  };
  // The readers are lambdas without captures, which is what lets them convert to the plain
  // function pointer in Case.
  const Case cases[] = {
      {"SettingsPopup.Music", s.musicSwitcher, [] { return SoundBase::hasMusic(); }},
      {"SettingsPopup.Sound", s.soundsSwitcher, [] { return SoundBase::hasSound(); }},
      {"SettingsPopup.Vibration", s.vibrationsSwitcher, [] { return Main::data->hasVibrations; }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(h.Tap(c.name)) << c.name;
    // The setting and the switch's state must change with the tap itself, before the knob has
    // moved.
    EXPECT_FALSE(c.state()) << c.name;
    EXPECT_FALSE(c.sw->isOn()) << c.name;
    // Half way through its slide the knob is between the two sides.
    h.StepSeconds(SwitcherButton::kSeconds / 2);
    EXPECT_GT(c.sw->knobX(), SwitcherButton::offPosX) << c.name;
    EXPECT_LT(c.sw->knobX(), SwitcherButton::onPosX) << c.name;
    // With the half slide before it this makes one and a half times kSeconds, so the slide is over
    // and the knob must stand exactly on its end position.
    h.StepSeconds(SwitcherButton::kSeconds);
    EXPECT_DOUBLE_EQ(c.sw->knobX(), SwitcherButton::offPosX) << c.name;
    EXPECT_EQ(c.sw->color(), c.sw->offColor) << c.name;
    // The second tap brings the setting back on, so the next case starts with the earlier switches
    // as it found them.
    ASSERT_TRUE(h.Tap(c.name)) << c.name;
    h.StepSeconds(SwitcherButton::kSeconds * 2);
    EXPECT_TRUE(c.state()) << c.name;
    EXPECT_DOUBLE_EQ(c.sw->knobX(), SwitcherButton::onPosX) << c.name;
  }
}

TEST(SettingsPopupTest, MusicOffStopsAtOnceAndOnRestartsIt) {
  GameHarness h;
  OpenFromTopBar(h);
  // The music has to be looping first, or the stop below would prove nothing.
  ASSERT_TRUE(h.audio.IsLooping(AudioChannel::Music));
  h.Tap("SettingsPopup.Music");
  // No time is stepped between the tap and this check, so a fade that ended later would fail it.
  EXPECT_FALSE(h.audio.IsLooping(AudioChannel::Music));
  // The record is emptied so that a "start music" found below comes from the second tap and not
  // from the game's start.
  h.audio.loopCalls.clear();
  h.Tap("SettingsPopup.Music");
  EXPECT_TRUE(h.audio.IsLooping(AudioChannel::Music));
  EXPECT_NE(std::find(h.audio.loopCalls.begin(), h.audio.loopCalls.end(), "start music"), h.audio.loopCalls.end());
}

TEST(SettingsPopupTest, AClickAfterSoundOffIsSilentAndAfterSoundOnIsHeard) {
  GameHarness h;
  OpenFromTopBar(h);
  int clicks = Clicks(h);
  h.Tap("SettingsPopup.Sound");  // off: its own click is already silent
  EXPECT_EQ(Clicks(h), clicks);
  // A different switch is tapped while sound is off, to show that the silence covers other buttons
  // and not just the sound switch.
  h.Tap("SettingsPopup.Vibration");
  EXPECT_EQ(Clicks(h), clicks);
  h.Tap("SettingsPopup.Sound");  // on again: heard at 0.2
  // An ASSERT, because back() on the next line needs a recorded effect to read.
  ASSERT_EQ(Clicks(h), clicks + 1);
  EXPECT_FLOAT_EQ(h.audio.effects.back().volume, 0.2f);
}

TEST(SettingsPopupTest, TheSwitchesAreKeptForTheNextRun) {
  std::map<std::string, KeyValueStore::Value> store;
  {
    // The inner scope destroys the first game before the second is built, since both work through
    // the same globals, such as Main::data and the popup instances.
    GameHarness h;
    OpenFromTopBar(h);
    h.Tap("SettingsPopup.Sound");
    h.Tap("SettingsPopup.Music");
    h.Tap("SettingsPopup.Vibration");
    h.game().lifecycle().Quit();
    // Copied after Quit, so that whatever the quit writes is part of what the next run reads.
    store = h.StoreContents();
  }
  GameHarness::Options again;
  again.store = store;
  GameHarness h(again);
  h.Step(3);
  // The settings, the music channel and the switches are all read in the new run. The switches
  // must show the loaded values although nobody has tapped them there.
  EXPECT_FALSE(SoundBase::hasSound());
  EXPECT_FALSE(SoundBase::hasMusic());
  EXPECT_FALSE(h.audio.IsLooping(AudioChannel::Music));
  EXPECT_FALSE(Main::data->hasVibrations);
  SettingsPopup& s = *SettingsPopup::Instance();
  EXPECT_FALSE(s.musicSwitcher->isOn());
  EXPECT_FALSE(s.soundsSwitcher->isOn());
  EXPECT_FALSE(s.vibrationsSwitcher->isOn());
}

TEST(SettingsPopupTest, TheTestButtonShowsOnATestChannelOrWithTheTool) {
  struct Case {
    const char* channel;
    bool tool;
    bool shown;
  };
  // "mytest2" shows that the channel name need not equal "test", while an empty name and "store"
  // give no button. The last row has no channel at all and gets the button through the tool flag.
  const Case cases[] = {
      {"", false, false}, {"store", false, false}, {"test", false, true}, {"mytest2", false, true}, {"", true, true}};
  for (const Case& c : cases) {
    GameHarness h;
    DesktopAdSettings settings;
    settings.channel = c.channel;
    // The channel is set before the first frame, so the game starts with it already in place.
    h.platform.sdk.Configure(settings);
    h.Step(3);
    // The tool flag is set after the start and before Show, so the popup has to take the current
    // value when it opens.
    GameCtrl::inst().gameConfigs.tool = c.tool;
    SettingsPopup::Instance()->Show();
    h.StepSeconds(0.5);
    // What is on screen and what the rule function answers must agree, or the button and the check
    // behind it would part ways.
    EXPECT_EQ(h.IsShown("SettingsPopup.Test"), c.shown) << c.channel << " tool " << c.tool;
    EXPECT_EQ(SettingsPopup::TestButtonAllowed(), c.shown) << c.channel;
  }
}

TEST(SettingsPopupTest, ShowsTheSupportAddressAndThePrivacyTextAndCloses) {
  GameHarness h;
  h.Step(3);
  // The address is set before Show, and the label must contain it, whatever text stands around it.
  GameCtrl::inst().gameConfigs.email = "help@verdelle.example";
  SettingsPopup::Instance()->Show();
  h.StepSeconds(0.5);
  EXPECT_TRUE(h.Label("SettingsPopup.Email").contains(QStringLiteral("help@verdelle.example")));
  ASSERT_TRUE(h.Tap("SettingsPopup.Privacy"));
  h.StepSeconds(0.5);
  EXPECT_EQ(h.platform.sdk.PrivacyPolicyOpened(), 1);
  ASSERT_TRUE(AlertPopup::Instance()->IsOpen());
  EXPECT_EQ(AlertPopup::Instance()->text(), AlertPopup::kPrivacyPolicy);
  EXPECT_FALSE(SettingsPopup::Instance()->IsOpen());  // one popup at a time
  // The alert's own notice comes back for the next failure.
  AlertPopup::Instance()->Show();
  // The alert popup is shared: the privacy text belongs to one showing, and a plain Show returns
  // to the network notice.
  EXPECT_EQ(AlertPopup::Instance()->text(), AlertPopup::kNetworkFailed);

  SettingsPopup::Instance()->Show();
  h.StepSeconds(0.5);
  // Counted after the popup is open, so the one extra click is that of the Close button.
  const int clicks = Clicks(h);
  ASSERT_TRUE(h.Tap("SettingsPopup.Close"));
  h.StepSeconds(0.5);
  EXPECT_FALSE(SettingsPopup::Instance()->IsOpen());
  EXPECT_EQ(Clicks(h), clicks + 1);
}

}  // namespace
}  // namespace verdelle
