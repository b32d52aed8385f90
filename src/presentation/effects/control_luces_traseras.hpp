#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

class MeshRenderer;

inline constexpr char kTagLuzTrasera[] = "LuzTrasera";

/// Blinks the rain lights of a full field.
class ControlLucesTraseras : public Component {
 public:
  void EncenderLuces(bool b);

 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Handle<MeshRenderer>> array_renderer_luces_;
  bool encendidas_ = false;
  Corrutina tiempo_;
};

}  // namespace pelvanto
