#pragma once

// Pelvanto's own signs, from assets/brand/. All are made for a dark ground.

#include "art/svg.hpp"

namespace pelvanto {

/// The hairpin P beside the name.
inline TexturePtr LogoTexture() { return SvgTexture("brand/logo.svg", {1180, 180}); }
inline TexturePtr MarkTexture() { return SvgTexture("brand/mark.svg", {792, 636}); }
inline TexturePtr WordmarkTexture() { return SvgTexture("brand/wordmark.svg", {1888, 208}); }
/// A kerb sweeping through the night, to fill a screen.
inline TexturePtr BackdropTexture() { return SvgTexture("brand/backdrop.svg", {1920, 1080}); }

inline Bitmap AppIcon() { return DrawSvg("brand/icon.svg", {256, 256}); }

}  // namespace pelvanto
