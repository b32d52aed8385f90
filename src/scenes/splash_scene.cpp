/*
 * Builds the start-up scene in two halves: one object that carries the logic components, then a
 * canvas with the backdrop, logo, progress bar and texts. The logic comes first because the
 * widgets are wired to it: some are stored in fields of pantalla, and the button calls a method of
 * presentacion.
 */
#include "scenes/splash_scene.hpp"

#include "art/brand.hpp"
#include "online/generador_codigo_seguro.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/links.hpp"
#include "scenes/ads/adverts.hpp"
#include "scenes/kit/widgets.hpp"
#include "state/startup/pantalla_presentacion.hpp"
#include "state/startup/presentacion.hpp"
#include "state/startup/variables_globales_inicializador.hpp"

namespace pelvanto {

using namespace kit;

void BuildSplashScene(World& world) {
  Object& logic = world.AddObject("Presentacion");
  logic.Add<VariablesGlobalesInicializador>();
  logic.Add<GeneradorCodigoSeguro>();
  auto& presentacion = logic.Add<Presentacion>();
  auto& pantalla = logic.Add<PantallaPresentacion>();
  AddAdvertising(world);

  const Box canvas = AddCanvas(world);
  // Lets the backdrop stretch with the canvas instead of keeping the texture's proportions.
  Picture(canvas, BackdropTexture()).Set(&Image::preserve_aspect, false);

  const Box logo = canvas.Child("Logotipo").At(kMiddle, {1000, 480}, {0, 136});
  Picture(logo, MarkTexture()).Top(320);
  Picture(logo, WordmarkTexture()).Bottom(112);
  pantalla.logotipo = logo.Add<CanvasGroup>();

  pantalla.barra_espera = ProgressBar(canvas.Child().At(kMiddle, {320, 6}, {0, -176}));
  pantalla.guitext_cargando = Text(canvas, kCaption).Centred().At(kMiddle, {480, 32}, {0, -216});

  // The chain ends in caption(), so the field gets the button's caption, not the button. Without a
  // privacy policy link the button is hidden, but the field is still set.
  pantalla.guitext_mas_informacion = TextButton(canvas, "BotonMasInformacion", {}, "privacy_tip", Emphasis::kQuiet)
                                         .At(kBottomRight, {kActionWidth, kControlHeight}, {kMargin, kWideGap})
                                         .OnClick(presentacion, &Presentacion::BotonMasInformacion)
                                         .Hidden(!HasLink(Link::kPrivacyPolicy))
                                         .caption();
}

}  // namespace pelvanto
