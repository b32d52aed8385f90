/*
 * Starts the server program as a child process and learns its ports from what it prints. Await is
 * the polling loop beneath both waits: AwaitLine for a printed line, AwaitExit for the end of a
 * process. Start publishes the address through environment variables, which child processes
 * started later inherit.
 */
#include "rig/lib/local_server.hpp"

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <thread>

namespace pelvanto::rig {
namespace {

void Await(const std::function<bool()>& done, float most_seconds, std::string_view awaited) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(most_seconds);
  // The condition is tested before the deadline, so it gets at least one try even with no time
  // allowed.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error(fmt::format("gave up waiting for {}", awaited));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::string ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

std::string AwaitLine(ChildProcess& process, std::string_view prefix, float most_seconds) {
  std::size_t start = 0, end = 0;
  Await(
      [&] {
        // Polled before the output is searched, so that a line printed just before the process
        // ended is still found. A line without its newline keeps the wait going, lest a port
        // number be read half written.
        const bool ended = process.Poll();
        start = process.output().find(prefix);
        end = start == std::string::npos ? start : process.output().find('\n', start);
        if (end == std::string::npos && ended)
          throw std::runtime_error(fmt::format("a process ended without saying \"{}\"", prefix));
        return end != std::string::npos;
      },
      most_seconds, prefix);
  // For a 21-character prefix and a line of 25, the last 4 characters are returned.
  return process.output().substr(start + prefix.size(), end - start - prefix.size());
}

bool AwaitExit(ChildProcess& process, float most_seconds) {
  Await([&] { return process.Poll(); }, most_seconds, "a process to end");
  return process.succeeded();
}

void LocalServer::Start() {
  // Port 0 lets the system pick a free one, which is why the number has to be read from the
  // output.
  const std::vector<std::string> command{ProgramPath("pelvanto-server"), "--data-dir", folder(), "--port", "0"};
  // Calling Start again replaces the process but keeps the data folder.
  port_ = std::stoi(AwaitLine(process_.emplace(command, ChildProcess::Kind::kOwned), "Listening on 127.0.0.1 port "));
  relay_port_ = std::stoi(AwaitLine(*process_, "Relaying on UDP port "));
  setenv("PELVANTO_SERVER", fmt::format("https://127.0.0.1:{}", port_).c_str(), true);
  setenv("PELVANTO_CA_FILE", (folder() / "cert.pem").c_str(), true);
}

void LocalServer::Lock(const std::string& code) const {
  // A second, short run of the same program on the same folder, apart from process_.
  ChildProcess lock({ProgramPath("pelvanto-server"), "--data-dir", folder(), "--lock", code},
                    ChildProcess::Kind::kOwned);
  if (!AwaitExit(lock)) throw std::runtime_error("the code could not be locked");
}

}  // namespace pelvanto::rig
