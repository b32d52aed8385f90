/*
 * Puts the advertising and consent components into a world and gives each the service it works
 * through. Adverts are played by the sponsor spot. Consent is asked by a form that its service
 * opens through a callback, and whose buttons hide it and pass the answer back to that same
 * service.
 */
#include "scenes/ads/adverts.hpp"

#include "ads/ad_manager.hpp"
#include "ads/ad_video.hpp"
#include "ads/gestion_gdpr.hpp"
#include "localisation/texto_juego.hpp"
#include "platform/services/links.hpp"
#include "scenes/ads/sponsor_spot.hpp"
#include "scenes/kit/screen.hpp"

namespace pelvanto {

using namespace kit;

void AddAdvertising(World& world) {
  // The world is bound by reference, so it has to outlive the service.
  world.AddObject("AdManager").Add<AdManager>().servicio =
      MakeHouseAdService(std::bind_front(PlaySponsorSpot, std::ref(world)));
  world.AddObject("AdVideo").Add<AdVideo>();
}

void AddConsentForm(Box canvas) {
  const Dialog dialog = AddDialog(canvas, "FormularioConsentimiento", {1200, 600});
  dialog.root.Set(&Image::color, kBackdrop);  // A first start has the guide open beneath it.
  dialog.title->SetText(TextoJuego::titulo_consentimiento);
  Icon(Card(dialog.body).Left(240), "privacy_tip", 136, kAccentInk);
  // The left inset keeps the text clear of the 240-wide icon card.
  Paragraph(dialog.body, TextoJuego::informacion_consentimiento, kBody.Sized(32))
      .Set(&Label::vertical_align, Label::Align::kCentre)
      .Inset(240 + kWideGap + kGap, 0, 0, 0);

  Object& form = dialog.root.object();
  const auto service = std::make_shared<HouseConsent>([&form] { form.SetActive(true); });
  canvas.Add<GestionGDPR>().servicio = service;
  const auto answers = [&](Widget<Button> button, bool agreed) {
    button->on_click.Subscribe(&form, [&form, service, agreed] {
      form.SetActive(false);
      service->Answer(agreed);
    });
  };
  TextButton(dialog.actions, "BotonPrivacidad", TextoJuego::boton_politica_privacidad, "open_in_new", Emphasis::kQuiet)
      .Hidden(!HasLink(Link::kPrivacyPolicy))
      ->on_click.Subscribe(&form, [] { OpenLink(Link::kPrivacyPolicy); });
  // Closing the dialog counts as a refusal, just like the button that says no.
  answers(dialog.close, false);
  answers(TextButton(dialog.actions, "BotonNoConsentir", TextoJuego::boton_no_consentir, "block").Width(340), false);
  answers(ConfirmButton(dialog, "BotonConsentir", TextoJuego::boton_consentir), true);
}

}  // namespace pelvanto
