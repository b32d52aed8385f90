#pragma once

#include "art/circuit/site.hpp"

namespace pelvanto {

/// Builds the file's landmarks, each turned towards the start line. One that would stand on the road is left out, with
/// an error in the log.
void BuildLandmarks(Site& site);

/// The place of one landmark. Its front faces -z.
struct Plot {
  Site& site;
  Pose frame;
  float scale;

  Sculptor Sculpt(Finish finish = Finish::kMassive) const { return site.Sculpt(finish, frame, scale); }
  Vec3 InWorld(const Vec3& point) const { return Within(frame, point * scale); }
  /// A smaller plot on the ground at (x, z) of this one, claimed if a circle of `radius` is free there.
  std::optional<Plot> Annex(const Vec2& at, float radius, float yaw = 0) const;
};

}  // namespace pelvanto
