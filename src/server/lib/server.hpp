#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace pelvanto::server {

struct ServerOptions {
  std::filesystem::path data_dir;
  /// Numeric.
  std::string bind = "127.0.0.1";
  /// Of HTTPS and of the UDP relay. 0 takes any that is free.
  int port = 8443;
};

/// Answers until the process ends; every confirmed write is already on the disk, so it may simply be killed. Calls
/// `ready` with the two ports once it listens. Throws std::runtime_error when it cannot.
void Serve(const ServerOptions& options, const std::function<void(int port, int relay_port)>& ready);

}  // namespace pelvanto::server
