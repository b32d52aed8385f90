/*
 * Builds the menu shown before a race: a circuit panel, a weather card, a card with the fitted
 * tyres, a strategy dialog and the footer's buttons. The logic components are created first, and
 * the helpers then hand them the labels and pictures they are to fill, which is why many texts
 * start empty. Circuit, game mode and difficulty are read from the global variables while the
 * scene is built, so a later change to them does not alter what was written here.
 */
#include "art/hud/hud_pictures.hpp"
#include "localisation/binders/textos_antes_de_carrera.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/navigation/logica_escena_menu_carrera.hpp"
#include "race/grid/neumaticos_inicio.hpp"
#include "race/weather/clima_carrera_previa.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/menu_scenes.hpp"
#include "scenes/menus/showroom.hpp"
#include "scenes/menus/tyre_choice.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = LogicaEscenaMenuCarrera;

// Used twice: for the circuit panel itself and for the width that remains for the cards beside it.
constexpr float kCircuitPanelWidth = 760;

void AddCircuit(Box panel, Logica& logica) {
  // Holding the shared pointer keeps the card alive while its flag, outline and length are read
  // below.
  const auto card = CardOf(VariablesGlobales::ObtenerIndiceCircuito());
  const Box column = Column(panel.Padded());
  const Box head = Row(column, kGap + kTightGap).Height(120);
  Flag(head, card->flag, 128);
  const Box names = Column(head, 0);
  logica.guitext_tipo_carrera = Text(names, kCaption.Sized(26).Tinted(kAccentInk));
  logica.guitext_nombre_circuito_actual = Text(names, kDisplay.Sized(76)).Height(86);

  Picture(column, card->large_outline);
  Divider(column);
  const Box facts = Row(column).Height(56);
  // Adds one icon and text to the row of facts and returns the label. The number of laps passes an
  // empty text and keeps the label for the logic to fill; length and difficulty are final at once,
  // so their labels are dropped.
  const auto fact = [&](const char* icon, std::string_view text) {
    return Text(facts, kHeading.Sized(31), text).WithIcon(icon, kMutedInk).Centred();
  };
  logica.guitext_vueltas = fact("loop", {});
  fact("straighten", LengthOf(*card));
  // The difficulty is looked up by game mode, so the text shown is the one that applies to the
  // race about to start.
  fact("speed", VariablesGlobalesOpciones::GetTextoDificultad(
                    VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego)));
}

// Lays out the present weather, an arrow and the forecast in one row, with the track temperature
// below. The pictures and most labels go to the weather component, but the text for present
// conditions belongs to the menu's text component.
void AddWeather(Box panel, ClimaCarreraPrevia& clima, TextoMenuCarrera& textos) {
  clima.array_texturas_tiempo_meteorologico = WeatherPictures();
  const Box column = Column(panel.Padded(kGap + kTightGap, kGap + 4), kTightGap);
  SectionHeading(column, TextoJuego::titulo_clima, kHeading.Sized(28));
  const Box row = Row(column);
  clima.hud_tiempo_actual = Picture(row).Size(80, 80);
  textos.guitext_info_condiciones_climaticas_actuales = Text(row, kStrong);
  Icon(row, "arrow_forward", 32, kDisabledInk);
  clima.hud_tiempo_previsto = Picture(row).Size(80, 80);
  // The larger share of the row leaves the forecast more room than the present conditions.
  clima.guitext_tiempo_previsto = Text(row, kStrong).Flex(1.3f);
  clima.guitext_temperatura_pista = Text(column, kBody.Sized(26).Tinted(kMutedInk)).WithIcon("thermostat");
}

void AddFittedTyre(Box panel, MenuEstrategia& estrategia) {
  const Box column = Column(panel.Padded(kGap + kTightGap, kGap + 4), kTightGap);
  SectionHeading(column, TextoJuego::titulo_neumaticos, kHeading.Sized(28));
  const Box row = Row(column, kGap + kTightGap);
  // The icon and name belong to the strategy menu and not to this card, so a choice made in the
  // dialog can show here without passing through the scene's logic.
  estrategia.icono_neumatico_seleccionado = Picture(row).Size(112, 112);
  estrategia.nombre_neumatico_seleccionado = Text(row, kTitle.Sized(42));
}

// Adds the tyre dialog and connects it in both directions: its buttons for leaving close it
// through the logic, and the logic receives its root and its menu. The menu is also returned,
// because AddFittedTyre needs it.
MenuEstrategia& AddStrategyDialog(Box canvas, Logica& logica) {
  const TyreChoice choice = AddTyreChoice(canvas, "PanelEstrategia");
  for (const auto& button : choice.ways_out) button.OnClick(logica, &Logica::BotonCerrarPanel);
  logica.panel_estrategia = choice.root;
  logica.script_menu_estrategia = choice.menu;
  return choice.menu;
}

}  // namespace

void BuildPreRaceMenu(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  // In this order: the weather decides the tyres that are proposed, and the menu shows them.
  auto& clima = logic.Add<ClimaCarreraPrevia>();
  logic.Add<GestionadorNeumaticosPreviosCarrera>();
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<TextoMenuCarrera>();
  AddShowroom(world, {.car_at = {0.71f, 0.6f}, .distance = 13.3f});

  const TipoModoJuego mode = VariablesGlobales::modo_juego;
  // Qualifying takes the championship's title too; the remaining modes are named after their kind
  // of race.
  const bool championship = mode == TipoModoJuego::CampeonatoDelMundo || mode == TipoModoJuego::Clasificacion;
  const MenuScreen screen = AddMenuScreen(
      world, {championship ? TextoJuego::titulo_campeonato_del_mundo : TextoJuego::GetTituloTipoCarrera(mode)});
  logica.panel_principal = screen.page;
  logica.barra_superior = screen.top_bar;

  AddCircuit(Panel(screen.body).Left(kCircuitPanelWidth), logica);
  // The cards fill what the body has left: the reference width less both margins, the circuit
  // panel and one gap. A change to the panel's width carries over by itself.
  const Box cards =
      Row(screen.body).At(kBottomRight, {Canvas::kReferenceSize.x - 2 * kMargin - kCircuitPanelWidth - kGap, 220});
  AddWeather(Panel(cards), clima, textos);
  // The dialog is built while the arguments are evaluated, so its menu exists before the card
  // stores an icon and a name in it.
  AddFittedTyre(Panel(cards).Width(kActionWidth), AddStrategyDialog(screen.canvas, logica));

  textos.guitext_boton_opciones = TextButton(screen.footer, "BotonOpciones", {}, "settings")
                                      .Width(340)
                                      .OnClick(logica, &Logica::BotonOpciones)
                                      .caption();
  const auto tyres = TextButton(screen.footer, "BotonEstrategia", {}, "tire_repair")
                         .Width(412)
                         .OnClick(logica, &Logica::BotonAbrirPanelEstrategia);
  // This button is kept whole, for the logic to reach, while the text component needs its caption
  // alone.
  logica.boton_menu_estrategia = tyres;
  textos.guitext_boton_seleccion_neumaticos = tyres.caption();

  const auto start = screen.AddPrimaryAction("BotonContinuar").OnClick(logica, &Logica::BotonContinuar);
  // The caption is stored for the text component to fill, since the button is created without a
  // text here.
  textos.guitext_boton_continuar = start.caption();
  AddShine(start);
}

}  // namespace pelvanto
