/*
 * Keeps a volume in its world's roster from when it is enabled until it is disabled.
 */
#include "platform/render/post_processing.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

void PostProcessVolume::OnEnable() { world().Use<Roster<PostProcessVolume>>().Add(this); }

void PostProcessVolume::OnDisable() { world().Use<Roster<PostProcessVolume>>().Remove(this); }

}  // namespace pelvanto
