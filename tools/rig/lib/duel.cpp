/*
 * Runs a duel between two child processes and merges the records they leave in a temporary folder.
 * The guest's traffic goes through a BadLine while the host talks to the server directly. The
 * recorded paths serve to measure how closely each game drew the other's car, and are then
 * stripped from the report.
 */
#include "rig/lib/duel.hpp"

#include <fmt/core.h>

#include "platform/storage/data_folder.hpp"
#include "rig/lib/bad_line.hpp"
#include "rig/lib/local_server.hpp"

namespace pelvanto::rig {
namespace {

constexpr float kLongestRun = 1200;  // s

std::vector<std::string> Command(const Options& options, const DuelOptions& duel, bool is_host,
                                 const std::string& folder) {
  std::vector<std::string> command{
      ProgramPath("pelvanto-rig"), "duellist", "--meeting", folder, "--endings", duel.endings};
  const auto pass = [&](const char* name, std::optional<int> value) {
    // An option left unset is not passed on, so the child falls back on its own default.
    if (value) command.insert(command.end(), {name, std::to_string(*value)});
  };
  pass("--circuit", options.circuit);
  pass("--car", options.car);
  pass("--driving", options.driving);
  pass("--language", options.language);
  if (is_host) command.emplace_back("--host");
  if (duel.then_race) command.emplace_back("--then-race");
  if (!is_host && !duel.out.empty()) command.insert(command.end(), {"--out", duel.out});
  return command;
}

Vec3 PointOf(const Report& path, std::size_t index) {
  return {path[index][0].get<float>(), path[index][1].get<float>(), path[index][2].get<float>()};
}

/// How far each point of `drawn` lies from the line through `driven`.
void AddFollowErrors(const Report& drawn, const Report& driven, std::vector<float>& errors) {
  std::vector<Vec3> line;
  for (std::size_t i = 0; i < driven.size(); ++i) line.push_back(PointOf(driven, i));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Vec3 point = PointOf(drawn, i);
    float nearest = kInfinity;
    for (std::size_t j = 1; j < line.size(); ++j) {
      const Vec3 along = line[j] - line[j - 1];
      // The floor avoids dividing by zero when a car stood still and two successive points
      // coincide.
      const float share = glm::dot(point - line[j - 1], along) / std::max(SquaredLength(along), 1e-9f);
      nearest = std::min(nearest, SquaredLength(point - Lerp(line[j - 1], line[j], share)));
    }
    errors.push_back(std::sqrt(nearest));
  }
}

Report FollowError(const Report& host, const Report& guest) {
  if (host.is_null() || guest.is_null()) return nullptr;
  std::vector<float> errors;
  AddFollowErrors(host["rival_path"], guest["own_path"], errors);
  AddFollowErrors(guest["rival_path"], host["own_path"], errors);
  if (errors.empty()) return nullptr;
  std::ranges::sort(errors);
  // The 99th percentile: of 200 sorted errors it takes index 198, and of a single one index 0.
  return errors[errors.size() * 99 / 100];
}

/// Both processes read the same machine's clock.
Report LightsOutApart(const Report& host, const Report& guest) {
  if (host.is_null() || guest.is_null()) return nullptr;
  return 1000 * std::abs(host["lights_out_s"].get<double>() - guest["lights_out_s"].get<double>());
}

}  // namespace

Report Duel(const Options& options, const DuelOptions& duel) {
  const LocalServer server;
  const TemporaryFolder meeting;
  // Started before PELVANTO_RELAY is set below, so the host does not inherit it. Only the guest is
  // launched while the variable points at the bad line.
  ChildProcess host_process(Command(options, duel, true, meeting.path()), ChildProcess::Kind::kOwned);

  const BadLine line(server.relay_port(), {float(duel.delay_ms) / 1000, duel.loss});
  setenv("PELVANTO_RELAY", fmt::format("127.0.0.1:{}", line.endpoint().port()).c_str(), true);
  ChildProcess guest_process(Command(options, duel, false, meeting.path()), ChildProcess::Kind::kOwned);
  unsetenv("PELVANTO_RELAY");

  const auto collect = [&](ChildProcess& process, const std::string& role) {
    if (AwaitExit(process, kLongestRun)) return Report::parse(ReadFile(meeting.path() / role).value());
    // Only the last ending matters, as a killed process plays no further duels:
    // "flag,guest-killed" excuses the guest but not the host. Its null report makes the
    // comparisons below null as well.
    if (duel.endings.ends_with(role + "-killed")) return Report();
    throw std::runtime_error("the " + role + " did not complete the duel");
  };
  Report report{{"host", collect(host_process, "host")}, {"guest", collect(guest_process, "guest")}};
  report["follow_error_m_p99"] = FollowError(report["host"], report["guest"]);
  report["lights_out_apart_ms"] = LightsOutApart(report["host"], report["guest"]);

  Report errors = Report::array();
  for (Report* side : {&report["host"], &report["guest"]}) {
    if (side->is_null()) continue;
    for (const Report& error : (*side)["log_errors"]) errors.push_back(error);
    // Has to wait until FollowError has read the paths.
    for (const char* detail : {"own_path", "rival_path", "log_errors"}) side->erase(detail);
  }
  report["log_errors"] = errors;
  return report;
}

}  // namespace pelvanto::rig
