#pragma once

#include <charconv>
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace pelvanto::server {

using Clock = std::chrono::steady_clock;

/// One form post. Anything at all may be in it.
struct Request {
  std::map<std::string, std::string> fields;
  /// The sender's address.
  std::string origin;
  Clock::time_point time = Clock::now();

  /// Empty when it is missing.
  const std::string& Text(const std::string& name) const {
    static const std::string missing;
    const auto found = fields.find(name);
    return found == fields.end() ? missing : found->second;
  }

  /// Empty unless the whole field is a number from `min` to `max`.
  template <class T>
  std::optional<T> Number(const std::string& name, T min, T max) const {
    const std::string& text = Text(name);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= min && value <= max))
      return std::nullopt;
    return value;
  }
};

/// Ends a request with an HTTP error and a message for the player.
struct Refusal : std::runtime_error {
  enum Status {
    kBadRequest = 400,
    kUnauthorised = 401,
    kForbidden = 403,
    kNotFound = 404,
    kConflict = 409,
    kTooMany = 429,
    kBusy = 503
  };

  Refusal(Status status, const std::string& message) : std::runtime_error(message), status(status) {}
  Status status;
};

}  // namespace pelvanto::server
