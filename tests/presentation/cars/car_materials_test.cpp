/*
 * Puts a full grid of cars on a circuit and reads back the textures, colours and floats that their
 * materials ended up with. Cars and painters are reached through global tables and references that
 * entering the circuit fills in, so a Grid has to exist before they are used. Some cases then call
 * a painter or change the track's state and read the same material again.
 */
#include <set>

#include <gtest/gtest.h>

#include "art/cars/wheel.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "presentation/cars/material_coche_escena_juego.hpp"
#include "presentation/cars/material_neumaticos_ia.hpp"
#include "presentation/cars/material_neumaticos_player.hpp"
#include "rig/lib/circuit_session.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

// Both the piece and its renderer are followed without a check, so the name has to exist on the
// car. The reference stays tied to the material the piece has at the time of the call.
const Material& MaterialOf(const Object& car, std::string_view piece) {
  return *car.FindDescendant(piece)->Get<MeshRenderer>()->material;
}
TexturePtr TyreOf(const Object& car) { return MaterialOf(car, "Neumatico").Get<TexturePtr>(property::kMainTex); }

struct Grid {
  explicit Grid(int model, std::optional<TipoNeumatico> tyres = {}) : session({.car = model}) {
    rig::EnterCircuit(session, rig::ChosenCircuit(session.options()), TipoModoJuego::CarreraRapida, tyres);
    // One frame runs before anything is read, so the cars' first update is over when a case
    // begins.
    session.Tick();
  }
  Object& Rival(int driver) {
    return *session.world().FindWithTag(VariablesGlobales::array_pilotos.at(driver).tag_piloto);
  }

  rig::Session session;
};

TEST(CarMaterials, EveryTeamHasItsOwnAccentAndEveryCarShowsItsOwnCompound) {
  Grid grid(11, TipoNeumatico::duros);
  EXPECT_EQ(TyreOf(*Referencias::player), TyreTexture(int(TipoNeumatico::duros)));
  std::set<std::array<float, 3>> accents;
  for (int driver = 1; driver < kNumeroPilotos; ++driver) {
    const Object& car = grid.Rival(driver);
    const auto accent = MaterialOf(car, "CarroceriaLOW").Get<Color>(property::kMagentaAs, kMagentaKey);
    accents.insert({accent.r, accent.g, accent.b});
    // Two drivers share a team, and whole division finds its colours: drivers 2 and 3 both use
    // entry 1.
    EXPECT_EQ(MaterialOf(car, "Carroceria").Get<Color>(property::kBaseColor),
              VariablesGlobalesCoches::array_colores_carrocerias[driver / 2]);
    EXPECT_EQ(TyreOf(car), TyreTexture(int(car.Get<Neumaticos>()->neumaticos_montados)));
  }
  // The loop leaves out driver 0, yet no team is missed, as driver 1 belongs to the same one. The
  // set drops equal accents, so its size falls short if two teams share one.
  EXPECT_EQ(accents.size(), kNumeroEquipos);
  EXPECT_TRUE(grid.session.log_errors().empty());
}

TEST(CarMaterials, TyresFollowTheCompoundAndTheTrack) {
  Grid grid(3);
  // Both materials are looked up once and read after each change, so this holds only while the
  // painters alter a material in place and do not put another in its stead.
  const Material &own = MaterialOf(*Referencias::player, "Neumatico"), &rival = MaterialOf(grid.Rival(1), "Neumatico");
  EXPECT_EQ(own.Get<float>(property::kGlossiness), 0.75f);
  for (const auto& [type, tread] : {std::pair(TipoNeumatico::duros, Tread::kSlick),
                                    {TipoNeumatico::lluvia_intermedios, Tread::kIntermediate},
                                    {TipoNeumatico::lluvia_extrema, Tread::kWet}}) {
    Referencias::script_material_neumaticos_player->EstablecerTexturaNeumaticos(type);
    EXPECT_EQ(own.Get<TexturePtr>(property::kMainTex), TyreTexture(int(type)));
    EXPECT_EQ(own.Get<TexturePtr>(property::kBumpMap), TreadNormalMap(tread));
  }
  VariablesGlobales::pista_seca = false;
  VariablesGlobales::porcentaje_pista_mojada = 100;
  // The globals take effect on the next frame. The player's tyres then gain their wet shine, while
  // the rival's keep their dry value.
  grid.session.Tick();
  EXPECT_EQ(own.Get<float>(property::kSmoothAdd), 0.58f);
  EXPECT_EQ(rival.Get<float>(property::kGlossiness), 0.75f);
}

TEST(CarMaterials, TheStockCarKeepsItsOneTyre) {
  Grid grid(kModeloNascar);
  // Asks for soft tyres on both the player's car and a rival's. Each painter has to put the stock
  // car's own tyre on regardless, and without logging an error.
  Referencias::script_material_neumaticos_player->EstablecerTexturaNeumaticos(TipoNeumatico::blandos);
  grid.Rival(1).Get<MaterialNeumaticosIA>()->EstablecerTexturaNeumaticosIA(TipoNeumatico::blandos);
  for (const Object* car : {Referencias::player.get(), &grid.Rival(1)})
    EXPECT_EQ(TyreOf(*car), TyreTexture(int(TipoNeumatico::nascar)));
  EXPECT_TRUE(grid.session.log_errors().empty());
}

TEST(CarMaterials, APlayersPictureKeepsItsColoursButStaysOutOfADuel) {
  Grid grid(6);
  // A reference into the global table, so the picture set on it is what the painter finds when it
  // is run again below.
  Coche& livery = VariablesGlobalesCoches::array_coches_modelo[6][0];
  livery.textura_carroceria = Texture::From("picture", Bitmap(1, 1));
  auto& painter = *Referencias::player->Get<MaterialCocheEscenaJuego>();
  const Material& body = MaterialOf(*Referencias::player, "Carroceria");

  painter.IniciarMaterialCoche();
  EXPECT_EQ(body.Get<TexturePtr>(property::kLiveryTex), livery.textura_carroceria);
  // With a picture on the car, the accent goes back to the key colour, so magenta parts of the
  // picture are left as they are.
  EXPECT_EQ(body.Get<Color>(property::kMagentaAs), kMagentaKey);

  // The duel takes the stock texture and the body colour of entry 5, though the player's picture
  // is still in the table.
  painter.EstablecerMaterialesMultijugador(5);
  EXPECT_EQ(body.Get<TexturePtr>(property::kLiveryTex), livery.textura_carroceria_predeterminada);
  EXPECT_EQ(body.Get<Color>(property::kBaseColor), VariablesGlobalesCoches::array_colores_carrocerias[5]);
}

}  // namespace
}  // namespace pelvanto
