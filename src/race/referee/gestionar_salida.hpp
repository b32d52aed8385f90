#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.hpp"

namespace pelvanto {

class GestionSonidosEscena;

/// The start: five lights come on one by one, and the cars are released when they go out.
class GestionarSalida : public Component {
 public:
  static constexpr int kNumeroSemaforos = 5;

  std::array<Handle<Object>, kNumeroSemaforos> semaforos;  ///< Active is lit.
  Handle<GestionSonidosEscena> script_sonidos_escena;      ///< Optional.
  // Seconds after the scheduled time.
  std::array<double, kNumeroSemaforos> offsets{2, 3, 4, 5, 6};
  double offsetSalida = 7;

  bool semaforoIniciado = false;
  bool salidaPermitida = false;
  /// The computer cars' extra grip off the line is over.
  bool ajustar_parametros_carrera_ia = false;

  bool GetSalidaPermitida() const { return salidaPermitida; }
  bool GetAjustarParametrosCarreraIA() const { return ajustar_parametros_carrera_ia; }

  /// The start clock, in seconds: the server's in an online duel, else game time.
  double Now() const;
  /// Starts the sequence afresh, at a time of the start clock.
  void ProgramarSemaforoAbsoluto(double startAt);
  void ProgramarSemaforoEn(double delaySeconds) { ProgramarSemaforoAbsoluto(Now() + delaySeconds); }
  /// A championship race waits for this.
  void FinalizarIntroCarrera();

 private:
  void OnCreate() override { SetAll(false); }
  void OnStart() override;
  void OnFrame() override;
  void LanzarMensajeSalida();
  void SetAll(bool encendidos);
  void ResetFlags();
  void DarSalida();
  Routine AjustarParametrosCarreraIA(float segundos);

  std::optional<double> inicio_;  // Of the scheduled sequence.
};

}  // namespace pelvanto
