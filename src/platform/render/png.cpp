/*
 * Converts between PNG bytes and RGBA bitmaps through libspng, with a context for each call that
 * is freed on every way out. Decoding reports failure as an empty result, encoding by throwing.
 */
#include "platform/render/png.hpp"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace pelvanto {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

constexpr std::size_t kMostChunkBytes = 16 << 20;
constexpr int kQuickCompression = 3;

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes, int max_side) {
  const Context context(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  // The limits go in before the header is read, so that an oversized picture is refused before its
  // bitmap is allocated. Any nonzero result is an error and stops the chain.
  if (spng_set_image_limits(context.get(), max_side, max_side) ||
      spng_set_chunk_limits(context.get(), kMostChunkBytes, kMostChunkBytes) ||
      spng_set_png_buffer(context.get(), bytes.data(), bytes.size()) || spng_get_ihdr(context.get(), &header)) {
    return std::nullopt;
  }
  Bitmap bitmap(int(header.width), int(header.height));
  // Whatever the file's colour type, the pixels come out as 8-bit RGBA, with a transparency chunk
  // applied to alpha.
  if (spng_decode_image(context.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Rgba), SPNG_FMT_RGBA8,
                        SPNG_DECODE_TRNS)) {
    return std::nullopt;
  }
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{};
  header.width = bitmap.width;
  header.height = bitmap.height;
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kQuickCompression);

  int error = spng_set_ihdr(context.get(), &header);
  if (!error) {
    error = spng_encode_image(context.get(), bitmap.pixels.data(), bitmap.pixels.size() * sizeof(Rgba), SPNG_FMT_PNG,
                              SPNG_ENCODE_FINALIZE);
  }
  std::size_t size = 0;
  // The encoder hands over a buffer from malloc, so it is released with free, after the string has
  // copied it.
  const std::unique_ptr<void, void (*)(void*)> buffer(
      error ? nullptr : spng_get_png_buffer(context.get(), &size, &error), std::free);
  if (!buffer) throw std::runtime_error(std::string("cannot encode a PNG: ") + spng_strerror(error));
  return {static_cast<const char*>(buffer.get()), size};
}

}  // namespace pelvanto
