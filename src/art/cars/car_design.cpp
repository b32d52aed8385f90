/*
 * Holds the measurements of the twelve cars as one table and hands out read-only references into
 * it. The single-seaters are put together from parts: Fuselage joins a car's own nose to the
 * common cockpit and a named tail, and the covers and airboxes that several cars share are
 * constants which the table copies. DesignOf builds the table at its first call and finds a model
 * by its place in it. SeatOf takes such a design and picks one of three driving positions from its
 * cabin and fittings. Neither the table nor the positions change once built.
 */
#include "art/cars/car_design.hpp"

namespace pelvanto {
namespace {

using Stations = std::vector<Station>;

/// Every single-seater has the same cockpit between a nose and a tail of its own.
Hull Fuselage(Stations nose, const Stations& tail, float squareness) {
  // Stations run from front to back, their first number falling all the way, so a nose has to end
  // ahead of 0.65 and a tail begin behind -0.25. The noses in the table stop at 1.0 or 1.05 and
  // the tails start at -0.5 or -0.7. These three stay the same for every caller because the open
  // positions in SeatOf are fixed and do not follow the hull.
  nose.insert(nose.end(),
              {{0.65f, 0.28f, 0.09f, 0.655f}, {0.2f, 0.365f, 0.06f, 0.635f}, {-0.25f, 0.365f, 0.06f, 0.665f}});
  // The tail is copied, since several cars use the same one, while the nose came by value and can
  // be extended in place. Model 0 ends up with 5 + 3 + 4 = 12 stations, model 2 with 5 + 3 + 2 =
  // 10.
  nose.insert(nose.end(), tail.begin(), tail.end());
  // Squareness is the caller's choice, but the last number is alike for every hull made here. The
  // stock car lists its whole fuselage itself and gives 0.07 in that place.
  return {std::move(nose), squareness, -0.12f};
}

// clang-format off
const Stations kWaistedTail{{-0.7f, 0.32f, 0.06f, 0.61f}, {-1.2f, 0.21f, 0.07f, 0.52f}, {-1.7f, 0.10f, 0.20f, 0.44f}, {-2.05f, 0.05f, 0.27f, 0.38f}};
// Stays wide for longer than the waisted tail: 0.30 at -1.25, where the other is down to 0.21 at
// -1.2.
const Stations kBroadTail{{-0.7f, 0.34f, 0.06f, 0.60f}, {-1.25f, 0.30f, 0.07f, 0.52f}, {-1.7f, 0.20f, 0.16f, 0.45f}, {-1.95f, 0.10f, 0.24f, 0.39f}};
// Stops at -0.62, right behind the cockpit, and so leaves the space for the engine open. It
// belongs with kBareEngine: models 2 and 5 have both.
const Stations kCutTail{{-0.5f, 0.34f, 0.06f, 0.62f}, {-0.62f, 0.27f, 0.08f, 0.54f}};

// The covers start at -0.24, a little ahead of the last cockpit station at -0.25, and their
// undersides there (0.50) lie well below the fuselage's top (0.665), so the two hulls overlap and
// leave no gap.
const Hull kTallCover{{{-0.24f, 0.25f, 0.50f, 0.87f}, {-0.55f, 0.30f, 0.42f, 0.93f}, {-1.0f, 0.24f, 0.36f, 0.80f}, {-1.45f, 0.13f, 0.36f, 0.62f}, {-1.8f, 0.055f, 0.40f, 0.52f}}, 2.2f, 0.55f};
// Narrower than the tall cover all along, 0.25 against 0.30 at its widest, and it ends sooner, at
// -1.7.
const Hull kSlimCover{{{-0.24f, 0.22f, 0.50f, 0.86f}, {-0.5f, 0.25f, 0.42f, 0.92f}, {-0.95f, 0.19f, 0.36f, 0.78f}, {-1.4f, 0.10f, 0.36f, 0.56f}, {-1.7f, 0.04f, 0.38f, 0.46f}}, 2.1f, 0.7f};
// Never rises above 0.80, so it suits cars that have no airbox to meet, such as models 4 and 9.
// Model 1 sets an airbox on it all the same.
const Hull kLowCover{{{-0.24f, 0.19f, 0.50f, 0.80f}, {-0.5f, 0.25f, 0.42f, 0.80f}, {-1.0f, 0.28f, 0.36f, 0.69f}, {-1.6f, 0.20f, 0.34f, 0.53f}}, 2.5f, 0.4f};
// Ends at -0.6, just short of where kCutTail ends, so that it does not reach over a bare engine.
const Hull kHeadrest{{{-0.24f, 0.13f, 0.52f, 0.80f}, {-0.38f, 0.14f, 0.50f, 0.78f}, {-0.6f, 0.10f, 0.48f, 0.62f}}, 2.3f, 0.3f};

// An airbox has to start above the cover and sink into it towards the back. Here the underside
// falls from 0.835 to 0.58, while kTallCover, which both of its cars wear, is still 0.80 high at
// -1.0.
const Hull kOvalAirbox{{{-0.2f, 0.115f, 0.835f, 0.975f}, {-0.42f, 0.135f, 0.76f, 0.985f}, {-0.8f, 0.10f, 0.66f, 0.91f}, {-1.25f, 0.03f, 0.58f, 0.71f}}, 2.5f, 0.15f};
// Taller and thinner than the oval one. It goes with both the slim and the tall cover, so a change
// to its underside has to be checked against each of them.
const Hull kPeakedAirbox{{{-0.2f, 0.09f, 0.84f, 1.0f}, {-0.42f, 0.115f, 0.76f, 1.005f}, {-0.8f, 0.085f, 0.64f, 0.90f}, {-1.25f, 0.02f, 0.54f, 0.66f}}, 2.6f, 0.6f};
// Leaves out the last number, which then keeps the default that Hull gives it.
const Hull kRoundAirbox{{{-0.22f, 0.07f, 0.84f, 0.96f}, {-0.45f, 0.10f, 0.74f, 0.965f}, {-0.9f, 0.10f, 0.58f, 0.83f}, {-1.4f, 0.04f, 0.48f, 0.60f}}, 2.1f};

// A car's place in this list is its model number, so reordering the list changes which car a model
// means. A member left out takes its default from CarDesign: an empty hull, or a wing with a
// half_span of 0, which is left off. Model 2 has no front wing for that reason, and the stock car
// has neither wing. Giving a cabin is what makes a car closed(). Sponsor numbers may repeat, as 1,
// 2 and 5 do, so they do not identify a car.
std::array<CarDesign, kCarDesigns> Designs() {
  // The outer braces are the std::array's and the inner ones its elements'. More designs than
  // kCarDesigns fail to compile, but fewer would compile and leave blank cars at the end, so the
  // constant and the list have to change together.
  return {{
    // 0: the screamer. A slim raised nose, bargeboards and chimneys.
    {.fuselage = Fuselage({{2.42f, 0.05f, 0.29f, 0.35f}, {2.25f, 0.09f, 0.28f, 0.42f}, {1.85f, 0.125f, 0.31f, 0.54f}, {1.45f, 0.155f, 0.31f, 0.605f}, {1.0f, 0.205f, 0.24f, 0.645f}}, kWaistedTail, 2.9f),
     .pod = {{{0.35f, 0.16f, 0.24f, 0.55f, 0.47f}, {0.05f, 0.24f, 0.08f, 0.585f, 0.45f}, {-0.5f, 0.27f, 0.06f, 0.55f, 0.40f}, {-1.0f, 0.20f, 0.06f, 0.43f, 0.27f}, {-1.5f, 0.08f, 0.08f, 0.30f, 0.13f}}, 3.4f, -0.25f},
     .cover = kSlimCover, .airbox = kPeakedAirbox,
     .front_wing = {0.72f, 2.42f, 0.09f, 0.48f, 3, 34, 0.03f, 0.06f, 0.23f},
     .rear_wing = {0.50f, -1.68f, 0.76f, 0.40f, 2, 56, 0, 0, 0.52f},
     .floor = 0.70f, .wheels = {0.29f, 0.36f, 0.18f, Rim::kMesh, 0xC9CCD2},
     .fittings = kWingPylons | kBargeboards | kChimneys | kWinglets, .scheme = Scheme::kSweep, .sponsor = 0},
    // 1: the needle. A low nose on a flat wing, and low slab-sided pods.
    {.fuselage = Fuselage({{2.45f, 0.05f, 0.08f, 0.13f}, {2.25f, 0.09f, 0.07f, 0.23f}, {1.85f, 0.13f, 0.07f, 0.39f}, {1.45f, 0.165f, 0.07f, 0.51f}, {1.0f, 0.21f, 0.07f, 0.605f}}, kBroadTail, 3.2f),
     .pod = {{{0.5f, 0.17f, 0.08f, 0.44f, 0.46f}, {0.2f, 0.23f, 0.06f, 0.475f, 0.47f}, {-0.6f, 0.25f, 0.06f, 0.475f, 0.45f}, {-1.1f, 0.20f, 0.06f, 0.44f, 0.31f}, {-1.6f, 0.10f, 0.08f, 0.36f, 0.17f}}, 5},
     .cover = kLowCover, .airbox = kRoundAirbox,
     .front_wing = {0.70f, 2.42f, 0.08f, 0.48f, 2, 24, 0, 0, 0.19f},
     .rear_wing = {0.50f, -1.62f, 0.80f, 0.50f, 3, 56, 0, 0, 0.66f},
     .floor = 0.72f, .wheels = {0.29f, 0.44f, 0.18f, Rim::kFiveSpoke, 0x55575C},
     .fittings = kWindscreen | kClassicWheel, .scheme = Scheme::kChevron, .sponsor = 1},
    // 2: the teapot. A shovel nose, a towering airbox and a bare engine between huge tyres.
    {.fuselage = Fuselage({{2.40f, 0.50f, 0.08f, 0.13f}, {2.15f, 0.56f, 0.07f, 0.26f}, {1.88f, 0.44f, 0.07f, 0.36f}, {1.5f, 0.25f, 0.07f, 0.45f}, {1.0f, 0.25f, 0.07f, 0.56f}}, kCutTail, 4),
     .pod = {{{0.85f, 0.08f, 0.09f, 0.26f, 0.30f}, {0.3f, 0.20f, 0.07f, 0.37f, 0.40f}, {-0.4f, 0.24f, 0.07f, 0.44f, 0.47f}, {-1.0f, 0.20f, 0.07f, 0.46f, 0.50f}}, 5.5f},
     .cover = kHeadrest,
     .airbox = {{{-0.34f, 0.12f, 0.98f, 1.22f}, {-0.5f, 0.135f, 0.72f, 1.23f}, {-0.75f, 0.15f, 0.58f, 1.14f}, {-1.05f, 0.14f, 0.58f, 0.88f}, {-1.25f, 0.08f, 0.58f, 0.66f}}, 3.4f},
     .rear_wing = {0.55f, -1.80f, 0.84f, 0.50f, 2, 32, 0, 0, 0.28f},
     .wheels = {0.26f, 0.52f, 0.17f, Rim::kDished, 0xD9B25A},
     .fittings = kBareEngine | kWindscreen | kClassicWheel, .scheme = Scheme::kTwoTone, .sponsor = 2},
    // 3: the first halo. A thumb nose, a swept five-element wing and a fin.
    {.fuselage = Fuselage({{2.55f, 0.04f, 0.17f, 0.24f}, {2.38f, 0.06f, 0.17f, 0.29f}, {2.22f, 0.135f, 0.24f, 0.37f}, {1.6f, 0.17f, 0.35f, 0.60f}, {1.05f, 0.205f, 0.29f, 0.655f}}, kWaistedTail, 3.8f),
     .pod = {{{0.42f, 0.18f, 0.40f, 0.58f, 0.49f}, {0.1f, 0.26f, 0.17f, 0.605f, 0.45f}, {-0.45f, 0.28f, 0.07f, 0.57f, 0.37f}, {-1.0f, 0.21f, 0.08f, 0.47f, 0.23f}, {-1.55f, 0.10f, 0.20f, 0.40f, 0.12f}}, 3, -0.5f},
     .cover = kTallCover, .airbox = kOvalAirbox,
     .front_wing = {0.90f, 2.55f, 0.075f, 0.52f, 5, 44, 0.18f, 0.01f, 0.21f},
     .rear_wing = {0.48f, -1.80f, 0.70f, 0.42f, 2, 58, 0, 0.03f, 0.50f},
     .floor = 0.80f, .wheels = {0.32f, 0.41f, 0.18f, Rim::kTenSpoke, 0x74777E},
     .fittings = kHalo | kFin | kBargeboards | kWingPylons, .scheme = Scheme::kSlashes, .sponsor = 3},
    // 4: the wing car. Pods from wheel to wheel, sealed to the road, and hardly any front wing.
    {.fuselage = Fuselage({{2.25f, 0.10f, 0.11f, 0.17f}, {2.1f, 0.16f, 0.09f, 0.27f}, {1.8f, 0.20f, 0.07f, 0.40f}, {1.45f, 0.225f, 0.07f, 0.50f}, {1.0f, 0.245f, 0.07f, 0.60f}}, kBroadTail, 3.6f),
     .pod = {{{1.02f, 0.24f, 0.12f, 0.33f, 0.47f}, {0.6f, 0.27f, 0.04f, 0.44f, 0.49f}, {-0.3f, 0.27f, 0.04f, 0.48f, 0.49f}, {-1.05f, 0.27f, 0.04f, 0.54f, 0.47f}, {-1.2f, 0.16f, 0.10f, 0.54f, 0.36f}, {-1.85f, 0.15f, 0.30f, 0.50f, 0.34f}}, 7},
     .cover = kLowCover,
     .front_wing = {0.58f, 2.18f, 0.14f, 0.27f, 1, 10, 0.03f, 0, 0.11f},
     .rear_wing = {0.53f, -1.70f, 0.72f, 0.50f, 2, 24, 0, 0, 0.52f},
     .wheels = {0.28f, 0.48f, 0.20f, Rim::kMesh, 0xD9B25A},
     .fittings = kRollHoop | kWindscreen | kLouvres | kClassicWheel, .scheme = Scheme::kStripes, .sponsor = 4},
    // 5: the cigar. An open mouth, chrome pipes and a wing on stilts.
    {.fuselage = Fuselage({{2.25f, 0.15f, 0.22f, 0.36f}, {2.08f, 0.205f, 0.16f, 0.42f}, {1.8f, 0.24f, 0.12f, 0.485f}, {1.45f, 0.255f, 0.10f, 0.545f}, {1.0f, 0.26f, 0.09f, 0.61f}}, kCutTail, 2.5f),
     .cover = kHeadrest,
     .front_wing = {0.54f, 2.12f, 0.26f, 0.24f, 1, 12, 0.05f, 0, 0},
     .rear_wing = {0.62f, -1.38f, 1.12f, 0.36f, 1, 14, 0, 0, 0.14f},
     .wheels = {0.22f, 0.33f, 0.20f, Rim::kDished, 0xD5D8DC},
     .fittings = kBareEngine | kRollHoop | kWindscreen | kNoseIntake | kClassicWheel, .scheme = Scheme::kNoseBand, .sponsor = 5},
    // 6: the hybrid. A pencil nose, pods that dive to the floor, and a big square rear wing.
    {.fuselage = Fuselage({{2.55f, 0.055f, 0.19f, 0.26f}, {2.38f, 0.08f, 0.19f, 0.34f}, {1.95f, 0.095f, 0.29f, 0.49f}, {1.5f, 0.15f, 0.34f, 0.60f}, {1.05f, 0.20f, 0.28f, 0.65f}}, kWaistedTail, 2.8f),
     .pod = {{{0.45f, 0.17f, 0.45f, 0.59f, 0.48f}, {0.15f, 0.25f, 0.22f, 0.60f, 0.45f}, {-0.3f, 0.27f, 0.07f, 0.50f, 0.40f}, {-0.8f, 0.22f, 0.06f, 0.29f, 0.31f}, {-1.3f, 0.10f, 0.06f, 0.13f, 0.20f}}, 3.2f, -0.35f},
     .cover = kTallCover, .airbox = kPeakedAirbox,
     .front_wing = {0.98f, 2.58f, 0.075f, 0.54f, 4, 36, 0.16f, 0.02f, 0.23f},
     .rear_wing = {0.53f, -1.78f, 0.79f, 0.44f, 2, 58, 0, 0, 0.62f},
     .floor = 0.80f, .wheels = {0.32f, 0.41f, 0.18f, Rim::kMesh, 0x5E6168},
     .fittings = kHalo | kBargeboards | kWingPylons | kWinglets, .scheme = Scheme::kTwoTone, .sponsor = 6},
    // 7: the plough. A level nose high over a full-width wing, a sail, and a tall narrow rear wing.
    {.fuselage = Fuselage({{2.48f, 0.09f, 0.45f, 0.50f}, {2.3f, 0.125f, 0.43f, 0.55f}, {1.9f, 0.145f, 0.42f, 0.615f}, {1.45f, 0.165f, 0.39f, 0.65f}, {1.0f, 0.205f, 0.32f, 0.66f}}, kWaistedTail, 4.2f),
     .pod = {{{0.3f, 0.18f, 0.38f, 0.58f, 0.49f}, {0, 0.26f, 0.12f, 0.60f, 0.45f}, {-0.5f, 0.26f, 0.06f, 0.52f, 0.37f}, {-1.0f, 0.18f, 0.06f, 0.36f, 0.24f}, {-1.45f, 0.07f, 0.07f, 0.22f, 0.12f}}, 2.8f, -0.5f},
     .cover = kSlimCover, .airbox = kRoundAirbox,
     .front_wing = {0.92f, 2.48f, 0.08f, 0.52f, 3, 36, 0, 0, 0.25f},
     .rear_wing = {0.38f, -1.72f, 0.86f, 0.38f, 2, 62, 0, 0, 0.70f},
     .floor = 0.70f, .wheels = {0.27f, 0.36f, 0.18f, Rim::kTenSpoke, 0xC9CCD2},
     .fittings = kFin | kWingPylons | kBargeboards, .scheme = Scheme::kSlashes, .sponsor = 7},
    // 8: the shark. A round snout, a drooping wing and tall square pods.
    {.fuselage = Fuselage({{2.40f, 0.045f, 0.33f, 0.39f}, {2.22f, 0.11f, 0.28f, 0.46f}, {1.85f, 0.16f, 0.26f, 0.55f}, {1.45f, 0.19f, 0.24f, 0.60f}, {1.0f, 0.225f, 0.17f, 0.635f}}, kBroadTail, 2.4f),
     .pod = {{{0.55f, 0.16f, 0.12f, 0.51f, 0.46f}, {0.25f, 0.22f, 0.06f, 0.54f, 0.47f}, {-0.55f, 0.25f, 0.06f, 0.53f, 0.44f}, {-1.05f, 0.20f, 0.06f, 0.47f, 0.32f}, {-1.55f, 0.10f, 0.08f, 0.37f, 0.17f}}, 4.2f},
     .cover = kTallCover, .airbox = kRoundAirbox,
     .front_wing = {0.70f, 2.36f, 0.15f, 0.46f, 2, 28, 0.04f, -0.07f, 0.22f},
     .rear_wing = {0.48f, -1.66f, 0.68f, 0.48f, 3, 58, 0, 0, 0.54f},
     .floor = 0.70f, .wheels = {0.29f, 0.39f, 0.18f, Rim::kFiveSpoke, 0xE8E8E4},
     .fittings = kWingPylons | kWinglets, .scheme = Scheme::kNoseBand, .sponsor = 8},
    // 9: the speedway special. Razor wings, no airbox and faired rear wheels.
    {.fuselage = Fuselage({{2.62f, 0.035f, 0.13f, 0.17f}, {2.4f, 0.075f, 0.12f, 0.27f}, {1.95f, 0.125f, 0.16f, 0.43f}, {1.5f, 0.165f, 0.19f, 0.55f}, {1.0f, 0.215f, 0.14f, 0.63f}}, kWaistedTail, 2.5f),
     .pod = {{{0.6f, 0.13f, 0.14f, 0.38f, 0.41f}, {0.2f, 0.24f, 0.06f, 0.47f, 0.46f}, {-0.4f, 0.30f, 0.06f, 0.49f, 0.46f}, {-0.95f, 0.24f, 0.06f, 0.43f, 0.34f}, {-1.55f, 0.09f, 0.08f, 0.30f, 0.14f}}, 2.8f},
     .cover = kLowCover,
     .front_wing = {0.82f, 2.46f, 0.10f, 0.32f, 1, 9, 0.16f, 0.02f, 0.13f},
     .rear_wing = {0.56f, -1.85f, 0.66f, 0.30f, 1, 10, 0.05f, 0, 0.20f},
     .floor = 0.86f, .wheels = {0.27f, 0.37f, 0.21f, Rim::kCovered, 0xB9BDC4},
     .fittings = kRollHoop | kFin | kWheelFairings | kWindscreen, .scheme = Scheme::kChevron, .sponsor = 2},
    // 10: the stock car.
    {.fuselage = {{{2.42f, 0.66f, 0.08f, 0.54f}, {2.3f, 0.86f, 0.07f, 0.66f}, {1.95f, 0.96f, 0.07f, 0.775f}, {1.5f, 0.99f, 0.07f, 0.84f}, {0.8f, 0.96f, 0.07f, 0.875f}, {-0.5f, 0.96f, 0.07f, 0.885f}, {-1.5f, 0.99f, 0.07f, 0.92f}, {-2.1f, 0.94f, 0.14f, 0.92f}, {-2.42f, 0.86f, 0.24f, 0.90f}}, 6.5f, 0.07f},
     .cabin = {{{1.0f, 0.74f, 0.84f, 0.86f}, {0.62f, 0.80f, 0.84f, 1.09f}, {0.2f, 0.83f, 0.84f, 1.285f}, {-0.3f, 0.83f, 0.84f, 1.325f}, {-0.85f, 0.82f, 0.84f, 1.285f}, {-1.4f, 0.78f, 0.85f, 1.10f}, {-1.9f, 0.70f, 0.87f, 0.90f}}},
     .wheels = {0.33f, 0.33f, 0.225f, Rim::kTenSpoke, 0x6E7178},
     .scheme = Scheme::kSweep, .sponsor = 5},
    // 11: today's car. Flowing wings, deep undercuts and covered wheels.
    {.fuselage = Fuselage({{2.54f, 0.065f, 0.145f, 0.20f}, {2.38f, 0.105f, 0.15f, 0.295f}, {1.98f, 0.135f, 0.24f, 0.45f}, {1.5f, 0.165f, 0.30f, 0.575f}, {1.05f, 0.205f, 0.22f, 0.64f}}, kWaistedTail, 3.2f),
     .pod = {{{0.52f, 0.205f, 0.43f, 0.575f, 0.46f}, {0.25f, 0.275f, 0.25f, 0.595f, 0.47f}, {-0.3f, 0.32f, 0.07f, 0.585f, 0.44f}, {-0.85f, 0.30f, 0.06f, 0.47f, 0.36f}, {-1.22f, 0.21f, 0.06f, 0.31f, 0.27f}, {-1.55f, 0.10f, 0.07f, 0.17f, 0.18f}}, 4.2f, -0.4f},
     .cover = kTallCover, .airbox = kOvalAirbox,
     .front_wing = {0.96f, 2.62f, 0.115f, 0.54f, 4, 38, 0.24f, -0.03f, 0.24f},
     .rear_wing = {0.56f, -1.76f, 0.73f, 0.46f, 2, 60, 0.04f, 0.045f, 0.58f},
     .floor = 0.80f, .wheels = {0.32f, 0.41f, 0.235f, Rim::kCovered, 0x4C4F56},
     .fittings = kHalo | kWheelBrows | kLouvres, .scheme = Scheme::kSweep, .sponsor = 1},
  }};
}
// clang-format on

}  // namespace

// The reference points into a table that lasts as long as the program, so callers may keep it and
// need not copy the design.
const CarDesign& DesignOf(int model) {
  // Built when first asked for, and once only, even if several threads ask together; later calls
  // just look the model up.
  static const std::array<CarDesign, kCarDesigns> designs = Designs();
  // The bounds check catches negative models too: -1 turns into a huge unsigned index and throws
  // just as 12 does.
  return designs.at(model);
}

// Returns one of three shared positions, so cars of a kind seat their drivers alike, whatever the
// rest of their shape. A new single-seater has to fit its cockpit to these numbers.
const DrivingPosition& SeatOf(const CarDesign& design) {
  // A single-seater's dial stands on its nose, clear of the left hand; a stock car's behind its wheel.
  static const DrivingPosition kOpen{{0, 0.74f, -0.05f}, {0, 0.625f, 0.47f},     {0.455f, 0.675f, 0.76f},
                                     {0.15f, 0.054f},    {-0.09f, 0.703f, 0.6f}, 0.027f};
  // The driver sits to one side: head, wheel and dial share x = -0.36, and have to move together
  // if the seat moves. The dial is 0.215 further forward than the wheel and has a radius of 0.074,
  // against 0.027 in the open cars.
  static const DrivingPosition kClosed{{-0.36f, 1.08f, -0.35f}, {-0.36f, 0.81f, 0.26f},   {-0.15f, 1.225f, 0.2f},
                                       {0.21f, 0.05f},          {-0.36f, 0.825f, 0.475f}, 0.074f};
  // Differs from kOpen in the wheel alone, which drops by 0.04 from a height of 0.625 to 0.585. It
  // reads kOpen, so it has to stay below it, and it follows any change made there. The values go
  // by position, in the order that DrivingPosition declares them.
  static const DrivingPosition kClassic{kOpen.head, kOpen.wheel - kUp * 0.04f, kOpen.mirror, kOpen.mirror_size,
                                        kOpen.dial, kOpen.dial_radius};
  // The cabin is asked about first, so a closed car would keep its own seat even with
  // kClassicWheel. Model 10 gets kClosed, models 1, 2, 4 and 5 kClassic, and the others kOpen.
  return design.closed() ? kClosed : design.Has(kClassicWheel) ? kClassic : kOpen;
}

}  // namespace pelvanto
