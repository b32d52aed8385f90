#pragma once

#include <string>

#include "platform/render/texture.hpp"

namespace pelvanto {

/// A shipped SVG file, such as "flags/es.svg", fitted into `size` pixels. `style` is a style sheet laid over it.
/// Throws std::runtime_error, naming the file, when it cannot be drawn.
Bitmap DrawSvg(const std::string& asset, IVec2 size, const std::string& style = {});

/// The same as a texture, drawn when it is first seen and shared by all who ask for it.
TexturePtr SvgTexture(const std::string& asset, IVec2 size, const std::string& style = {});

}  // namespace pelvanto
