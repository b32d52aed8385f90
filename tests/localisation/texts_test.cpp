/*
 * Compares the tables of all languages with the Spanish one, language 0, checks that the fonts can
 * draw them, and pins down how lookups answer bad requests. The current language is static state
 * that the lookups share. TextoJuego throws on a language out of range, while TextoVoces settles
 * for one it has, and both return an empty string for entries that do not exist.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "localisation/texto_juego.hpp"
#include "localisation/texto_voces.hpp"
#include "platform/core/utf8.hpp"
#include "platform/ui/font.hpp"

namespace pelvanto {
namespace {

TEST(Texts, EveryLanguageHasEveryTextWithTheSameMarkup) {
  const TablaTextos& spanish = TablaTextos::De(0);
  for (int language = 0; language < kNumeroIdiomas; ++language) {
    SCOPED_TRACE(kCodigosIdioma[language]);
    const TablaTextos& table = TablaTextos::De(language);
    EXPECT_EQ(table.interfaz.size(), spanish.interfaz.size());
    for (const auto& [key, model] : spanish.interfaz) {
      ASSERT_TRUE(table.interfaz.contains(key)) << key;
      const std::string& text = table.interfaz.at(key);
      EXPECT_NE(text, "") << key;
      // Equal counts of brackets and line breaks catch a tag or line lost in translation.
      for (const char mark : {'<', '>', '\n'})
        EXPECT_EQ(std::ranges::count(text, mark), std::ranges::count(model, mark)) << key;
    }

    const auto plain_lines = [](std::size_t count) {
      // One or more characters, none of them "<" or a line break, so an empty variant fails as
      // well.
      return testing::AllOf(testing::SizeIs(count), testing::Each(testing::MatchesRegex("[^<\n]+")));
    };
    EXPECT_THAT(table.intro_ronda, plain_lines(20));
    EXPECT_THAT(table.intro_condiciones, plain_lines(8));
    for (const auto& [call, variants] : spanish.radio) EXPECT_THAT(table.radio.at(call), plain_lines(variants.size()));
  }
}

TEST(Texts, TheFontHasEveryCharacterInEitherCase) {
  std::string everything;
  for (const std::string_view file : kArchivosTextos) everything += file;
  // Upper-casing the texts adds capitals that appear in no file but may be needed on screen.
  const std::u32string characters = utf8::Decode(everything + utf8::ToUpper(everything));
  for (const char32_t character : std::set(characters.begin(), characters.end())) {
    if (character == '\n') continue;
    for (const Typeface face : {Typeface::kRegular, Typeface::kBold, Typeface::kItalic, Typeface::kBoldItalic}) {
      // Glyph 0 is what a font gives for a character it lacks.
      EXPECT_NE(font::Shape(face, {&character, 1}).front().id, 0u) << utf8::Encode({&character, 1});
    }
  }
}

TEST(Texts, StartInSpanishAndFollowTheLanguage) {
  // A reference, not a copy: the change of language must rewrite the string in place for those who
  // hold it.
  const std::string& title = TextoJuego::titulo_carrera_rapida;
  EXPECT_EQ(title, "CARRERA RÁPIDA");
  TextoJuego::EstablecerIdioma(1);
  EXPECT_THROW(TextoJuego::EstablecerIdioma(7), std::out_of_range);
  EXPECT_THROW(TextoJuego::EstablecerIdioma(-1), std::out_of_range);

  // Still English, so the two refused languages changed nothing.
  EXPECT_EQ(title, "QUICK RACE");
  EXPECT_EQ(TextoJuego::GetTituloTipoCarrera(TipoModoJuego::CampeonatoDelMundo), "RACE");
  EXPECT_EQ(TextoJuego::GetTituloTipoCarrera(TipoModoJuego::Multijugador), "");
  EXPECT_EQ(TextoJuego::GetNombreNeumaticoSeleccionado(TipoNeumatico::nascar), "Slick Tyres");
  EXPECT_EQ(TextoJuego::GetTituloLogro(17), "WIN 250 RACES IN COMPETITION CATEGORY");
  EXPECT_EQ(TextoJuego::GetTituloLogro(33), "WIN 300 RACES IN EXTREME CATEGORY");
  EXPECT_EQ(TextoJuego::GetTituloLogro(40), "");
}

TEST(Subtitles, FallBackToTheFirstVariantAndClampTheLanguage) {
  TextoVoces::EstablecerIdioma(1);
  EXPECT_EQ(TextoVoces::GetTextoRadio("mensaje_salida", 1), "Remember your launch procedure.");
  // Variants -1 and 3 do not exist and must give the same line as 0.
  for (const int variant : {-1, 0, 3}) {
    EXPECT_EQ(TextoVoces::GetTextoRadio("mensaje_salida", variant), "Okay, final checks. Get ready for the start.");
  }
  EXPECT_EQ(TextoVoces::GetTextoRadio("abandono", 2), "That's our race over. Sorry, mate.");
  EXPECT_EQ(TextoVoces::GetTextoRadio("ULTIMA_VUELTA", 0), "");
  // One past the last of the 20 rounds.
  EXPECT_EQ(TextoVoces::GetIntroRonda(20), "");
  EXPECT_EQ(TextoVoces::GetIntroCondiciones(-1), "");

  TextoVoces::EstablecerIdioma(9);
  EXPECT_THAT(TextoVoces::GetIntroRonda(0), testing::HasSubstr("Österreich"));
}

}  // namespace
}  // namespace pelvanto
