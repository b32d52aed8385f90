#pragma once

#include <vector>

#include "platform/ui/label.hpp"

namespace pelvanto {

/// The trophy room: one trophy for each title.
class GestionadorTrofeosConseguidos : public Component {
 public:
  std::vector<Handle<Object>> array_trofeos;
  Handle<Label> guitext_campeonatos_ganados;

 private:
  void OnCreate() override;
  void OnStart() override;
};

/// The end of a season: the trophy just won, or a consolation.
class GestionadorTrofeosCampeonatoGanado : public Component {
 public:
  /// All hidden. The last stands for every later title too.
  std::vector<Handle<Object>> array_trofeos;
  Handle<Object> particulas;
  Handle<Object> iconoTriste;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
