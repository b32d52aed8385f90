/*
 * Builds the garage's livery editor under one hidden root and hands its widgets to two logic
 * objects: the editor's own, which is added to that root, and the garage's, which was there
 * before. AddLiveryEditor links the two to each other first, then lays out the owners and paint
 * sections in the left column, the links and save button at the foot, the colour view and the
 * picture warning. Buttons call methods of either logic. Captions left empty here are handed to
 * the garage's text binder.
 */
#include "art/team_art.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/garage/logica_panel_edicion_coche.hpp"
#include "scenes/garage/garage.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaPanelEdicionCoche;
using Handler = void (Logica::*)();

constexpr float kOwnerHeight = 296;
// The halo uses this twice, for the section and for the box around it, so that the two stay
// equally tall.
constexpr float kSectionHeight = 232;

/// Whose car is in view. Returns the column for the drivers' names.
Box AddOwner(Box panel, const std::string& name, const Garage& garage, Logica& logica, Handler previous, Handler next,
             Handle<Image>& emblem, Handle<Label>& team) {
  const Stepper stepper = AddStepper(panel, name);
  stepper.root.Bottom(kControlHeight);
  // Both owner panels bind the same two keys and fill the same room, so they are alternatives and
  // not neighbours.
  stepper.previous.OnKey(Key::kLeft).OnClick(logica, previous);
  stepper.next.OnKey(Key::kRight).OnClick(logica, next);
  // A list, because each call of AddOwner adds one more stepper with this title.
  garage.textos.guitext_titulo_equipo.push_back(stepper.value);

  emblem = Picture(panel).At(kTopLeft, Vec2(160));
  // Clears the emblem's 160 at the left, the shared caption's 32 at the top and the stepper at the
  // foot.
  const Box names = Column(panel, 0).Inset(160 + kPadding, 32, 0, kControlHeight);
  team = NameText(names, kHeading.Sized(40));
  return names;
}

void AddOwners(Box panel, const Garage& garage, Logica& logica) {
  const Box room = panel.Padded(kGap + kTightGap, kGap + kTightGap);
  // The caption hangs in `room`, outside both panels, so it serves either. It lines up with the
  // names through the same 160 + kPadding and 32 that AddOwner uses: change them together.
  logica.guitext_titulo_tu_equipo = Text(room, kCaption).Top(32).Inset(160 + kPadding, 0, 0, 0);
  logica.color_tu_equipo = kAccentInk;
  logica.color_equipo_ia = kMutedInk;

  const Box team = room.Child("PanelEquipo");
  const Box drivers = AddOwner(team, "Equipo", garage, logica, &Logica::BotonFlechaIzquierdaEquipo,
                               &Logica::BotonFlechaDerechaEquipo, logica.icono_equipo, logica.nombre_equipo);
  logica.nombre_piloto_1_equipo = NameText(drivers, kBody.Sized(28)).WithIcon("sports_motorsports", kMutedInk);
  logica.nombre_piloto_2_equipo = NameText(drivers, kBody.Sized(28)).WithIcon("sports_motorsports", kMutedInk);
  // The garage's logic gets each panel as one box, and can show or hide it with all its names and
  // arrows.
  garage.logica.panel_equipo = team;

  const Box single = room.Child("PanelIndividual");
  const Box driver =
      AddOwner(single, "Individual", garage, logica, &Logica::BotonFlechaIzquierdaIndividual,
               &Logica::BotonFlechaDerechaIndividual, logica.icono_equipo_individual, logica.nombre_equipo_individual);
  logica.nombre_piloto_individual = NameText(driver, kBody.Sized(28)).WithIcon("sports_motorsports", kMutedInk);
  garage.logica.panel_individual = single;
}

/// The buttons for the body or the halo. Returns the one that loads a picture.
Widget<Button> AddPaintButtons(Box section, const std::string& name, Logica& logica, int part, Handler load,
                               Handler reset) {
  const Box row = Row(section, 0).Height(kControlHeight);
  // `part` is bound to the click, so a single handler opens the colours for the body and for the
  // halo.
  SmallButton(row, "BotonColor" + name, TextoJuego::titulo_color, "palette")
      .OnClick(logica, &Logica::BotonPanelEdicionColores, part);
  // It has no caption yet. The caller passes the label on to the text binder, which is why this
  // button is the one returned.
  const auto picture = SmallButton(row, "BotonCargar" + name, {}, "add_photo_alternate").OnClick(logica, load);
  SmallButton(section, "BotonResetear" + name, TextoJuego::boton_reestablecer_librea, "restart_alt")
      .Set(&Image::color, kRaised)
      .Height(56)
      .OnClick(logica, reset);
  return picture;
}

void AddPaintSections(Box column, const Garage& garage, Logica& logica) {
  const auto body =
      AddPaintButtons(AddSection(column, TextoJuego::titulo_carroceria, kSectionHeight), "Carroceria", logica,
                      Logica::kCarroceria, &Logica::BotonCargarTexturaCarroceria, &Logica::ResetearCarroceriaEquipo);
  garage.logica.boton_cargar_librea_carroceria = body;
  garage.textos.guitext_boton_cargar_librea_carroceria = body.caption();

  // The halo's section has a box of its own, so that it can be hidden in one piece while the
  // body's stays.
  const Box halo = column.Child("PanelHalo").Height(kSectionHeight);
  garage.logica.panel_halo = halo;
  garage.textos.guitext_boton_cargar_librea_halo =
      AddPaintButtons(AddSection(halo, "Halo", kSectionHeight), "Halo", logica, Logica::kHalo,
                      &Logica::BotonCargarTexturaHalo, &Logica::ResetearHaloEquipo)
          .caption();
}

void AddLinks(Box page, const Garage& garage, Logica& logica) {
  // The right inset keeps the row clear of the save button, which takes that corner.
  const Box row = Row(page, kTightGap)
                      .Bottom(kControlHeight, kFooterMargin + kTightGap)
                      .Inset(kMargin, 0, kMargin + kActionWidth + kGap, 0);
  // When there is no link the button is hidden and not left out, so the binder still gets a
  // caption to write to.
  garage.textos.guitext_boton_discord = SmallButton(row, "BotonDiscord", {}, "forum")
                                            .Width(kSideWidth)
                                            .OnClick(logica, &Logica::BotonDiscord)
                                            .Hidden(!HasLink(Link::kDiscord))
                                            .caption();
  garage.textos.guitext_boton_tutorial_youtube = SmallButton(row, "BotonTutorial", {}, "smart_display")
                                                     .Width(kActionWidth)
                                                     .OnClick(logica, &Logica::BotonTutorialYouTube)
                                                     .Hidden(!HasLink(Link::kLiveryTutorial))
                                                     .caption();
}

void AddColours(Box parent, Logica& logica) {
  constexpr int kAcross = 3;
  const View view = AddView(parent, "PanelColores");
  logica.panel_edicion_colores = view.root;
  view.title->SetText(TextoJuego::titulo_color);
  view.back.OnClick(logica, &Logica::BotonCerrarPaneles);
  PrimaryAction(view.root, "BotonAceptarColor", TextoJuego::boton_aceptar, "check")
      .OnClick(logica, &Logica::BotonCerrarPaneles);

  const Box grid = Column(Panel(view.body).At(kTopLeft, {kSideWidth, 592}).Padded());
  // Declared outside the loop so that the last row is still at hand for the spacer.
  Box row;
  for (int colour = 0; colour < kNumeroEquipos; ++colour) {
    // A row opens at colours 0, 3, 6 and so on: colour 7 gives 7 % 3 = 1 and joins the row that 6
    // began.
    if (colour % kAcross == 0) row = Row(grid);
    const auto swatch =
        TileButton(row, "BotonColor" + std::to_string(colour)).OnClick(logica, &Logica::BotonColor, colour);
    // One index serves the click, this array and kTeamColors, so the swatch on show matches the
    // number BotonColor receives.
    logica.array_botones_colores[colour] = swatch;
    // The paints are deep tints: show how each looks in the light, and the stripe that comes with it.
    swatch.FadingRight(Color::Hex(kTeamColors[colour].main));
    Paint(swatch, Color::Hex(kTeamColors[colour].accent)).Slanted().Right(48, kGap + kTightGap);
    Paint(swatch, kDisabledInk).Rounded().Outlined(2);
  }
  Spacer(row);
}

}  // namespace

void AddLiveryEditor(const Garage& garage) {
  const Box root = garage.screen.canvas.Child("MenuEdicionCoches").Hidden();
  auto& logica = root.Add<Logica>();
  logica.script_logica_escena_seleccion_coche = garage.logica;
  garage.logica.menu_edicion_coches = root;
  garage.logica.script_logica_panel_edicion_coche = logica;

  // Everything the hide button takes away goes under `all`. The hide button and the warning hang
  // from `root` instead, or they would vanish with the rest and the interface could not be brought
  // back.
  const Box all = root.Child();
  logica.todo_menu_edicion = all;
  const View view = AddView(all, "MenuEdicion");
  // AddView starts its view hidden, but here `root` does the hiding. Left hidden, the view would
  // be missing when the menu opens.
  logica.panel_arriba = view.root.Hidden(false);
  view.title->SetText(TextoJuego::boton_personalizacion);
  // Leaving the editor is up to the garage's logic. The colour view and the warning call a method
  // of the same name on `logica`, so mind which object is wired.
  view.back.OnClick(garage.logica, &LogicaEscenaSeleccionCoche::BotonCerrarPaneles);
  const Box column = Column(view.body).Left(kSideWidth);
  AddOwners(Panel(column).Height(kOwnerHeight), garage, logica);
  AddPaintSections(column, garage, logica);

  const Box foot = all.Child();
  logica.panel_abajo = foot;
  AddLinks(foot, garage, logica);
  garage.textos.guitext_boton_guardar_configuracion_personalizacion =
      PrimaryAction(foot, "BotonGuardarLibrea", {}, "check")
          .OnClick(garage.logica, &LogicaEscenaSeleccionCoche::BotonCerrarPaneles)
          .caption();
  AddColours(all, logica);

  // The order counts: the button starts with the first icon, while the interface is in view.
  logica.sprites_boton_ocultar = {"visibility_off", "visibility"};
  const auto hide = IconButton(root, "BotonOcultarGUI", logica.sprites_boton_ocultar[0])
                        .At(kTopRight, Vec2(kControlHeight), {kMargin, (kTopBarHeight - kControlHeight) / 2})
                        .OnClick(logica, &Logica::BotonOcultarTodoElGUI);
  logica.panel_ocultar_gui = hide;
  logica.imagen_boton_ocultar = hide.caption();

  const Dialog warning = AddPictureWarning(root, "AvisoLibrea");
  logica.panel_aviso_textura_incorrecta = warning.root;
  // Aceptar clicks this button too, so both ways out reach the same method.
  warning.close.OnClick(logica, &Logica::BotonCerrarPaneles);
}

}  // namespace pelvanto
