/*
 * Resizes RGBA pictures with stb_image_resize, filtering colours in linear light.
 */
#include "platform/render/resize.hpp"

#include <stb_image_resize.h>

#include <new>

namespace pelvanto {

Bitmap Resized(const Bitmap& source, int width, int height) {
  constexpr int kChannels = 4, kAlphaChannel = 3;
  Bitmap result(std::max(width, 1), std::max(height, 1));
  // Strides of 0 mean tightly packed rows. Colours are weighted by alpha, so clear pixels do not
  // tint the edges.
  if (!stbir_resize_uint8_srgb(&source.pixels.front().r, source.width, source.height, 0, &result.pixels.front().r,
                               result.width, result.height, 0, kChannels, kAlphaChannel, 0)) {
    throw std::bad_alloc();
  }
  return result;
}

}  // namespace pelvanto
