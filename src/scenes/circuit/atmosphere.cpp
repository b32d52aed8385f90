/*
 * Builds what surrounds the cars on a circuit and hands nearly all of it to one weather component,
 * which holds the looks for clear, evening, night and rainy conditions side by side. The
 * floodlight map, the road material, the rain layers and the screen drops are made here and stored
 * in its fields, so that component has to be added before the helpers run. Rain and screen drops
 * start switched off. The tunnel and the graphics options are set up on objects of their own.
 */
#include "scenes/circuit/atmosphere.hpp"

#include "art/weather/skies.hpp"
#include "art/weather/weather_textures.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/ui/canvas.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/rain/gota.hpp"
#include "presentation/rain/lluvia.hpp"
#include "presentation/rain/luces_circuito.hpp"
#include "race/weather/clima_carrera.hpp"
#include "scenes/kit/widget.hpp"

namespace pelvanto {
namespace {

void SetLight(ClimaCarrera& weather) {
  weather.skyColor = Color::Hex(0xCCDCF2);
  weather.equatorColor = Color::Hex(0xB8BDC2);
  weather.groundColor = Color::Hex(0x7A7A72);
  weather.luz_color_12 = Color::Hex(0xF6F0E2);
  weather.luz_color_15 = Color::Hex(0xFFF2DA);
  weather.luz_color_18 = Color::Hex(0xFFCC92).Scaled(1.22f);

  weather.array_skybox_soleado = DaySkies();
  weather.color_niebla_despejado = Color::Hex(0xB6D0EA);
  weather.iluminacion_color_despejado = kWhite;
  weather.intensidad_luz_despejado = 1.1f;
  weather.intensidad_sombras_despejado = 1;

  weather.skybox_tarde = SunsetSky();
  weather.color_niebla_despejado_tarde = Color::Hex(0xE6A682);
  weather.iluminacion_color_despejado_tarde = Color::Hex(0xF0DEEE);

  weather.skybox_noche = NightSky();
  weather.color_niebla_noche = Color::Hex(0x18213A);
  weather.iluminacion_color_noche = Color::Hex(0x6A7496);
  weather.intensidad_luz_noche = 0.95f;
  weather.intensidad_sombras_noche = 0.5f;

  weather.skybox_lluvia = RainSky();
  weather.color_niebla_lluvia = Color::Hex(0x949DA6);
  weather.iluminacion_color_lluvia = Color{1.2f, 1.16f, 1.12f};
  weather.intensidad_luz_nublado = 0.36f;
  weather.intensidad_luz_lluvia = 0.16f;
  weather.intensidad_sombras_lluvia = 0.6f;
}

// Samples the road at zero offset every 8 units and bakes the floodlights over those points. A
// track of length 20 gives points at 0, 8 and 16; the end itself is left out, since the loop stops
// before the full length.
void SetFloodlights(ClimaCarrera& weather, const Track& track, const CircuitWorld& circuit) {
  constexpr float kSpacing = 8;
  std::vector<Vec3> road;
  for (float distance = 0; distance < track.length; distance += kSpacing) road.push_back(track.Point(distance, 0));
  const FloodlightMap map = MapFloodlights(std::move(road), circuit.floodlights);
  weather.mapa_luz_focos = map.texture;
  // The area comes from the same map as the texture above, and the two must be replaced together
  // or the light would fall in the wrong place.
  weather.world().Use<Environment>().lighting.light_map_area = map.area;

  // One object carries both switches: the first gets the glow of the floodlights, the second the
  // unlit and lit versions of the lamps.
  Object& switches = weather.world().AddObject("InterruptoresFocos");
  switches.Add<GestionadorFocosCircuito>().luces = circuit.floodlight_glow;
  auto& lamps = switches.Add<GestionadorLucesCircuito>();
  lamps.focos_apagados = circuit.lamps_unlit;
  lamps.focos_encendidos = circuit.lamps_lit;
}

// Works on the circuit's own road material, not on a copy, so whatever is drawn with it changes
// too. The reflection starts at the minimum colour, whose alpha is 0, and the weather keeps both
// ends of the range.
void SetWetRoad(ClimaCarrera& weather, const MaterialPtr& road) {
  weather.material_pista_mojada = road;
  weather.cubemap_pista_mojada = WetReflectionTexture();
  weather.color_reflejo_pista_minimo = kWhite.WithAlpha(0);
  weather.color_reflejo_pista_maximo = kWhite;
  road->Set(property::kReflectColor, weather.color_reflejo_pista_minimo);
}

// The drops start all through a box round the car and fall only a short way, so the air is full as soon as it rains.
Object& AddRainLayer(Object& group, std::string name, const MaterialPtr& material, int drops, float reach) {
  constexpr float kHeight = 8, kLifetime = 0.3f;
  // The quarter turn about X makes the layer's third axis vertical, which is why the box below
  // takes its height last. The centre sits at 0.6 of the height, 4.8 above the group.
  Object& layer = group.AddChild(std::move(name)).SetLocalPosition(kUp * (kHeight * 0.6f));
  auto& rain = layer.SetLocalRotation(FromEuler(90, 0, 0)).Add<ParticleSystem>();
  rain.material = material;
  rain.max_particles = drops;
  // Births per second times lifetime equals the cap, so the layer stays full without running over
  // it: 200 drops that live 0.3 s need about 667 a second.
  rain.rate = float(drops) / kLifetime;
  rain.box = {2 * reach, 2 * reach, kHeight};
  rain.local_space = true;
  rain.spread = 3;
  rain.lifetime = kLifetime;
  // At this speed a drop covers about 5.1 in its 0.3 s, less than the box's height of 8.
  rain.start_speed = 17;
  rain.stretch = 0.05f;
  rain.start_size = rain.end_size = 0.009f;
  rain.start_color = Color::Hex(0xDCE5EE, 0.42f);
  rain.end_color = rain.start_color.WithAlpha(0.25f);
  return layer;
}

// The three layers share one material and one parent, and the parent starts inactive. The drizzle
// is not switched off itself, so it comes with the group, while the two denser layers also need
// their own switch.
void AddRain(World& world, ClimaCarrera& weather) {
  const MaterialPtr water = MakeMaterial(Shading::kUnlit);
  water->blend = Blend::kAlpha;
  auto& rain = world.AddObject("Lluvia").Add<Lluvia>();
  Object& group = rain.object().AddChild("ObjetoDesactivacionTunel").AddChild("GrupoParticulas").SetActive(false);
  rain.grupo_particulas = group;
  AddRainLayer(group, "Llovizna", water, 200, 12);
  weather.particulas_lluvia = AddRainLayer(group, "ParticulasLluvia", water, 1000, 12).SetActive(false);
  rain.lluvia_intensa = AddRainLayer(group, "LluviaIntensa", water, 1600, 10).SetActive(false);
}

Object& AddScreenDrops(World& world) {
  constexpr int kUnderTheInterface = -10;
  constexpr float kSize = 110;
  Object& canvas = kit::AddCanvas(world, "GotasLluvia", kUnderTheInterface).object();
  auto& drops = canvas.Add<GotasLluviaCamara>();
  drops.transform_canvas = canvas;
  // The textures are made once, when the function is stored, and its capture keeps them for each
  // drop built later. There must be at least one, because the first is the starting image.
  drops.imagePrefab = [textures = ScreenDropTextures()](Object& drop) {
    // Below the screen, until it first lands.
    auto& rect = drop.SetName("Gota").Add<Rect>();
    // With both anchors on the same point the rectangle does not stretch with the screen, so its
    // size is exactly the 110 set below.
    rect.anchor_min = rect.anchor_max = {0.5f, -0.5f};
    rect.size_delta = Vec2(kSize);
    drop.Add<Image>().texture = textures.front();
    drop.Add<Gota>().texturas_gota = textures;
  };
  return canvas.SetActive(false);
}

void AddGraphicsLevels(World& world, const CircuitWorld& circuit) {
  Object& options = world.AddObject("OpcionesGraficas");
  options.Add<GestionCalidadGrafica>().volume = options.AddChild("PostProcessing").Add<PostProcessVolume>();
  options.Add<ModificarElementosCalidadGrafica>().elementos_a_desactivar = {circuit.fine_detail};
}

}  // namespace

// The weather comes before its helpers, which fill it through a reference. Only the tunnel is
// optional: a circuit without one has a null pointer here and gets no tunnel component.
void BuildAtmosphere(Object& game_logic, const CircuitLayout& layout, const CircuitWorld& circuit) {
  World& world = game_logic.world();
  world.AddObject("Luz_1").SetRotation(FromEuler(50, 0, 0)).Add<Light>();
  auto& weather = game_logic.Add<ClimaCarrera>();
  SetLight(weather);
  SetFloodlights(weather, layout.track, circuit);
  SetWetRoad(weather, circuit.wet_road);
  AddRain(world, weather);
  weather.gotas_lluvia = AddScreenDrops(world);
  if (circuit.tunnel) circuit.tunnel->Add<Tunel>();
  AddGraphicsLevels(world, circuit);
}

}  // namespace pelvanto
