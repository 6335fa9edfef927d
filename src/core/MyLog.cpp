// Log prefix and the process-wide log sink.
#include "core/MyLog.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace verdelle {
namespace {

MyLog::Sink& CurrentSink() {
  static MyLog::Sink sink = [](LogSeverity s, const std::string& line) {
    const char* tag = s == LogSeverity::Error ? "error" : s == LogSeverity::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
  };
  return sink;
}

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Splits a compiler's function signature into its scopes, dropping the return
// type, the parameter lists, the qualifiers and template arguments:
// "static std::vector<int> verdelle::Foo::Bar(int) const::<lambda()>"
// gives {"verdelle", "Foo", "Bar", "<lambda()>"}.
std::vector<std::string_view> Scopes(std::string_view f) {
  if (const size_t with = f.find(" [with "); with != std::string_view::npos) f = f.substr(0, with);
  std::vector<std::string_view> scopes;
  size_t start = 0;
  size_t nameEnd = std::string_view::npos;  // set at the scope's parameter list or template arguments
  bool params = false;                      // the scope's parameter list has begun
  int depth = 0;
  auto close = [&](size_t end) {
    const size_t stop = nameEnd == std::string_view::npos ? end : nameEnd;
    if (stop > start) scopes.push_back(f.substr(start, stop - start));
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    // "operator()", "operator<", "operator int": the symbol belongs to the name.
    if (depth == 0 && f.compare(i, 8, "operator") == 0 && (i == 0 || !IsIdentChar(f[i - 1])) &&
        (i + 8 >= f.size() || !IsIdentChar(f[i + 8]))) {
      size_t j = i + 8;
      if (f.compare(j, 2, "()") == 0) j += 2;
      while (j < f.size() && f[j] != '(') ++j;
      i = j - 1;
      continue;
    }
    if (c == '<' || c == '(' || c == '[' || c == '{') {
      // A bracket that opens a scope ("<lambda()>", "{anonymous}") is part of its name.
      if (depth == 0 && i > start) {
        if (nameEnd == std::string_view::npos) nameEnd = i;
        if (c == '(') params = true;
      }
      ++depth;
    } else if (c == '>' || c == ')' || c == ']' || c == '}') {
      if (depth > 0) --depth;
    } else if (depth == 0 && c == ' ' && !params) {
      // Everything so far was the return type (or "static").
      scopes.clear();
      start = i + 1;
      nameEnd = std::string_view::npos;
    } else if (depth == 0 && c == ':' && i + 1 < f.size() && f[i + 1] == ':') {
      close(i);
      start = i + 2;
      nameEnd = std::string_view::npos;
      params = false;
      ++i;
    }
  }
  close(f.size());
  return scopes;
}

bool IsLambda(std::string_view s) { return s.rfind("<lambda", 0) == 0; }

std::string_view FileStem(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path = path.substr(slash + 1);
  const size_t dot = path.find('.');
  return dot == std::string_view::npos ? path : path.substr(0, dot);
}

}  // namespace

std::string MyLog::Prefix(std::string_view functionName, std::string_view fileName, uint_least32_t line) {
  std::vector<std::string_view> scopes = Scopes(functionName);
  while (!scopes.empty() && IsLambda(scopes.back())) scopes.pop_back();
  std::string_view method = scopes.empty() ? std::string_view() : scopes.back();
  std::string_view cls;
  // Classes are PascalCase, namespaces lower case ("verdelle", "{anonymous}").
  if (scopes.size() >= 2 && std::isupper(static_cast<unsigned char>(scopes[scopes.size() - 2].front())))
    cls = scopes[scopes.size() - 2];
  else
    cls = FileStem(fileName);
  return Format("{0}.{1}:{2}", cls, method, static_cast<int64_t>(line));
}

std::string MyLog::Prefix(const std::source_location& loc) {
  return Prefix(loc.function_name(), loc.file_name(), loc.line());
}

void MyLog::Write(LogSeverity severity, std::string_view message, const std::source_location& loc) {
  std::string line = Prefix(loc);
  line.push_back(' ');
  line.append(message);
  if (auto& sink = CurrentSink()) sink(severity, line);
}

void MyLog::WriteJoined(LogSeverity severity, std::string_view text, const std::source_location& loc) {
  std::string line = Prefix(loc);
  line.append(text);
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
