// Diagnostic log lines prefixed with the caller's class, method and line.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "core/Format.h"

namespace verdelle {

enum class LogSeverity { Info, Warning, Error };

class MyLog {
 public:
  using Sink = std::function<void(LogSeverity, const std::string&)>;

  // The text before the message: "Class.Method:line".
  static std::string Prefix(const std::source_location& loc);

  static void Log(std::string_view message, std::source_location loc = std::source_location::current());
  static void LogWarning(std::string_view message, std::source_location loc = std::source_location::current());
  static void LogError(std::string_view message, std::source_location loc = std::source_location::current());

  // Replaces the sink (stderr by default); returns the previous one.
  static Sink SetSink(Sink sink);
  static void Write(LogSeverity severity, std::string_view message, const std::source_location& loc);
};

}  // namespace verdelle
