/*
 * Glyphs are rasterised when first asked for, packed left to right onto shelves of one square
 * texture, and remembered by key. Pack puts each into the shared coverage buffer, from which the
 * whole texture is painted, and sends the same pixels to the texture as a patch. A glyph without
 * room sets full_, which lasts until Reset empties the atlas and raises the generation. Entries
 * found before a Reset must not be used after it.
 */
#include "platform/ui/atlas.hpp"

namespace pelvanto {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestStretchedEm = 40;  // Pixels. Larger glyphs look sharp without it.
constexpr float kHaloEms = 0.08f;
constexpr int kMipmapRim = 4;
constexpr int kHaloGain = 2;
constexpr int kPatchMargin = kMipmapRim;  // Clear texels round the white patch, beyond any filter's reach.

/// Averages each pixel with its neighbours along one axis, in a picture that is larger by that reach.
GlyphCoverage Smear(const GlyphCoverage& source, const IVec2& axis, int reach) {
  GlyphCoverage result{source.size + axis * (2 * reach), source.bearing + IVec2(-axis.x, axis.y) * reach};
  for (int y = 0; y < result.size.y; ++y) {
    for (int x = 0; x < result.size.x; ++x) {
      int sum = 0;
      for (int step = 0; step <= 2 * reach; ++step) {
        // The window is 2 * reach + 1 source pixels ending at x, so it centres on x - reach, which
        // matches the shifted bearing. Pixels outside the source add nothing but still count in
        // the divisor, so the edges fade.
        const IVec2 at = IVec2(x, y) - axis * step;
        if (at.x >= 0 && at.y >= 0 && at.x < source.size.x && at.y < source.size.y) {
          sum += source.pixels[std::size_t(at.y) * source.size.x + at.x];
        }
      }
      result.pixels.push_back(std::uint8_t(sum / (2 * reach + 1)));
    }
  }
  return result;
}

GlyphCoverage Halo(const GlyphCoverage& glyph, float pixels_per_em) {
  const int reach = std::max(1, int(std::lround(pixels_per_em * kHaloEms)));
  GlyphCoverage halo = Smear(Smear(glyph, {1, 0}, reach), {0, 1}, reach);
  for (std::uint8_t& pixel : halo.pixels) pixel = std::uint8_t(std::min(pixel * kHaloGain, 255));
  return halo;
}

}  // namespace

Atlas::Atlas(bool mipmaps) : mipmaps_(mipmaps) { Reset(false); }

void Atlas::Reset(bool grow) {
  if (grow) side_ = std::min(side_ * 2, kLargestSide);
  // A new buffer, not a cleared one, since the former texture's paint function shares the old one.
  coverage_ = std::make_shared<std::vector<std::uint8_t>>(std::size_t(side_) * side_);
  for (int y = 0; y < kWhitePatch; ++y) std::fill_n(coverage_->begin() + y * side_, kWhitePatch, 255);
  const auto paint = [coverage = coverage_, side = side_] {
    Bitmap bitmap(side, side);
    for (std::size_t i = 0; i < coverage->size(); ++i) bitmap.pixels[i].a = (*coverage)[i];
    return bitmap;
  };
  texture_ = Texture::Painted("interface atlas", paint, {.repeat = false, .mipmaps = mipmaps_});
  entries_.clear();
  pen_ = {kWhitePatch + kPatchMargin, 0};
  shelf_height_ = kWhitePatch + kPatchMargin;
  full_ = false;
  ++generation_;
}

const Atlas::Entry& Atlas::Find(Typeface typeface, std::uint32_t glyph, float pixels_per_em, bool halo) {
  // A size of 13.3 becomes 27 half pixels and is drawn at 13.5. In the key, size, typeface, halo
  // and glyph id fill separate bits; the typeface has seven.
  const auto half_pixels = std::uint64_t(std::lround(std::max(pixels_per_em, 1.0f) * 2));
  const std::uint64_t key = half_pixels << 40 | std::uint64_t(typeface) << 33 | std::uint64_t(halo) << 32 | glyph;
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;

  const float size = float(half_pixels) / 2;
  const int stretch = halo || size > kLargestStretchedEm ? 1 : 2;
  const GlyphCoverage coverage = font::Rasterise(typeface, glyph, size, stretch);
  // A glyph that is blank or found no room is stored as an empty entry, so it is not tried again
  // before a Reset.
  return entries_[key] = coverage.pixels.empty() ? Entry{} : Pack(halo ? Halo(coverage, size) : coverage, stretch);
}

Atlas::Entry Atlas::Pack(const GlyphCoverage& coverage, int stretch) {
  // A clear rim is drawn with the glyph, so that its edge fades wherever it falls between pixels.
  const IVec2 rim = IVec2(stretch, 1) * (mipmaps_ ? kMipmapRim : 1);
  const IVec2 size = coverage.size + rim * 2;
  if (pen_.x + size.x > side_) pen_ = {0, pen_.y + std::exchange(shelf_height_, 0)};
  if (pen_.x + size.x > side_ || pen_.y + size.y > side_) {
    full_ = true;
    return {};
  }
  const IVec2 corner = pen_;
  pen_.x += size.x;
  shelf_height_ = std::max(shelf_height_, size.y);

  for (int y = 0; y < coverage.size.y; ++y) {
    std::copy_n(coverage.pixels.begin() + y * coverage.size.x, coverage.size.x,
                coverage_->begin() + std::ptrdiff_t(corner.y + rim.y + y) * side_ + corner.x + rim.x);
  }
  Bitmap patch(coverage.size.x, coverage.size.y);
  for (std::size_t i = 0; i < coverage.pixels.size(); ++i) patch.pixels[i].a = coverage.pixels[i];
  texture_->Invalidate(corner + rim, std::move(patch));

  const Vec2 squeeze(1.0f / float(stretch), 1);
  // For coverage of 10 by 12 with bearing (1, 9), stretch 2 and no mipmaps, the rim is (2, 1) and
  // the size 14 by 14. That spans -1 to 13 across, squeezed to -0.5 to 6.5, and -4 to 10 upwards.
  const Vec2 bottom_left(coverage.bearing.x - rim.x, coverage.bearing.y + rim.y - size.y);
  return {{bottom_left * squeeze, (bottom_left + Vec2(size)) * squeeze},
          {Vec2(corner) / float(side_), Vec2(corner + size) / float(side_)}};
}

}  // namespace pelvanto
