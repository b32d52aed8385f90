/*
 * Lists a Light in the world's Roster while enabled; View takes the first.
 */
#include "platform/render/light.hpp"

#include "platform/scene/world.hpp"

namespace pelvanto {

void Light::OnEnable() { world().Use<Roster<Light>>().Add(this); }

void Light::OnDisable() { world().Use<Roster<Light>>().Remove(this); }

}  // namespace pelvanto
