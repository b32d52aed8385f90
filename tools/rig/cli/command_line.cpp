/*
 * Binds command-line options to the caller's variables through CLI11. Each option comes as a
 * variant of pointers, and visiting it picks the Declare overload for the type pointed to. Parsing
 * in Run writes through those pointers and then calls the chosen command's function, so the
 * variables must live until Run returns. CommandLine owns the CLI11 objects and a Command merely
 * points at one.
 */
#include "rig/cli/command_line.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <regex>

namespace pelvanto::rig {
namespace {

CLI::Option* Declare(CLI::App& app, const std::string& name, bool* flag, const std::string& help) {
  return app.add_flag(name, *flag, help);
}

CLI::Option* Declare(CLI::App& app, const std::string& name, IVec2* size, const std::string& help) {
  const auto parse = [name, size](const std::string& text) {
    std::smatch sides;
    // Each side has two to four digits and no leading zero, so 10 to 9999 pass and stoi cannot
    // overflow.
    if (!std::regex_match(text, sides, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"))) {
      throw CLI::ValidationError(name, "expected WIDTHxHEIGHT");
    }
    *size = {std::stoi(sides[1]), std::stoi(sides[2])};
  };
  return app.add_option_function<std::string>(name, parse, help);
}

template <class T>
CLI::Option* Declare(CLI::App& app, const std::string& name, T* value, const std::string& help) {
  return app.add_option(name, *value, help);
}

CLI::Option* DeclareAny(CLI::App& app, const std::string& name, Command::Target target, const std::string& help) {
  return std::visit([&](auto* value) { return Declare(app, name, value, help); }, target);
}

}  // namespace

Command& Command::Option(const std::string& name, Target target, const std::string& help) {
  DeclareAny(*app_, name, target, help);
  return *this;
}

Command& Command::Required(const std::string& name, Target target, const std::string& help) {
  DeclareAny(*app_, name, target, help)->required();
  return *this;
}

Command& Command::Option(const std::string& name, Target target, double min, double max, const std::string& help) {
  // Both bounds are allowed: with 0 to 3, 3 passes and 4 is an error.
  DeclareAny(*app_, name, target, help)->check(CLI::Range(min, max));
  return *this;
}

CommandLine::CommandLine(const std::string& description) : app_(std::make_unique<CLI::App>(description)) {
  app_->require_subcommand(1);
}

// Defined here because the header only declares CLI::App, and unique_ptr needs the whole type to
// delete it.
CommandLine::~CommandLine() = default;

Command CommandLine::Add(const std::string& name, const std::string& help, std::function<void()> run) {
  return Command(*app_->add_subcommand(name, help)->callback(std::move(run)));
}

int CommandLine::Run(int argc, char** argv) {
  try {
    app_->parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, with exit code 0. CLI11's various other codes
    // all become 2.
    return app_->exit(error) == 0 ? 0 : 2;
  }
  return 0;
}

}  // namespace pelvanto::rig
