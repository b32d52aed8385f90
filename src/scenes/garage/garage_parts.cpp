/*
 * Puts the kit's widgets together into the larger pieces that several screens share: a hidden view
 * with its own top bar, a headed section, small controls, a picture warning and a slowly turning
 * camera. Nothing is kept here between calls; a caller wires up what it gets back.
 */
#include "scenes/garage/garage_parts.hpp"

#include "localisation/binders/textos_garaje.hpp"
#include "localisation/texto_juego.hpp"
#include "scenes/menus/showroom.hpp"

namespace pelvanto {

using namespace kit;

View AddView(Box parent, const std::string& name) {
  const Box root = parent.Child(name).Hidden();
  const Box bar = TopBarRow(root);
  const auto back = IconButton(bar, name + "Cerrar", "arrow_back").OnKey(Key::kEscape);
  // The body starts a wide gap below the top bar, which keeps the two apart.
  const Box body = root.Child().Inset(kMargin, kTopBarHeight + kWideGap, kMargin, kFooterMargin);
  FadeIn(body);
  return {root, bar, back, Text(bar, kTitle), body};
}

Box AddSection(Box column, std::string_view heading, float height, std::string name) {
  const Box section =
      Column(Panel(column, std::move(name)).Height(height).Padded(kGap + kTightGap, kGap + kTightGap), kTightGap);
  SectionHeading(section, heading, kHeading.Sized(30));
  return section;
}

Widget<Button> SmallButton(Box row, std::string name, std::string_view text, std::string_view icon) {
  const auto button = TextButton(row, std::move(name), text, icon);
  button.caption()->font_size = 25;
  return button;
}

Widget<Label> NameText(Box parent, const TextStyle& style) { return Text(parent, style).MayBeEmpty(); }

Dialog AddPictureWarning(Box canvas, const std::string& name) {
  const Dialog dialog = AddDialog(canvas, name, {960, 400});
  dialog.title.WithIcon("broken_image", kWarning)->SetText(TextoJuego::boton_cargar_imagen);
  dialog.root.Add<TextoPanelAvisoTexturaCargada>().texto_aviso = Paragraph(dialog.body, {}, kBody.Sized(34));
  // Aceptar does nothing but click `close`, so the one handler a caller puts there later covers
  // both buttons.
  ConfirmButton(dialog, name + "Aceptar", TextoJuego::boton_aceptar).OnClick(*dialog.close, &Button::Click);
  return dialog;
}

void AddOrbitingCamera(CamaraOrbital& orbit, Object& target, float yaw, float pitch) {
  constexpr float kFieldOfView = 28;
  orbit.target = target;
  orbit.yMinLimit = 2;  // Never under the floor.
  orbit.yMaxLimit = 60;
  // A default: set it again after this call for another speed, as the team set does with 2.
  orbit.autoRotateSpeed = 6;
  orbit.object().SetRotation(FromEuler(pitch, yaw, 0));
  AddMenuCamera(orbit.object(), kFieldOfView, kExhibitAt);
}

}  // namespace pelvanto
