#pragma once

#include <filesystem>
#include <optional>

#include "platform/services/child_process.hpp"
#include "rig/lib/temporary_folder.hpp"

namespace pelvanto::rig {

/// The real pelvanto-server on a free loopback port, with a fresh data folder. This process, and those that it starts,
/// are pointed at it.
class LocalServer {
 public:
  LocalServer() { Start(); }

  /// Throws std::runtime_error when it does not come up.
  void Start();
  /// Without warning.
  void Kill() { process_.reset(); }
  void Lock(const std::string& code) const;

  int port() const { return port_; }
  int relay_port() const { return relay_port_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
  std::optional<ChildProcess> process_;
  int port_ = 0;
  int relay_port_ = 0;
};

/// Another of the project's programs, beside this one.
std::string ProgramPath(std::string_view name);

/// Waits until the process has printed a whole line that begins with `prefix`, and returns the rest of that line.
std::string AwaitLine(ChildProcess& process, std::string_view prefix, float most_seconds = 60);
/// Returns whether it succeeded.
bool AwaitExit(ChildProcess& process, float most_seconds = 60);

}  // namespace pelvanto::rig
