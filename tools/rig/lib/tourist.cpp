/*
 * Notes each screen visited and gathers the label faults found on it. Open() and Enter() press a
 * button and then go through See(), so the lists of screens and faults grow in the order of the
 * visit until Write() reports them.
 */
#include "rig/lib/tourist.hpp"

#include <fmt/core.h>

namespace pelvanto::rig {

Tourist::Tourist(Session& session, std::filesystem::path folder) : session_(session), folder_(std::move(folder)) {
  if (!folder_.empty()) std::filesystem::create_directories(folder_);
}

void Tourist::See(const std::string& name, float settle_seconds) {
  InputFeed::Point({PointerEvent::Phase::kMove, kMousePointer, {}});  // So that nothing is shown hovered.
  session_.Run(settle_seconds);
  const LabelFaults faults = FindLabelFaults(session_.world());
  std::ranges::copy(faults.clipped, std::back_inserter(faults_.clipped));
  std::ranges::copy(faults.empty, std::back_inserter(faults_.empty));
  // The number is the count of screens noted so far, so files sort in visiting order from 00, as
  // in "00-splash.png".
  if (!folder_.empty()) session_.SavePicture(folder_ / fmt::format("{:02}-{}.png", screens_.size(), name));
  screens_.push_back(name);
}

void Tourist::Open(std::string_view button, const std::string& name) {
  Press(session_, button);
  See(name);
}

void Tourist::Enter(std::string_view button, std::string_view scene, const std::string& name) {
  PressFor(session_, button, scene);
  See(name);
}

// Takes no picture and notes no screen, as it goes back to one seen before.
void Tourist::Leave(std::string_view scene) {
  Close();
  session_.AwaitScene(scene);
}

Report Tourist::Write() const {
  return {{"screens", screens_},
          {"clipped_labels", faults_.clipped},
          {"empty_labels", faults_.empty},
          {"log_errors", session_.log_errors()}};
}

}  // namespace pelvanto::rig
