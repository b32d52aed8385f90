#pragma once

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

namespace gl {
class DrawList;
}

/// Draws one mesh with one material at its object's place. Every field may change at any time.
class MeshRenderer : public Component {
 public:
  MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  MeshPtr mesh;
  MaterialPtr material;
  /// A plainer mesh to cast the shadow with; null uses `mesh`.
  MeshPtr shadow_mesh;
  /// Hold over the material's, for this renderer alone.
  Properties overrides;
  bool casts_shadows = true;
  bool receives_shadows = true;
  /// Drawn only while the camera is this far from the centre of its bounds: levels of detail and culling. Metres.
  float min_distance = 0;
  float max_distance = kInfinity;
  /// Drawn in place of `mesh` beyond `max_distance`.
  MeshPtr distant_mesh;
  /// If set, drawn in place of `mesh` from `middle_distance` to `max_distance`.
  MeshPtr middle_mesh;
  float middle_distance = kInfinity;
  /// A cut of `whole` that leaves out what cannot be seen from anywhere in `eyes`, a box in the axes of `frame`, or of
  /// the object if it has none: a piece that moves within a model is cut for all the places it may take, its box in the
  /// model's axes.
  struct Within {
    Bounds eyes;
    MeshPtr whole, mesh;
    Handle<Object> frame;
  };
  /// Drawn in place of `mesh` while the eye is in one of their boxes and `mesh` is its `whole`. Shadows keep `mesh`.
  std::vector<Within> seen_within;
  /// Metres added to its distance when solids are put near to far. A piece that lies inside another, such as a rim in
  /// its tyre, is best drawn after it, so that the pixels it has hidden need no shading.
  float drawn_beyond = 0;
  /// The parts of one model name one object to measure from, so that they change together. Their distances also follow
  /// Quality::detail_reach.
  Handle<Object> model;

  /// The mesh it draws `range` away, as its distances count, before any cut for the eye: null when it draws none.
  const MeshPtr* MeshAt(float range) const;

 private:
  friend class gl::DrawList;

  void OnEnable() override;
  void OnDisable() override;

  Vec3 last_drawn_at_{};
};

}  // namespace pelvanto
