#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/bitmap.hpp"

namespace pelvanto {

namespace gl {
class TextureCache;
}

struct TextureOptions {
  bool repeat = true;  ///< Otherwise the edge pixels carry on.
  bool mipmaps = true;
  bool is_color = true;  ///< sRGB; false for normal maps and masks.
  bool compress = false;
};

/// A picture for the renderer. It is painted only when first drawn or read, so a run that draws nothing paints nothing.
class Texture {
 public:
  using Painter = std::function<Bitmap()>;

  static std::shared_ptr<Texture> Painted(std::string name, Painter paint, TextureOptions options = {});
  static std::shared_ptr<Texture> From(std::string name, Bitmap bitmap, TextureOptions options = {});
  /// What a Camera can draw into.
  static std::shared_ptr<Texture> Target(std::string name, IVec2 size);

  const std::string& name() const { return name_; }
  const TextureOptions& options() const { return options_; }
  /// Paints it afresh: not for every frame. A target reads as empty.
  Bitmap Read() const { return paint_ ? paint_() : Bitmap(); }
  /// Paints it once if it has not been drawn yet.
  IVec2 size() const;
  /// Its painter has something new to show.
  void Invalidate() { ++revision_; }
  /// The same, when all that is new is `pixels` with its top left at `corner`: that spares painting the whole.
  void Invalidate(IVec2 corner, Bitmap pixels);

 private:
  friend class gl::TextureCache;

  std::string name_;
  Painter paint_;
  TextureOptions options_;
  mutable IVec2 size_{};
  int revision_ = 0;
  std::vector<std::pair<IVec2, Bitmap>> patches_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace pelvanto
