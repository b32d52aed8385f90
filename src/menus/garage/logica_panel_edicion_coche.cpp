/*
 * Keeps a cursor of team and driver over the cars of the model on show and applies each edit to
 * the car under it. The browsing buttons move the cursor through EstablecerPanelEquipo, which
 * rewrites the texts and repaints. Colours, loaded textures and resets change the car that
 * CocheEnVista finds, then call Repintar to bring the scene up to date.
 */
#include "menus/garage/logica_panel_edicion_coche.hpp"

#include "localisation/texto_juego.hpp"
#include "menus/garage/logica_escena_seleccion_coche.hpp"
#include "platform/core/log.hpp"
#include "state/images/texture_manager.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

void LogicaPanelEdicionCoche::OnCreate() {
  for (int color = 0; color < kNumeroEquipos; ++color)
    array_botones_colores[color]->color = VariablesGlobalesCoches::array_colores_carrocerias[color];
}

// Returns a reference into the global array, so an edit made through it changes the shared car and
// not a copy. The model comes from the garage scene, the car within it from the two counters.
Coche& LogicaPanelEdicionCoche::CocheEnVista() const {
  const LogicaEscenaSeleccionCoche& garaje = *script_logica_escena_seleccion_coche;
  return VariablesGlobalesCoches::array_coches_modelo.at(garaje.GetIndiceCocheActual())
      .at(garaje.GetIndiceCocheIndividual(contador_equipo_, contador_pareja_));
}

void LogicaPanelEdicionCoche::EstablecerPanelEquipo(int indice_equipo, int indice_pareja) {
  // The counters change first because Repintar, at the end, reads them and not the parameters.
  contador_equipo_ = indice_equipo;
  contador_pareja_ = indice_pareja;
  const Equipo& equipo = VariablesGlobales::array_equipos.at(indice_equipo);
  // Team 0 alone is not enough: with pair 1 it already gets the title and colour of a computer
  // car.
  const bool del_jugador = indice_equipo == 0 && indice_pareja == 0;
  if (script_logica_escena_seleccion_coche->GetIndiceCocheActual() == kModeloNascar) {
    nombre_equipo_individual->SetText(EscapeMarkup(equipo.nombre_equipo));
    nombre_piloto_individual->SetText(
        EscapeMarkup((indice_pareja == 0 ? equipo.piloto_1 : equipo.piloto_2)->nombre_piloto));
    icono_equipo_individual->texture = equipo.icono_equipo;
    guitext_titulo_tu_equipo->SetText(del_jugador ? TextoJuego::tu_coche : TextoJuego::coche_ia);
  } else {
    nombre_equipo->SetText(EscapeMarkup(equipo.nombre_equipo));
    nombre_piloto_1_equipo->SetText(EscapeMarkup(equipo.piloto_1->nombre_piloto));
    nombre_piloto_2_equipo->SetText(EscapeMarkup(equipo.piloto_2->nombre_piloto));
    icono_equipo->texture = equipo.icono_equipo;
    guitext_titulo_tu_equipo->SetText(del_jugador ? TextoJuego::tu_equipo : TextoJuego::equipo_ia);
  }
  guitext_titulo_tu_equipo->color = del_jugador ? color_tu_equipo : color_equipo_ia;
  Repintar();
}

void LogicaPanelEdicionCoche::Repintar() {
  script_logica_escena_seleccion_coche->EstablecerMateriales(contador_equipo_, contador_pareja_);
  script_logica_escena_seleccion_coche->EstablecerMaterialesHalo(contador_equipo_);
}

// Forgetting the direction matters as much as zeroing the counters: it makes the next arrow press
// count as a first one again.
void LogicaPanelEdicionCoche::ResetearContadores() {
  contador_equipo_ = contador_pareja_ = 0;
  ultima_direccion_ = kSinDireccion;
}

void LogicaPanelEdicionCoche::Avanzar(int equipos) {
  Pulsar();
  // Adding kNumeroEquipos keeps the left side of % from going negative. One step back from team 0
  // gives kNumeroEquipos - 1, the last team, where a bare -1 would stay -1.
  EstablecerPanelEquipo((contador_equipo_ + equipos + kNumeroEquipos) % kNumeroEquipos, contador_pareja_);
}

void LogicaPanelEdicionCoche::AvanzarCoche(int direccion) {
  // The first press only swaps the pair, whichever way it goes.
  const int ultimo_del_equipo = direccion == kDerecha ? 1 : 0;
  // The team changes when the step leaves its last driver in that direction. After a reset at team
  // 0, pair 0, a first press right gives pair 1, a second gives team 1, pair 0, and a press left
  // then returns to team 0, pair 1.
  const bool cambia_equipo = ultima_direccion_ != kSinDireccion && contador_pareja_ == ultimo_del_equipo;
  // Stored only after the test above, which needs the previous value to recognise a first press.
  ultima_direccion_ = direccion;
  contador_pareja_ = 1 - contador_pareja_;
  // A step of 0 is still needed, as it redraws the panel for the other driver.
  Avanzar(!cambia_equipo ? 0 : direccion == kDerecha ? 1 : -1);
}

void LogicaPanelEdicionCoche::BotonPanelEdicionColores(int indice_boton) {
  Pulsar();
  // Remembered for BotonColor, which runs on a later press. There kCarroceria paints the body and
  // any other value the halo.
  indice_partes_a_editar_ = indice_boton;
  MostrarPanel(panel_edicion_colores);
}

void LogicaPanelEdicionCoche::BotonColor(int indice_color) {
  Pulsar();
  if (indice_partes_a_editar_ == kCarroceria) {
    CocheEnVista().SetIndiceColorCarroceriaGuardado(indice_color, contador_equipo_);
  } else {
    Log::Info("{}", indice_color);
    CocheEnVista().SetIndiceColorHaloGuardado(indice_color, contador_equipo_);
  }
  Repintar();
}

void LogicaPanelEdicionCoche::BotonCargarTexturaCarroceria() { CargarTextura(false); }
void LogicaPanelEdicionCoche::BotonCargarTexturaHalo() { CargarTextura(true); }

void LogicaPanelEdicionCoche::CargarTextura(bool es_halo) {
  Pulsar();
  // The player can browse on while the picker is open: the picture goes to the car that it was asked for.
  Coche& coche = CocheEnVista();
  TextureManager::CargarTexturaYGuardar(*this, es_halo ? coche.ArchivoHalo() : coche.ArchivoCarroceria(), false,
                                        es_halo, contador_equipo_,
                                        [this, &coche, es_halo](bool exito, TexturePtr textura) {
                                          // On failure the car keeps the texture it had.
                                          if (!exito) return AbrirPanelAvisos();
                                          (es_halo ? coche.textura_halo : coche.textura_carroceria) = textura;
                                          // Repaints the car on show at this moment, which may no
                                          // longer be the one that received the picture.
                                          Repintar();
                                        });
}

void LogicaPanelEdicionCoche::ResetearCarroceriaEquipo() {
  Pulsar();
  CocheEnVista().ResetearCarroceria();
  Repintar();
}

void LogicaPanelEdicionCoche::ResetearHaloEquipo() {
  Pulsar();
  CocheEnVista().ResetearHalo();
  Repintar();
}

void LogicaPanelEdicionCoche::MostrarPanel(const Object* panel) {
  // At most the requested overlay stays on. Null matches neither, so both go off and the line
  // below brings back the editor's own panels.
  for (Object* encima : {panel_aviso_textura_incorrecta, panel_edicion_colores}) encima->SetActive(encima == panel);
  for (Object* propio : {panel_arriba, panel_abajo, panel_ocultar_gui}) propio->SetActive(!panel);
}

void LogicaPanelEdicionCoche::BotonCerrarPaneles() {
  Pulsar();
  MostrarPanel(nullptr);
}

void LogicaPanelEdicionCoche::BotonOcultarTodoElGUI() {
  Pulsar();
  gui_oculto_ = !gui_oculto_;
  todo_menu_edicion->SetActive(!gui_oculto_);
  // The flag doubles as the index: false picks icon 0, true icon 1.
  imagen_boton_ocultar->SetIcon(sprites_boton_ocultar[gui_oculto_]);
}

void LogicaPanelEdicionCoche::Visitar(Link enlace) {
  Pulsar();
  OpenLink(enlace);
}

}  // namespace pelvanto
