/*
 * Runs the picture picker from end to end. A fake zenity prints the path of a file that Offer has
 * written, Pick passes the request through TextureManager and waits, and the tests look at both
 * the texture handed back and the PNG in the data folder. Offer therefore has to come before Pick.
 * The failure tests first store an earlier picture under the same name and expect it to survive;
 * the last test leaves the picker out and has the records load pictures by file name.
 */
#include "state/images/texture_manager.hpp"

#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "platform/render/png.hpp"
#include "platform/render/texture.hpp"
#include "platform/storage/data_folder.hpp"
#include "state/state_fixture.hpp"
#include "support/fake_programs.hpp"

namespace pelvanto {
namespace {

constexpr Rgba kOrange{255, 128, 0, 255};

std::string Png(int width, int height) { return EncodePng(Bitmap(width, height, kOrange)); }

class Pictures : public StateFixture {
 protected:
  struct Slot {
    bool icon = false, halo = false;
    int team = 0;
  };

  Pictures() {
    programs.Install("zenity", "echo \"$PWD/my picture.png\"");
    TextureManager::RequestPermissionAsynchronously();
  }

  void Offer(const std::string& bytes) { std::ofstream(programs.File("my picture.png"), std::ios::binary) << bytes; }

  /// Picks into the file "saved" and waits for the answer.
  TexturePtr Pick(Slot slot) {
    // Empty means that no answer has come yet; a null texture inside it is the answer of a failed
    // pick.
    std::optional<TexturePtr> answer;
    TextureManager::CargarTexturaYGuardar(editor, "saved", slot.icon, slot.halo, slot.team,
                                          [&](bool ok, TexturePtr texture) {
                                            EXPECT_EQ(ok, texture != nullptr);
                                            answer = texture;
                                          });
    // The sleep gives the picker's process real time, and Tick moves the engine on. After 20,000
    // rounds, at least 20 seconds, value() throws and the test fails.
    for (int tries = 0; tries < 20'000 && !answer; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Tick();
    }
    return answer.value();
  }

  FakePrograms programs;
  Component& editor = AddIdleComponent();
};

TEST_F(Pictures, AreSavedAtPowersOfTwoWithinTheirLimit) {
  // Sides round up to a power of two: 600 becomes 1024, not the nearer 512. The limit is 1024, or
  // 256 for an icon or a team's halo. A 3x1 icon stretched to 256 would be 85.3 high, hence 128.
  const struct {
    IVec2 picked;
    Slot slot;
    IVec2 saved;
  } cases[] = {{{64, 32}, {}, {64, 32}},
               {{1000, 250}, {}, {1024, 256}},
               {{1000, 600}, {}, {1024, 1024}},
               {{300, 500}, {.icon = true}, {256, 256}},
               {{1024, 512}, {.halo = true}, {1024, 512}},
               {{1024, 512}, {.halo = true, .team = 5}, {256, 128}},
               {{1, 3000}, {}, {1, 1024}},
               {{3, 1}, {.icon = true}, {256, 128}}};
  for (const auto& [picked, slot, saved] : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", picked.x, picked.y));
    Offer(Png(picked.x, picked.y));
    const TexturePtr texture = Pick(slot);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), saved);
    const Bitmap file = DecodePng(DataFolder::Read("saved").value()).value();
    EXPECT_EQ(IVec2(file.width, file.height), saved);
    // The picture is one flat colour, so scaling leaves it unchanged and an exact comparison
    // works.
    EXPECT_EQ(file.pixels.back(), kOrange);
  }
}

TEST_F(Pictures, ABadPickFailsAndKeepsTheEarlierPicture) {
  const std::string earlier = Png(8, 8);
  DataFolder::Write("saved", earlier);
  const std::string sound = Png(300, 300);
  for (const std::string& bad :
       {sound.substr(0, sound.size() / 2), Png(20000, 1), std::string("GIF89a"), std::string()}) {
    Offer(bad);
    EXPECT_FALSE(Pick({})) << bad.size();
  }
  // With a sound picture on offer, the picker alone can cause these failures: it gives up, names a
  // file that has no end, or names one that does not exist.
  Offer(sound);
  for (const char* picker : {"exit 1", "echo /dev/zero", "echo /nowhere.png"}) {
    programs.Install("zenity", picker);
    EXPECT_FALSE(Pick({})) << picker;
  }
  EXPECT_EQ(DataFolder::Read("saved"), earlier);
}

TEST_F(Pictures, AFullDiskIsAFailure) {
  const std::string earlier = Png(8, 8);
  DataFolder::Write("saved", earlier);
  Offer(Png(300, 300));
  // Writing past the size limit raises SIGXFSZ, which would end the process. Once ignored, the
  // write returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, to 100 bytes. Keeping the hard limit lets the process raise the
  // soft one again.
  const rlimit full{100, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const TexturePtr texture = Pick({});
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(texture);
  EXPECT_EQ(DataFolder::Read("saved"), earlier);
  EXPECT_FALSE(std::exchange(log.errors, {}).empty());
}

TEST_F(Pictures, RecordsLoadTheirOwnAndResettingDeletesThem) {
  for (const char* name : {"carroceria_3_coche_10_indice_pareja_1", "carroceria_3_coche_5", "halo_2_coche_6",
                           "icono_piloto_7", "icono_equipo_9", "casco_piloto_0"}) {
    DataFolder::Write(name, Png(4, 4));
  }
  DataFolder::Write("ropa_piloto_0", "not a picture");
  Restart();

  // Number 3 with pair index 1 is entry 3 * 2 + 1 = 7; its partner, entry 6, has no file.
  Coche& stock_car = Coches::ObtenerArrayModeloCoches(10)[7];
  EXPECT_TRUE(stock_car.textura_carroceria);
  EXPECT_FALSE(Coches::ObtenerArrayModeloCoches(10)[6].textura_carroceria);
  EXPECT_FALSE(Coches::ObtenerArrayModeloCoches(5)[3].textura_carroceria) << "this model is not editable";
  EXPECT_TRUE(Coches::ObtenerArrayModeloCoches(6)[2].textura_halo);
  EXPECT_TRUE(Globales::array_pilotos[7].icono_piloto);
  EXPECT_TRUE(Globales::array_equipos[9].icono_equipo);
  EXPECT_TRUE(Globales::array_pilotos[0].textura_casco);
  EXPECT_FALSE(Globales::array_pilotos[0].textura_ropa);

  stock_car.SetIndiceColorCarroceriaGuardado(8, 3);
  stock_car.ResetearCarroceria();
  Globales::array_pilotos[0].ResetearTexturaCasco();
  EXPECT_EQ(stock_car.GetIndiceColorCarroceriaGuardado(), 3);
  EXPECT_FALSE(DataFolder::Exists("carroceria_3_coche_10_indice_pareja_1"));
  EXPECT_FALSE(DataFolder::Exists("casco_piloto_0"));
}

}  // namespace
}  // namespace pelvanto
