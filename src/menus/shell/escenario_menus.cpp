/*
 * Prepares the set behind the menus as each scene starts: the camera takes up the pose it last
 * had, the fog, sky and light are set, and one car model is left visible. The camera's pose passes
 * between scenes through two global variables.
 */
#include "menus/shell/escenario_menus.hpp"

#include "platform/scene/world.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr float kDensidadNiebla = 0.01f;
constexpr float kDistanciaSombras = 20;

}  // namespace

void MantenerRotacionPosicionEntreEscenas::OnStart() {
  object().SetPose({VariablesGlobales::posicion_camara_menus, VariablesGlobales::rotacion_camara_menus});
}

void MantenerRotacionPosicionEntreEscenas::OnLateFrame() {
  // Written each frame, so the globals already hold the latest pose whenever the scene is changed.
  VariablesGlobales::posicion_camara_menus = object().position();
  VariablesGlobales::rotacion_camara_menus = object().rotation();
}

void ConfiguradorRenderSettingMenus::OnStart() {
  Environment& entorno = world().Use<Environment>();
  entorno.lighting.fog = !desactivar_niebla;
  entorno.lighting.fog_density = kDensidadNiebla;
  entorno.lighting.fog_color = color_niebla_despejado;
  entorno.lighting.sky = skybox;
  entorno.lighting.ambient_color = iluminacion_color_despejado;

  const Handle<Light> luz_escena = world().Find<Light>("Luz_1");
  // The light is used without a check, so a menu scene must contain "Luz_1".
  luz_escena->intensity = intensidad_luz_despejado;
  ActivarSombrasSuaves(*luz_escena, kDistanciaSombras);
}

void EstablecerCocheMostradoMenu::OnCreate() {
  const int seleccionado = VariablesGlobalesCoches::GetCocheSeleccionado();
  // An index outside the list matches no model and leaves them all hidden.
  for (int modelo = 0; modelo < int(array_coches.size()); ++modelo)
    array_coches[modelo]->SetActive(modelo == seleccionado);
}

}  // namespace pelvanto
