/*
 * Keeps a running game session on a temporary data folder and shortens the rig's button and lookup
 * calls for tests derived from it. Construction goes through Restart, so a test body begins at the
 * main menu in language 1, and a later Restart finds what the earlier session stored.
 */
#pragma once

#include <gmock/gmock.h>

#include "menus/shell/escenas.hpp"
#include "platform/ui/label.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

/// The whole game in English, at the main menu.
class MenuFixture : public testing::Test {
 protected:
  MenuFixture() { Restart(); }

  void TearDown() override { EXPECT_THAT(session->log_errors(), testing::IsEmpty()); }

  /// Quits, and starts again on the same data.
  void Restart() {
    // emplace destroys the old session before it builds the new one, so the quit comes first.
    session.emplace(rig::Options{.language = 1, .data_dir = folder.path()});
    rig::ReachMainMenu(*session);
  }

  void Press(std::string_view button) { rig::Press(*session, button); }
  void PressFor(std::string_view button, std::string_view scene) { rig::PressFor(*session, button, scene); }
  bool CanPress(std::string_view button) { return rig::CanPress(*session, button); }

  template <class T>
  T& Find() {
    return *Handle<T>(session->world().FindComponent<T>(true));
  }

  static std::vector<std::string> TextsIn(const Object& object) {
    std::vector<std::string> texts;
    for (const Label* label : object.GetAllInChildren<Label>()) texts.push_back(label->text());
    return texts;
  }
  /// Every text on the screen.
  std::vector<std::string> Texts() { return TextsIn(*session->world().Find("Canvas")); }

  // Declared before the session, so it is destroyed after it.
  TemporaryFolder folder;
  std::optional<rig::Session> session;
};

}  // namespace pelvanto
