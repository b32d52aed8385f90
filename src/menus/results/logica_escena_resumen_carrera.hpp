#pragma once

#include "menus/shell/componente_menu.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

class EfectoNumerosProgresivos;
class HUDDineroBarraSuperior;
class TextoEscenaResumenCarrera;
struct Temporada;

/// The summary after a session. When it is created it settles the career, in one save: points, title, prize money,
/// statistics, achievements and the next race.
class LogicaEscenaResumenCarrera : public ComponenteMenu {
 public:
  Handle<Object> menu_carrera_campeonato, menu_entrenamiento, menu_resumen_carrera_clasificacion, menu_final_campeonato;
  Handle<Object> barra_superior_menus;
  Handle<Object> panel_paradas_carrera, panel_penalizaciones, boton_incidencias_carrera;

  Handle<Object> panel_ver_video, panel_sustituto_ver_video, panel_recompensa_conseguida;
  Handle<Label> guitext_recompensa_conseguida;

  Handle<Label> guitex_informacion_final_campeonato;
  Handle<Label> guitex_valor_recompensa_ganador_campeonato, guitex_valor_recompensa_finalizacion_campeonato;
  Handle<Object> icono_campeonato_ganado, icono_campeonato_no_ganado;

  Handle<Label> guitext_valor_dinero_conseguido, guitext_valor_dinero_total, guitext_valor_posicion,
      guitext_valor_puntos;
  Handle<Image> guitexture_primero, guitexture_segundo, guitexture_tercero;
  Handle<Label> guitext_primero, guitext_segundo, guitext_tercero;

  Handle<HUDDineroBarraSuperior> script_hud_dinero;
  Handle<EfectoNumerosProgresivos> script_efecto_numeros_progresivos;
  Handle<TextoEscenaResumenCarrera> script_escena_resumen_carrera;

  int dinero_total = 0;
  /// The race's prize and, once it is paid, the video's bonus.
  int dinero_conseguido = 0;
  bool recompensa_video_entregada = false;

  /// After a season's last race it shows the season's end, and pays for it, in place of leaving.
  void BotonMenuPrincipal();
  /// Pays the bonus for a watched advert, once.
  void VideoRecompensaCompletado();
  static int CalcularRecompensaVideo();

  void BotonCerrarPanelRecompensaVideo();
  void BotonAbrirPanelParadasCarrera() { AbrirPanel(*panel_paradas_carrera); }
  void BotonCerrarPanelParadasCarrera() { CerrarPanel(*panel_paradas_carrera); }
  void BotonAbrirPanelPenalizaciones() { AbrirPanel(*panel_penalizaciones); }
  void BotonCerrarPanelPenalizaciones() { CerrarPanel(*panel_penalizaciones); }

 private:
  void OnCreate() override;
  void LiquidarCarrera();
  void EstablecerPodio();
  void EstablecerDineroConseguido();
  void EstablecerDineroTotal(int ingreso);
  void EstablecerDineroFinalCampeonato();
  void AjustarGUICarreraCampeonato();
  void AjustarGUIMenuFinalCampeonato();
  void EscribirDinero();
  bool FinalDeTemporada() const;
  void AbrirPanel(Object& panel);
  void CerrarPanel(Object& panel);

  const Temporada* temporada_ = nullptr;
};

}  // namespace pelvanto
