#pragma once

#include <string>

#include "driving/etiquetas.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class Body;
class ParticleSystem;

/// Sparks from the side of a car that scrapes a wall at speed.
class ParticulasRoce : public Component {
 public:
  Handle<Body> rb;  ///< Left empty, it is found here or on an ancestor.
  Handle<ParticleSystem> sparks;
  Handle<Object> sparksLeft, sparksRight;  ///< Where they come from.
  std::string wallTag = kTagMuro;
  float speedThreshold = 25;  ///< m/s

  void StopSparks();

 private:
  void OnCreate() override;
  void OnContactStay(const Contact& contacto) override;
  void OnContactEnd(const Contact& contacto) override;
};

}  // namespace pelvanto
