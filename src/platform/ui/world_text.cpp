/*
 * Builds a mesh with one quad for each glyph, textured from an atlas that the world's texts share
 * through one material. SetText and the public fields only record what is wanted. Refresh compares
 * the present look with the one last built, and lays the text out and fills the mesh again only if
 * they differ. The atlas texture is part of that look, so a reset at the start of a frame makes
 * the texts rebuild on their next Refresh.
 */
#include "platform/ui/world_text.hpp"

#include "platform/scene/world.hpp"
#include "platform/ui/atlas.hpp"

namespace pelvanto {
namespace {

constexpr float kPixelsPerEm = 64;

/// The glyphs and the material that all texts in the world share.
struct Lettering : System {
  explicit Lettering(World&) {
    material->blend = Blend::kAlpha;
    material->decal_level = 2;
    Stock();
  }

  // A glyph met in mid-race would have the whole atlas and its mipmaps made again.
  void Stock() {
    for (const Typeface typeface : {Typeface::kBold, Typeface::kBoldItalic}) {
      for (const ShapedGlyph& glyph : font::Shape(typeface, U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        atlas.Find(typeface, glyph.id, kPixelsPerEm, false);
      }
    }
    material->Set(property::kMainTex, atlas.texture());
  }

  // Every text sees that the texture is another, and finds its glyphs anew.
  void BeginFrame() override {
    if (!atlas.full()) return;
    atlas.Reset(true);
    Stock();
  }

  Atlas atlas{true};
  MaterialPtr material = MakeMaterial(Shading::kUnlit);
};

}  // namespace

void WorldText::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  // The text is not part of Look, so without this the next Refresh would see no change.
  shown_as_.reset();
}

float WorldText::width() {
  Refresh();
  return layout_.size().x * fitted_size();
}

void WorldText::OnAttach() { renderer_ = object().Add<MeshRenderer>(MakeMesh({}), world().Use<Lettering>().material); }

void WorldText::OnDisable() {
  if (renderer_ && !enabled()) renderer_->SetEnabled(false);
}

void WorldText::Refresh() {
  const Look look{font_size, max_width,
                  color,     {.bold = bold, .italic = italic, .markup = markup},
                  align,     world().Use<Lettering>().atlas.texture().get()};
  // Stores the new look and compares the old one in a single step. An empty record equals no look,
  // so the first call and the first after SetText rebuild.
  if (std::exchange(shown_as_, look) == look) return;
  layout_.Shape(text_, 0, look.style);
  // Nothing is wrapped for width; fitted_size() shrinks the text instead. At 10 ems, a font_size
  // of 0.3 and a max_width of 2 give 0.2.
  layout_.Break(Vec2(kInfinity), false);
  renderer_->mesh->Edit([this](MeshData& mesh) { AddGlyphs(mesh); });
}

void WorldText::AddGlyphs(MeshData& mesh) const {
  mesh.vertices.clear();
  mesh.indices.clear();
  Atlas& atlas = world().Use<Lettering>().atlas;
  const float em = fitted_size();
  Vec2 pen(0, (layout_.size().y - 1 - font::kCapHeight) / 2);
  for (const TextLayout::Line& line : layout_.lines()) {
    pen.x = -line.width * float(align) / 2;
    for (const TextLayout::Glyph& glyph : std::span(layout_.glyphs()).subspan(line.begin, line.end - line.begin)) {
      const Atlas::Entry& entry = atlas.Find(glyph.typeface, glyph.id, kPixelsPerEm, false);
      const auto first = std::uint32_t(mesh.vertices.size());
      for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Atlas pixels become ems here, so 32 pixels at scale 1 are half an em; `em` then turns
        // ems into the object's units.
        const Vec2 offset = (entry.pixels.min + entry.pixels.size() * corner) * (glyph.scale / kPixelsPerEm);
        mesh.Add({Vec3((pen + glyph.offset + offset) * em, 0), -kForward,
                  entry.uv.min + entry.uv.size() * Vec2(corner.x, 1 - corner.y),
                  glyph.color.value_or(Rgba::From(color))});
      }
      mesh.AddQuad(first, first + 1, first + 2, first + 3);
      pen.x += glyph.advance;
    }
    pen.y -= TextLayout::kLineHeight;
  }
}

}  // namespace pelvanto
