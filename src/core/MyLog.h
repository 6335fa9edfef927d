// Diagnostic log lines prefixed with the caller's class, method and line.
#pragma once

#include <concepts>
#include <cstdint>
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

  // Texts are always rendered invariantly; the provider only selects the
  // forms that join prefix and text without a space.
  struct FormatProvider {};
  static constexpr FormatProvider Invariant{};

  // A format text that remembers where it was written, so the format forms
  // can take their arguments as a pack and still know their caller.
  struct LogFormat {
    template <typename S>
    requires std::convertible_to<const S&, std::string_view> LogFormat(
        const S& text, std::source_location loc = std::source_location::current())
        : text(text), loc(loc) {}
    std::string_view text;
    std::source_location loc;
  };

  // The text before the message: "Class.Method:line".
  static std::string Prefix(const std::source_location& loc);
  // The same from the parts of a source location. The class is the scope
  // that holds the function (lambdas report the function around them); a
  // free function reports the stem of its file instead.
  static std::string Prefix(std::string_view functionName, std::string_view fileName, uint_least32_t line);

  static void Log(std::string_view message, std::source_location loc = std::source_location::current());
  static void LogWarning(std::string_view message, std::source_location loc = std::source_location::current());
  static void LogError(std::string_view message, std::source_location loc = std::source_location::current());

  // Composite formats: MyLog::Log("loaded {0} plants", n).
  template <typename... Args>
  requires(sizeof...(Args) > 0) static void Log(LogFormat format, const Args&... args) {
    Write(LogSeverity::Info, Format(format.text, args...), format.loc);
  }
  template <typename... Args>
  requires(sizeof...(Args) > 0) static void LogWarning(LogFormat format, const Args&... args) {
    Write(LogSeverity::Warning, Format(format.text, args...), format.loc);
  }
  template <typename... Args>
  requires(sizeof...(Args) > 0) static void LogError(LogFormat format, const Args&... args) {
    Write(LogSeverity::Error, Format(format.text, args...), format.loc);
  }

  // The forms with a provider write the prefix and the text with no space between.
  template <typename... Args>
  static void Log(FormatProvider, LogFormat format, const Args&... args) {
    WriteJoined(LogSeverity::Info, Format(format.text, args...), format.loc);
  }
  template <typename... Args>
  static void LogWarning(FormatProvider, LogFormat format, const Args&... args) {
    WriteJoined(LogSeverity::Warning, Format(format.text, args...), format.loc);
  }
  template <typename... Args>
  static void LogError(FormatProvider, LogFormat format, const Args&... args) {
    WriteJoined(LogSeverity::Error, Format(format.text, args...), format.loc);
  }

  // Replaces the sink (stderr by default); returns the previous one.
  static Sink SetSink(Sink sink);
  static void Write(LogSeverity severity, std::string_view message, const std::source_location& loc);
  static void WriteJoined(LogSeverity severity, std::string_view text, const std::source_location& loc);
};

}  // namespace verdelle
