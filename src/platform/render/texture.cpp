/*
 * Builds textures around a painter, and keeps what can spare painting again: the size, once known,
 * and small patches of new pixels.
 */
#include "platform/render/texture.hpp"

namespace pelvanto {

TexturePtr Texture::Painted(std::string name, Painter paint, TextureOptions options) {
  auto texture = std::make_shared<Texture>();
  texture->name_ = std::move(name);
  texture->paint_ = std::move(paint);
  texture->options_ = options;
  return texture;
}

TexturePtr Texture::From(std::string name, Bitmap bitmap, TextureOptions options) {
  const IVec2 size(bitmap.width, bitmap.height);
  TexturePtr texture = Painted(
      std::move(name), [bitmap = std::move(bitmap)] { return bitmap; }, options);
  texture->size_ = size;
  return texture;
}

TexturePtr Texture::Target(std::string name, IVec2 size) {
  TexturePtr texture = Painted(std::move(name), nullptr, {.repeat = false, .mipmaps = false});
  texture->size_ = size;
  return texture;
}

void Texture::Invalidate(IVec2 corner, Bitmap pixels) {
  // With mipmaps, compression or a size not yet known, the patch is dropped and the revision
  // raised instead.
  if (options_.mipmaps || options_.compress || size_ == IVec2{}) return Invalidate();
  patches_.emplace_back(corner, std::move(pixels));
}

IVec2 Texture::size() const {
  // A zero size means not known yet; the painted bitmap is used for its measurements and thrown
  // away.
  if (size_ == IVec2{}) {
    const Bitmap bitmap = Read();
    size_ = {bitmap.width, bitmap.height};
  }
  return size_;
}

}  // namespace pelvanto
