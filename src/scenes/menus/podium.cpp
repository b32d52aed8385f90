/*
 * Builds the podium scene: the set, three finishers on their steps, a camera that flies in,
 * confetti and a fanfare. BuildPodium creates the scene's logic first, because AddFinisher stores
 * the suit and helmet materials in it by place. The places run from 0 for the winner to 2, and the
 * same number selects the driver, the step, the cup and the timing. Names, kinds of race and
 * winners come from the global variables, which must be filled before the scene is built.
 */
#include "art/menus/menu_sounds.hpp"
#include "art/menus/podium_art.hpp"
#include "art/menus/trophies.hpp"
#include "art/sculptor.hpp"
#include "art/weather/skies.hpp"
#include "menus/results/logica_escena_podium.hpp"
#include "menus/shell/escenas.hpp"
#include "presentation/interface/texto_fondo_basico.hpp"
#include "presentation/podium/animacion_ganadores.hpp"
#include "presentation/podium/podium_camera.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/track/decorados.hpp"
#include "scenes/cars/driver_model.hpp"
#include "scenes/menus/celebration.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

// Adds italic lettering that stands in the world and not on a canvas. The text stays unset, for
// the caller or the scene's logic to fill through the returned reference.
WorldText& AddLettering(Object& parent, const Vec3& position, float size, const Color& color) {
  auto& text = parent.AddChild("Texto").SetLocalPosition(position).Add<WorldText>();
  text.font_size = size;
  text.color = color;
  text.italic = true;
  return text;
}

void AddNamePlate(Object& step, int place) {
  // The array of winners gives a driver's index for a place. Driver 0 gets a plate in the accent
  // colour, the others a plain one.
  const int driver = VariablesGlobales::array_indice_pilotos_ganadores[place];
  MeshData quad;
  Sculptor(quad).Panel({0, -0.13f, 0}, {1, 0.26f}, driver == 0 ? kAccent : kSolidPanel);

  // The plate hangs below the step's origin and 0.01 in front of its face, so that the two
  // surfaces do not coincide and flicker. Negative z is the side where the camera stands.
  Object& holder = step.AddChild("Placa").SetLocalPosition({0, -0.28f, -kPodiumStepDepth / 2 - 0.01f});
  auto& plate = holder.Add<TextoFondoBasico>();
  plate.espacio_entre_textos = 0.2f;
  plate.espacio_lateral = 0.1f;
  plate.fondo = AddProp(holder, "Fondo", {MakeMesh(std::move(quad)), MakeMaterial(Shading::kMatte)});
  plate.numeroTexto = AddLettering(holder, {}, 0.22f, kGold);
  // Places count from 0, so the winner's plate reads 1.
  plate.numeroTexto->SetText(std::to_string(place + 1));
  plate.nombreTexto = AddLettering(holder, {}, 0.17f, kInk);
  plate.nombreTexto->max_width = 1;
  // A driver's name is plain text; escaping keeps characters in it from being read as markup.
  plate.nombreTexto->SetText(EscapeMarkup(VariablesGlobales::array_pilotos.at(driver).nombre_piloto));
}

void AddFinisher(Object& podium, int place, LogicaEscenaPodium& logica) {
  Object& step = podium.AddChild("Puesto").SetLocalPosition(PodiumStep(place));
  AddNamePlate(step, place);
  // The half turn faces the driver towards the camera. The sway sits on a child of its own, so the
  // two rotations stay apart.
  Object& stand = step.AddChild("Piloto").SetLocalRotation(FromEuler(0, 180, 0)).AddChild("Balanceo");
  auto& sway = stand.Add<GiroPeriodico>();
  // Gives 1.7, 1.4 and 1.1 for the three places, so the drivers do not sway in step.
  sway.velocidad_rotacion = 1.7f - 0.3f * float(place);
  sway.angulo_maximo = 14;
  const DriverModel driver = AddDriverModel(stand, Stance::kCelebrating);
  logica.array_materiales_ropa_pilotos_podium[place] = driver.suit;
  logica.array_materiales_casco_pilotos_podium[place] = driver.helmet;
  Object& hand = driver.right_hand->AddChild("Agarre").SetLocalPosition({0, -0.19f, 0});

  // The cup in gold, silver and bronze.
  constexpr int kCups[] = {0, 4, 8};
  auto& animacion = step.Add<AnimacionGanadores>();
  // Gives 2.6, 2.9 and 3.2, so the three do not change over at the same moment.
  animacion.tiempoCambio = 2.6f + 0.3f * float(place);
  // Cup and bottle exist twice, in the hand and on the step, and the animation receives all four
  // props. Both cups must come from the same entry of kCups to pass for one object.
  animacion.copaMano = AddProp(hand, "Copa", Trophy(kCups[place]));
  animacion.botellaMano = AddProp(hand, "Botella", Bottle());
  animacion.copaSuelo = AddProp(step, "Copa", Trophy(kCups[place]), {-0.58f, 0, -0.35f});
  animacion.botellaSuelo = AddProp(step, "Botella", Bottle(), {0.58f, 0, -0.35f});
}

void AddCamera(World& world) {
  Object& holder = world.AddObject("CamaraPodium").SetPosition({2.4f, 2.6f, -12});
  auto& flight = holder.Add<PodiumCamera>();
  // The flight is aimed by two empty objects: the centre of the podium and, half a unit higher,
  // the winner.
  flight.podiumCenter = world.AddObject("CentroPodium").SetPosition({0, 1.6f, 0});
  flight.winnerPosition = world.AddObject("PosicionGanador").SetPosition({0, 2.1f, 0});
  flight.startDistance = 11;
  flight.endDistance = 6.9f;
  flight.duration = 2.2f;
  flight.oscillationSpeed = 8;
  AddMenuCamera(holder, 36);
}

}  // namespace

void BuildPodium(World& world) {
  constexpr float kShadowDistance = 24;
  world.Use<Environment>().lighting.sky = DaySkies().front();
  ActivarSombrasSuaves(world.AddObject("Luz_1").SetRotation(FromEuler(38, 28, 0)).Add<Light>(), kShadowDistance);
  AddCamera(world);

  Object& podium = world.AddObject("Podium");
  auto& logica = podium.Add<LogicaEscenaPodium>();
  logica.escenaACargar = escenas::kIntermedia;
  // A full canvas in the backdrop colour, handed to the logic for its transition.
  logica.panelTransicion = Paint(AddCanvas(world), kBackdrop);
  logica.texto_tipo_carrera = AddLettering(podium, {0, 4.52f, kPodiumWall - 0.03f}, 0.26f, kAccentInk);
  logica.texto_circuito = AddLettering(podium, {0, 4.03f, kPodiumWall - 0.03f}, 0.68f, kInk);
  logica.texto_circuito->max_width = 3.5f;

  for (const SetPiece& piece : PodiumPieces(CardOf(VariablesGlobales::ObtenerIndiceCircuito())->flag))
    AddProp(podium, "Decorado", piece);
  // Exactly three finishers are built, so the array of winners needs at least three entries.
  for (int place = 0; place < 3; ++place) AddFinisher(podium, place, logica);
  AddConfetti(podium, {0, 5, -1}, {12, 3}, 0.034f);
  podium.Add<AudioSource>(FanfareSound()).play_on_enable = true;
}

}  // namespace pelvanto
