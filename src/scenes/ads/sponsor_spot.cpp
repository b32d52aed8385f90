/*
 * Plays a six-second spot on a canvas of its own: three shots slide past over moving streaks while
 * a bar fills and a counter runs down. PlaySponsorSpot builds the canvas and hands its parts to
 * the component, whose frame step derives every position from one elapsed time. Running out of
 * time and pressing the close button both destroy the object. The result is therefore reported in
 * one place, OnDestroy, which tells a full view from an early close by that elapsed time.
 */
#include "scenes/ads/sponsor_spot.hpp"

#include "art/brand.hpp"
#include "art/menus/menu_sounds.hpp"
#include "localisation/texto_juego.hpp"
#include "menus/garage/ficha_coche.hpp"
#include "platform/core/time.hpp"
#include "scenes/kit/screen.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

constexpr int kOverEveryScreen = 100;
constexpr int kShots = 3;
constexpr float kShotSeconds = 2;
constexpr float kSpotSeconds = kShots * kShotSeconds;

/// Slides the shots through one after another, over streaks of light.
class SponsorSpot : public Component {
 public:
  std::function<void(bool)> ended;
  std::array<Handle<CanvasGroup>, kShots> shots;
  std::vector<Handle<Rect>> streaks;
  Handle<Image> progress;
  Handle<Label> countdown;

  void Close() { object().Destroy(); }

 private:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kSlideLength = 420;

  void OnFrame() override {
    // A frame adds at most kLongestFrame, so a long stall is not counted in full as time watched.
    elapsed_ += std::min(Time::real_delta(), Time::kLongestFrame);
    if (elapsed_ >= kSpotSeconds) return Close();
    progress->fill_amount = elapsed_ / kSpotSeconds;
    // Rounded up, so it reads 6 at the start and 1 through the last second, and never shows 0.
    countdown->SetText(std::to_string(int(std::ceil(kSpotSeconds - elapsed_))));
    for (int shot = 0; shot < kShots; ++shot) Slide(shot, elapsed_ - kShotSeconds * float(shot));
    for (std::size_t i = 0; i < streaks.size(); ++i) {
      const float screens_a_second = 0.7f + 0.23f * float(i % 4);
      // Both anchors move together, which keeps the streak's width. They run from 1.3 down towards
      // -0.3, beyond the canvas at either end, so the jump back happens out of sight.
      streaks[i]->anchor_min.x = streaks[i]->anchor_max.x =
          1.3f - Repeat(0.37f * float(i) + elapsed_ * screens_a_second, 1.6f);
    }
  }

  void Slide(int shot, float age) {
    // Age is negative before a shot's turn, which leaves coming at 1 and the shot hidden. At age
    // 0.15 coming is 0.5: half faded in and 210 to the right. At age 1.85 going is 0.5, and it
    // sits 210 to the left. The last shot never goes; it stays until the spot ends.
    const float coming = 1 - SmoothStep(0, kSlideSeconds, age);
    const float going = shot + 1 < kShots ? SmoothStep(kShotSeconds - kSlideSeconds, kShotSeconds, age) : 0;
    shots[shot]->object().SetActive(coming + going < 1);
    shots[shot]->alpha = 1 - coming - going;
    shots[shot]->Get<Rect>()->position.x = (coming - going) * kSlideLength;
  }

  // Also when the scene goes from under it.
  void OnDestroy() override { ended(elapsed_ >= kSpotSeconds); }

  float elapsed_ = 0;
};

void AddShots(Box canvas, SponsorSpot& spot) {
  const auto shot = [&](int index) {
    const Box box = canvas.Child().Hidden();
    spot.shots[index] = box.Add<CanvasGroup>();
    // The shot starts hidden, so the swish sounds when Slide first activates it.
    box.object().Add<AudioSource>(SwishSound()).play_on_enable = true;
    return box;
  };
  const auto slogan = [](Box box, std::string_view text) {
    Text(box, kDisplay.Sized(104), text).Centred().At(kMiddle, {1700, 140}, {0, 200});
  };

  const Box grid = shot(0);
  slogan(grid, TextoJuego::subtitulo_campeonato_del_mundo);
  const Box emblems = Row(grid).At(kMiddle, {1600, 128}, {0, -16});
  for (const Equipo& team : VariablesGlobales::array_equipos) Picture(emblems, team.icono_equipo_predeterminado);

  const Box garage = shot(1);
  slogan(garage, TextoJuego::lema_anuncio);
  // The number of models has to be even: with an odd one the last name would get row index 2, past
  // the two rows.
  constexpr int kAcross = kNumeroModelos / 2;
  const Box names = Column(garage).At(kMiddle, {1600, 192}, {0, -kWideGap});
  const Box rows[] = {Row(names, 0), Row(names, 0)};
  for (int model = 0; model < kNumeroModelos; ++model) {
    // Adding the row number shifts the second row's colours. With six names to a row, model 6
    // gives 7, odd, and so differs from model 0 above it.
    const Color face = (model + model / kAcross) % 2 ? kControl : kAccent;
    Text(Paint(rows[model / kAcross], face).Slanted(), kTitle.Sized(42), FichaCoche::kNombres[model]).Centred();
  }

  const Box logo = shot(2).Child().At(kMiddle, {1200, 576}, {0, kWideGap});
  Picture(logo, MarkTexture()).Top(384);
  Picture(logo, WordmarkTexture()).Bottom(136);
}

}  // namespace

void PlaySponsorSpot(World& world, std::function<void(bool)> ended) {
  constexpr int kStreaks = 9;
  world.Build([&] {
    const Box canvas = AddCanvas(world, "Anuncio", kOverEveryScreen);
    auto& spot = canvas.Add<SponsorSpot>();
    // OnDestroy calls this without a check, so the caller has to pass a real function.
    spot.ended = std::move(ended);
    Picture(canvas, BackdropTexture()).Set(&Image::preserve_aspect, false).Set(&Image::blocks_pointers, true);
    for (int i = 0; i < kStreaks; ++i) {
      const Color light = i % 3 ? kAccent.WithAlpha(0.5f) : kWhite.WithAlpha(0.3f);
      const Vec2 place(0.5f, (float(i) + 0.5f) / kStreaks);
      spot.streaks.push_back(Paint(canvas, light).FadingRight(light.WithAlpha(0)).At(place, {720, 4}));
    }
    AddShots(canvas, spot);

    const Box bar = TopBarRow(canvas);
    Text(bar, kHeading, TextoJuego::titulo_anuncio).Width(280);
    Text(bar, kBody, TextoJuego::info_anuncio).WithIcon("monetization_on", kGold).AlignedRight();
    spot.countdown = Text(bar, kFigure).Centred().Width(kControlHeight);
    IconButton(bar, "BotonCerrarAnuncio", "close").OnKey(Key::kEscape).OnClick(spot, &SponsorSpot::Close);
    spot.progress = ProgressBar(canvas.Child().Bottom(12), kGold);
  });
}

}  // namespace pelvanto
