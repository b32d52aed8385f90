/*
 * Parses the command line, then either runs the server or locks one cloud-save code and exits.
 * Both jobs use the same data folder, created first if absent. A std::exception thrown on either
 * path ends in the handler around main, which prints the reason and returns 1.
 */
#include <sys/stat.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <iostream>

#include "platform/core/utf8.hpp"
#include "server/lib/careers.hpp"
#include "server/lib/server.hpp"

namespace {

// A code given on the command line can be read from the process list by anyone on the machine.
std::string ReadLine(std::istream& in) {
  std::string line;
  std::getline(in, line);
  return pelvanto::utf8::Trim(line);
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace pelvanto::server;

  ServerOptions options;
  std::string code_to_lock;
  CLI::App command_line("Pelvanto's server: cloud save, lap records, and the lobbies and relay of online duels.");
  command_line.add_option("--data-dir", options.data_dir, "Holds cert.pem, key.pem and the database")->required();
  command_line.add_option("--port", options.port, "For HTTPS (TCP) and the relay (UDP)")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  command_line.add_option("--bind", options.bind, "The numeric address to listen on")->capture_default_str();
  const CLI::Option* lock = command_line.add_option(
      "--lock", code_to_lock, "Lock this cloud-save code against changes, and exit; - reads it from standard input");
  // The macro returns from main by itself after --help or a bad argument, so nothing below touches
  // the disk then.
  CLI11_PARSE(command_line, argc, argv);

  // Has to precede the first file or folder made: a folder requested with mode 0777 comes out as
  // 0700.
  umask(S_IRWXG | S_IRWXO);
  // Writing to a connection that the peer has closed would otherwise end the process; now the
  // write just fails with an error.
  std::signal(SIGPIPE, SIG_IGN);
  std::filesystem::create_directories(options.data_dir);
  // Tests whether --lock was given at all, not what it holds.
  if (!*lock) {
    Serve(options, [&](int port, int relay_port) {
      std::cout << "Listening on " << options.bind << " port " << port << "\nRelaying on UDP port " << relay_port
                << std::endl;
    });
  } else if (!Careers(options.data_dir).Lock(code_to_lock == "-" ? ReadLine(std::cin) : code_to_lock)) {
    throw std::runtime_error("nothing is saved under that code");
  }
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "pelvanto-server: " << failure.what() << '\n';
  return 1;
}
