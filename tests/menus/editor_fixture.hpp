#pragma once

#include <thread>

#include "menus/menu_fixture.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/png.hpp"
#include "rig/lib/circuit_session.hpp"
#include "support/fake_programs.hpp"

namespace pelvanto {

/// The menus, with a gallery that answers what a test offers.
class EditorFixture : public MenuFixture {
 protected:
  /// Presses a button that opens the gallery, which picks a file of these bytes or, with none, is cancelled.
  void Pick(std::string_view button, const std::optional<std::string>& bytes, const std::function<bool()>& answered) {
    programs.Install("zenity", bytes ? "echo \"$PWD/picked.png\"" : "exit 1");
    std::ofstream(programs.File("picked.png"), std::ios::binary) << bytes.value_or("");
    Press(button);
    for (int tries = 0; tries < 20'000 && !answered(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      session->Tick();
    }
    ASSERT_TRUE(answered()) << button;
  }

  /// Picks a good picture, and waits for it to reach `field`.
  void PickInto(std::string_view button, const TexturePtr& field) {
    const TexturePtr before = field;
    Pick(button, EncodePng(Bitmap(32, 32, {255, 128, 0, 255})), [&] { return field != before; });
  }

  /// A cancelled and then a bad pick each bring up `warning`, and leave `field` alone.
  void ExpectRefusals(std::string_view button, const std::string& warning, const TexturePtr& field) {
    const TexturePtr before = field;  // NOLINT(performance-unnecessary-copy-initialization): what field held at first.
    for (const std::optional<std::string>& bytes : {std::optional<std::string>(), {"not a picture"}}) {
      Pick(button, bytes, [&] { return CanPress(warning + "Aceptar"); });
      EXPECT_FALSE(CanPress(button));
      Press(warning + "Aceptar");
      EXPECT_EQ(field, before);
    }
  }

  void EnterRace() { rig::EnterCircuit(*session, rig::ChosenCircuit({})); }

  /// Whether anything on `car` wears that texture.
  static bool Wears(const Object& car, const TexturePtr& texture) {
    return std::ranges::any_of(car.GetAllInChildren<MeshRenderer>(true), [&](const MeshRenderer* piece) {
      return piece->material && (piece->material->Get<TexturePtr>(property::kLiveryTex) == texture ||
                                 piece->material->Get<TexturePtr>(property::kMainTex) == texture);
    });
  }

  bool Saved(const std::string& file) const { return std::filesystem::exists(folder.path() / file); }

  FakePrograms programs;
};

}  // namespace pelvanto
