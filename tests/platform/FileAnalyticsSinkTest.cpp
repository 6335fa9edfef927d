// The analytics log: one JSON line per event, bounded by rotation.
#include "platform/FileAnalyticsSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Device.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

// Sends events to the log sink in a temporary folder and reads the files back line by line,
// parsing each line as JSON. The folder name holds the process id and the test name, so tests
// running side by side do not share files, and the folder is removed afterwards. The sink takes
// its timestamps from the test device's clock, which stands still unless moved.
class FileAnalyticsSinkTest : public ::testing::Test {
 protected:
  FileAnalyticsSinkTest() {
    dir = fs::temp_directory_path() / ("verdelle-analytics-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before its destructor may have left under the same name.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FileAnalyticsSinkTest() override { fs::remove_all(dir); }

  static std::vector<std::string> Lines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }

  TestDevice device;
  fs::path dir;
};

TEST_F(FileAnalyticsSinkTest, WritesOneJsonLinePerEventKeepingAbsentAndEmptyParametersApart) {
  FileAnalyticsSink sink(dir);
  sink.TrackEvent("level_achieved", EventParameters{{"level", 7}, {"world", std::string("I1W1")}});
  sink.TrackEvent("ad_rewarded_shown", EventParameters{});
  sink.TrackEvent("sound_on_to_off", std::nullopt);

  const auto lines = Lines(sink.LogPath());
  ASSERT_EQ(lines.size(), 3u);
  // ordered_json keeps the keys as they stand in the line; plain json would sort them and hide a
  // change of order from the dump comparison.
  const auto first = nlohmann::ordered_json::parse(lines[0]);
  EXPECT_EQ(first["time"], "2024-01-15T12:00:00Z");
  EXPECT_EQ(first["event"], "level_achieved");
  EXPECT_EQ(first["parameters"].dump(), R"({"level":7,"world":"I1W1"})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"].dump(), "{}");
  // Absent parameters leave the key out altogether, whereas an empty set is written as {}.
  EXPECT_FALSE(nlohmann::json::parse(lines[2]).contains("parameters"));
}

TEST_F(FileAnalyticsSinkTest, BrokenTextStillGivesAReadableLine) {
  FileAnalyticsSink sink(dir);
  // The bytes 0xff and 0xfe never occur in valid UTF-8, and the parser rejects invalid UTF-8, so
  // the sink has to replace or drop them before writing.
  sink.TrackEvent("plant_planted", EventParameters{{"type", std::string("ros\xff\xfe")}});
  const auto lines = Lines(sink.LogPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(nlohmann::json::accept(lines[0]));
}

TEST_F(FileAnalyticsSinkTest, RotatesSoTheLogsStayBounded) {
  constexpr std::uintmax_t kMax = 400;
  FileAnalyticsSink sink(dir, kMax);
  // Each line is over 60 bytes, so 50 events need more than 3000 bytes while the two files may
  // hold 800 together: rotation happens repeatedly and the oldest events are discarded.
  for (int i = 0; i < 50; ++i) sink.TrackEvent("hc_total", EventParameters{{"hc", i}});

  ASSERT_TRUE(fs::exists(sink.RotatedPath()));
  EXPECT_LE(fs::file_size(sink.LogPath()), kMax);
  EXPECT_LE(fs::file_size(sink.RotatedPath()), kMax);
  // Nothing but the two files, and the newest event is the last line of the log.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
  const auto lines = Lines(sink.LogPath());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(nlohmann::json::parse(lines.back())["parameters"]["hc"], 49);
  // The rotated file continues where the log starts.
  const auto older = Lines(sink.RotatedPath());
  // The last event of the rotated file and the first of the log have consecutive numbers, so none
  // is lost at the switch.
  EXPECT_EQ(nlohmann::json::parse(older.back())["parameters"]["hc"].get<int>() + 1,
            nlohmann::json::parse(lines.front())["parameters"]["hc"].get<int>());
}

TEST_F(FileAnalyticsSinkTest, NoFolderWritesNothing) {
  FileAnalyticsSink sink("");
  sink.TrackEvent("level_achieved", std::nullopt);
  EXPECT_FALSE(fs::exists(sink.LogPath()));
}

TEST_F(FileAnalyticsSinkTest, AnUnwritableFolderIsNotAnError) {
  // Neither level of this path exists and the sink does not create it, so the write fails quietly.
  FileAnalyticsSink sink(dir / "missing" / "deeper");
  sink.TrackEvent("level_achieved", std::nullopt);
  // A second event checks that one failed write does not upset the next.
  sink.TrackEvent("level_achieved", std::nullopt);
  EXPECT_FALSE(fs::exists(sink.LogPath()));
}

}  // namespace
}  // namespace verdelle
