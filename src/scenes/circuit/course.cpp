#include "scenes/circuit/course.hpp"

#include <fmt/core.h>

#include "driving/computer/waypoint.hpp"
#include "driving/etiquetas.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/pits/entrada_pit_stop_ia.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "race/checkpoints/posicionador.hpp"
#include "scenes/cars/chassis.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

static_assert(kGridSlots == kNumeroPilotos && kCheckpoints == kNumeroPosicionadores);

constexpr float kTriggerHeight = 30;  // Takes in any banking.
constexpr float kPitLaneSqueeze = 0.1f;

BoxCollider& AddTrigger(Object& object, const Vec3& size, const Vec3& centre) {
  BoxCollider& trigger = object.Add<BoxCollider>();
  trigger.is_trigger = true;
  trigger.size = size;
  trigger.center = centre;
  return trigger;
}

void AddGridSlots(Object& grid, const CircuitLayout& layout) {
  for (int slot = 0; slot < kGridSlots; ++slot) {
    const Pose& pose = layout.grid[slot];
    grid.AddChild(fmt::format("Punto_{}", slot + 1)).SetPose({pose.position + kUp * kCarOriginHeight, pose.rotation});
  }
}

/// Each leads to the next; the last is left open.
std::vector<Waypoint*> AddChain(Object& parent, std::string_view stem, const std::vector<RoutePoint>& route) {
  std::vector<Waypoint*> chain;
  for (const RoutePoint& point : route) {
    Object& object = parent.AddChild(fmt::format("{}_{}", stem, chain.size()));
    auto& waypoint = object.SetPosition(point.position + kUp * kCarOriginHeight).Add<Waypoint>();
    waypoint.waypoint_punto_frenada = point.brake;
    waypoint.intensidad_frenada = IntensidadFrenada(point.brake_level);
    waypoint.no_frenar_primera_vuelta = point.skip_on_first_lap;
    if (!chain.empty()) chain.back()->SetNext(&waypoint);
    chain.push_back(&waypoint);
  }
  return chain;
}

/// A car aims at the first waypoint beyond its reach: with these close together it pulls out of its box more sharply.
std::vector<RoutePoint> Subdivided(const std::vector<RoutePoint>& route) {
  constexpr int kParts = 3;
  std::vector<RoutePoint> fine{route.front()};
  for (std::size_t i = 1; i < route.size(); ++i) {
    for (int part = 1; part <= kParts; ++part) {
      fine.emplace_back(route[i]).position = Lerp(route[i - 1].position, route[i].position, float(part) / kParts);
    }
  }
  return fine;
}

void AddWaypoints(Object& route, const CircuitLayout& layout) {
  const std::vector<Waypoint*> lap = AddChain(route, "Waypoint", layout.route);
  const std::vector<Waypoint*> pit_lane = AddChain(route, "WaypointPitlane", Subdivided(layout.pit.route));
  // Lanes are measured in a waypoint's own axes, and the pit lane has room for one.
  for (Waypoint* waypoint : pit_lane) waypoint->object().SetLocalScale({kPitLaneSqueeze, 1, 1});
  lap.back()->SetNext(lap.front());
  lap[layout.pit.entry_waypoint]->es_punto_entrada_pitlane = true;
  pit_lane.front()->object().SetTag(kTagEntradaPitlane);
  pit_lane.back()->SetNext(lap[layout.pit.rejoin_waypoint]);
}

void AddCheckpoints(Object& checkpoints, const CircuitLayout& layout) {
  constexpr float kDepth = 4, kIntoTheWalls = 2;
  for (const Gate& gate : layout.checkpoints) {
    Object& point = checkpoints.AddChild("PuntoPosicionador").SetPose(gate.pose);
    point.AddChild("Marcador").SetLocalScale({gate.width + kIntoTheWalls, kTriggerHeight, kDepth});
  }
  checkpoints.Add<CreadorPosicionadores>().prefab_posicionador = [](Object& checkpoint) {
    checkpoint.SetName("Posicionador").Add<Posicionador>();
    AddTrigger(checkpoint, Vec3(1), kForward / 2.0f).SetEnabled(false);  // It begins on the line.
  };
}

/// Each driver has the box of their roster index. A trigger begins where the nose of a car that stands in it is.
void AddPitBoxes(Object& pits, const CircuitLayout& layout) {
  constexpr float kLength = 4, kPlayerBoxWidth = 3.5f;
  const Vec3 ahead = kForward * (kCarNose + kLength / 2);

  // The player stops on the spot, so their trigger keeps clear of the through lane.
  Object& own = pits.AddChild("TriggerPitStopPlayer").SetPose(layout.pit.boxes[0].stop);
  AddTrigger(own, {kPlayerBoxWidth, kTriggerHeight, kLength}, ahead);
  own.Add<TriggerPitStopPlayer>();
  pits.AddChild("PuntoDestinoPitstopPlayer").SetPose(own.pose());

  for (int driver = 1; driver < kGridSlots; ++driver) {
    const PitBox& box = layout.pit.boxes[driver];
    Object& object = pits.AddChild("TriggerPitStopIA").SetPose(box.stop);
    AddTrigger(object, {box.lane.width, kTriggerHeight, kLength}, object.ToLocalPoint(box.lane.pose.position) + ahead);
    object.Add<EntradaPitStopIA>().tag_ia = VariablesGlobales::array_tags_ia[driver - 1];
  }
}

}  // namespace

void AddCourse(World& world, const CircuitLayout& layout) {
  AddGridSlots(world.AddObject("PuntosParrilla"), layout);
  AddWaypoints(world.AddObject("Waypoints"), layout);
  AddCheckpoints(world.AddObject("Posicionadores"), layout);
  AddPitBoxes(world.AddObject("Boxes"), layout);
}

}  // namespace pelvanto
