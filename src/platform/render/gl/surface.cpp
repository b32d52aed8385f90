/*
 * Turns a material and its overrides into what a draw needs: a bit mask of features, which selects
 * the program, and the vectors and textures that the program reads. The constructor writes
 * defaults, then the material's properties, then the overrides, so the later ones win.
 * ChooseFeatures or ChooseDepthFeatures then sets the mask, once on a fresh Surface, since Want
 * can add bits but not remove them. The name tables are matched to the enums by position, so both
 * must change together.
 */
#include "platform/render/gl/surface.hpp"

#include <fmt/core.h>

namespace pelvanto::gl {
namespace {

constexpr std::array<std::string_view, Surface::kFeatureCount> kMacros{
    "MAIN_MAP",  "LIVERY_MAP", "BUMP_MAP",     "DETAIL_MAP",   "WET",        "LAYER_MAP", "UNLIT",
    "GLOSSY",    "PAINT",      "CUTOUT",       "BLENDED",      "EMISSIVE",   "TWO_SIDED", "CLOUDS",
    "LIGHT_MAP", "SHADOWED",   "SOFT_SHADOWS", "LAST_PICTURE", "DEPTH_ONLY", "FACES_EYE", "WATER"};

// Paint duller than this, such as cloth, shows no clouds.
constexpr float kLeastMirroringGloss = 0.5f;

// In the order of Unit.
constexpr std::array kTextureNames{property::kMainTex, property::kLiveryTex, property::kBumpMap,     property::kDetail,
                                   property::kCube,    property::kLayerTex,  property::kLayerWeights};
// In the order of Surface::Value; the unnamed ones are made up of several properties.
constexpr std::array<std::string_view, Surface::kValueCount> kVectorNames{property::kBaseColor,
                                                                          property::kTiling,
                                                                          "",
                                                                          "",
                                                                          property::kEmission,
                                                                          property::kDetailTiling,
                                                                          property::kReflectColor,
                                                                          property::kLayerTiling,
                                                                          property::kMagentaAs,
                                                                          property::kGreenAs};
// The four parts of kFinish.
constexpr std::array kFinishNames{property::kGlossiness, property::kMetallic, property::kSmoothAdd,
                                  property::kReflectionScroll};

// The place of `name` among `names`, or -1.
int IndexOf(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : int(found - names.begin());
}

}  // namespace

// The surface keeps a reference to the material and pointers to textures among the properties, so
// both arguments must outlive it.
Surface::Surface(const Material& material, const Properties* overrides) : material(material) {
  values[kColor] = Vec4(1);
  values[kTiling] = values[kDetailTiling] = {1, 1, 0, 0};
  values[kMagentaAs] = ToVec4(kMagentaKey);
  values[kGreenAs] = ToVec4(kGreenKey);
  values[kFinish] = {material.shading == Shading::kPaint ? 0.9f : 0.5f, 0, 0, 0};
  Read(material);
  if (overrides) Read(*overrides);
}

void Surface::Read(const Properties& properties) {
  for (const auto& [name, value] : properties.entries()) {
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
      // An override that holds a null texture takes away the material's own.
      if (const int unit = IndexOf(kTextureNames, name); unit >= 0) textures[unit] = *texture ? texture : nullptr;
    } else if (const auto* number = std::get_if<float>(&value)) {
      if (const int part = IndexOf(kFinishNames, name); part >= 0) values[kFinish][part] = *number;
      if (name == property::kBrightness) brightness_ = *number;
      if (name == keyword::kNormalMap) normal_map_keyword_ = *number;
    } else if (const int place = IndexOf(kVectorNames, name); place >= 0) {
      const auto* color = std::get_if<Color>(&value);
      values[place] = color ? ToVec4(*color) : std::get<Vec4>(value);
    }
  }
}

// Expects the features to be empty. What the shader detail or the lighting rules out is left out
// of the mask, so that the program does no work for it.
void Surface::ChooseFeatures(const View& view, bool shadowed, bool moving) {
  const int detail = view.quality.shader_detail;
  const bool full = detail >= Quality::kMediumDetail;
  const bool lit = material.shading != Shading::kUnlit;
  const bool paint = material.shading == Shading::kPaint;
  // A surface that may get wet has the wet shader all along, so that none is built when the rain comes.
  const bool wet = lit && (textures[kCubeUnit] || values[kReflectColor] != Vec4(0));
  // Paint and surfaces that may get wet are glossy at every detail, plain lit ones only from
  // medium up.
  const bool glossy = paint || wet || (material.shading == Shading::kLit && full);
  const bool blended = material.blend >= Blend::kAlpha;

  Want(kMainMap, textures[kMainUnit]);
  Want(kLiveryMap, textures[kLiveryUnit]);
  Want(kBumpMap, textures[kBumpUnit] && normal_map_keyword_ != 0 && glossy && full);
  Want(kDetailMap, textures[kDetailUnit] && full);
  Want(kWet, wet);
  // The layer is of no use without its weights, so one feature stands for both textures.
  Want(kLayerMap, textures[kLayerUnit] && textures[kWeightsUnit]);
  Want(kUnlit, !lit);
  Want(kGlossy, glossy);
  Want(kPaint, paint);
  Want(kCutout, material.blend == Blend::kCutout);
  Want(kBlended, blended);
  Want(kEmissive, Vec3(values[kEmission]) != Vec3(0));
  Want(kFacesEye, material.faces_eye);
  Want(kTwoSided, material.two_sided && glossy);
  // Paint has a gloss of 0.9 unless a property sets it, so it passes the limit of 0.5 by default.
  Want(kClouds, paint && full && values[kFinish].x >= kLeastMirroringGloss && view.lighting.sky.clouds);
  Want(kLightMap, lit && view.lighting.light_map);
  Want(kShadowed, lit && shadowed);
  // The steps of a shadow's edge show most on the ground.
  Want(kSoftShadows, lit && shadowed && view.soft_shadows && (detail >= Quality::kHighDetail || !glossy || wet));

  // This must follow the choice of wet above, which looks at the whole colour. A surface with a
  // reflection colour but no cube map thus has kWet, but its alpha of 0 keeps kWater off.
  if (!textures[kCubeUnit]) values[kReflectColor].a = 0;
  values[kSwitches] = {material.fog, material.blend != Blend::kAdditive, !moving, brightness_};
  ChooseWater(wet && values[kReflectColor].a > 0, view);
}

// A dry surface that may get wet has no film to work out, which would take one or two lookups a pixel.
void Surface::ChooseWater(bool water, const View& view) {
  // Cleared first because DrawSamples calls this a second time to turn the water the other way.
  features &= ~(1u << kWater | 1u << kLastPicture);
  Want(kWater, water);
  Want(kLastPicture, water && view.buffered());
}

void Surface::ChooseDepthFeatures() {
  // Only a cutout needs its texture to tell which pixels cast a shadow. Materials that are neither
  // cut out nor facing the eye all share one depth program.
  const bool cutout = material.blend == Blend::kCutout && textures[kMainUnit];
  Want(kDepthOnly, true);
  Want(kFacesEye, material.faces_eye);
  Want(kCutout, cutout);
  Want(kMainMap, cutout);
}

std::string Surface::Defines() const {
  std::string defines;
  // Every macro is defined, as 0 or 1, so the shader can test its value: a wet surface gives
  // "#define WET 1".
  for (int i = 0; i < kFeatureCount; ++i) defines += fmt::format("#define {} {:d}\n", kMacros[i], Has(Feature(i)));
  return defines + fmt::format("#define CROSSED_WITHIN {:.1f}\n", Material::kCrossedWithin);
}

}  // namespace pelvanto::gl
