/*
 * Formats log lines and passes each to the listener or, without one, to standard error. The switch
 * is atomic and tested before formatting, so disabled lines cost little; the mutex keeps lines
 * whole and guards the listener.
 */
#include "platform/core/log.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <fmt/format.h>

namespace pelvanto {
namespace {

std::atomic<bool> log_enabled = true;
std::mutex log_mutex;
Log::Listener log_listener;

void Print(Log::Level level, std::string_view line) {
  static const bool verbose = std::getenv("PELVANTO_LOG") != nullptr;
  if (level == Log::Level::kInfo && !verbose) return;
  // Indexed by Level, so the order must follow the enum.
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  // The line has no terminating zero, hence the explicit length.
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(line.size()), line.data());
}

}  // namespace

void Log::SetEnabled(bool enabled) { log_enabled = enabled; }

bool Log::enabled() { return log_enabled; }

void Log::SetListener(Listener listener) {
  const std::lock_guard lock(log_mutex);
  log_listener = std::move(listener);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (!log_enabled && level != Level::kError) return;
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, args);
  const std::string_view line(buffer.data(), buffer.size());

  const std::lock_guard lock(log_mutex);
  if (log_listener) {
    // Called with the mutex held: a listener must not log or replace itself.
    log_listener(level, line);
  } else {
    Print(level, line);
  }
}

}  // namespace pelvanto
