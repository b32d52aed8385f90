#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/constantes.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class Texture;

inline constexpr int kVueltasClasificacion = 5;

/// One pit stop.
struct ParadaCambioNeumatico {
  TipoNeumatico neumatico_puesto_parada;
  int vuelta_cambio_neumatico;

  TipoNeumatico GetNeumaticoParada() const { return neumatico_puesto_parada; }
};

/// One driver of the roster: who they are, and how their current session is going. Only the name is stored.
class Piloto {
 public:
  static constexpr std::size_t kMaximoParadas = 5;

  Piloto(std::string tag, int indice_p, int indice_e);

  // Identity.

  int indice_piloto;
  int indice_equipo;
  /// "Player" or "Player_IA_0" to "Player_IA_20"; the driver's car carries the same tag.
  std::string tag_piloto;
  std::string nombre_piloto;
  /// The name's first three characters in capitals.
  std::string nombre_piloto_adbreviado;

  /// Also stores it.
  void SetNombrePiloto(std::string_view nombre);

  // Looks: the player's picture where there is one, else the default. Any of them may be null.

  std::shared_ptr<Texture> icono_piloto, icono_piloto_predeterminado;
  std::shared_ptr<Texture> textura_ropa, textura_ropa_predeterminada;
  std::shared_ptr<Texture> textura_casco, textura_casco_predeterminada;

  void EstablecerTexturasPiloto(std::shared_ptr<Texture> ropa_predeterminada,
                                std::shared_ptr<Texture> casco_predeterminado);
  /// Leaves the picture's file to the editor.
  void ResetearIconoPiloto() { icono_piloto = icono_piloto_predeterminado; }
  /// These two also delete the player's picture.
  void ResetearTexturaRopa();
  void ResetearTexturaCasco();
  void LiberarTexturasRopa() { textura_ropa = textura_ropa_predeterminada = nullptr; }

  // The session. Times are in seconds and positions count from 0.

  int limites_de_pista_superados = 0;
  /// The sum of the completed laps.
  float tiempo_total_carrera = 0;
  int segundos_penalizacion = 0;
  float tiempo_tras_penalizacion = 0;
  float tiempo_ultima_vuelta_carrera = 0;
  float tiempo_gap = 0;
  int lap_actual = 1;
  std::array<float, 3> array_mejor_tiempo_sectores{kSinTiempoSector, kSinTiempoSector, kSinTiempoSector};
  /// kSinTiempo where no lap is set.
  std::array<float, kVueltasClasificacion> array_tiempos_clasificacion_piloto{};
  float mejor_tiempo_clasificacion_piloto = 0;
  int posicion_clasificacion = 0;
  int posicion_carrera = 0;
  /// Checkpoints passed.
  int contador_posicionadores = 0;
  bool abandono = false;
  TipoNeumatico neumaticos_inicio = TipoNeumatico::blandos;
  std::vector<ParadaCambioNeumatico> lista_paradas;

  void SetLimitePistaSuperados(int valor) { limites_de_pista_superados = valor; }
  float GetTiempoTotalCarrera() const { return tiempo_total_carrera; }
  void SetAbandono(bool valor) { abandono = valor; }
  void SetNeumaticosInicio(TipoNeumatico valor) { neumaticos_inicio = valor; }
  void SetMejorTiempoClasificacion(float valor) { mejor_tiempo_clasificacion_piloto = valor; }
  void SetElemetoArrayTiemposClasificacion(int indice, float valor) {
    array_tiempos_clasificacion_piloto.at(indice) = valor;
  }
  float GetMejorTiempoSector(int sector) const { return array_mejor_tiempo_sectores.at(sector); }
  void SetMejorTiempoSector(int sector, float tiempo) { array_mejor_tiempo_sectores.at(sector) = tiempo; }
  void ResetearTiemposSectores() { array_mejor_tiempo_sectores.fill(kSinTiempoSector); }

  /// Dropped beyond five stops, beyond as many stops as laps begun, or beyond the race distance.
  void AgregarParada(TipoNeumatico neumatico, int vuelta);
  void LimpiarListaParadas() { lista_paradas.clear(); }

  /// Makes up five qualifying laps on a calendar circuit. The player gets them only when `tipo_posicionamiento` is 1;
  /// otherwise they are left to be driven.
  void EstablecerTiemposClasificacion(int indice_circuito, int tipo_posicionamiento, int conduccion_seleccionada);
  /// The tyre that a computer driver is shown on in the qualifying standings.
  static TipoNeumatico GetNeumaticosClasificacionIA(int indice_coche, Clima clima, bool lloviendo);

 private:
  void SetNombrePilotoAbreviado(std::string_view nombre);
};

}  // namespace pelvanto
