/*
 * Each frame, turns the session's round trip into a smoothed ping and a jitter figure on one
 * label. Without a session or a second player it shows what it is waiting for and forgets its
 * samples, so a new rival's figures start afresh.
 */
#include "multiplayer/lobby/ping_menu_ui.hpp"

#include <fmt/core.h>

#include <numeric>

#include "platform/net/network.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {
namespace {

constexpr std::string_view kUnknown = "Ping: —";
/// What a round trip spends waiting for the two machines' frames. ms
constexpr int kFrameWait = 25;
constexpr int kFewestSamples = 3;

}  // namespace

void PingMenuUI::OnCreate() { pingText->SetText(kUnknown); }

void PingMenuUI::OnFrame() {
  const Network& network = world().Use<Network>();
  if (!network.listening()) return Wait("Ping: esperando conexión…");
  if (network.clients().size() < 2) return Wait("Ping: esperando jugador…");
  // No measurement yet: the label says so, but average and samples stay as they are.
  if (!network.round_trip()) return pingText->SetText(kUnknown);

  const int milliseconds = int(*network.round_trip() * 1000);
  // A round trip of 90 ms counts as 65, while one of 20 stays 20, so the subtraction cannot go
  // below zero.
  AddSample(milliseconds > kFrameWait ? milliseconds - kFrameWait : milliseconds);
  pingText->SetText(fmt::format("Ping: {0} ms (±{1})", std::lrint(emaPing_), CalcJitterMAD(recent_)));
}

void PingMenuUI::Wait(std::string_view text) {
  pingText->SetText(text);
  emaPing_ = -1;
  recent_.clear();
}

void PingMenuUI::AddSample(int milliseconds) {
  // A negative average means no sample yet, and the first is taken whole. At a weight of 0.25, an
  // average of 40 followed by 80 gives 50.
  emaPing_ = emaPing_ < 0 ? float(milliseconds) : Lerp(emaPing_, float(milliseconds), emaAlpha);
  recent_.push_back(milliseconds);
  while (int(recent_.size()) > std::max(jitterWindow, kFewestSamples)) recent_.pop_front();
}

int PingMenuUI::CalcJitterMAD(const std::deque<int>& samples) {
  if (samples.empty()) return 0;
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
  double deviation = 0;
  for (const int sample : samples) deviation += std::abs(sample - mean);
  // Samples of 40, 50 and 60 have a mean of 50 and deviations of 10, 0 and 10; 20 / 3 rounds to 7.
  return int(std::lrint(deviation / double(samples.size())));
}

}  // namespace pelvanto
