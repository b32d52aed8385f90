/*
 * One Library, made on first use, owns FreeType, a HarfBuzz buffer and a Face for each Typeface,
 * which Open loads when it is first needed. Choose finds a typeface for a character, Shape turns
 * text in that typeface into glyph ids with measures in ems, and Rasterise turns an id into
 * pixels. An id has meaning only in the typeface it came from. The state is shared and has no
 * lock, so calls must not run at the same time.
 */
#include "platform/ui/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/assets.hpp"

namespace pelvanto::font {
namespace {

// Indexed by Typeface, so the order must match the enum. Choose also relies on the first four
// being regular, bold, italic and bold italic.
constexpr std::array<const char*, std::size_t(Typeface::kCount)> kFiles = {"fonts/RobotoCondensed-Regular.ttf",
                                                                           "fonts/RobotoCondensed-Bold.ttf",
                                                                           "fonts/RobotoCondensed-Italic.ttf",
                                                                           "fonts/RobotoCondensed-BoldItalic.ttf",
                                                                           "fonts/Symbola.ttf",
                                                                           "fonts/DroidSansFallbackFull.ttf",
                                                                           "fonts/NanumSquareR.ttf",
                                                                           "fonts/MaterialIcons-Regular.ttf"};

// The release function is part of the type, so the deleter holds no state and the owner needs no
// constructor argument for it.
template <class T, auto kRelease>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kRelease), kRelease>>;

struct Face {
  // Both libraries read the font from these bytes in place. Declared first, they are destroyed
  // last, and they must not change while the face is open.
  std::string file;
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float units_per_em = 1;
};

struct Library {
  Library() {
    FT_Library opened = nullptr;
    if (FT_Init_FreeType(&opened)) throw std::runtime_error("the font library cannot start");
    freetype.reset(opened);
  }

  // Declared before the faces, so that these are released while FreeType still runs.
  Owned<FT_LibraryRec_, FT_Done_FreeType> freetype;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
  std::array<Face, kFiles.size()> faces;
  std::vector<ShapedGlyph> shaped;
};

Library& library() {
  static Library instance;
  return instance;
}

Face& Open(Typeface typeface) {
  Face& face = library().faces[std::size_t(typeface)];
  // The shaper is set last, so it marks a face that opened fully; after an exception the next call
  // starts again.
  if (face.shaper) return face;

  const char* path = kFiles[std::size_t(typeface)];
  face.file = ReadAsset(path);
  FT_Face outlines = nullptr;
  if (FT_New_Memory_Face(library().freetype.get(), reinterpret_cast<const FT_Byte*>(face.file.data()),
                         FT_Long(face.file.size()), 0, &outlines)) {
    throw std::runtime_error(std::string(path) + " is not a font");
  }
  face.outlines.reset(outlines);
  face.units_per_em = outlines->units_per_EM;

  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(face.file.data(), unsigned(face.file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  // The font holds its own references to the tables and they to the blob, so the local owners may
  // let go. No scale is set, so HarfBuzz measures in font units, which Shape divides by
  // units_per_em: 1024 of 2048 is 0.5 em.
  face.shaper.reset(hb_font_create(tables.get()));
  return face;
}

bool Has(Typeface typeface, char32_t character) {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(Open(typeface).shaper.get(), character, &glyph);
}

bool IsHangul(char32_t character) {
  const auto within = [character](char32_t first, char32_t end) { return character >= first && character < end; };
  return within(0x1100, 0x1200) || within(0x3130, 0x3190) || within(0xA960, 0xA980) || within(0xAC00, 0xD800);
}

/// The CJK blocks from the radicals to the ideographs, with the compatibility and wide forms.
bool IsHanKana(char32_t character) {
  const auto within = [character](char32_t first, char32_t end) { return character >= first && character < end; };
  return within(0x2E80, 0xA000) || within(0xF900, 0xFB00) || within(0xFF00, 0xFFF0);
}

/// In the order to try them. Each has a few characters of the others' scripts, but a name is drawn in one hand.
std::array<Typeface, 3> Fallbacks(char32_t character) {
  using enum Typeface;
  // Hangul has to be tested first, since 0x3130 to 0x318F also lies within the range of IsHanKana.
  if (IsHangul(character)) return {kHangul, kHanKana, kSymbols};
  if (IsHanKana(character)) return {kHanKana, kHangul, kSymbols};
  return {kSymbols, kHanKana, kHangul};
}

}  // namespace

Typeface Choose(char32_t character, bool bold, bool italic) {
  const auto wanted = Typeface(int(bold) + 2 * int(italic));
  // Characters below 0x7F are taken to be in the wanted typeface, which spares a lookup for plain
  // text.
  if (character < 0x7F || Has(wanted, character)) return wanted;
  for (const Typeface fallback : Fallbacks(character)) {
    if (Has(fallback, character)) return fallback;
  }
  // No typeface has it, so shaping will give the wanted one's glyph for missing characters.
  return wanted;
}

// The result is a view of a shared vector that the next Shape or FindIcon overwrites, so copy what
// must last.
std::span<const ShapedGlyph> Shape(Typeface typeface, std::u32string_view text) {
  const Face& face = Open(typeface);
  hb_buffer_t* buffer = library().buffer.get();
  hb_buffer_clear_contents(buffer);
  // Each character's cluster is its index in `text`, which lets a glyph be traced back to its
  // letter.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
  // Direction and script are fixed, not guessed, so text of every script is laid out from left to
  // right.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  // Icons are found by ligature. Words get none, so that a caret can stand between any two letters.
  const hb_feature_t features[] = {
      {HB_TAG('t', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('l', 'i', 'g', 'a'), typeface == Typeface::kIcons, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
  hb_shape(face.shaper.get(), buffer, features, std::size(features));

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<ShapedGlyph>& shaped = library().shaped;
  shaped.clear();
  for (unsigned i = 0; i < count; ++i) {
    shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, float(places[i].x_advance) / face.units_per_em,
                      Vec2(places[i].x_offset, places[i].y_offset) / face.units_per_em});
  }
  return shaped;
}

std::uint32_t FindIcon(std::string_view name) {
  static std::u32string letters;
  letters.resize(name.size());
  // Each byte becomes one character, so names have to be ASCII.
  std::ranges::copy(name, letters.begin());
  const std::span<const ShapedGlyph> glyphs = Shape(Typeface::kIcons, letters);
  // A known name joins into a single glyph. One that stays as several, or is empty, gives 0.
  return glyphs.size() == 1 ? glyphs[0].id : 0;
}

GlyphCoverage Rasterise(Typeface typeface, std::uint32_t glyph, float pixels_per_em, int stretch) {
  constexpr FT_Fixed kOne = 1 << 16;
  FT_Face face = Open(typeface).outlines.get();
  // FreeType's matrix is in 16.16 fixed point, so a stretch of 2 is 2 << 16 across and leaves the
  // height alone.
  FT_Matrix widen{kOne * stretch, 0, 0, kOne};
  // Sizes are in 64ths of a point, and at 72 dots per inch a point is a pixel: 13.5 becomes 864.
  FT_Set_Char_Size(face, 0, std::lround(pixels_per_em * 64), 72, 72);
  // The transform stays with the face and applies as a glyph is loaded, so it is set before every
  // load.
  FT_Set_Transform(face, &widen, nullptr);
  const int hinting = typeface < Typeface::kSymbols ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  // Embedded bitmaps are refused because the transform works on outlines only. A failed load
  // returns no pixels, which the Atlas keeps as an empty entry.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | hinting)) return {};

  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphCoverage coverage{{bitmap.width, bitmap.rows}, {face->glyph->bitmap_left, face->glyph->bitmap_top}};
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    // Copied row by row, since the pitch is the distance between rows in memory and may exceed the
    // width.
    const std::uint8_t* first = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
    coverage.pixels.insert(coverage.pixels.end(), first, first + bitmap.width);
  }
  return coverage;
}

}  // namespace pelvanto::font
