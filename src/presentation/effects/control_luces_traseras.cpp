/*
 * Collects the tagged lights at the start and blinks them while they are switched on. Switching
 * acts on the whole object and blinking on its renderer, so neither disturbs the other.
 */
#include "presentation/effects/control_luces_traseras.hpp"

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

void ControlLucesTraseras::OnStart() {
  for (Object* luz : world().FindAllWithTag(kTagLuzTrasera)) {
    // All renderers start disabled, so toggling them together keeps them in step.
    array_renderer_luces_.emplace_back(luz->Get<MeshRenderer>())->SetEnabled(false);
  }
  EncenderLuces(encendidas_);  // The weather may have spoken first.
}

void ControlLucesTraseras::EncenderLuces(bool b) {
  encendidas_ = b;
  for (MeshRenderer* luz : array_renderer_luces_) luz->object().SetActive(b);
}

void ControlLucesTraseras::OnFrame() {
  constexpr float kParpadeo = 0.2f;  // s
  if (!encendidas_ || !tiempo_.Esperar(kParpadeo)) return;
  for (MeshRenderer* luz : array_renderer_luces_) luz->SetEnabled(!luz->enabled());
}

}  // namespace pelvanto
