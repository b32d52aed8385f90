/*
 * Builds the two set-up panels: one with a single slider for each system and lines for its
 * effects, the other with ten sliders spread over the systems. Both start in AddSystems, which
 * makes the tabs and central panels and returns one column for each system, and then fill those
 * columns. Sliders and values go to the panel's logic, while headings and captions go to a text
 * binder on the same object. Tables of pointers to members say which binder field belongs to which
 * system or setting, so their order has to match the indices in use.
 */
#include "scenes/garage/setup_panels.hpp"

#include "localisation/binders/textos_garaje.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/garage/logica_panel_ajustes_coche_simulacion.hpp"
#include "menus/garage/logica_panel_ajustes_coche_standard.hpp"
#include "scenes/garage/garage_parts.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Standard = TextoMenuAjustesStandard;
using Simulation = TextoAjustesSimulacion;

// The order throughout is engine, transmission, suspension, aerodynamics, brakes. Icons, captions,
// heights, tables and help texts are all indexed by it, so a change to one has to be made in the
// rest.
constexpr int kSystems = 5;
constexpr const char* kSystemIcons[kSystems] = {"speed", "settings", "height", "air", "album"};

/// The frame of both panels: a tab for each system, and the column of its central panel.
template <class Texts>
std::vector<Box> AddSystems(const View& view, PanelAjustesCoche& panel, Texts& texts, std::string_view handling,
                            const std::array<float, kSystems>& heights) {
  // The two binders are separate types that share these field names, which is why this is a
  // template.
  texts.guitext_titulo_panel = view.title;
  Text(view.top_row, kHeading.Tinted(kAccentInk), handling).AlignedRight().Width(400);
  view.back.OnClick(panel, &PanelAjustesCoche::BotonCerrarYGuardarConfiguracion);
  PrimaryAction(view.root, "BotonGuardarAjustes", TextoJuego::boton_guardar_configuracion, "check")
      .OnClick(panel, &PanelAjustesCoche::BotonCerrarYGuardarConfiguracion);
  panel.color_boton_panel_activado = kAccent;
  panel.color_boton_panel_desactivado = kControl;

  // Addresses of the binder's fields, so that the loop can fill five differently named handles by
  // index.
  const std::array captions{&texts.guitext_boton_motor, &texts.guitext_boton_transmision,
                            &texts.guitext_boton_suspension, &texts.guitext_boton_aerodinamica,
                            &texts.guitext_boton_frenos};
  const Box tabs = Row(view.body, 0).Top(kActionHeight - kTightGap);
  std::vector<Box> columns;
  for (int system = 0; system < kSystems; ++system) {
    // The click carries `system`, and the two arrays below are filled in the same pass, so that
    // number is also the index of the tab and of its panel.
    const auto tab = TabButton(tabs, "PestanaAjuste" + std::to_string(system), {}, kSystemIcons[system])
                         .Height(kActionHeight - kTightGap)
                         .OnClick(panel, &PanelAjustesCoche::BotonActivarPanelCentralAjuste, system);
    *captions[system] = tab.caption().Set(&Label::font_size, 30.0f);
    // All the central panels lie at the same place under the tabs and differ only in height.
    // Showing one at a time is left to `panel`.
    const Box central = Panel(view.body).At(kTopLeft, {kSideWidth, heights[system]}, {0, kActionHeight + kGap});
    panel.array_botones_activar_panel_central.push_back(tab);
    panel.array_paneles_centrales.push_back(central);
    columns.push_back(Column(central.Padded(), kTightGap));
  }
  return columns;
}

// The title has one label, but an effect keeps a list, since several systems share it: wear
// appears under all five, speed under three.
struct StandardSystem {
  Handle<Label> Standard::*title;
  std::array<std::vector<Handle<Label>> Standard::*, 3> effects;
};
constexpr auto kSpeed = &Standard::guitext_velocidad, kPickUp = &Standard::guitext_aceleracion,
               kGrip = &Standard::guitext_agarre, kWear = &Standard::guitext_desgaste,
               kBrakes = &Standard::guitext_frenos;
constexpr StandardSystem kStandardSystems[kSystems] = {
    {&Standard::guitext_titulo_motor, {kSpeed, kPickUp, kWear}},
    {&Standard::guitext_titulo_transmision, {kSpeed, kPickUp, kWear}},
    {&Standard::guitext_titulo_suspension, {kGrip, kBrakes, kWear}},
    {&Standard::guitext_titulo_aerodinamica, {kSpeed, kGrip, kWear}},
    {&Standard::guitext_titulo_frenos, {kBrakes, kGrip, kWear}},
};

// `system` picks the column and `title` the binder field to fill. `three_steps` is handed to
// SliderBar as its last argument, and entries that leave it out pass false.
struct Setting {
  int system;
  Handle<Label> Simulation::*title;
  bool three_steps = false;
};
/// By AjusteSimulacion.
constexpr Setting kSettings[] = {
    {0, &Simulation::guitext_titulo_rendimiento_motor, true},
    {0, &Simulation::guitext_titulo_freno_motor},
    {1, &Simulation::guitext_titulo_relacion_marchas, true},
    {2, &Simulation::guitext_titulo_altura_suspension_delantera},
    {2, &Simulation::guitext_titulo_altura_suspension_trasera},
    {2, &Simulation::guitext_titulo_dureza_suspension_delantera},
    {2, &Simulation::guitext_titulo_dureza_suspension_trasera},
    {3, &Simulation::guitext_titulo_aleron_delantero},
    {3, &Simulation::guitext_titulo_aleron_trasero},
    {4, &Simulation::guitext_titulo_frenos, true},
};

}  // namespace

// The logic and the binder are both added to the view's root, so the returned reference is good
// for as long as that object lives. The caller gets the base class, and can treat both kinds of
// panel alike.
PanelAjustesCoche& AddStandardSetup(Box canvas) {
  constexpr float kHeight = 544;
  const View view = AddView(canvas, "MenuAjustesStandard");
  auto& panel = view.root.Add<LogicaPanelAjustesCocheStandard>();
  auto& texts = view.root.Add<Standard>();
  const std::vector<Box> columns = AddSystems(view, panel, texts, TextoJuego::titulo_conduccion_arcade,
                                              {kHeight, kHeight, kHeight, kHeight, kHeight});

  for (int system = 0; system < kSystems; ++system) {
    auto& control = panel.mandos[system];
    const Box column = columns[system];
    texts.*kStandardSystems[system].title = SectionHeading(column);
    control.texto_valor = Text(column, kDisplay).Centred();
    control.slider = SliderBar(column, "SliderAjuste" + std::to_string(system), 0, 2, true);
    Spacer(column);
    // The bound comes from the control, but the table lists three effects for each system, so the
    // control must not have more than three values.
    for (std::size_t effect = 0; effect < control.textos_valores_set.size(); ++effect) {
      const Reading reading = ReadingLine(Card(column).Height(kControlHeight).Padded(kGap + kTightGap, 0));
      (texts.*kStandardSystems[system].effects[effect]).push_back(reading.name);
      // The name goes to the binder and the figure to the control. For system 2 and effect 1 the
      // table gives kBrakes: the name joins guitext_frenos and the value becomes
      // mandos[2].textos_valores_set[1].
      control.textos_valores_set[effect] = reading.value;
    }
  }
  return panel;
}

PanelAjustesCoche& AddSimulationSetup(Box canvas) {
  const View view = AddView(canvas, "MenuAjustesSimulacion");
  auto& panel = view.root.Add<LogicaPanelAjustesCocheSimulacion>();
  auto& texts = view.root.Add<Simulation>();
  // The heights follow the number of settings in kSettings: two for the engine, one for the
  // transmission, four for the suspension, two for aerodynamics and one for the brakes.
  const std::vector<Box> columns =
      AddSystems(view, panel, texts, TextoJuego::titulo_conduccion_simulacion, {576, 360, 808, 576, 360});

  // Settings are added in table order to the column of their system. Index 5, for example, has
  // system 2, so it becomes the third slider under suspension, yet its control is mandos[5].
  for (int index = 0; index < int(std::size(kSettings)); ++index) {
    const Setting& setting = kSettings[index];
    const Box line = Row(columns[setting.system]).Height(48);
    texts.*setting.title = Text(line, kHeading.Sized(28));
    panel.mandos[index] = {
        SliderBar(columns[setting.system], "SliderAjuste" + std::to_string(index), 0, 2, setting.three_steps)
            .Height(56),
        Text(line, kFigure.Sized(36)).AlignedRight().Width(140)};
  }
  const std::array helps{&texts.guitext_info_motor_simulacion, &texts.guitext_info_transmision_simulacion,
                         &texts.guitext_info_suspension_simulacion, &texts.guitext_info_aerodinamica_simulacion,
                         &texts.guitext_info_frenos_simulacion};
  // Runs after the sliders, so that each help text comes last in its column.
  for (int system = 0; system < kSystems; ++system) {
    *helps[system] = Paragraph(Card(columns[system]).Padded(kGap + kTightGap, kGap), {}, kBody.Sized(26))
                         .Set(&Label::vertical_align, Label::Align::kCentre);
  }
  return panel;
}

}  // namespace pelvanto
