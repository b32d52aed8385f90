/*
 * Renders shipped SVG files with librsvg, either straight into a bitmap or as a cached texture
 * that calls DrawSvg when it is painted.
 */
#include "art/svg.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "art/painter.hpp"
#include "platform/core/assets.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

const guint8* Bytes(const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); }

}  // namespace

Bitmap DrawSvg(const std::string& asset, IVec2 size, const std::string& style) {
  const std::string source = ReadAsset(asset);
  // A failed parse leaves this null, which is tested before drawing; unique_ptr doesn't call its
  // deleter on null.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(Bytes(source), source.size(), nullptr), g_object_unref);
  Painter painter(size.x, size.y, kWhite.WithAlpha(0));
  const RsvgRectangle viewport{0, 0, double(size.x), double(size.y)};
  // The style sheet has to be in place before rendering, and the first step that fails skips the
  // rest.
  const bool drawn = document && rsvg_handle_set_stylesheet(document.get(), Bytes(style), style.size(), nullptr) &&
                     rsvg_handle_render_document(document.get(), painter.context(), &viewport, nullptr);
  if (!drawn) throw std::runtime_error("cannot draw " + asset);
  return painter.Finish();
}

TexturePtr SvgTexture(const std::string& asset, IVec2 size, const std::string& style) {
  // Size and style belong in the key: the same file in other colours is another texture.
  return Resources::Cached<Texture>(fmt::format("{} {}x{} {}", asset, size.x, size.y, style), [&] {
    // Captured by value, because painting may happen after the caller's strings are gone.
    return Texture::Painted(asset, [asset, size, style] { return DrawSvg(asset, size, style); }, {.repeat = false});
  });
}

}  // namespace pelvanto
