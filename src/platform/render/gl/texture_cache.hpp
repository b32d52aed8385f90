#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/gl/device.hpp"
#include "platform/render/texture.hpp"

namespace pelvanto::gl {

/// The GL copies of textures. Colour is kept premultiplied, so that filtering leaves no dark fringes.
class TextureCache {
 public:
  explicit TextureCache(const Device& device);

  /// Paints and uploads it if need be. `fine` blends between mipmap levels even where that is costly.
  void Bind(Unit unit, const TexturePtr& texture, bool fine = false);
  /// What draws into a Texture::Target.
  GLuint Framebuffer(const TexturePtr& target);
  void DropUnused();

 private:
  struct Target {
    GlFramebuffer framebuffer;
    GlRenderbuffer depth;
  };
  struct Entry {
    std::weak_ptr<Texture> source;  // Also keeps its address from being reused.
    GlTexture name;
    int revision = -1;
    std::optional<Target> target;
  };
  enum Filter { kNoMipmaps, kNearestMipmap, kBlendedMipmaps, kFilterCount };

  Entry& Find(const TexturePtr& texture);
  void Upload(const Texture& texture, Entry& entry) const;
  static void UploadPatches(Texture& texture, const Entry& entry);

  const Device& device_;
  std::unordered_map<const Texture*, Entry> entries_;
  std::array<std::array<GlSampler, kFilterCount>, 2> samplers_;  // Clamped, then repeating.
};

}  // namespace pelvanto::gl
