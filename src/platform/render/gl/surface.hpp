#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/render/gl/device.hpp"
#include "platform/render/gl/view.hpp"
#include "platform/render/material.hpp"

namespace pelvanto::gl {

/// A material and its overrides, as surface.vert and surface.frag take them.
class Surface {
 public:
  /// Each is a macro of the shader, and each combination a program.
  enum Feature {
    kMainMap,
    kLiveryMap,
    kBumpMap,
    kDetailMap,
    kWet,
    kLayerMap,  // In the order of their texture units.
    kUnlit,
    kGlossy,
    kPaint,
    kCutout,
    kBlended,
    kEmissive,
    kTwoSided,
    kClouds,
    kLightMap,
    kShadowed,
    kSoftShadows,
    kLastPicture,
    kDepthOnly,
    kFacesEye,
    kWater,  // On a surface that may get wet (kWet), when there is any.
    kFeatureCount
  };
  /// The places in `u_values`.
  enum Value {
    kColor,
    kTiling,
    kFinish,
    kSwitches,
    kEmission,
    kDetailTiling,
    kReflectColor,
    kLayerTiling,
    kMagentaAs,
    kGreenAs,
    kValueCount
  };

  Surface(const Material& material, const Properties* overrides);

  void ChooseFeatures(const View& view, bool shadowed, bool moving);
  /// With or without the water that a surface that may get wet has on it.
  void ChooseWater(bool water, const View& view);
  void ChooseDepthFeatures();
  bool Has(Feature feature) const { return features >> feature & 1; }
  std::string Defines() const;

  const Material& material;
  std::uint32_t features = 0;
  std::array<Vec4, kValueCount> values;
  /// By Unit; null where there is none.
  std::array<const TexturePtr*, kWeightsUnit + 1> textures{};

 private:
  void Read(const Properties& properties);
  void Want(Feature feature, bool wanted) { features |= std::uint32_t(wanted) << feature; }

  float brightness_ = 1;
  float normal_map_keyword_ = 0;
};

}  // namespace pelvanto::gl
