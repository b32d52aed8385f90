#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/texture.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/rect.hpp"

namespace pelvanto {

/// The one texture that holds every glyph in use, each at the size it is drawn, and a white patch for plain shapes.
class Atlas {
 public:
  struct Entry {
    Area pixels;  ///< About the pen, y up.
    Area uv;      ///< `min` is the top left corner.
  };

  /// With `mipmaps` its glyphs may be drawn far smaller than they were made.
  explicit Atlas(bool mipmaps = false);

  /// A halo is the glyph's soft outline, to go behind it.
  const Entry& Find(Typeface typeface, std::uint32_t glyph, float pixels_per_em, bool halo);
  Vec2 white() const { return Vec2(kWhitePatch / 2.0f) / float(side_); }
  const TexturePtr& texture() const { return texture_; }

  /// A glyph found no room, so what was drawn since the last Reset is incomplete.
  bool full() const { return full_; }
  /// Forgets every glyph; with `grow`, makes more room as well.
  void Reset(bool grow);
  /// Counts the Resets, after which what was found before is no longer where it was.
  unsigned generation() const { return generation_; }

 private:
  static constexpr int kWhitePatch = 4;

  Entry Pack(const GlyphCoverage& coverage, int stretch);

  bool mipmaps_;
  int side_ = 1024;
  std::shared_ptr<std::vector<std::uint8_t>> coverage_;
  TexturePtr texture_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  IVec2 pen_{};
  int shelf_height_ = 0;
  bool full_ = false;
  unsigned generation_ = 0;
};

}  // namespace pelvanto
