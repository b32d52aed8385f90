#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace pelvanto {

/// The debug log. Warnings and errors go to standard error; plain lines too when PELVANTO_LOG is set. Thread-safe.
class Log {
 public:
  enum class Level { kInfo, kWarning, kError };
  using Listener = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, format, fmt::make_format_args(args...));
  }

  /// The process-wide switch. Errors are written even while it is off.
  static void SetEnabled(bool enabled);
  static bool enabled();

  /// Sends every line to `listener` in place of standard error; an empty one restores that.
  static void SetListener(Listener listener);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace pelvanto
