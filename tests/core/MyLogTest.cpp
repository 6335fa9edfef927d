// Log prefixes of every kind of caller, and the message and format forms.
#include "core/MyLog.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace verdelle {
namespace {

// Checks the text that the logger puts in front of a message, first from signatures written out by
// hand and then from real call sites. The fixture swaps the log sink for one that stores severity
// and line here, so the tests can compare whole lines. The prefix is a class, or the file's name
// for a free function, followed by the function and the line number. Message calls put a space
// after it, and calls that pass a format provider don't.
struct Captured {
  LogSeverity severity;
  std::string line;
};

class MyLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetSink hands back the sink it replaces, which is kept for TearDown.
    previous_ = MyLog::SetSink([this](LogSeverity s, const std::string& line) { lines.push_back({s, line}); });
  }
  // The test sink captures the fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { MyLog::SetSink(std::move(previous_)); }

  std::vector<Captured> lines;

 private:
  MyLog::Sink previous_;
};

struct PrefixCase {
  const char* function;
  const char* prefix;
};

// Signatures as the compiler writes them.
TEST(MyLogPrefixTest, ParsesCompilerSignatures) {
  // Return types, parameters, template arguments and lambda endings are all dropped. Of nested
  // classes just the innermost stays, so Foo::Inner::Deep gives Inner.Deep. Operators keep their
  // full name, and the parentheses of operator() mustn't be taken for the parameter list.
  const PrefixCase cases[] = {
      {"void verdelle::Foo::Bar(int) const", "Foo.Bar:7"},
      {"static std::vector<std::__cxx11::basic_string<char> > verdelle::Foo::Get()", "Foo.Get:7"},
      {"verdelle::Foo::Foo()", "Foo.Foo:7"},
      {"verdelle::Foo::~Foo()", "Foo.~Foo:7"},
      {"verdelle::Foo::Bar(int) const::<lambda(int)>", "Foo.Bar:7"},
      {"verdelle::Foo::Bar(int) const::<lambda()>::<lambda()>", "Foo.Bar:7"},
      {"bool verdelle::Foo::operator()(int)", "Foo.operator():7"},
      {"bool verdelle::Foo::operator<(const verdelle::Foo&) const", "Foo.operator<:7"},
      {"verdelle::Foo::operator int() const", "Foo.operator int:7"},
      {"void verdelle::Foo::Inner::Deep()", "Inner.Deep:7"},
      {"std::pair<T, U> verdelle::Box<T>::Put(U) [with U = int; T = double]", "Box.Put:7"},
      {"void verdelle::GameData_World::Unlock(std::map<int, int>&)", "GameData_World.Unlock:7"},
      // Free functions have no class: the file they live in stands for it.
      {"T verdelle::Twice(T) [with T = int]", "Widget.Twice:7"},
      {"void verdelle::{anonymous}::Helper()", "Widget.Helper:7"},
      {"void Global()", "Widget.Global:7"},
      {"main()::<lambda()>", "Widget.main:7"},
      {"", "Widget.:7"},
  };
  for (const auto& c : cases) EXPECT_EQ(MyLog::Prefix(c.function, "/src/ui/Widget.cpp", 7), c.prefix) << c.function;
  // With nothing to go on, the separators still appear, so the shape of a prefix doesn't change.
  EXPECT_EQ(MyLog::Prefix("", "", 0), ".:0");
}

class Caller {
 public:
  // The location is taken here, in the member's own body, so the signature is this function's and
  // not that of the test calling it.
  static std::string Member() { return MyLog::Prefix(std::source_location::current()); }
  static std::string InLambda() {
    // The compiler reports the lambda's own signature, and the prefix has to lead back to the
    // member around it.
    auto l = [] { return MyLog::Prefix(std::source_location::current()); };
    return l();
  }
};

// A template inside a template puts arguments on both the class and the function, and neither may
// reach the prefix.
template <typename T>
struct Holder {
  template <typename U>
  static std::string Get(U) {
    return MyLog::Prefix(std::source_location::current());
  }
};

std::string FreeFunction() { return MyLog::Prefix(std::source_location::current()); }

// Returns what follows the last colon. Without a colon, npos + 1 wraps to 0 and the whole text
// comes back.
std::string LineOf(const std::string& prefix) { return prefix.substr(prefix.rfind(':') + 1); }

TEST(MyLogPrefixTest, NamesRealCallers) {
  const std::string member = Caller::Member();
  // The names are compared without the line number, so moving the callers within the file doesn't
  // break the test.
  EXPECT_EQ(member.substr(0, member.rfind(':')), "Caller.Member");
  EXPECT_NE(LineOf(member), "0");
  const std::string lambda = Caller::InLambda();
  EXPECT_EQ(lambda.substr(0, lambda.rfind(':')), "Caller.InLambda");
  const std::string tmpl = Holder<double>::Get(1);
  EXPECT_EQ(tmpl.substr(0, tmpl.rfind(':')), "Holder.Get");
  const std::string free = FreeFunction();
  EXPECT_EQ(free.substr(0, free.rfind(':')), "MyLogTest.FreeFunction");
}

TEST_F(MyLogTest, MessageFormsPutASpaceAfterThePrefix) {
  // The three calls must stay on the lines directly below, one each, because the expected numbers
  // are counted from here. A blank line or comment between them breaks the test.
  const uint_least32_t line = std::source_location::current().line() + 1;
  MyLog::Log("plain {0}");
  MyLog::LogWarning("loaded {0} of {1}", 3, "plants");
  MyLog::LogError("code {0:D3}", 7);
  ASSERT_EQ(lines.size(), 3u);
  const std::string prefix = "MyLogTest_MessageFormsPutASpaceAfterThePrefix_Test.TestBody:";
  // A message without arguments isn't formatted, so its braces come out as written. With arguments
  // they are filled in, and D3 pads 7 to 007.
  EXPECT_EQ(lines[0].line, prefix + std::to_string(line) + " plain {0}");
  EXPECT_EQ(lines[1].line, prefix + std::to_string(line + 1) + " loaded 3 of plants");
  EXPECT_EQ(lines[2].line, prefix + std::to_string(line + 2) + " code 007");
  EXPECT_EQ(lines[0].severity, LogSeverity::Info);
  EXPECT_EQ(lines[1].severity, LogSeverity::Warning);
  EXPECT_EQ(lines[2].severity, LogSeverity::Error);
}

// The provider as first argument selects these forms. The text follows the line number directly,
// even for a plain message, so 1.5 in "={0}" ends as "=1.5".
TEST_F(MyLogTest, ProviderFormsJoinWithoutASpace) {
  const uint_least32_t line = std::source_location::current().line() + 1;
  MyLog::Log(MyLog::Invariant, "={0}", 1.5);
  MyLog::LogWarning(MyLog::Invariant, "w");
  MyLog::LogError(MyLog::Invariant, "{0}{1}", "a", 2);
  ASSERT_EQ(lines.size(), 3u);
  const std::string prefix = "MyLogTest_ProviderFormsJoinWithoutASpace_Test.TestBody:";
  EXPECT_EQ(lines[0].line, prefix + std::to_string(line) + "=1.5");
  EXPECT_EQ(lines[1].line, prefix + std::to_string(line + 1) + "w");
  EXPECT_EQ(lines[2].line, prefix + std::to_string(line + 2) + "a2");
  EXPECT_EQ(lines[2].severity, LogSeverity::Error);
}

TEST_F(MyLogTest, ExplicitLocationsAreKept) {
  MyLog::Log("from nowhere", std::source_location());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].line, ".:0 from nowhere");
}

}  // namespace
}  // namespace verdelle
