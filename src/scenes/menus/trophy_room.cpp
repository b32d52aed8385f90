/*
 * Builds the room where the trophies stand on pedestals, with a gently swaying camera and a tally
 * of titles. PlaceOf is the one source of positions: pedestals, trophies, silhouettes and numbers
 * all ask it, so they stay aligned when the layout changes. The trophies and the tally label go to
 * the gestionador component, which therefore has to exist before the cabinet is filled.
 */
#include "art/menus/trophies.hpp"
#include "art/sculptor.hpp"
#include "localisation/binders/textos_trayectoria.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/career/gestionador_trofeos.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/track/decorados.hpp"
#include "scenes/kit/screen.hpp"
#include "scenes/menus/celebration.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {
namespace {

using namespace kit;

// Expects an even number of designs. With an odd one the last trophy would wrap round to the place
// where the back row begins.
constexpr int kInRow = kTrophyDesigns / 2;
constexpr float kSpacing = 0.72f;

/// The top of a trophy's pedestal: two curved rows, the later titles behind and above.
Vec3 PlaceOf(int trophy) {
  // Centres the row on zero. In a row of five, trophy 0 gets (0 - 2) * 0.72 = -1.44, trophy 2 gets
  // 0 and trophy 4 gets 1.44.
  const float across = (float(trophy % kInRow) - float(kInRow - 1) / 2) * kSpacing;
  const bool behind = trophy >= kInRow;
  // The squared term bends the row towards the camera, which stands at negative z: at 1.44 from
  // the centre a trophy comes forward by about 0.15.
  return {across * (behind ? 1.06f : 1), behind ? 1.35f : 0.45f, (behind ? 1.2f : 0.3f) - 0.07f * across * across};
}

// Puts all the pedestals into one mesh, so they are a single prop with a single material.
SetPiece Pedestals() {
  MeshData mesh;
  for (int trophy = 0; trophy < kTrophyDesigns; ++trophy) {
    const Vec3 top = PlaceOf(trophy);
    const Sculptor sculptor = Sculptor(mesh).At({top.x, 0, top.z});
    // The three boxes stack up to exactly top.y, where the trophy stands. For a top of 0.45 the
    // body ends at 0.40, the accent strip at 0.42 and the slab at 0.45.
    sculptor.Box({}, {0.5f, top.y - 0.05f, 0.5f}, Color::Hex(0x2A2D35));
    sculptor.Box({0, top.y - 0.05f, 0}, {0.52f, 0.02f, 0.52f}, kAccent);
    sculptor.Box({0, top.y - 0.03f, 0}, {0.54f, 0.03f, 0.54f}, Color::Hex(0x565B66));
  }
  return {MakeMesh(std::move(mesh)), MakeMaterial(Shading::kMatte)};
}

void AddCabinet(Object& cabinet, GestionadorTrofeosConseguidos& gestionador) {
  const MaterialPtr ghost = MakeMaterial(Shading::kUnlit, kInk.WithAlpha(0.07f));
  // The ghost colour has an alpha of 0.07, which takes alpha blending to show as a faint veil. The
  // silhouettes share this material.
  ghost->blend = Blend::kAlpha;
  AddProp(cabinet, "Pedestales", Pedestals());
  for (int trophy = 0; trophy < kTrophyDesigns; ++trophy) {
    const SetPiece piece = Trophy(trophy);
    // Every trophy is added and handed over, won or not, so the array index is the design number.
    gestionador.array_trofeos.push_back(AddProp(cabinet, "Trofeo", piece, PlaceOf(trophy)));
    // Titles fill the places from the first on: with three, trophies 0 to 2 count as won and bear
    // gold numbers 1 to 3. A count above the number of designs marks them all.
    const bool won = trophy < VariablesGlobalesEstadisticas::GetCampeonatosGanados();
    if (!won)
      AddProp(cabinet, "Silueta", {piece.mesh, ghost}, PlaceOf(trophy)).Get<MeshRenderer>()->casts_shadows = false;

    // The body of the pedestal reaches 0.25 forward, so 0.26 puts the number just in front of its
    // face. Any less and the two would meet.
    auto& number =
        cabinet.AddChild("Numero").SetLocalPosition(PlaceOf(trophy) + Vec3(0, -0.17f, -0.26f)).Add<WorldText>();
    number.font_size = 0.15f;
    number.italic = true;
    number.color = won ? kGold : kMutedInk;
    number.SetText(std::to_string(trophy + 1));
  }
}

}  // namespace

void BuildTrophyRoom(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& gestionador = logic.Add<GestionadorTrofeosConseguidos>();
  AddStudio(world);
  // Relies on AddStudio having created a light of this name, so it has to come after that call.
  world.Find("Luz_1")->SetRotation(FromEuler(42, 24, 0));
  AddCabinet(world.AddObject("Vitrina"), gestionador);

  Object& pivot = world.AddObject("PivoteCamara").SetPosition({0, 1, 0});
  auto& sway = pivot.Add<GiroPeriodico>();
  sway.velocidad_rotacion = 0.25f;
  sway.angulo_maximo = 5;
  // Hung on the pivot at a distance of 7.4, the camera swings in an arc about the cabinet as the
  // pivot turns.
  AddMenuCamera(pivot.AddChild("Brazo").SetLocalPosition({0, 0.75f, -7.4f}).LookAt({0, 1, 0}), 28);

  const MenuScreen screen = AddMenuScreen(world, {TextoJuego::boton_trofeos});
  const Box tally = Row(Panel(screen.page).At(kBottom, {640, kActionHeight}, {0, kFooterMargin}).Padded(kPadding, 0));
  logic.Add<TextoEscenaTrofeos>().guitext_campeonatos_ganados = Text(tally, kHeading).WithIcon("emoji_events", kGold);
  gestionador.guitext_campeonatos_ganados = Text(tally, kFigure.Tinted(kGold)).AlignedRight().Width(120);
}

}  // namespace pelvanto
