#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/render/texture.hpp"

namespace pelvanto {

/// Shader inputs by name. Setting one that already exists does not allocate.
class Properties {
 public:
  using Value = std::variant<float, Vec4, Color, TexturePtr>;
  struct Entry {
    std::string name;
    Value value;
  };

  void Set(std::string_view name, Value value) {
    for (Entry& entry : entries_) {
      if (entry.name == name) return void(entry.value = std::move(value));
    }
    entries_.push_back({std::string(name), std::move(value)});
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    for (const Entry& entry : entries_) {
      if (const T* value = entry.name == name ? std::get_if<T>(&entry.value) : nullptr) return *value;
    }
    return fallback;
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

/// The properties that the shaders read.
namespace property {
inline constexpr std::string_view kBaseColor = "_BaseColor";  ///< Color; white
inline constexpr std::string_view kMainTex = "_MainTex";      ///< Texture, multiplied by the base colour
inline constexpr std::string_view kLiveryTex =
    "_LiveryTex";                                         ///< Texture laid over the base colour by its alpha (kPaint)
inline constexpr std::string_view kBumpMap = "_BumpMap";  ///< Normal map
inline constexpr std::string_view kGlossiness = "_Glossiness";  ///< 0 matt .. 1 mirror-smooth
inline constexpr std::string_view kMetallic = "_Metallic";      ///< 0..1
inline constexpr std::string_view kBrightness = "_Brightness";  ///< Scales the colour, but not a livery; 1
inline constexpr std::string_view kEmission = "_Emission";      ///< Color added after lighting, times the main texture
inline constexpr std::string_view kTiling = "_Tiling";          ///< Vec4: scale (x, y) and offset (z, w) of the uv
inline constexpr std::string_view kSmoothAdd = "_SmoothAdd";    ///< Sheen added to the reflection of kLit; 0
/// Texture that lightens and darkens the colour about mid grey; left out at low shader detail.
inline constexpr std::string_view kDetail = "_Detail";
inline constexpr std::string_view kDetailTiling = "_DetailTiling";  ///< As kTiling, for kDetail
/// Texture mirrored by a film of water: the surroundings seen from below, the zenith at the centre of a disc.
inline constexpr std::string_view kCube = "_Cube";
inline constexpr std::string_view kReflectColor = "_ReflectColor";          ///< Tints kCube; its alpha is how wet it is
inline constexpr std::string_view kReflectionScroll = "_ReflectionScroll";  ///< Slides the clouds over kPaint
inline constexpr std::string_view kLayerTex = "_LayerTex";                  ///< These three are the Terrain's to set
inline constexpr std::string_view kLayerWeights = "_LayerWeights";
inline constexpr std::string_view kLayerTiling = "_LayerTiling";
/// The Colors shown where the textures of a kPaint have kMagentaKey and kGreenKey: one picture serves many teams.
inline constexpr std::string_view kMagentaAs = "_MagentaAs";
inline constexpr std::string_view kGreenAs = "_GreenAs";
}  // namespace property

inline constexpr Color kMagentaKey{1, 0, 1};
inline constexpr Color kGreenKey{0, 1, 0};

namespace keyword {
inline constexpr std::string_view kNormalMap = "_NORMALMAP";  ///< kBumpMap counts only with this
}

enum class Shading {
  kMatte,  ///< Sun and ambient light only: the cheapest lit surface, for scenery.
  kLit,    ///< With highlights and sky reflection by glossiness.
  kPaint,  ///< A livery under a clear coat.
  kUnlit,
};

enum class Blend { kOpaque, kCutout, kAlpha, kAdditive };

struct Material : Properties {
  std::string name;
  Shading shading = Shading::kMatte;
  Blend blend = Blend::kOpaque;
  bool two_sided = false;
  bool fog = true;
  /// Above 0 it is drawn over a surface in the same plane without flicker; higher over lower. Paint lines, shadows.
  int decal_level = 0;
  /// Drawn after every other solid, because they hide most of it: the land under a road.
  bool backdrop = false;
  /// Its upright cards turn to face the eye, as from afar one card does the work of two crossed ones, and they are lit
  /// as the sides of a round crown would be. A vertex's normal says how, in the mesh's axes: (r, 0, 0) for a card that
  /// always faces the eye, whose vertex lies r to the right of its upright in both x and z (which bounds it however it
  /// turns); (x, s, z) for one of two crossed cards, whose vertex lies (x, 0, z) from its upright, on its left for a
  /// negative s. They stay crossed within kCrossedWithin; beyond, the first (s = ±1) faces the eye and the second (s =
  /// ±2) shrinks away.
  bool faces_eye = false;
  /// Metres across the ground from the eye.
  static constexpr float kCrossedWithin = 160;

  void EnableKeyword(std::string_view keyword) { Set(keyword, 1.0f); }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Shading shading, Color color = kWhite, TexturePtr texture = nullptr) {
  auto material = std::make_shared<Material>();
  material->shading = shading;
  material->Set(property::kBaseColor, color);
  if (texture) material->Set(property::kMainTex, std::move(texture));
  return material;
}

}  // namespace pelvanto
