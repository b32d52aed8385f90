#pragma once

// Every texture of a circuit. The ground's are pale, and take their colour from the vertices.

#include <vector>

#include "art/circuit/circuit_file.hpp"
#include "platform/render/texture.hpp"

namespace pelvanto {

inline constexpr int kAsphaltKinds = 3;
TexturePtr AsphaltTexture(int kind);
/// `mown` lays two stripes across it.
TexturePtr GrassTexture(bool mown);
TexturePtr EarthTexture();
TexturePtr GravelTexture();
TexturePtr TarmacTexture();
/// One red and one white block along v, the road's side at u = 0.
TexturePtr KerbTexture();
TexturePtr WaterTexture();

inline constexpr int kSponsors = 9;
/// Four times as wide as it is high, like the other wall and advert textures.
TexturePtr SponsorTexture(int sponsor);
TexturePtr BarrierTexture(Color accent);
/// Four sponsors, one to a row; the top one is always the series itself.
inline constexpr int kAdvertRows = 4;
TexturePtr AdvertSheetTexture(int variant);
/// The banner over the start line, six times as wide as it is high.
TexturePtr TitleTexture(const std::string& title, Color accent);
TexturePtr FenceTexture();
/// Arrows that point towards v = 0.
TexturePtr ChevronTexture();
/// Four columns: 150, 100, 50 and the pit sign.
TexturePtr DistanceBoardTexture();

/// One block of a stand, 16 rows deep.
TexturePtr CrowdTexture(int variant, Color seats);
/// The front of one garage.
TexturePtr GarageTexture();
/// Columns of six bays by eight storeys: masonry, ribbon windows, blue glass, dark glass.
inline constexpr int kFacadeStyles = 4;
TexturePtr FacadeTexture(bool dark);

inline constexpr int kLampBaseKinds = 6;
TexturePtr LampBaseTexture(int kind);
TexturePtr LampTexture(bool lit);
TexturePtr GlowTexture();

}  // namespace pelvanto
