#pragma once

#include "platform/storage/preferences.hpp"
#include "state/startup/variables_globales_inicializador.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {

/// A new installation, just after start-up.
class StateFixture : public EngineFixture {
 protected:
  using Globales = VariablesGlobales;
  using Opciones = VariablesGlobalesOpciones;
  using Coches = VariablesGlobalesCoches;

  StateFixture() { VariablesGlobalesInicializador::Inicializar(); }

  /// Saves, forgets everything and starts up again from the disk.
  void Restart() {
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    Preferences::Open(folder.path());
    VariablesGlobalesInicializador::Inicializar();
  }

  /// A running component that does nothing.
  Component& AddIdleComponent() {
    return *world.Instantiate([](Object& object) { object.Add<Component>(); }).Get<Component>();
  }
};

}  // namespace pelvanto
