#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/math.hpp"

namespace CLI {
class App;
}

namespace pelvanto::rig {

/// The little of CLI11 that the rig needs, kept apart because its header is slow to compile.
class Command {
 public:
  using Target = std::variant<bool*, int*, std::optional<int>*, std::uint64_t*, float*, std::string*, IVec2*>;

  explicit Command(CLI::App& app) : app_(&app) {}

  Command& Option(const std::string& name, Target target, const std::string& help);
  Command& Required(const std::string& name, Target target, const std::string& help);
  /// A number from `min` to `max`.
  Command& Option(const std::string& name, Target target, double min, double max, const std::string& help);

 private:
  CLI::App* app_;
};

class CommandLine {
 public:
  explicit CommandLine(const std::string& description);
  ~CommandLine();

  Command Add(const std::string& name, const std::string& help, std::function<void()> run);
  /// Runs the chosen command. Returns 0, or 2 after a message for a bad option.
  int Run(int argc, char** argv);

 private:
  std::unique_ptr<CLI::App> app_;
};

}  // namespace pelvanto::rig
