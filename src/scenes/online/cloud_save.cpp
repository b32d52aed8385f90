/*
 * Builds the cloud-save screen and hands its working parts to two components on one object. The
 * logic component receives the clicks and holds the input fields and panels, while the text
 * component holds the labels that are made here without wording. Both are created before any
 * widget, because each widget is bound to them as it is made. The dialogs and the status panel are
 * added last, on the screen's canvas rather than in its body.
 */
#include "localisation/binders/textos_online.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "online/gestion_guardado_nube.hpp"
#include "platform/services/links.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/menus/showroom.hpp"
#include "scenes/online/online_scenes.hpp"

namespace pelvanto {
namespace {

using namespace kit;
using Logica = GestionGuardadoNube;

void AddDialogs(Box canvas, Logica& logica, TextoEscenaGuardadoNube& textos) {
  const Dialog restore = AddDialog(canvas, "PanelDescargarDatos", {1080, 440});
  restore.title.WithIcon("cloud_download", kAccentInk)->SetText(TextoJuego::titulo_guardado_progreso);
  // The close button and the cancel button below share one handler, so leaving the dialog by
  // either route is the same refusal to the logic.
  restore.close.OnClick(logica, &Logica::BotonCancelarDescargarDatos);
  textos.informacion_restaurar_datos = Paragraph(restore.body, {}, kBody.Sized(34));
  textos.boton_cancelar = TextButton(restore.actions, "BotonCancelar")
                              .Width(320)
                              .OnClick(logica, &Logica::BotonCancelarDescargarDatos)
                              .caption();
  textos.boton_aceptar =
      ConfirmButton(restore, "BotonDescargarDatos", {}).OnClick(logica, &Logica::BotonDescargarDatos).caption();
  logica.panel_descargar_datos = restore.root;

  const Dialog locked = AddDialog(canvas, "PanelCodigoBloqueado", {1000, 380});
  locked.title.WithIcon("lock", kAccentInk)->SetText(TextoJuego::codigo_bloqueado);
  Paragraph(locked.body, TextoJuego::informacion_codigo_bloqueado, kBody.Sized(34));
  // This dialog only informs, so neither button reaches the logic: each just deactivates the
  // dialog's root. ConfirmButton runs once, while the list is being built, and the loop then wires
  // the finished button together with the close button.
  for (const Widget<Button>& button :
       {locked.close, ConfirmButton(locked, "BotonAceptar", TextoJuego::boton_aceptar)}) {
    button.OnClick(locked.root.object(), &Object::SetActive, false);
  }
  logica.panel_aviso_codigo_bloqueado = locked.root;

  const StatusPanel status = AddStatusPanel(canvas);
  logica.panel_informacion_servidor = status.root;
  logica.texto_informacion_servidor = status.text;
}

}  // namespace

void BuildCloudSave(World& world) {
  Object& logic = world.AddObject("LogicaEscena");
  auto& logica = logic.Add<Logica>();
  auto& textos = logic.Add<TextoEscenaGuardadoNube>();
  AddShowroom(world, {.car_at = {0.775f, 0.46f}, .distance = 17.5f});

  const MenuScreen screen = AddMenuScreen(world, {.standard_navigation = false});
  // The screen is made with standard_navigation off, and the back button is wired here to the
  // logic's own BotonAtras.
  screen.back.OnClick(logica, &Logica::BotonAtras);
  textos.titulo_guardado_progreso = screen.title;
  // Ties the restore to the top bar: when al_restaurar fires, the money display runs
  // ActualizarHUDCreditos, without the logic having to know of that display.
  logica.al_restaurar.Subscribe(screen.money.get(), &HUDDineroBarraSuperior::ActualizarHUDCreditos);

  const Box column = Column(Panel(screen.body).At(kLeftSide, {1000, 620}).Padded(kPadding + kTightGap));
  const Box about = Row(column, kWideGap);
  Icon(about, "cloud_upload", 120, kAccentInk);
  textos.informacion_guardar_datos = Paragraph(about).Set(&Label::vertical_align, Label::Align::kCentre);
  Divider(column);
  Text(column, kCaption, "ID DATA");
  logica.input_field_codigo = TextField(column, "CampoCodigo");
  Text(column, kCaption, TextoJuego::titulo_id_usuario);
  const auto user_id = TextField(column, "CampoUserId", "—").Set(&InputField::read_only, true);
  Handle<Image>(user_id)->color = kRaised;  // It can be selected and copied, but not typed into.
  logica.input_field_user_id = user_id;

  // Without a link the button is hidden rather than left out, so the text component still receives
  // a caption to hold.
  textos.texto_tutorial_youtube = TextButton(screen.footer, "BotonTutorial", {}, "ondemand_video")
                                      .Width(kActionWidth)
                                      .Hidden(!HasLink(Link::kCloudSaveTutorial))
                                      .OnClick(logica, &Logica::BotonTutorialYouTube)
                                      .caption();
  IconButton(screen.footer, "BotonDiscord", "forum")
      .Hidden(!HasLink(Link::kDiscord))
      .OnClick(logica, &Logica::BotonDiscord);
  textos.boton_sincronizar =
      screen.AddPrimaryAction("BotonSincronizar", {}, "sync").OnClick(logica, &Logica::BotonSincronizar).caption();
  AddDialogs(screen.canvas, logica, textos);
}

}  // namespace pelvanto
