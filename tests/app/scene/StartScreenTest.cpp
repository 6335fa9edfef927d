// The start screen as the window shows it: not blank, with its background,
// top bar and shelves, and the balances of the saved game.
#include "app/StartScreen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "platform/qt/art/Palette.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(StartScreenTest, TheRenderedStartScreenIsNotBlank) {
  GameHarness h;
  h.StepSeconds(1.5);
  const QImage shot = h.Screenshot();
  ASSERT_EQ(shot.size(), QSize(540, 960));
  if (const char* dir = std::getenv("VERDELLE_SCREENSHOT_DIR")) h.SaveScreenshot(QString(dir) + "/start-screen.png");
  // Many colours, spread over the whole window, none of it letterbox.
  std::set<QRgb> colours;
  int letterbox = 0;
  const QRgb bar = Palette::Color(Palette::kLetterbox).rgb();
  for (int y = 0; y < shot.height(); y += 4)
    for (int x = 0; x < shot.width(); x += 4) {
      const QRgb c = shot.pixel(x, y) | 0xFF000000u;
      colours.insert(c & 0xFFF8F8F8u);
      if (c == bar) ++letterbox;
    }
  EXPECT_GT(colours.size(), 200u);
  EXPECT_EQ(letterbox, 0);
  // The top bar is green; the wall under it is light.
  const QColor top = shot.pixelColor(270, 8);
  EXPECT_GT(top.green(), top.red());
  EXPECT_GT(shot.pixelColor(40, 480).lightness(), 180);
  for (const char* name : {"Background", "TopBar", "TopBar.Oxygen", "TopBar.Crystals", "StartScreen.Shelf0",
                           "StartScreen.Shelf2", "StartScreen.Title"})
    EXPECT_TRUE(h.IsShown(name)) << name;
}

TEST(StartScreenTest, TheTopBarShowsTheBalances) {
  GameHarness h;
  h.Step(2);
  Main::data->crystals = 42;
  Main::UpdateBubbles(BubbleType::Green, 123456);
  EXPECT_EQ(h.Label("TopBar.Oxygen").toStdString(), StringExtension::ToCurrency(Main::data->currentIsland->bubbles));
  EXPECT_NE(h.Label("TopBar.Oxygen"), "0");
  EXPECT_EQ(h.Label("TopBar.Crystals"), "42");
  EXPECT_EQ(h.Label("TopBar.Level"), "1");
}

}  // namespace
}  // namespace verdelle
