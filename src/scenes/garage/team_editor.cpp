/*
 * Builds the scene where teams are edited: names, pictures, performance, and the drivers' suits
 * and helmets. BuildTeamEditor puts the logic components on one object, links them, and passes
 * them in a TeamEditor to the functions that add each part. Those functions store widgets in the
 * components and wire buttons to their methods. There are two sets, one with the car and both
 * drivers and one with a single driver for the suits. The first repaints itself whenever the logic
 * announces a team through al_mostrar_equipo.
 */
#include "art/cars/car_art.hpp"
#include "localisation/binders/textos_garaje.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/teams/editores_imagenes.hpp"
#include "menus/teams/logica_edicion_rendimiento_equipo.hpp"
#include "menus/teams/logica_edicion_textos_equipos.hpp"
#include "menus/teams/logica_escena_equipos.hpp"
#include "platform/services/links.hpp"
#include "presentation/cars/libreas.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/cars/driver_model.hpp"
#include "scenes/garage/garage_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaEquipos;
using Nombres = LogicaEdicionTextosEquipos;
using Iconos = LogicaEdicionIconosEquipos;
using Rendimiento = LogicaEdicionRendimientoEquipo;
using Ropa = LogicaPanelEdicionRopaPiloto;

constexpr float kPortrait = 160;
// Padding of the cards, and the gap between a portrait and the words beside it. The card heights
// are summed from it.
constexpr float kInset = kGap + kTightGap;

// A bundle of references for the builders. It lives only as long as BuildTeamEditor runs, so a
// callback that outlasts the build must capture the component it needs and not this struct.
struct TeamEditor {
  const MenuScreen& screen;
  Box interface;  // All but the warnings.
  Logica& logica;
  Nombres& nombres;
  Iconos& iconos;
  Ropa& ropa;
  TextoEscenaEquipos& textos;
};

/// The selected model in the current team's livery, with its two drivers beside it.
void AddTeamSet(World& world, Logica& logica) {
  Object& set = world.AddObject("EscenarioPrincipal");
  logica.escenario_principal = set;
  // Read once, while the scene is built. The handler below keeps this number, so it goes on
  // painting the model that was chosen at that moment.
  const int model = VariablesGlobalesCoches::GetCocheSeleccionado();
  // The car's own helmet is switched off, since the drivers stand beside the car.
  AddShowroomModel(set.AddChild("Coche"), model).helmet->SetActive(false);
  // `along` is the place on the z axis. Both figures stand 1.6 to the side and are turned by the
  // same -50 degrees.
  const auto driver = [&](float along) {
    return AddDriverModel(
        set.AddChild("Piloto").SetLocalPosition({1.6f, 0, along}).SetLocalRotation(FromEuler(0, -50, 0)),
        Stance::kStanding);
  };
  // `model` and the two drivers are captured by value, because the handler runs long after this
  // function has returned. The braces are evaluated in order, so place 0 is the driver at 0.6 and
  // place 1 the one at -0.4.
  logica.al_mostrar_equipo.Subscribe(&set, [model, drivers = std::array{driver(0.6f), driver(-0.4f)}](int team) {
    // For kModeloNascar the index goes up by two for each team: team 3 reads entry 6, where
    // another model reads entry 3.
    const Coche& car = VariablesGlobalesCoches::array_coches_modelo[model].at(model == kModeloNascar ? 2 * team : team);
    PintarCarroceria(*PlayerBodyMaterial(model), car);
    // Models without a halo skip this step, so PlayerHaloMaterial is not asked for one.
    if (ModeloTieneHalo(model)) PintarHalo(*PlayerHaloMaterial(model), car);
    for (const int place : {0, 1}) {
      // A driver's place in the team, 0 or 1, is not an index into array_pilotos.
      // GetIndiceRealPiloto turns place and team into one.
      const Piloto& wearer = VariablesGlobales::array_pilotos.at(VariablesGlobales::GetIndiceRealPiloto(place, team));
      PintarRopa(*drivers[place].suit, wearer);
      PintarCasco(*drivers[place].helmet, wearer);
    }
  });

  auto& orbit = set.AddChild("Orbita").Add<CamaraOrbitalMenuEquipo>();
  orbit.distance = 12;
  orbit.heightOffset = 0.6f;
  AddOrbitingCamera(orbit, set, 118, 10);
  // Has to follow AddOrbitingCamera, which sets the speed to 6 and would overwrite this.
  orbit.autoRotateSpeed = 2;
}

// Makes the set for the suit view. The orbit is returned because the view's buttons, built later,
// move this camera between suit and helmet.
CamaraOrbitalCoche& AddSuitSet(World& world, const TeamEditor& editor) {
  // Starts inactive, as the car's set is the one first on show. The logic gets a handle to each,
  // and so can swap them.
  Object& set = world.AddObject("EscenarioRopaPiloto").SetActive(false);
  editor.logica.escenario_ropa_piloto = set;
  const DriverModel driver = AddDriverModel(set.AddChild("Piloto"), Stance::kStanding);
  // The suit editor gets this driver's own materials, so what it paints on them shows on the
  // figure straight away.
  editor.ropa.material_ropa_piloto_actual_menu = driver.suit;
  editor.ropa.material_casco_piloto_actual_menu = driver.helmet;
  auto& orbit = set.AddChild("Orbita").Add<CamaraOrbitalCoche>();
  // The camera aims at an object of its own, 0.14 above the set's origin, and not at the set
  // itself.
  AddOrbitingCamera(orbit, set.AddChild("Objetivo").SetLocalPosition(kUp * 0.14f), 155, 6);
  return orbit;
}

/// A picture that is pressed to replace it. Returns the button and the picture.
std::pair<Widget<Button>, Widget<Image>> AddPortrait(Box room, std::string name) {
  const auto button = TileButton(room, std::move(name), kWell).At(kTopLeft, Vec2(kPortrait));
  const auto picture = Picture(button.Padded(kTightGap, kTightGap));
  // A small badge in the corner marks the tile as one that loads a picture.
  Icon(Paint(button, kControl).Rounded().At(kBottomRight, Vec2(40)), "add_photo_alternate", 28);
  return {button, picture};
}

// Adds a label, a hidden text field and the button that opens the field, all filed under the same
// `index`. The drivers use 0 and 1 and the team uses kEquipo. A repeated index would replace the
// handles of an earlier name.
void AddName(Box column, Nombres& nombres, int index) {
  const Box line = Row(column, kTightGap).Height(kControlHeight);
  const std::string number = std::to_string(index);
  nombres.array_textos_nombres[index] = NameText(line, kHeading.Sized(38));
  const auto field = TextField(line, "CampoNombre" + number).Hidden();
  // The typed text is ignored here and no index is passed on, so FinalizarEdicionNombres has to
  // work from the fields it was given. The capture refers to the component itself and stays valid
  // after AddName returns.
  field->on_end_edit.Subscribe(&nombres, [&nombres](const std::string&) { nombres.FinalizarEdicionNombres(); });
  nombres.array_input_fields[index] = field;
  nombres.array_botones_inputfield[index] = IconButton(line, "BotonNombre" + number, "edit", 56)
                                                .OnClick(nombres, &Nombres::BotonAbrirInputFieldNombre, index);
}

// As tall as the portrait and starting kInset to its right, so the words share its top and bottom
// edges.
Box BesidePortrait(Box room) { return Column(room, 0).Top(kPortrait).Inset(kPortrait + kInset, 0, 0, 0); }

void AddTeamCard(Box room, const TeamEditor& editor) {
  Logica& logica = editor.logica;
  const auto [button, emblem] = AddPortrait(room, "BotonIconoEquipo");
  button.OnClick(editor.iconos, &Iconos::BotonCargarIconoEquipo);
  editor.iconos.icono_equipo = emblem;

  const Box words = BesidePortrait(room);
  logica.guitext_titulo_tu_equipo = Text(words, kCaption);
  logica.color_tu_equipo = kAccentInk;
  logica.color_equipo_ia = kMutedInk;
  AddName(words, editor.nombres, Nombres::kEquipo);
  const Box performance = Row(words, kGap).Height(kControlHeight);
  Text(performance, kCaption, TextoJuego::boton_rendimiento);
  logica.texto_indicador_rendimiento = Text(performance, kFigure.Sized(40)).AlignedRight().Width(64);
  IconButton(performance, "BotonAvisoRendimiento", "info", 56).OnClick(logica, &Logica::BotonAbrirAvisoRendimiento);

  const Stepper stepper = AddStepper(room, "Equipo");
  stepper.root.Bottom(kControlHeight);
  stepper.previous.OnKey(Key::kLeft).OnClick(logica, &Logica::BotonFlechaIzquierdaEquipo);
  stepper.next.OnKey(Key::kRight).OnClick(logica, &Logica::BotonFlechaDerechaEquipo);
  // The stepper's arrows go to the scene's logic, but its value label belongs to the names
  // component, which holds the text for the current team.
  editor.nombres.texto_indice_equipo_actual = stepper.value;
}

void AddDriverCard(Box room, const TeamEditor& editor, int place) {
  const auto [button, face] = AddPortrait(room, "BotonIconoPiloto" + std::to_string(place));
  button.OnClick(editor.iconos, &Iconos::BotonCargarIconoPiloto, place);
  editor.iconos.array_iconos_pilotos[place] = face;

  const Box words = BesidePortrait(room);
  // Places count from 0 in the code and from 1 on the screen: place 0 is shown as driver 1.
  Text(words, kCaption, TextoJuego::piloto + " " + std::to_string(place + 1));
  AddName(words, editor.nombres, place);
  Spacer(words);
  SmallButton(words, "BotonRopa" + std::to_string(place), TextoJuego::titulo_ropa + " · " + TextoJuego::titulo_casco,
              "checkroom")
      .Height(56)
      .OnClick(editor.logica, &Logica::BotonAbrirMenuEdicionRopa, place);
}

void AddTeamPage(const TeamEditor& editor) {
  const MenuScreen& screen = editor.screen;
  const Box column = Column(screen.body).Left(kSideWidth);
  // Three insets: above the portrait, between it and the stepper, and below the stepper. A
  // driver's card has no stepper, so two are enough there.
  AddTeamCard(kit::Panel(column).Height(kPortrait + kControlHeight + 3 * kInset).Padded(kInset, kInset), editor);
  for (const int place : {0, 1})
    AddDriverCard(kit::Panel(column).Height(kPortrait + 2 * kInset).Padded(kInset, kInset), editor, place);

  TextButton(screen.footer, "BotonResetearEquipo", TextoJuego::boton_reestablecer_librea, "restart_alt")
      .Width(kActionWidth)
      .OnClick(editor.logica, &Logica::BotonResetearEquipo);
  editor.textos.guitext_titulo_panel_equipos = screen.title;
  editor.textos.guitext_boton_rendimiento = screen.AddPrimaryAction("BotonRendimiento", {}, "leaderboard")
                                                .OnClick(editor.logica, &Logica::BotonAbrirMenuRendimiento)
                                                .caption();

  const Dialog notice = AddDialog(editor.interface, "AvisoRendimiento", {960, 300}, false);
  editor.logica.panel_aviso_modificacion_rendimiento = notice.root;
  notice.title->SetText(TextoJuego::boton_rendimiento);
  // The notice, the performance dialog and the suit view all close through this one method.
  notice.close.OnClick(editor.logica, &Logica::BotonCerrarMenus);
  editor.textos.guitext_mensaje_modificacion_rendimiento_equipos = Paragraph(notice.body, {}, kBody.Sized(34));
}

void AddPerformanceOrder(const TeamEditor& editor) {
  constexpr int kRows = 6;
  const Dialog dialog = AddDialog(editor.interface, "MenuRendimiento", {1440, 816});
  // Unlike the other components this one sits on its dialog, so it is not in TeamEditor. The links
  // to and from the scene's logic are therefore made here.
  auto& orden = dialog.root.Add<Rendimiento>();
  orden.script_logica_escena_equipos = editor.logica;
  editor.logica.script_rendimiento_equipo = orden;
  editor.logica.menu_rendimiento_equipos = dialog.root;
  editor.textos.guitext_titulo_rendimiento = dialog.title;
  dialog.close.OnClick(editor.logica, &Logica::BotonCerrarMenus);

  std::vector<std::string> values;
  // An entry's position is the value and its text is one more: value 0 reads "1", and the last
  // entry reads kRendimientoMaximo + 1.
  for (int value = 0; value <= Equipo::kRendimientoMaximo; ++value) values.push_back(std::to_string(value + 1));
  const Box halves = Row(dialog.body);
  const Box columns[] = {Column(halves, kTightGap), Column(halves, kTightGap)};
  for (int team = 0; team < kNumeroEquipos; ++team) {
    // The division picks the column: teams 0 to 5 go to the first and 6 to 11 to the second. More
    // than twelve teams would run past the end of `columns`.
    const Box line = Row(Card(columns[team / kRows]).Height(88).Padded(kGap, 0));
    orden.array_iconos_equipos[team] = Picture(line).Size(kControlHeight, kControlHeight);
    orden.array_nombres_equipos[team] = NameText(line, kHeading.Sized(30));
    const auto dropdown = DropdownBox(line, "Rendimiento" + std::to_string(team), values).Width(152);
    // The new choice is not passed on, only the team. The logic has to find the value through
    // array_drops_rendimiento_equipo, which is filled in the next step with the same index.
    dropdown->on_change.Subscribe(&orden, [&orden, team](int) { orden.ActualizarValorRendimientoEquipo(team); });
    orden.array_drops_rendimiento_equipo[team] = dropdown;
  }

  editor.textos.guitext_info_rendimiento = Text(dialog.actions, kBody.Tinted(kMutedInk));
  IconButton(dialog.actions, "BotonDeshacerRendimiento", "undo").OnClick(orden, &Rendimiento::ActualizarDatosEquipo);
  // Saving goes to `orden`, while the close button goes to the scene's logic. Work that belongs to
  // saving must hang on this button's method.
  editor.textos.guitext_boton_guardar = ConfirmButton(dialog, "BotonGuardarRendimiento", {})
                                            .OnClick(orden, &Rendimiento::BotonCerrarPanelRendimientoEquipos)
                                            .caption();
}

void AddSuitPanel(const TeamEditor& editor, CamaraOrbitalCoche& orbit) {
  Ropa& ropa = editor.ropa;
  const View view = AddView(editor.interface, "MenuRopa");
  editor.logica.menu_edicion_ropa_piloto = view.root;
  view.title->SetText(TextoJuego::boton_personalizacion);
  view.back.OnClick(editor.logica, &Logica::BotonCerrarMenus);
  PrimaryAction(view.root, "BotonAceptarRopa", TextoJuego::boton_aceptar, "check")
      .OnClick(editor.logica, &Logica::BotonCerrarMenus);

  const Box column = Column(view.body).Left(kSideWidth);
  const Box wearer = Row(kit::Panel(column).Height(kPortrait + 2 * kInset).Padded(kInset, kInset), kInset);
  ropa.icono_piloto_seleccionado = Picture(wearer).Width(kPortrait);
  ropa.nombre_piloto_seleccionado = NameText(wearer, kTitle);

  // The suit and the helmet get the same section and differ in texts, methods and the flag. The
  // lambda captures by reference, which is fine because it is used only within this function.
  const auto garment = [&](const std::string& name, std::string_view title, void (Ropa::*load)(), void (Ropa::*reset)(),
                           bool helmet) {
    const Box section = AddSection(column, title, 232);
    const Box row = Row(section, kTightGap).Height(kControlHeight);
    SmallButton(row, "BotonCargar" + name, TextoJuego::boton_cargar_imagen, "add_photo_alternate").OnClick(ropa, load);
    // `helmet` picks the icon and is also the argument of the click: the helmet's button passes
    // true to the camera and the suit's passes false.
    IconButton(row, "BotonVer" + name, helmet ? "zoom_in" : "zoom_out")
        .OnClick(orbit, &CamaraOrbitalCoche::ModificarParametrosCamaraEdicionCasco, helmet);
    SmallButton(section, "BotonResetear" + name, TextoJuego::boton_reestablecer_librea, "restart_alt")
        .Set(&Image::color, kRaised)
        .Height(56)
        .OnClick(ropa, reset);
  };
  garment("Ropa", TextoJuego::titulo_ropa, &Ropa::BotonCargarTexturaRopa, &Ropa::ResetearTexturaRopa, false);
  garment("Casco", TextoJuego::titulo_casco, &Ropa::BotonCargarTexturaCasco, &Ropa::ResetearTexturaCasco, true);
  editor.textos.guitext_boton_discord = SmallButton(column, "BotonDiscord", {}, "forum")
                                            .OnClick(ropa, &Ropa::BotonDiscord)
                                            .Hidden(!HasLink(Link::kDiscord))
                                            .caption();
}

// Each image editor has its own warning. It hangs from the canvas and not from `interface`, so it
// can stay in view when the owner hides the interface through gui_escena.
void AddWarning(const TeamEditor& editor, EditorImagenes& owner, const std::string& name) {
  const Dialog warning = AddPictureWarning(editor.screen.canvas, name);
  owner.panel_aviso_textura_incorrecta = warning.root;
  owner.gui_escena = editor.interface;
  warning.close.OnClick(owner, &EditorImagenes::BotonCerrarPanelAvisos);
}

}  // namespace

void BuildTeamEditor(World& world) {
  AddStudio(world);
  const MenuScreen screen = AddMenuScreen(world);
  const Box interface = screen.canvas.Child("GUIEscena");
  // The page and the top bar move under one object, so that hiding GUIEscena takes both away
  // together with the dialogs and views added to it.
  for (const Box part : {screen.page, screen.top_bar}) part.object().SetParent(&interface.object(), false);

  Object& logic = world.AddObject("LogicaEscena");
  // The values must follow the order of the struct's fields. Braces are evaluated from left to
  // right, so the components are also added in this order.
  const TeamEditor editor{screen,
                          interface,
                          logic.Add<Logica>(),
                          logic.Add<Nombres>(),
                          logic.Add<Iconos>(),
                          logic.Add<Ropa>(),
                          logic.Add<TextoEscenaEquipos>()};
  Logica& logica = editor.logica;
  logica.menu_equipos = screen.page;
  logica.barra_superior = screen.top_bar;
  logica.script_logica_edicion_textos_equipo = editor.nombres;
  logica.script_logica_edicion_iconos_equipo = editor.iconos;
  logica.script_edicion_ropa_piloto = editor.ropa;
  // Both components get the same link back to the scene's logic. The links stand before the
  // builders run, so any of them can count on a connected set of components.
  editor.nombres.script_logica_escena_equipos = editor.iconos.script_logica_escena_equipos = logica;

  AddTeamSet(world, logica);
  AddTeamPage(editor);
  AddPerformanceOrder(editor);
  // AddSuitSet runs first, as its camera is an argument here: the panel's zoom buttons need it to
  // be there.
  AddSuitPanel(editor, AddSuitSet(world, editor));
  AddWarning(editor, editor.iconos, "AvisoIcono");
  AddWarning(editor, editor.ropa, "AvisoRopa");
}

}  // namespace pelvanto
