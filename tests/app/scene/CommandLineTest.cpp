// The game's command-line options.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

// Checks how command-line arguments turn into a CommandLine record. Each case goes through Parse,
// which puts a program name in front as in a real argument list, and then looks at the resulting
// fields or at error, which is empty for accepted input and filled for refused input.
CommandLine Parse(QStringList args) {
  args.prepend("verdelle");
  return CommandLine::Parse(args);
}

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine c = Parse(
      {"--data-dir", "/tmp/v", "--offline", "--screenshot", "a.png", "--frames", "12", "--size", "300x600", "--mute"});
  EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
  EXPECT_EQ(c.dataDir, "/tmp/v");
  EXPECT_TRUE(c.offline);
  EXPECT_EQ(c.screenshot, "a.png");
  EXPECT_EQ(c.frames, 12);
  EXPECT_EQ(c.size, QSize(300, 600));
  EXPECT_TRUE(c.mute);
  EXPECT_TRUE(c.Headless());
  const CommandLine plain = Parse({});
  EXPECT_TRUE(plain.dataDir.isEmpty());
  EXPECT_EQ(plain.frames, CommandLine::kDefaultFrames);
  EXPECT_FALSE(plain.Headless());
  const CommandLine pub = Parse({"--channel", "testad", "--time-url", "http://127.0.0.1:1/", "--ad-ready", "never"});
  // Publisher options are kept as name and value pairs, in the order given and without the dashes.
  // The assertion ends the test on a wrong count, before the indexing below could run past the
  // list.
  ASSERT_EQ(pub.publisher.size(), 3);
  EXPECT_EQ(pub.publisher[0], (QPair<QString, QString>{"channel", "testad"}));
  EXPECT_EQ(pub.publisher[2], (QPair<QString, QString>{"ad-ready", "never"}));
  EXPECT_TRUE(Parse({"--frame-stats"}).frameStats);
  EXPECT_FALSE(plain.frameStats);
  EXPECT_TRUE(Parse({"--help"}).help);
  EXPECT_TRUE(Parse({"--version"}).version);
}

TEST(CommandLineTest, TheScreenshotsSeedAndClock) {
  const CommandLine plain = Parse({"--screenshot", "a.png"});
  // Without --seed a fixed default applies, and without --now no time is set.
  EXPECT_EQ(plain.seed, CommandLine::kDefaultSeed);
  EXPECT_FALSE(plain.now);
  const CommandLine c =
      Parse({"--screenshot", "a.png", "--seed", "18446744073709551615", "--now", "2024-05-01T12:30:00Z"});
  EXPECT_TRUE(c.error.isEmpty()) << c.error.toStdString();
  // This is 2^64 - 1, the largest 64-bit unsigned value; a signed parse would stop at
  // 9223372036854775807 and fail here.
  EXPECT_EQ(c.seed, 18446744073709551615ull);
  ASSERT_TRUE(c.now);
  EXPECT_EQ(*c.now, DateTime::FromCivilOrMin(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc));
  // Checked on its own, so the test does not rely on equality comparing kinds.
  EXPECT_EQ(c.now->Kind(), DateTimeKind::Utc);
  // Without a zone the time is taken as UTC.
  EXPECT_EQ(*Parse({"--screenshot", "a.png", "--now", "2024-05-01T12:30:00"}).now, *c.now);
  // Refused are a negative or non-numeric seed, a time that is no date, one with a +02:00 offset,
  // and either option without a screenshot.
  const QStringList bad[] = {{"--screenshot", "a.png", "--seed", "-1"},
                             {"--screenshot", "a.png", "--seed", "x"},
                             {"--screenshot", "a.png", "--now", "tomorrow"},
                             {"--screenshot", "a.png", "--now", "2024-05-01T12:30:00+02:00"},
                             {"--seed", "3"},
                             {"--now", "2024-05-01T12:30:00Z"}};
  for (const QStringList& args : bad) EXPECT_FALSE(Parse(args).error.isEmpty()) << args.join(' ').toStdString();
}

// clang-format off
TEST(CommandLineTest, RefusesWhatItCannotUse) {
  // The rows cover options missing their value, a frame count of 0 or x, a size without a height,
  // one that is too small, and an unknown option.
  const QStringList bad[] = {{"--frames"},        {"--frames", "0"},     {"--frames", "x"}, {"--size", "540"},
                             {"--size", "10x10"}, {"--data-dir"},        {"--colour"},      {"--screenshot"}, {"--channel"},
                             // An empty path would mean the default folder, or a run that never ends.
                             {"--data-dir", ""},   {"--screenshot", ""},  {"--art-sheet", ""},
                             // A screenshot paints no window.
                             {"--frame-stats", "--screenshot", "a.png"}};
  // Expectations do not stop the loop, so every failing row is reported, named by its joined
  // arguments.
  for (const QStringList& args : bad) EXPECT_FALSE(Parse(args).error.isEmpty()) << args.join(' ').toStdString();
}
// clang-format on

}  // namespace
}  // namespace verdelle
