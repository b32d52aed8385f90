/*
 * Builds the materials for one circuit scene from its file and its look. The constructor first
 * paints the sets of interchangeable textures, then makes materials that start with the first of
 * each set, and finally fills the table of finishes. Some finishes point to the same material, so
 * a change made through one shows on the others.
 */
#include "art/circuit/circuit_materials.hpp"

#include "art/circuit/circuit_textures.hpp"
#include "art/circuit/trees.hpp"
#include "art/svg.hpp"

namespace pelvanto {
namespace {

constexpr int kVariants = 3;

MaterialPtr Matte(TexturePtr texture = nullptr, Color color = kWhite) {
  return MakeMaterial(Shading::kMatte, color, std::move(texture));
}
MaterialPtr Unlit(TexturePtr texture = nullptr) { return MakeMaterial(Shading::kUnlit, kWhite, std::move(texture)); }

/// Matte, and readable in shade and by night.
MaterialPtr Backlit(TexturePtr texture, float glow = 0.35f) {
  // Emission is added to the matte shading, so the picture still reacts to light but does not fall
  // to black without it.
  MaterialPtr material = Matte(std::move(texture));
  material->Set(property::kEmission, kWhite.Scaled(glow));
  return material;
}

MaterialPtr Glossy(TexturePtr texture, Color color, float glossiness) {
  MaterialPtr material = MakeMaterial(Shading::kLit, color, std::move(texture));
  material->Set(property::kGlossiness, glossiness);
  return material;
}

// Alters the material it is given and returns the same pointer, so it should get a fresh one: a
// shared material would change wherever it is used.
MaterialPtr Blended(MaterialPtr material, Blend blend) {
  material->blend = blend;
  material->two_sided = true;
  return material;
}

}  // namespace

CircuitMaterials::CircuitMaterials(const CircuitFile& file, const CircuitLook& look) {
  for (int kind = 0; kind < kAsphaltKinds; ++kind) asphalts.push_back(AsphaltTexture(kind));
  for (int kind = 0; kind < kLampBaseKinds; ++kind) lamp_bases.push_back(LampBaseTexture(kind));
  for (int sponsor = 0; sponsor < kSponsors; ++sponsor) sponsors.push_back(Backlit(SponsorTexture(sponsor)));
  for (int variant = 0; variant < kVariants; ++variant) {
    terraces.push_back(CrowdTexture(variant, kSteel));
    // Numbered on from the terraces, 3 to 5 after 0 to 2, because CrowdTexture seeds its crowd
    // with this number; equal numbers would seat the same people in both.
    grandstands.push_back(CrowdTexture(kVariants + variant, look.accent));
    adverts.push_back(AdvertSheetTexture(variant));
  }
  facades = {FacadeTexture(false), FacadeTexture(true)};

  // Kept in variables because both are used twice: gravel for the sand layer and a finish, tarmac
  // for the paddock and a finish.
  const TexturePtr gravel = GravelTexture(), tarmac = TarmacTexture();
  dry_road = Matte(asphalts[0]);
  // The same picture as the dry road, darkened to 0.8 and made glossy.
  wet_road = Glossy(asphalts[0], kWhite.Scaled(0.8f), 0.8f);
  grass = std::make_shared<TerrainLayer>(TerrainLayer{GrassTexture(false)});
  sand = std::make_shared<TerrainLayer>(TerrainLayer{gravel});
  earth = std::make_shared<TerrainLayer>(TerrainLayer{EarthTexture()});
  water = Glossy(WaterTexture(), Color::Hex(0x1F6F94), 0.75f);
  water->backdrop = true;
  paddock = Matte(tarmac, Color::Hex(0x808184));
  distance_board = Backlit(DistanceBoardTexture());
  barrier = Backlit(BarrierTexture(look.accent));

  using enum Finish;
  // The order of the calls below matters. kMassive copies the pointer of kPlain, and the crosses
  // and bushes that of kTrees, so these must be set first; read earlier, they would yield null.
  // Settings made on kTrees, such as facing the eye, hold for all three.
  const auto set = [this](Finish finish, MaterialPtr material) { finishes[int(finish)] = std::move(material); };
  set(kPlain, Matte());
  set(kMassive, (*this)[kPlain]);
  set(kLuminous, Unlit());
  set(kLawn, Matte(GrassTexture(true)));
  set(kGravel, Matte(gravel));
  set(kTarmac, Matte(tarmac));
  set(kKerb, Matte(KerbTexture()));
  set(kPaint, Matte());
  (*this)[kPaint]->decal_level = 1;
  set(kFence, Blended(Matte(FenceTexture()), Blend::kAlpha));
  set(kTerrace, Matte(terraces[0]));
  set(kGrandstand, Matte(grandstands[0]));
  set(kAdverts, Backlit(adverts[0]));
  set(kTitle, Unlit(TitleTexture(file.title, look.accent)));
  set(kFlag, file.flag.empty() ? Matte(nullptr, look.accent) : Backlit(SvgTexture(file.flag, {256, 192}), 0.5f));
  set(kGarage, Backlit(GarageTexture(), 0.65f));
  set(kFacade, Matte(facades[0]));
  set(kTrees, Blended(Matte(TreeTexture(look)), Blend::kCutout));
  (*this)[kTrees]->faces_eye = true;
  set(kTreeCrosses, (*this)[kTrees]);
  set(kBushes, (*this)[kTrees]);
  set(kChevrons, Unlit(ChevronTexture()));
  set(kLampBase, Matte(lamp_bases[0]));
  set(kLampsUnlit, Matte(LampTexture(false)));
  set(kLampsLit, Unlit(LampTexture(true)));
  set(kLampGlow, Blended(Unlit(GlowTexture()), Blend::kAdditive));
}

}  // namespace pelvanto
