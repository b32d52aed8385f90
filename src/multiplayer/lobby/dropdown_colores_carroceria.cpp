/*
 * Fills a dropdown from the global body colours and paints it in brightened versions of them.
 * OnStart builds colores_ once, and its order matches both the options and the dropdown's value. A
 * change of value repaints the caption, while a click repaints the items of the opened list.
 */
#include "multiplayer/lobby/dropdown_colores_carroceria.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

// Green weighs most and blue least, as in the Rec. 709 luma.
float GetLuma(const Color& color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

}  // namespace

void DropdownColoresCarroceria::OnStart() {
  dropdown_ = Get<Dropdown>();
  if (!dropdown_) return Log::Error("[DropdownColoresCarroceria] No se encontró Dropdown.");
  if (!captionBackground) captionBackground = Get<Image>();
  RellenarOpciones();
  dropdown_->SetValue(0);
  // Painted directly, because the handler is not subscribed yet. RellenarOpciones must have run,
  // as the colour comes from colores_.
  AplicarColorCaption(0);
  dropdown_->on_change.Subscribe(this, &DropdownColoresCarroceria::AplicarColorCaption);
  dropdown_->on_click.Subscribe(this, &DropdownColoresCarroceria::ColorizarOpciones);
}

void DropdownColoresCarroceria::RellenarOpciones() {
  std::vector<std::string> opciones;
  for (const Color& color : VariablesGlobalesCoches::array_colores_carrocerias) {
    colores_.push_back(AjustarLuminosidad(color));
    // The colour is already in the list, so its size numbers the options from 1.
    opciones.push_back(mostrarTexto ? fmt::format("Color {0}", colores_.size()) : "");
  }
  dropdown_->SetOptions(std::move(opciones));
}

void DropdownColoresCarroceria::AplicarColorCaption(int index) {
  if (captionBackground) captionBackground->color = colores_[std::clamp(index, 0, int(colores_.size()) - 1)];
}

// The list is made anew at each click, just before the click is announced.
void DropdownColoresCarroceria::ColorizarOpciones() {
  const Object* lista = world().Find("Dropdown List");
  const Object* contenido = lista ? lista->FindChild("Viewport/Content") : nullptr;
  if (!contenido) return;
  // Stops at the shorter of the two, so a list with more or fewer items than colours is not
  // overrun.
  for (std::size_t i = 0; i < std::min(colores_.size(), contenido->children().size()); ++i) {
    const Object& opcion = *contenido->children()[i];
    opcion.FindChild("Item Background")->Get<Image>()->color = colores_[i];
    opcion.FindChild("Item Checkmark")->Get<Image>()->color = kWhite;
    // Pure yellow, at about 0.93, gets black text; pure red, at about 0.21, gets white.
    opcion.FindChild("Item Label")->Get<Label>()->color = GetLuma(colores_[i]) > 0.5f ? kBlack : kWhite;
  }
}

Color DropdownColoresCarroceria::AjustarLuminosidad(const Color& color) const {
  // At the default factor a channel of 0.8 becomes 1.2 and is cut to 1. Alpha keeps its original
  // value.
  const Color clara = color.Scaled(factorLuminosidad);
  return {Clamp01(clara.r), Clamp01(clara.g), Clamp01(clara.b), color.a};
}

}  // namespace pelvanto
