// What tells a new player how to drive and where to stop.

#include "art/circuit/circuit_layout.hpp"
#include "localisation/texto_juego.hpp"
#include "race/hud/ayuda_conduccion.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

using namespace kit;

constexpr float kKeySize = 36;

// The action is a reference, so it must name a string that outlives the binding, as the texts of
// TextoJuego do; a temporary would dangle. It also makes the struct unassignable, so a vector of
// these can drop its last element but can't erase one from the middle.
struct Binding {
  const std::string& action;
  std::string_view letter;
  std::vector<std::string_view> arrows;
};

void AddBinding(Box parent, const Binding& binding) {
  const Box line = Row(parent, 4);
  if (!binding.letter.empty()) KeyHint(line, binding.letter).Size(kKeySize, kKeySize);
  for (const std::string_view arrow : binding.arrows) KeyHint(line, "", arrow).Size(kKeySize, kKeySize);
  Spacer(line, 4);
  Text(line, kBody.Sized(25).Tinted(kInk), binding.action);
}

void AddWayToThePits(Box parent, const CircuitLayout& layout, float text_size) {
  // The qualifier is needed because kit has a kLeftSide too, an anchor for placing boxes, and this
  // file uses that whole namespace.
  const bool left = layout.pit.side == pelvanto::kLeftSide;
  Paragraph(parent, left ? TextoJuego::ayuda_boxes_izquierda : TextoJuego::ayuda_boxes_derecha, kBody.Sized(text_size))
      .Set(&Label::vertical_align, Label::Align::kCentre);
}

}  // namespace

void RaceInterface::AddKeyLegend(Box parent, int columns) const {
  using T = TextoJuego;
  std::vector<Binding> bindings{{T::ayuda_acelerar, "", {"arrow_upward"}},
                                {T::ayuda_frenar, "", {"arrow_downward"}},
                                {T::ayuda_girar, "", {"arrow_back", "arrow_forward"}},
                                {T::ayuda_camara, "C", {}},
                                {T::ayuda_retrovisor, "B", {}},
                                {T::ayuda_ers, "E", {}}};
  // Counted before the boost is dropped, so that the layout stays the same. With two columns, six
  // bindings give three rows, and the five that may remain fill three and two; counting afterwards
  // would give two rows and a third column. The number of columns must be from 1 to 6, or the
  // division or the remainder below would be by zero.
  const std::size_t rows = bindings.size() / std::size_t(columns);
  if (VariablesGlobalesCoches::GetCocheSeleccionado() == kModeloNascar) bindings.pop_back();  // It has no boost.

  const Box table = Row(parent);
  Box column;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    // True for the first binding, so column is a real box before anything is added to it.
    if (i % rows == 0) column = Column(table, kTightGap);
    AddBinding(column.Child().Height(kKeySize + 4), bindings[i]);
  }
}

void RaceInterface::AddPitDirections(Box parent, float text_size) const {
  const Box line = Row(parent, 12);
  PitMark(line).Size(64, kKeySize);
  AddWayToThePits(line, layout, text_size);
}

void RaceInterface::AddDrivingHelp() const {
  auto& help = canvas.Add<AyudaConduccion>();
  // A multiplayer race gets neither the stop prompt nor the pit directions, and aviso_parada is
  // then left unset.
  const bool has_pits = !VariablesGlobales::EsMultijugador();
  if (has_pits) {
    const Box prompt = Plate(right_column).Named("AvisoParada").Height(96).Hidden();
    AddWayToThePits(prompt.Padded(kGap, 4), layout, 22);
    help.aviso_parada = prompt;
  }
  // Past this point it is all about the keyboard, so elsewhere panel_teclas stays unset.
  if (!VariablesGlobales::google_pc) return;

  // The extra 96 units of height hold the divider and the pit directions, which are added only
  // when there are pits.
  const Box keys = Plate(instruments).Named("AyudaTeclas").At(kBottomLeft, {488, has_pits ? 264 : 168}, Vec2(kEdge));
  help.panel_teclas = keys;
  Paint(keys, kAccent).Top(4);
  const Box column = Column(keys.Padded(kGap, kGap), kTightGap);
  AddKeyLegend(column.Child().Height(136), 2);
  if (!has_pits) return;
  Divider(column);
  AddPitDirections(column, 22);
}

}  // namespace pelvanto
