#pragma once

#include "platform/render/mesh.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

/// Lines in the world that are shown for the frame they are added in: `world.Use<DebugLines>().Add(a, b, color)`.
class DebugLines : public System {
 public:
  explicit DebugLines(World&) {}

  void Add(const Vec3& from, const Vec3& to, Color color) {
    for (const Vec3& end : {from, to}) ends_.push_back({.position = end, .color = Rgba::From(color)});
  }
  std::span<const Vertex> ends() const { return ends_; }

 private:
  void BeginFrame() override { ends_.clear(); }

  std::vector<Vertex> ends_;
};

}  // namespace pelvanto
