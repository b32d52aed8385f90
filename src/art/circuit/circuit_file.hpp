#pragma once

// A circuit as its file in assets/circuits/ describes it; docs/circuits.md explains the members.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"

namespace pelvanto {

/// A circuit that cannot be raced. The message reads "name: place: reason".
class CircuitError : public std::runtime_error {
 public:
  CircuitError(std::string_view name, std::string_view place, std::string_view reason);
};

enum class Setting { kAlpine, kParkland, kDry, kDesert, kTropical, kStreet, kOval };
enum class Roof { kFlat, kVaults, kSails, kGables, kOpen };
enum class TreeKind { kConifer, kBroadleaf, kPalm, kScrub, kCypress, kBlossom, kMaple, kGum };
enum class LandmarkKind {
  kAqueduct,
  kArchBridge,
  kBalloons,
  kBellTower,
  kCastle,
  kChapel,
  kDomedPalace,
  kFerrisWheel,
  kGlassPyramid,
  kGlobe,
  kGraniteDome,
  kHangars,
  kLighthouse,
  kNeedleTower,
  kPagoda,
  kSailHotel,
  kSkyline,
  kStepPyramid,
  kTwinTowers,
  kVillage,
  kVolcano,
  kWaterTower,
  kWindFarm,
  kYachts,
};

/// A corner of the polygon that the road follows.
struct CentrelinePoint {
  Vec3 position;
  float radius = 0;  ///< Metres; 0 leaves it to the builder.
};

struct Landmark {
  LandmarkKind kind{};
  Vec2 at;  ///< x and z.
  float scale = 1;
};

/// An elliptical lake or harbour. The road keeps its banks wherever the two overlap.
struct Water {
  Vec2 at;
  Vec2 size;
};

/// A part of the lap, as fractions 0..1 of its length.
struct LapRange {
  float from = 0, to = 0;
  bool Contains(float fraction) const { return fraction >= from && fraction < to; }
};

struct CircuitFile {
  std::string name;  ///< The file's name, for messages and to seed its scenery.
  Setting setting{};
  float width = 0;  ///< Metres of asphalt.
  std::vector<CentrelinePoint> centreline;

  std::string title = "PELVANTO";  ///< Over the start line.
  std::string flag;                ///< A shipped flag, or empty.
  float banking = 0;               ///< Degrees in the tightest corners.
  LapRange tunnel;
  LapRange walled;  ///< Where the walls stand at the road's edge.
  std::vector<Landmark> landmarks;
  std::vector<Water> water;

  // These override the setting's own look.
  std::optional<Color> accent;  ///< Roofs, seats and painted run-off.
  std::optional<Color> ground;
  std::optional<Roof> roof;
  std::optional<float> hills;    ///< Metres.
  std::optional<float> storeys;  ///< Of a town's typical building.
  std::vector<TreeKind> trees;
};

// These throw CircuitError.
CircuitFile ParseCircuit(std::string name, std::string_view json);
CircuitFile ReadCircuit(const std::filesystem::path& path);

/// The shipped file of a circuit scene: "CIRCUITO_ABU_DHABI" is circuits/abu_dhabi.json.
std::filesystem::path CircuitPath(std::string_view scene_name);

}  // namespace pelvanto
