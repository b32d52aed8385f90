/*
 * Feeds circuit files to ParseCircuit and LayOutCircuit and checks that bad ones are refused with
 * a useful message and good ones can be raced. ExpectRaceable holds the rules for a good layout:
 * the grid, the pit lane and the walls. It is applied both to a bare rectangle, whose measurements
 * can be worked out by hand, and to each circuit file among the game's assets.
 */
#include "art/circuit/circuit_layout.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/core/assets.hpp"
#include "state/constantes.hpp"

namespace pelvanto {
namespace {

// Sides of 1100 and 600 m, 3400 m around, with the first point partway along a long side.
constexpr std::string_view kRectangle = "[0,0,0],[0,0,500],[600,0,500],[600,0,-600],[0,0,-600]";

std::string FileWith(std::string_view points, std::string_view more = "") {
  // Extra members go in before the centreline, so they must bring their own trailing comma.
  return fmt::format(R"({{"setting": "parkland", "width": 16, {}"centreline": [{}]}})", more, points);
}

TEST(CircuitLayout, RefusesWhatCannotBeRacedWithNamePlaceAndReason) {
  // The place and reason are fragments to look for in the message. Most cases break one rule: the
  // small rectangle is only 340 m around, and the steep one climbs 150 m in 500.
  const struct {
    std::string json;
    std::string_view place, reason;
  } cases[] = {
      {"{\n\"setting\": oops", "line 2", "not valid JSON"},
      {"[]", "top level", "expected an object"},
      {R"({"setting": "moon"})", "setting", "expected one of"},
      {R"({"setting": "dry"})", "top level", "\"width\" is missing"},
      {FileWith("[0,0,0],[0,0,500]"), "centreline", "too few"},
      {FileWith("[0,0,0],[0,0,0],[0,0,0],[0,0,0]"), "centreline", "too few"},
      {FileWith("[0,0,0],[0,0,1e999],[600,0,500],[0,0,-600]"), "line 1, number '1e999'", "finite"},
      {FileWith("[0,0,0],[0,null,500],[600,0,500],[0,0,-600]"), "centreline[1][1]", "finite"},
      {FileWith("[0,0,0],[0,0,50],[60,0,50],[60,0,-60],[0,0,-60]"), "centreline", "the lap is"},
      {FileWith("[0,0,0],[0,0,600],[600,0,600],[600,0,300],[-600,0,300],[-600,0,-600],[0,0,-600]"), "x 0",
       "crosses itself"},
      {FileWith("[0,0,0],[0,0,500],[600,0,500,30],[600,0,-600],[0,0,-600]"), "centreline[2]", "too tight"},
      {FileWith("[0,0,0],[0,0,500],[700,0,500],[700,0,200],[30,0,200,100],[30,0,-200,100],[700,0,-200],[700,0,-600],[0,"
                "0,-600]"),
       "centreline[", "too close"},
      {FileWith("[0,-50,0],[0,100,500],[600,-50,500],[600,0,-600],[0,0,-600]"), "centreline[", "too steeply"},
      {FileWith("[0,0,0],[0,0,1000],[600,0,1000],[600,0,0]"), "centreline[", "need a straight"},
      {FileWith(kRectangle, R"("tunnel": [0.6, 0.5], )"), "tunnel", "begin before"},
      {FileWith(kRectangle, R"("flag": "../flags/es", )"), "flag", "no such flag"},
      {FileWith(kRectangle, R"("bankng": 5, )"), "bankng", "no such member"},
  };
  for (const auto& [json, place, reason] : cases) {
    try {
      // Either step may refuse the file, so both are inside the try; the next line is reached only
      // if neither did.
      LayOutCircuit(ParseCircuit("mine.json", json));
      ADD_FAILURE() << "accepted " << json;
    } catch (const CircuitError& error) {
      const std::string_view message = error.what();
      EXPECT_TRUE(message.starts_with("mine.json: ") && message.find(place) != message.npos &&
                  message.find(reason) != message.npos)
          << message << "\nfor " << json;
    }
  }
}

void ExpectRaceable(const CircuitLayout& layout) {
  SCOPED_TRACE(layout.file.name);
  const Track& track = layout.track;
  for (const Pose& slot : layout.grid) {
    EXPECT_NEAR(slot.position.y, layout.grid[0].position.y, 0.01);
    // Measured along the way the car faces, so the route must begin more than 10 m ahead of each
    // slot, not merely that far away. A point 12 m ahead and 5 m to the side gives 12.
    EXPECT_GT(glm::dot(layout.route[0].position - slot.position, slot.rotation * kForward), 10);
  }
  // Negative values lie inside the wall, so each car stops more than 3 m clear of it.
  for (const PitBox& box : layout.pit.boxes) EXPECT_LT(track.Locate(OnMap(box.stop.position)).beyond_wall, -3);

  std::vector<RoutePoint> through_pits = layout.pit.route;
  // The waypoints where the lane leaves and rejoins the lap are added at the ends, so that the two
  // joins are held to the same spacing and clearance as the lane itself.
  through_pits.insert(through_pits.begin(), layout.route.at(layout.pit.entry_waypoint));
  through_pits.push_back(layout.route.at(layout.pit.rejoin_waypoint));
  for (std::size_t i = 1; i < through_pits.size(); ++i) {
    // Neighbouring points must be 13 to 17 m apart, which rules out both gaps and points that
    // bunch up at a join.
    EXPECT_NEAR(glm::distance(through_pits[i - 1].position, through_pits[i].position), 15, 2);
    EXPECT_LT(track.Locate(OnMap(through_pits[i].position)).beyond_wall, -4);
  }

  // A wall that strayed towards another stretch would be located there.
  for (float distance = 0; distance < track.length; distance += 20) {
    for (Side side : kSides) {
      const float wall = track.At(distance).wall[side];
      EXPECT_GT(wall, track.half_width + 2);
      EXPECT_NEAR(track.Locate(OnMap(track.Point(distance, Sign(side) * wall))).beyond_wall, 0, 1);
    }
  }
}

TEST(CircuitLayout, ABareRectangleGetsRoundCornersAndBrakingBeforeEach) {
  const CircuitLayout layout = LayOutCircuit(ParseCircuit("bare", FileWith(kRectangle)));
  ExpectRaceable(layout);
  // Each of the four corners becomes a quarter circle of radius 150 m. That takes 150 m off both
  // sides that meet there, 1200 m in all, and adds one full circle, about 942 m, leaving some 3142
  // m.
  EXPECT_NEAR(layout.track.length, 3400 - 8 * 150 + 2 * kPi * 150, 5);
  EXPECT_EQ(layout.pit.side, kRightSide);
  // Without a braking point the loop below would check nothing and pass.
  EXPECT_TRUE(std::ranges::any_of(layout.route, &RoutePoint::brake));
  for (const RoutePoint& point : layout.route) {
    if (point.brake) {
      // Braking must fall in a bend or have one 30 m ahead. A bend of radius 150 m has a curvature
      // of about 0.0067, well over the limit, while a straight has none.
      EXPECT_GT(layout.track.At(point.distance).curvature + layout.track.At(point.distance + 30).curvature, 0.001);
    }
  }
}

TEST(CircuitLayout, EveryShippedCircuitIsRaceable) {
  int circuits = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("circuits"))) {
    // Reading is inside the check too, so a file that throws is reported and the remaining ones
    // are still tried.
    EXPECT_NO_THROW(ExpectRaceable(LayOutCircuit(ReadCircuit(entry.path()))));
    ++circuits;
  }
  EXPECT_EQ(circuits, kNumeroCircuitos) << "every circuit of the game has its file, and no other file is shipped";
}

}  // namespace
}  // namespace pelvanto
