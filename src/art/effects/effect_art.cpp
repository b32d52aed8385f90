/*
 * Makes the pictures, materials and small meshes for effects: clouds, glows, lamps, shards and
 * drops of rain on a car. The public functions build through Resources::Cached, under names formed
 * from their arguments, so a new argument that changes the result must go into the name too.
 * Random shapes start from fixed seeds and come out the same whenever they are built.
 */
#include "art/effects/effect_art.hpp"

#include <fmt/core.h>

#include "art/cars/car_art.hpp"
#include "art/painter.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

TexturePtr SquareTexture(std::string name, Color (*color_at)(Vec2 place), TextureOptions options = {.repeat = false}) {
  return Texture::Painted(
      std::move(name), [=] { return PaintSquare(64, color_at); }, options);
}

Color CloudColor(Vec2 place) {
  // The two weights add up to 1. The same noise drives brightness and opacity, so thick parts are
  // also the brighter ones: at the centre, a billow of 0.5 gives brightness 0.95 and opacity 0.85.
  const float billow = 0.65f * PerlinNoise(place.x * 2.2f + 5.3f, place.y * 2.2f + 1.7f) +
                       0.35f * PerlinNoise(place.x * 5.5f + 9.1f, place.y * 5.5f);
  return kWhite.Scaled(0.8f + 0.3f * billow).WithAlpha(SmoothStep(1, 0.1f, glm::length(place)) * 1.7f * billow);
}

Color GlowColor(Vec2 place) { return kWhite.WithAlpha(SmoothStep(1, 0.1f, glm::length(place))); }

Color RedLampColor(Vec2 place) {
  const float reach = glm::length(place), halo = Clamp01(1 - reach);
  // A pale core within 0.04 turns red by 0.16. The opacity adds a disc that ends at 0.26 to a
  // faint halo that runs on to 1: at a reach of 0.5 only the halo is left, at 1.1 * 0.25 = 0.275.
  return Lerp(Color::Hex(0xFF1208), Color::Hex(0xFFB4A0), SmoothStep(0.16f, 0.04f, reach))
      .WithAlpha(1.1f * halo * halo + SmoothStep(0.26f, 0.16f, reach));
}

/// Dark at one end and bright with the sky at the other.
Color BeadColor(Vec2 place) {
  const float shine = SmoothStep(0.45f, -0.25f, place.y);
  return Lerp(Color::Hex(0x10141A, 0.38f), Color::Hex(0xDCE6F0, 0.5f), shine) *
         kWhite.WithAlpha(SmoothStep(1, 0.75f, glm::length(place)));
}

MaterialPtr Translucent(Shading shading, Blend blend, TexturePtr texture) {
  MaterialPtr material = MakeMaterial(shading, kWhite, std::move(texture));
  material->blend = blend;
  material->two_sided = true;
  return material;
}

MaterialPtr MakeSpriteMaterial(Sprite sprite, const std::string& name) {
  switch (sprite) {
    case Sprite::kCloud: return Translucent(Shading::kMatte, Blend::kAlpha, SquareTexture(name, CloudColor));
    case Sprite::kGlow: return Translucent(Shading::kUnlit, Blend::kAdditive, SquareTexture(name, GlowColor));
    case Sprite::kSpark: return Translucent(Shading::kUnlit, Blend::kAlpha, SquareTexture(name, GlowColor));
    case Sprite::kRedLamp: return Translucent(Shading::kUnlit, Blend::kAlpha, SquareTexture(name, RedLampColor));
    // Leaves the switch for the return below, so that every path ends in a material.
    case Sprite::kDrop: break;
  }
  return Translucent(Shading::kUnlit, Blend::kAlpha, SquareTexture(name, BeadColor));
}

/// The triangles of a mesh that rain falls on, each to be drawn by its share of the drops.
class WetSurface {
 public:
  // Keeps a reference to the mesh, which must outlive this object.
  WetSurface(const MeshData& mesh, const Vec3& eye) : mesh_(mesh) {
    float total = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vec3 a = Corner(i).position;
      // The upward part of the cross product is twice the triangle's area as seen from above. It
      // is negative for one that faces down, which then gets no share.
      const float level_area = glm::cross(Corner(i + 1).position - a, Corner(i + 2).position - a).y;
      // The 0.3 keeps the weight finite at the eye itself: 3.3 there, and 0.77 at a distance of 1.
      const float closeness = 1 / (0.3f + SquaredLength(a - eye));
      total += std::max(level_area, 0.0f) * closeness * (a.z > eye.z ? 1 : 0.25f);
      shares_.push_back(total);
    }
  }

  Vertex Pick(Random& random) const {
    // Finds the first running total that reaches the random target. With totals of 2, 2 and 5, a
    // target of 3.5 picks triangle 2, whose corners start at index 6, and the empty triangle 1 is
    // passed over. The mesh must have at least one triangle.
    const std::size_t first =
        3 * (std::ranges::lower_bound(shares_, random.Value() * shares_.back()) - shares_.begin());
    // The square root makes up for the triangle widening away from its first corner, so that drops
    // do not crowd there.
    const float across = random.Value(), along = std::sqrt(random.Value());
    const auto blend = [&](Vec3 Vertex::*field) {
      return Lerp(Corner(first).*field, Lerp(Corner(first + 1).*field, Corner(first + 2).*field, across), along);
    };
    return {blend(&Vertex::position), Normalized(blend(&Vertex::normal))};
  }

 private:
  const Vertex& Corner(std::size_t index) const { return mesh_.vertices[mesh_.indices[index]]; }

  const MeshData& mesh_;
  std::vector<float> shares_;  // A running total.
};

}  // namespace

MaterialPtr SpriteMaterial(Sprite sprite) {
  const std::string name = fmt::format("effects/sprite_{}", int(sprite));
  return Resources::Cached<Material>(name, [&] { return MakeSpriteMaterial(sprite, name); });
}

MeshPtr SpriteSquare(float side) {
  return Resources::Cached<Mesh>(fmt::format("effects/square_{}", side), [=] {
    MeshData square;
    Sculptor(square).Panel(kUp * (-side / 2), Vec2(side), kWhite);
    return MakeMesh(std::move(square));
  });
}

MeshPtr Shard(int shape) {
  return Resources::Cached<Mesh>(fmt::format("effects/shard_{}", shape), [=] {
    constexpr int kCorners = 7;
    Random random(shape + 1);
    std::vector<Vec2> outline;
    for (int i = 0; i < kCorners; ++i) {
      const float angle = 2 * kPi * float(i) / kCorners;
      // The angles go round in order and only the distance varies, so the outline cannot cross
      // itself.
      outline.push_back(Vec2(0.28f * std::cos(angle), 0.14f * std::sin(angle)) * random.Range(0.5f, 1.1f));
    }
    return MakeMesh(Plate(outline, 0.02f, 0));
  });
}

std::shared_ptr<const std::vector<MeshPtr>> DropsOnBody(int model) {
  return Resources::Cached<std::vector<MeshPtr>>(fmt::format("effects/drops_{}", model), [=] {
    constexpr int kDropsInAPatch = 26;
    constexpr float kAbovePaint = 0.003f;  // m
    const auto meshes = MeshesOfCar(model);
    const WetSurface surface(meshes->paint->data(), SeatOf(DesignOf(model)).wheel);
    // One generator serves all the patches, so each gets drops of its own.
    Random random(17);
    auto patches = std::make_shared<std::vector<MeshPtr>>();
    while (patches->size() < kDropPatches) {
      MeshData patch;
      for (int i = 0; i < kDropsInAPatch; ++i) {
        const Vertex place = surface.Pick(random);
        const float width = random.Range(0.009f, 0.02f);
        // The small lift keeps the drop from flickering against the paint that it lies on.
        Sculptor(patch)
            .At(place.position + place.normal * kAbovePaint, LookRotation(-place.normal, kForward))
            .Panel({}, {width, width * random.Range(1.5f, 3)}, kWhite);  // The wind draws it out.
      }
      patches->push_back(MakeMesh(std::move(patch)));
    }
    return patches;
  });
}

TexturePtr PassingLightTexture() {
  return Resources::Cached<Texture>("effects/passing_light", [] {
    const auto band = [](Vec2 place) {
      // The grey stays between 0.48 and 0.52. The waves repeat every 2 units both ways, so
      // opposite edges of a square from -1 to 1 match when it is tiled.
      return kWhite.Scaled(0.5f + 0.02f * std::sin(kPi * place.y + std::sin(kPi * place.x)));
    };
    return SquareTexture("effects/passing_light", band, {.is_color = false});
  });
}

}  // namespace pelvanto
