#pragma once

#include <string>

#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/label.hpp"

namespace pelvanto {

/// Text that stands in the world, in its object's x-y plane, to be read by a camera that looks along the object's
/// forward axis. It is centred on the object vertically and understands the markup of a Label. Every field may change
/// at any time.
class WorldText : public Component {
 public:
  float font_size = 0.3f;  ///< m
  Color color = kWhite;
  bool bold = true;
  bool italic = false;
  bool markup = true;
  Label::Align align = Label::Align::kCentre;
  /// A wider text is shrunk to this.
  float max_width = kInfinity;

  const std::string& text() const { return text_; }
  /// Allocates nothing once it has held a text as long.
  void SetText(std::string_view text);
  /// In the object's own units.
  float width();
  /// What draws it: for its distance limits.
  MeshRenderer& renderer() const { return *renderer_; }

 private:
  struct Look {
    float font_size, max_width;
    Color color;
    TextLayout::Style style;
    Label::Align align;
    const Texture* glyphs;
    friend bool operator==(const Look&, const Look&) = default;
  };

  void OnAttach() override;
  void OnEnable() override { renderer_->SetEnabled(true); }
  void OnStart() override { Refresh(); }
  void OnLateFrame() override { Refresh(); }
  void OnDisable() override;
  void Refresh();
  void AddGlyphs(MeshData& mesh) const;
  float fitted_size() const { return std::min(font_size, max_width / std::max(layout_.size().x, 0.01f)); }

  std::string text_;
  TextLayout layout_;
  std::optional<Look> shown_as_;
  Handle<MeshRenderer> renderer_;
};

}  // namespace pelvanto
