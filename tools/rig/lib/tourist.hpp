#pragma once

#include <filesystem>

#include "rig/lib/hands.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto::rig {

/// Walks through the screens of a session and keeps a record of what it sees.
class Tourist {
 public:
  /// With an empty `folder` it takes no pictures.
  Tourist(Session& session, std::filesystem::path folder);

  Session& session() { return session_; }

  /// Lets the screen settle, then notes it under that name.
  void See(const std::string& name, float settle_seconds = 0.3f);
  /// Presses a button that stays in the scene, and sees what it brings up.
  void Open(std::string_view button, const std::string& name);
  /// Presses a button that leads to another scene, and sees that.
  void Enter(std::string_view button, std::string_view scene, const std::string& name);
  /// Esc closes a panel.
  void Close() { session_.PressKey(Key::kEscape); }
  /// Esc must lead to `scene`: no screen is a dead end.
  void Leave(std::string_view scene);

  Report Write() const;

 private:
  Session& session_;
  std::filesystem::path folder_;
  std::vector<std::string> screens_;
  LabelFaults faults_;
};

}  // namespace pelvanto::rig
