#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/log.hpp"

namespace pelvanto {

/// Collects the log's errors while it lives. With PELVANTO_LOG set, every line is also printed.
class LogCapture {
 public:
  LogCapture() {
    Log::SetListener([this, verbose = std::getenv("PELVANTO_LOG")](Log::Level level, std::string_view line) {
      if (verbose) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
      if (level == Log::Level::kError && errors.size() < kMostErrors) errors.emplace_back(line);
    });
  }
  ~LogCapture() { Log::SetListener(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;

 private:
  static constexpr std::size_t kMostErrors = 50;  // A failing frame hook repeats itself.
};

}  // namespace pelvanto
