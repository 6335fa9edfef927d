// Log prefix and the process-wide log sink.
#include "core/MyLog.h"

#include <cstdio>

namespace verdelle {
namespace {

MyLog::Sink& CurrentSink() {
  static MyLog::Sink sink = [](LogSeverity s, const std::string& line) {
    const char* tag = s == LogSeverity::Error ? "error" : s == LogSeverity::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
  };
  return sink;
}

// "void verdelle::Foo::Bar(int) const" -> ("Foo", "Bar").
void SplitFunction(std::string_view f, std::string_view& cls, std::string_view& method) {
  const size_t paren = f.find('(');
  std::string_view head = f.substr(0, paren);
  // Skip template argument lists and the return type.
  size_t nameStart = head.rfind(' ');
  head = nameStart == std::string_view::npos ? head : head.substr(nameStart + 1);
  const size_t last = head.rfind("::");
  if (last == std::string_view::npos) {
    cls = {};
    method = head;
    return;
  }
  method = head.substr(last + 2);
  std::string_view scope = head.substr(0, last);
  const size_t prev = scope.rfind("::");
  cls = prev == std::string_view::npos ? scope : scope.substr(prev + 2);
}

}  // namespace

std::string MyLog::Prefix(const std::source_location& loc) {
  std::string_view cls, method;
  SplitFunction(loc.function_name(), cls, method);
  return Format("{0}.{1}:{2}", cls, method, static_cast<int64_t>(loc.line()));
}

void MyLog::Write(LogSeverity severity, std::string_view message, const std::source_location& loc) {
  std::string line = Prefix(loc);
  line.push_back(' ');
  line.append(message);
  if (auto& sink = CurrentSink()) sink(severity, line);
}

void MyLog::Log(std::string_view m, std::source_location loc) { Write(LogSeverity::Info, m, loc); }
void MyLog::LogWarning(std::string_view m, std::source_location loc) { Write(LogSeverity::Warning, m, loc); }
void MyLog::LogError(std::string_view m, std::source_location loc) { Write(LogSeverity::Error, m, loc); }

MyLog::Sink MyLog::SetSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace verdelle
