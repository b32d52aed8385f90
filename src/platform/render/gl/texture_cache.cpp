/*
 * Keeps a GL texture for each Texture, keyed by its address, and brings it up to date when it is
 * bound. Find does the work for both Bind and Framebuffer: it uploads a painted texture when its
 * revision has changed, applies waiting patches when it has not, and sets up a texture without a
 * painter as a render target. Entries hold their source weakly, so DropUnused can remove those
 * whose texture is gone. Filtering and wrapping come from shared samplers, not from the textures.
 */
#include "platform/render/gl/texture_cache.hpp"

#include <GLES2/gl2ext.h>
#include <stb_dxt.h>

#include "platform/core/log.hpp"

namespace pelvanto::gl {
namespace {

constexpr float kAnisotropy = 8;
constexpr int kBlockSide = 4;
constexpr int kBlockBytes = 16;

// Weights the colour by alpha, so that filtering does not bring in the colour of transparent
// pixels. Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, or 100.
void Premultiply(Bitmap& bitmap) {
  for (Rgba& pixel : bitmap.pixels) {
    if (pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = std::uint8_t((*channel * pixel.a + 127) / 255);
  }
}

// Only the right and bottom edges are clamped, so x and y must not be negative.
const Rgba& Clamped(const Bitmap& bitmap, int x, int y) {
  return bitmap.at(std::min(x, bitmap.width - 1), std::min(y, bitmap.height - 1));
}

// Averages squares of four pixels, adding 2 to round. An odd side loses its last row or column, so
// 5 becomes 2, while a side of 1 stays 1 and its pixel counts twice.
Bitmap Halved(const Bitmap& full) {
  Bitmap half(std::max(full.width / 2, 1), std::max(full.height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Rgba &a = Clamped(full, 2 * x, 2 * y), &b = Clamped(full, 2 * x + 1, 2 * y);
      const Rgba &c = Clamped(full, 2 * x, 2 * y + 1), &d = Clamped(full, 2 * x + 1, 2 * y + 1);
      const auto mean = [&](auto part) { return std::uint8_t((a.*part + b.*part + c.*part + d.*part + 2) / 4); };
      half.at(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
    }
  }
  return half;
}

void UploadCompressed(const Bitmap& bitmap, int level) {
  std::vector<unsigned char> blocks;
  for (int top = 0; top < bitmap.height; top += kBlockSide) {
    for (int left = 0; left < bitmap.width; left += kBlockSide) {
      std::array<Rgba, kBlockSide * kBlockSide> block;
      for (int i = 0; Rgba & pixel : block) {
        // The smallest levels do not fill a block, so their edge pixels are repeated: a level of 2
        // by 2 still takes one whole block of 16 bytes.
        pixel = Clamped(bitmap, left + i % kBlockSide, top + i / kBlockSide);
        ++i;
      }
      blocks.resize(blocks.size() + kBlockBytes);
      stb_compress_dxt_block(&blocks[blocks.size() - kBlockBytes], &block[0].r, 1, STB_DXT_NORMAL);
    }
  }
  glCompressedTexImage2D(GL_TEXTURE_2D, level, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, bitmap.width, bitmap.height, 0,
                         GLsizei(blocks.size()), blocks.data());
}

// A painter that throws or returns no pixels yields a single pixel instead, so the upload has
// something to work with and drawing goes on.
Bitmap PaintOrBlank(const Texture& texture) {
  try {
    if (Bitmap bitmap = texture.Read(); !bitmap.pixels.empty()) return bitmap;
  } catch (const std::exception& failure) {
    Log::Error("Texture \"{}\" could not be painted: {}", texture.name(), failure.what());
  }
  return Bitmap(1, 1);
}

}  // namespace

TextureCache::TextureCache(const Device& device) : device_(device) {
  constexpr std::array kMinFilters{GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
  for (const bool repeat : {false, true}) {
    for (int filter = 0; filter < kFilterCount; ++filter) {
      const GLuint sampler = samplers_[repeat][filter];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, kMinFilters[filter]);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      if (device.has_anisotropy && filter == kBlendedMipmaps) {
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
      }
    }
  }
}

void TextureCache::Bind(Unit unit, const TexturePtr& texture, bool fine) {
  // Must come before the unit is made active, since Find may switch to the scratch unit and bind a
  // texture there.
  const GLuint name = Find(texture).name;
  const TextureOptions& options = texture->options();
  // A software device blends between mipmaps only when fine is asked for; other devices do so for
  // every texture that has them.
  const Filter filter = !options.mipmaps ? kNoMipmaps : fine || !device_.software ? kBlendedMipmaps : kNearestMipmap;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name);
  glBindSampler(unit, samplers_[options.repeat][filter]);
}

GLuint TextureCache::Framebuffer(const TexturePtr& target) {
  const Entry& entry = Find(target);
  return entry.target ? GLuint(entry.target->framebuffer) : 0;
}

void TextureCache::DropUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

TextureCache::Entry& TextureCache::Find(const TexturePtr& texture) {
  Entry& entry = entries_[texture.get()];
  // A render target is kept whatever its revision, since its picture was drawn and cannot be
  // painted again.
  if (entry.revision == texture->revision_ || entry.target) {
    UploadPatches(*texture, entry);
    return entry;
  }
  texture->patches_.clear();
  entry.source = texture;
  entry.revision = texture->revision_;
  if (texture->paint_) {
    Upload(*texture, entry);
    return entry;
  }
  // Find may be called while a pass is drawing, so the framebuffer in use is put back afterwards.
  GLint drawing_to = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing_to);
  glBindFramebuffer(GL_FRAMEBUFFER, entry.target.emplace().framebuffer);
  AttachTexture(entry.name, GL_COLOR_ATTACHMENT0, GL_RGBA8, texture->size(), GL_LINEAR);
  AttachRenderbuffer(entry.target->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, texture->size());
  glBindFramebuffer(GL_FRAMEBUFFER, drawing_to);
  return entry;
}

void TextureCache::UploadPatches(Texture& texture, const Entry& entry) {
  for (auto& [corner, patch] : texture.patches_) {
    // This changes the patch in place, which is harmless only because all patches are cleared
    // below.
    if (texture.options().is_color) Premultiply(patch);
    glActiveTexture(kScratchUnit);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
  }
  texture.patches_.clear();
}

void TextureCache::Upload(const Texture& texture, Entry& entry) const {
  Bitmap bitmap = PaintOrBlank(texture);
  texture.size_ = {bitmap.width, bitmap.height};
  const TextureOptions& options = texture.options();
  // Done before any halving, so that transparent pixels add no colour to the smaller levels.
  if (options.is_color) Premultiply(bitmap);
  // Both sides must be whole blocks: 256 by 130 stays uncompressed, since 130 leaves 2 over.
  const bool compress =
      options.compress && device_.has_compression && bitmap.width % kBlockSide == 0 && bitmap.height % kBlockSide == 0;

  entry.name = GlTexture();  // A fresh one, so that the driver need not wait for the frame that shows the last.
  glActiveTexture(kScratchUnit);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  for (int level = 0;; ++level, bitmap = Halved(bitmap)) {
    if (compress) {
      UploadCompressed(bitmap, level);
    } else {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   bitmap.pixels.data());
    }
    // Goes down to a single pixel, so 8 by 2 gives levels 0 to 3. The maximum level tells GL where
    // the chain ends; without mipmaps that is 0, and the texture counts as complete.
    if (!options.mipmaps || bitmap.pixels.size() == 1)
      return glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  }
}

}  // namespace pelvanto::gl
