#include "scenes/menus/showroom.hpp"

#include "art/menus/showroom_art.hpp"
#include "menus/shell/escenario_menus.hpp"
#include "menus/shell/musica_fondo.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/track/decorados.hpp"
#include "scenes/cars/car_model.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr float kFieldOfView = 28;
constexpr float kCameraPitch = 11;
constexpr float kFirstYaw = 124;  // A front three-quarter view, with the nose to the left.
constexpr float kDegreesASecond = 3;
constexpr float kCarMiddle = 0.25f;  // m ahead of its origin.

/// Keeps a camera's picture in step with the canvas as the screen changes shape.
class Framing : public Component {
 public:
  float field_of_view = 0;
  Vec2 subject_at{};

 private:
  void OnLateFrame() override {
    Camera& camera = *Get<Camera>();
    const float narrowing = std::max(Canvas::kReferenceSize.x / Canvas::kReferenceSize.y / camera.aspect(), 1.0f);
    const float half_height = std::tan(field_of_view / 2 * kDegToRad) * narrowing;
    const Vec2 offset = (subject_at * 2.0f - 1.0f) * Vec2(camera.aspect(), 1) * half_height;
    camera.field_of_view = 2 * std::atan(half_height) * kRadToDeg;
    // Turned about the upright, so that the horizon stays level.
    const Quat upright_turn = AngleAxis(-std::atan(offset.x) * kRadToDeg, kUp);
    object().SetRotation(upright_turn * object().parent()->rotation() *
                         AngleAxis(std::atan(offset.y) * kRadToDeg, kRight));
  }
};

class Unveiling : public Component {
 public:
  Handle<Object> viewer;

 private:
  static constexpr float kSwing = 50;  // Degrees.
  static constexpr float kRate = 5;    // A second.

  void OnEnable() override {
    rest_ = ToEuler(viewer->rotation()).y - kFirstYaw;
    swing_ = kSwing;
  }
  void OnFrame() override {
    swing_ *= std::exp(-kRate * Time::delta());
    object().SetLocalRotation(AngleAxis(rest_ + swing_, kUp));
  }

  float rest_ = 0, swing_ = 0;
};

/// Puts the chosen car on its stand once the scene's logic is created, for the main menu ends a duel's choice then, and
/// follows the duel menu's choice of model. A stand is furnished when its model is first chosen.
class ChosenCar : public Component {
 private:
  void OnCreate() override { Show(VariablesGlobalesCoches::GetCocheSeleccionado()); }
  void OnFrame() override {
    if (const int selected = VariablesGlobalesCoches::GetCocheSeleccionado(); selected != shown_) Show(selected);
  }

  void Show(int model) {
    const std::vector<Handle<Object>>& stands = Get<EstablecerCocheMostradoMenu>()->array_coches;
    if (model < 0 || model >= int(stands.size())) return;
    if (stands[model]->children().empty()) AddShowroomModel(*stands[model], model);
    for (int other = 0; other < int(stands.size()); ++other) stands[other]->SetActive(other == model);
    shown_ = model;
  }

  int shown_ = -1;
};

void AddSelectedCar(World& world) {
  Object& turntable = world.AddObject("Coches").SetPosition({0, 0, -kCarMiddle});
  auto& mostrado = turntable.Add<EstablecerCocheMostradoMenu>();
  for (int model = 0; model < kNumeroModelos; ++model) mostrado.array_coches.push_back(turntable.AddChild("Coche"));
  turntable.Add<ChosenCar>();
}

}  // namespace

Object& AddExhibit(Object& turntable, int model, Object& viewer) {
  Object& stand = turntable.AddChild("Coche");
  stand.Add<Unveiling>().viewer = viewer;
  AddShowroomModel(stand.AddChild("Modelo").SetLocalPosition({0, 0, -kCarMiddle}), model);
  return stand;
}

Camera& AddMenuCamera(Object& holder, float field_of_view, const Vec2& subject_at) {
  Object& object = holder.AddChild("Camara");
  auto& framing = object.Add<Framing>();
  framing.field_of_view = field_of_view;
  framing.subject_at = subject_at;
  object.Add<AudioListener>();
  return object.Add<Camera>();
}

void AddMenuMusic(World& world) { world.AddObject("MusicaFondo").SetTag(MusicaFondo::kTag).Add<MusicaFondo>(); }

void AddStudio(World& world) {
  AddMenuMusic(world);
  const Lighting& studio = world.Use<Environment>().lighting = Lighting::Studio();
  world.AddObject("Luz_1").SetRotation(FromEuler(62, 150, 0)).Add<Light>();

  Object& set = world.AddObject("Estudio");
  set.Add<GestionCalidadGraficaMenus>();
  auto& configurador = set.Add<ConfiguradorRenderSettingMenus>();
  configurador.skybox = studio.sky;
  configurador.color_niebla_despejado = studio.fog_color;
  configurador.intensidad_luz_despejado = 1.1f;
  for (const SetPiece& piece : ShowroomPieces())
    set.Add<MeshRenderer>(piece.mesh, piece.material).casts_shadows = false;
}

Camera& AddShowroom(World& world, const ShowroomOptions& options) {
  AddStudio(world);
  if (options.with_car) AddSelectedCar(world);

  Object& pivot = world.AddObject("PivoteCamara");
  pivot.Add<MantenerRotacionPosicionEntreEscenas>();
  pivot.Add<Rotor>().velocidad_rotacion = kDegreesASecond;
  // The pivot is a metre above the floor; the arm points at the middle of the car.
  const Quat aim = FromEuler(kCameraPitch, kFirstYaw, 0);
  Object& arm =
      pivot.AddChild("Brazo").SetLocalRotation(aim).SetLocalPosition(aim * kForward * -options.distance - kUp * 0.6f);
  return AddMenuCamera(arm, kFieldOfView, options.car_at);
}

}  // namespace pelvanto
