/*
 * Turns a circuit's layout into ground, once as bare triangles sorted by surface for colliders and
 * once as coloured, textured meshes in a Site. Both describe a strip of ground by two offsets from
 * the centreline that vary with distance. The lap is walked in steps of the track's sample
 * spacing, and each step on which a strip has width becomes a row of quads. Neighbouring strips
 * use equal edges, so they meet without gaps. The two wall lines give only points, taken from the
 * same track offsets.
 */
#include "art/circuit/ground.hpp"

#include <functional>

namespace pelvanto {
namespace {

constexpr float kKerbWidth = 1.5f, kVergeWidth = 3;
constexpr float kShoulder = 5;  // Ground behind the wall.
constexpr float kAdvertLength = 4 * kWallHeight;
constexpr float kLineWidth = 0.25f;
constexpr Color kLinePaint = Color::Hex(0xF2F2EE), kYellowPaint = Color::Hex(0xE8C53A);

/// A line along the track, as its offset from the centreline at each distance.
using Edge = std::function<float(float distance)>;

/// Ground between two edges on one side of the road.
struct Band {
  Side side;
  Edge inner, outer;
  std::function<bool(float distance)> present = [](float) { return true; };
};

/// Calls `visit` with the two ends of every step of the lap on which the band has any width.
template <class Visit>
void ForEachStep(const Track& track, const Band& band, Visit visit) {
  constexpr float kNoWidth = 0.01f;
  for (int i = 0; i < track.count(); ++i) {
    const float from = float(i) * track.spacing(), to = float(i + 1) * track.spacing();
    // Width at either end is enough, so a step where the band opens from nothing is kept as a
    // wedge.
    const bool wide = band.outer(from) - band.inner(from) > kNoWidth || band.outer(to) - band.inner(to) > kNoWidth;
    if (wide && band.present((from + to) / 2)) visit(from, to);
  }
}

using Dress = std::function<void(Vertex&, float distance, float offset, float across)>;

/// The row of vertices that the last step of a band ended with.
struct StepEnd {
  const MeshData* mesh = nullptr;
  float distance = 0;
  std::uint32_t first = 0;
};

/// Adds one step of a band as `columns` quads: a wide strip twists where the road both turns and climbs. Given the
/// `end` of the last step, it starts from that row of vertices if it is where this step begins, and then moves `end`
/// on: a band shades half as many vertices.
void AddStep(MeshData& mesh, const Track& track, const Band& band, Vec2 ends, int columns, const Dress& dress = {},
             StepEnd* end = nullptr) {
  const auto add_row = [&](float distance) {
    const auto first = std::uint32_t(mesh.vertices.size());
    // An outer edge that falls inside the inner one is pulled back to it, so a band closes to zero
    // width and never turns inside out.
    const float inner = band.inner(distance), outer = std::max(inner, band.outer(distance));
    for (int column = 0; column <= columns; ++column) {
      const float across = float(column) / float(columns), offset = Lerp(inner, outer, across);
      Vertex vertex{track.Point(distance, Sign(band.side) * offset)};
      if (dress) dress(vertex, distance, offset, across);
      mesh.Add(vertex);
    }
    return first;
  };
  const auto row = std::uint32_t(columns + 1);
  // The exact float comparison holds because ForEachStep gets the end of step i and the start of
  // step i + 1 from the same product. After a skipped step or a change of mesh a fresh row is
  // added. With one column, ten steps in a row need 22 vertices instead of 40.
  const bool follows = end && end->mesh == &mesh && end->distance == ends.x && end->first + row == mesh.vertices.size();
  const std::uint32_t first = follows ? end->first : add_row(ends.x);
  const std::uint32_t last = add_row(ends.y);
  for (std::uint32_t column = 0; column < row - 1; ++column) {
    const std::uint32_t near = first + column, far = last + column;
    // Where a band narrows to nothing, at its ends, one triangle of each quad has no area.
    if (band.side == kRightSide) {
      mesh.AddUncollapsed(near, far, far + 1);
      mesh.AddUncollapsed(near, far + 1, near + 1);
    } else {
      // Offsets grow outwards on both sides, so the left mirrors the right; taking the corners in
      // the opposite order keeps the triangles facing the same way.
      mesh.AddUncollapsed(near + 1, far + 1, far);
      mesh.AddUncollapsed(near + 1, far, near);
    }
  }
  if (end) *end = {&mesh, ends.y, last};
}

/// The bands of one side, from the centreline out.
class CrossSection {
 public:
  CrossSection(const CircuitLayout& layout, Side side) : layout_(layout), track_(layout.track), side_(side) {}

  Edge FromRoad(float offset) const {
    return [edge = track_.half_width + offset](float) { return edge; };
  }
  // This edge and FromWall's hold `this`, so the section must outlive every band made from them.
  Edge FromAsphalt(float offset) const {
    return [this, offset](float at) {
      // The wall caps the offset, so bands squeeze against it. With asphalt to 7 and a wall at 8,
      // a kerb is 1 wide instead of 1.5 and the verge beyond it has no width.
      return std::min(layout_.AsphaltEdge(at, side_) + offset, track_.At(at).wall[side_]);
    };
  }
  Edge FromWall(float offset) const {
    return [this, offset](float at) { return track_.At(at).wall[side_] + offset; };
  }

  Band PitAsphalt() const { return {side_, FromRoad(0), FromAsphalt(0)}; }
  Band Kerb() const {
    return {side_, FromAsphalt(0), FromAsphalt(kKerbWidth), [this](float at) { return HasKerb(at); }};
  }
  Band InPlaceOfKerb() const {
    return {side_, FromAsphalt(0), FromAsphalt(kKerbWidth), [this](float at) { return !HasKerb(at); }};
  }
  Band Verge() const { return {side_, FromAsphalt(kKerbWidth), FromAsphalt(kVergeWidth)}; }

 private:
  /// On the inside at the apex, and on the outside from the turn-in to the exit.
  bool HasKerb(float distance) const {
    constexpr float kInsideRadius = 450, kOutsideRadius = 240;
    if (layout_.file.setting == Setting::kOval || layout_.AsphaltEdge(distance, side_) > track_.half_width)
      return false;
    // Positive where the road bends towards this side. Times a radius, it exceeds 1 in bends
    // tighter than that: radius 300 gives 450 / 300 = 1.5 and an inside kerb. The outside takes
    // the strongest of four places, so its kerb starts up to 25 m before the tight part and runs
    // up to 45 m past it.
    const auto turn_in = [&](float ahead) { return track_.At(distance + ahead).curvature * Sign(side_); };
    return turn_in(0) * kInsideRadius > 1 ||
           -std::min({turn_in(-45), turn_in(-15), turn_in(0), turn_in(25)}) * kOutsideRadius > 1;
  }

  const CircuitLayout& layout_;
  const Track& track_;
  Side side_;
};

/// The nearest length to `wanted` of which a whole number fit the lap, so that textures meet at the start line.
float WholeRepeat(const Track& track, float wanted) { return track.length / std::round(track.length / wanted); }

float Daylight(const CircuitLayout& layout, float distance) { return layout.InTunnel(distance) ? 0.72f : 1; }

/// Where cars really drive: wide before a corner, tight at its apex.
std::vector<float> RacingLine(const Track& track) {
  constexpr float kFullSwingRadius = 170, kEdgeGap = 3.4f;
  std::vector<float> turns;
  for (const TrackSample& sample : track.samples) turns.push_back(sample.curvature * kFullSwingRadius);
  // The short average answers to the corner itself, the long one already to a corner ahead. Before
  // a bend the long one, with its minus sign, pushes the line outwards; at the apex the short one
  // pulls it in. tanh keeps the line at least kEdgeGap off the road's edges.
  const std::vector<float> near = SmoothLoop(turns, 28 / track.spacing()),
                           far = SmoothLoop(turns, 90 / track.spacing());
  std::vector<float> line;
  line.reserve(track.count());
  for (int i = 0; i < track.count(); ++i)
    line.push_back(std::tanh(1.6f * near[i] - 1.9f * far[i]) * (track.half_width - kEdgeGap));
  return line;
}

void LayRoad(Site& site) {
  constexpr float kRubberHalfWidth = 2.9f, kRubberCore = 1;
  const Track& track = site.track;
  const std::vector<float> line = RacingLine(track);
  std::vector<float> braking;
  braking.reserve(track.count());
  // Looks eight samples ahead, so the rubber darkens before a corner. A radius of 110 or less
  // counts fully and 220 by half; brightness falls from 0.84 to 0.70.
  for (int i = 0; i < track.count(); ++i) braking.push_back(Clamp01(std::abs(track[i + 8].curvature) * 110));
  braking = SmoothLoop(braking, 7);
  const float repeat = WholeRepeat(track, kAsphaltSize.y);

  MeshData& mesh = site.road;
  // One row more than there are samples. The last lies where the first does, but its v is a whole
  // number of repeats instead of 0; reusing the first row would run the texture backwards through
  // the last step.
  for (int i = 0; i <= track.count(); ++i) {
    const float distance = float(i) * track.spacing(), middle = line[i % track.count()];
    const float rubber = 0.84f - 0.14f * braking[i % track.count()];
    // Offset and brightness of each column, from left to right, as the winding of the quads needs.
    // The line keeps 3.4 off the edges and the rubber reaches 2.9 from it, so the columns stay in
    // order.
    const Vec2 columns[] = {
        {-track.half_width, 1},         {middle - kRubberHalfWidth, 0.97f}, {middle - kRubberCore, rubber},
        {middle + kRubberCore, rubber}, {middle + kRubberHalfWidth, 0.97f}, {track.half_width, 1}};
    for (const Vec2& column : columns) {
      const std::uint32_t here = mesh.Add({track.Point(distance, column.x),
                                           kUp,
                                           {column.x / kAsphaltSize.x, distance / repeat},
                                           Rgba::From(kWhite.Scaled(column.y * Daylight(site.layout, distance)))});
      const auto row = std::uint32_t(std::size(columns));
      // Joins the newest vertex to its left neighbour and to the two in the row before. With six
      // columns the corners are here - 7, here - 1, here and here - 6.
      if (i > 0 && &column != columns) mesh.AddQuad(here - row - 1, here - 1, here, here - row);
    }
  }
  mesh.RecalculateNormals();

  const CrossSection section(site.layout, site.layout.pit.side);
  const Band pits = section.PitAsphalt();
  const auto dress = [&](Vertex& vertex, float distance, float offset, float) {
    vertex.uv = {Sign(pits.side) * offset / kAsphaltSize.x, distance / repeat};
  };
  StepEnd end;
  ForEachStep(track, pits, [&](float from, float to) { AddStep(mesh, track, pits, {from, to}, 1, dress, &end); });
}

void LayBand(Site& site, Finish finish, const Band& band, Color color, int columns = 1) {
  // The wanted repeat is adjusted to the lap: 5003 m / 8 is 625.375, rounded to 625 repeats of
  // 8.0048 m. A lap shorter than half a repeat would round to zero.
  const float repeat = WholeRepeat(site.track, finish == Finish::kKerb ? 4 : finish == Finish::kLawn ? 24 : 8);
  const auto dress = [&](Vertex& vertex, float distance, float offset, float across) {
    vertex.uv = {finish == Finish::kKerb ? across : offset / repeat, distance / repeat};
    vertex.color = Rgba::From(color.Scaled(Daylight(site.layout, distance)));
  };
  StepEnd end;
  ForEachStep(site.track, band, [&](float from, float to) {
    AddStep(site.MeshFor(finish, site.track.At(from).position), site.track, band, {from, to}, columns, dress, &end);
  });
}

void LayOutfield(Site& site, Side side) {
  constexpr Color kGravel = Color::Hex(0xCDBB98), kTarmac = Color::Hex(0x77787C), kPavement = Color::Hex(0xA9A7A2);
  const CircuitLook& look = site.look;
  const CrossSection section(site.layout, side);
  const bool paved = look.run_off == RunOff::kPaved && !look.mown;
  const Finish open = look.mown ? Finish::kLawn : paved ? Finish::kTarmac : Finish::kGravel;
  const Color open_color = paved ? kPavement : look.ground;
  const Color verge_color = paved                             ? kPavement
                            : look.run_off == RunOff::kGravel ? Color::Hex(0x3F7D52)
                                                              : Lerp(look.accent, kPavement, 0.25f);

  LayBand(site, Finish::kKerb, section.Kerb(), kWhite);
  LayBand(site, Finish::kTarmac, section.InPlaceOfKerb(), verge_color);

  // A trap opens out where the wall stands back, and closes to nothing where it does not.
  const Edge start = section.FromAsphalt(kKerbWidth), wall = section.FromWall(0);
  const auto trap_edge = [&](float share) -> Edge {
    return [=, painted = look.run_off != RunOff::kGravel](float at) {
      // `share` runs from 0 at the trap's near edge to 1 at its far edge. An unpainted trap leaves
      // up to 2.5 m of open ground first, and both kinds leave 2 m before the wall. With 20 m of
      // room gravel spans 2.5 to 18 m from the kerb; with 11 or less all shares fall together, and
      // the trap's bands are skipped.
      const float inner = start(at), room = wall(at) - inner, opening = SmoothStep(11, 15, room);
      const float from = painted ? 0 : std::min(room, 2.5f);
      return inner + from + share * opening * std::max(0.0f, room - from - 2);
    };
  };
  LayBand(site, open, {side, start, trap_edge(0)}, open_color);
  if (look.run_off == RunOff::kGravel) {
    LayBand(site, Finish::kGravel, {side, trap_edge(0), trap_edge(1)}, kGravel, 2);
  } else {
    const struct {
      float from, to;
      Color color;
    } stripes[] = {{0, 0.3f, kTarmac},
                   {0.3f, 0.42f, kChalk},
                   {0.42f, 0.72f, look.accent},
                   {0.72f, 0.8f, kChalk},
                   {0.8f, 1, kTarmac}};
    for (const auto& [from, to, color] : stripes)
      LayBand(site, Finish::kTarmac, {side, trap_edge(from), trap_edge(to)}, color);
  }
  LayBand(site, open, {side, trap_edge(1), section.FromWall(kWallThickness)}, open_color);

  // The shoulder dives into the landscape, wherever that lies.
  const Band shoulder{side, section.FromWall(kWallThickness), section.FromWall(kShoulder + 2)};
  const auto dress = [&](Vertex& vertex, float, float, float across) {
    // Only the outer row drops. It ends 0.3 below the landscape so that the surfaces cross instead
    // of leaving a slit, while the inner row still meets the band in front.
    if (across > 0) vertex.position.y = site.landscape.Height(OnMap(vertex.position)) - 0.3f;
    vertex.uv = OnMap(vertex.position) / 24.0f;
    vertex.color = Rgba::From(open_color);
  };
  StepEnd end;
  ForEachStep(site.track, shoulder, [&](float from, float to) {
    AddStep(site.MeshFor(open, site.track.At(from).position), site.track, shoulder, {from, to}, 1, dress, &end);
  });
}

/// Paints a rectangle between two distances and two lateral offsets.
void PaintPatch(MeshData& mesh, const Track& track, Vec2 along, Vec2 across, Color color) {
  // Mirroring by a side's sign swaps the two offsets; sorting them keeps the quad's winding.
  // `along` is used as it comes and must ascend.
  const float left = std::min(across.x, across.y), right = std::max(across.x, across.y);
  Sculptor(mesh).Quad({track.Point(along.x, left), track.Point(along.y, left), track.Point(along.y, right),
                       track.Point(along.x, right)},
                      color);
}

void PaintStartLine(Site& site) {
  constexpr int kRows = 3;
  const Track& track = site.track;
  // Whole columns fill the width exactly: a half width of 6.5 gives int(19.5) = 19 squares of 13 /
  // 19 = 0.68 m.
  const int columns = int(track.half_width * 3);
  const float square = 2 * track.half_width / float(columns);
  MeshData& mesh = site.MeshFor(Finish::kPaint, track[0].position);
  for (int row = 0; row < kRows; ++row) {
    for (int column = row % 2; column < columns; column += 2) {
      PaintPatch(mesh, track, Vec2(row, row + 1) * square, Vec2(column, column + 1) * square - track.half_width,
                 kLinePaint);
    }
  }
}

void PaintGrid(Site& site) {
  constexpr float kNose = 3.2f, kHalfWidth = 1.5f, kArm = 1.6f, kLine = 0.2f;
  for (const Pose& slot : site.layout.grid) {
    const Track::Place place = site.track.Locate(OnMap(slot.position));
    const auto paint = [&](Vec2 along, Vec2 across, Color color) {
      PaintPatch(site.grid_markings, site.track, along + place.distance + kNose, across + place.lateral, color);
    };
    paint({0, kLine}, {-kHalfWidth, kHalfWidth}, kLinePaint);
    for (Side side : kSides) paint({-kArm, 0}, Vec2(kHalfWidth - kLine, kHalfWidth) * Sign(side), kLinePaint);
    paint({-1.3f, -1.3f + kLine}, Vec2(kHalfWidth + 0.1f, kHalfWidth + 1.1f) * (place.lateral < 0 ? 1.0f : -1.0f),
          kYellowPaint);
  }
}

void PaintPitLane(Site& site) {
  const Track& track = site.track;
  const Side side = site.layout.pit.side;
  const CrossSection section(site.layout, side);
  const auto between = [&track](float from, float to) {
    return [&track, from, to](float at) { return track.FromStart(at) > from && track.FromStart(at) < to; };
  };
  const auto limited = between(PitLane::kWallStart, PitLane::kWallEnd);
  const float apron = (PitLane::kLaneOffset + PitLane::kBoxOffset) / 2;
  LayBand(site, Finish::kPaint, {side, section.FromRoad(apron - kLineWidth), section.FromRoad(apron), limited},
          kLinePaint);
  LayBand(site, Finish::kPaint, {side, section.FromRoad(0), section.FromRoad(PitLane::kWallOffset), limited},
          Lerp(site.look.accent, kSteel, 0.3f));

  // Where the asphalt is no wider than the road, LayGround's white line already marks the edge, so
  // this one waits for more than 1 m of extra width.
  const auto widened = [&](float at) { return site.layout.AsphaltEdge(at, side) > track.half_width + 1; };
  LayBand(site, Finish::kPaint, {side, section.FromAsphalt(-kLineWidth), section.FromAsphalt(0), widened}, kLinePaint);

  MeshData& mesh = site.MeshFor(Finish::kPaint, track[0].position);
  const auto paint = [&](Vec2 along, Vec2 from_road, Color color) {
    PaintPatch(mesh, track, along, (from_road + track.half_width) * Sign(side), color);
  };
  for (const float limit : {PitLane::kWallStart, PitLane::kWallEnd})
    paint({limit - 0.6f, limit}, {PitLane::kWallOffset, apron + 2}, kLinePaint);
  // Hatching leads up to the nose of the pit wall, and away from its tail.
  for (float bar = 1; bar <= 12; ++bar) {
    // Bars shrink away from the wall, from 13/14 of the full reach to 2/14. At 4 m apart before it
    // and 3 m after, they reach back 48 m and on for 37.5 m.
    const Vec2 width(0.3f, (PitLane::kWallOffset + 1.2f) * (1 - bar / 14));
    paint(Vec2(0, 1.5f) + PitLane::kWallStart - 4 * bar, width, kLinePaint);
    paint(Vec2(0, 1.5f) + PitLane::kWallEnd + 3 * bar, width, kLinePaint);
  }
  // The marker that leads to the player's box goes out 10 m short, and its filling, in the marker's red, tells it from
  // the others from there on.
  for (int box = 0; box < kGridSlots; ++box) {
    const float at = PitLane::BoxDistance(box);
    const Color outline = box == 0 ? kLinePaint : kYellowPaint;
    for (const float end : {-3.4f, 3.2f})
      paint(Vec2(0, 0.2f) + at + end, Vec2(-1.7f, 1.7f) + PitLane::kBoxOffset, outline);
    for (const float edge : {-1.7f, 1.5f})
      paint(Vec2(-3.2f, 3.2f) + at, Vec2(0, 0.2f) + edge + PitLane::kBoxOffset, outline);
    if (box == 0) paint(Vec2(-3.2f, 3.2f) + at, Vec2(-1.5f, 1.5f) + PitLane::kBoxOffset, kPlayerBoxPaint);
  }
}

}  // namespace

std::array<MeshData, kSurfaces> BuildSolidGround(const CircuitLayout& layout) {
  const Track& track = layout.track;
  std::array<MeshData, kSurfaces> meshes;
  const auto add = [&](Surface surface, const Band& band, int columns) {
    ForEachStep(track, band, [&](float from, float to) {
      AddStep(meshes[int(surface)], track, band, {from, to}, columns);
    });
  };
  for (Side side : kSides) {
    const CrossSection section(layout, side);
    add(Surface::kRoad, {side, section.FromRoad(-track.half_width), section.FromRoad(0)}, 4);
    // Past the pit wall the lane is road again, so that cars are up to speed when they merge.
    Band pits = section.PitAsphalt();
    // The two tests are complementary, and `add` has finished with the band before `present` is
    // replaced, so each step of pit asphalt lands in exactly one surface.
    pits.present = [&](float at) { return track.FromStart(at) < PitLane::kWallEnd; };
    add(Surface::kPitLane, pits, 2);
    pits.present = [&](float at) { return track.FromStart(at) >= PitLane::kWallEnd; };
    add(Surface::kRoad, pits, 2);
    add(Surface::kKerb, section.Kerb(), 1);
    add(Surface::kVerge, section.InPlaceOfKerb(), 1);
    add(Surface::kVerge, section.Verge(), 1);
    add(Surface::kRunOff, {side, section.FromAsphalt(kVergeWidth), section.FromWall(kShoulder)}, 4);
  }
  return meshes;
}

void LayGround(Site& site) {
  LayRoad(site);
  for (Side side : kSides) {
    LayOutfield(site, side);
    const CrossSection section(site.layout, side);
    LayBand(site, Finish::kPaint, {side, section.FromRoad(-kLineWidth - 0.1f), section.FromRoad(-0.1f)}, kLinePaint);
  }
  PaintStartLine(site);
  PaintGrid(site);
  PaintPitLane(site);
}

std::vector<Vec3> WallLine(const Track& track, Side side) {
  constexpr float kStep = 0.25f, kMostBulge = 0.17f;
  const auto foot = [&](float distance) { return track.Point(distance, Sign(side) * track.At(distance).wall[side]); };
  std::vector<Vec3> line;
  // A rest of half an advert or less gets no point of its own; the piece that closes the loop
  // covers it.
  for (float from = 0; from < track.length - kAdvertLength / 2;) {
    line.push_back(foot(from));
    float to = from;
    for (int adverts = 1; adverts <= 4 && to < track.length; ++adverts) {
      float next = to;
      // Length is measured straight from the last point, not along the track, because each piece
      // of wall is straight.
      while (next < track.length && glm::distance(line.back(), foot(next)) < float(adverts) * kAdvertLength)
        next += kStep;
      const Vec3 chord = Normalized(foot(next) - line.back());
      const auto bulge = [&](float share) {
        return glm::length(glm::cross(foot(Lerp(from, next, share)) - line.back(), chord));
      };
      // A longer piece is given up once the foot strays more than 0.17 m from the chord, and the
      // last length that fitted stands. At radius 100 a chord of 10 bulges 100 / 800 = 0.125 and
      // passes, one of 15 bulges 0.28, so the piece is two adverts long. A single advert is
      // accepted in any bend, so the loop moves on.
      if (adverts > 1 && std::max({bulge(0.25f), bulge(0.5f), bulge(0.75f)}) > kMostBulge) break;
      to = next;
    }
    from = to;
  }
  return line;
}

std::vector<Vec3> PitWallLine(const CircuitLayout& layout) {
  const float lateral = Sign(layout.pit.side) * (layout.track.half_width + PitLane::kWallOffset);
  std::vector<Vec3> line;
  // One point every 20 m, then the exact end. The loop stops short of the end, so that point is
  // not added twice.
  for (float at = PitLane::kWallStart; at < PitLane::kWallEnd; at += 4 * kAdvertLength)
    line.push_back(layout.track.Point(at, lateral));
  line.push_back(layout.track.Point(PitLane::kWallEnd, lateral));
  return line;
}

}  // namespace pelvanto
