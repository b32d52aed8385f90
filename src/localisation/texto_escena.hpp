#pragma once

#include "platform/scene/component.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// The base of the text binders: each fills the fixed labels of one screen in the current language, when it starts.
class TextoEscena : public Component {
 public:
  using Rotulo = Handle<Label>;

  virtual void EstablecerTexto() = 0;

 protected:
  static void Escribir(std::initializer_list<std::pair<Rotulo, std::string_view>> textos) {
    for (const auto& [rotulo, texto] : textos) rotulo->SetText(texto);
  }

  template <class Rotulos>
  static void EscribirEnTodos(const Rotulos& rotulos, std::string_view texto) {
    for (const Rotulo& rotulo : rotulos) rotulo->SetText(texto);
  }

 private:
  void OnStart() override { EstablecerTexto(); }
};

}  // namespace pelvanto
