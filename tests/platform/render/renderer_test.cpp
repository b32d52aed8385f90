/*
 * Draws small scenes offscreen, 64 pixels square, and checks single pixels of the picture or the
 * counts of draws, triangles and shaders. The Rendering fixture turns off or blackens fog, sky and
 * smoothing, so that colours can be predicted, and gives each test a camera at the origin looking
 * along +z. Picture ticks the world, captures the result and checks for OpenGL errors. The
 * statistics are those of the latest drawing, so a picture has to be taken before they are read,
 * and many tests subtract the counts of an empty scene.
 */
#include "platform/render/renderer.hpp"

#include "platform/render/camera.hpp"
#include "platform/render/debug_lines.hpp"
#include "platform/render/environment.hpp"
#include "platform/render/gl/texture_cache.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/post_processing.hpp"
#include "platform/render/terrain.hpp"
#include "platform/ui/world_text.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

// With the fixture's view of 90 degrees, a point (x, y, z) falls on column 32 + 32x / z and row 32
// - 32y / z, counted from the top. At distance 4 the picture therefore spans 8 m, and x = 2 is
// column 48.
constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
  const Rgba wanted = Rgba::From(color);
  *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
  // The differences of the three channels are added up, so 12 is the allowance for all of them
  // together. Alpha is not compared.
  return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 12;
}

// One metre square, facing a camera that looks along +z.
MeshPtr Square() {
  MeshData square;
  // The corner doubles as the texture coordinate, in which 0 is the top, hence the height of 0.5 -
  // corner.y. The order is clockwise as the camera sees it, which makes that side the front.
  for (const Vec2& corner : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
    square.Add({{corner.x - 0.5f, 0.5f - corner.y, 0}, -kForward, corner});
  }
  square.AddQuad(0, 1, 2, 3);
  return MakeMesh(square);
}

TexturePtr Plain(Color color) { return Texture::From("plain", Bitmap(4, 4, Rgba::From(color))); }

TexturePtr RedOverBlue() {
  Bitmap bitmap(8, 8, Rgba::From(kBlue));
  // The first 32 of 64 pixels are the upper four rows. Without repeating, the red at the top
  // cannot bleed into the blue at the bottom edge.
  std::fill_n(bitmap.pixels.begin(), 32, Rgba::From(kRed));
  return Texture::From("red over blue", bitmap, {.repeat = false});
}

class Rendering : public EngineFixture {
 protected:
  Rendering() : EngineFixture(EngineOptions::Display::kOffscreen, {kSide, kSide}) {
    camera.field_of_view = 90;
    environment.lighting.fog = false;
    environment.lighting.fog_color = kBlack;
    environment.lighting.sky = {.zenith = kBlack, .horizon = kBlack, .glow = kTransparent, .sun_disc = 0};
    environment.quality.anti_aliasing = false;
  }

  MeshRenderer& Add(MaterialPtr material, Vec3 position, float size) {
    Object& object = world.AddObject("square").SetPosition(position).SetLocalScale(Vec3(size));
    return object.Add<MeshRenderer>(square, std::move(material));
  }
  MeshRenderer& Add(Color color, Vec3 position, float size) {
    return Add(MakeMaterial(Shading::kUnlit, color), position, size);
  }
  // Each call advances the world by a tick, so anything that moves or expires does so between two
  // pictures.
  Bitmap Picture() {
    Tick();
    Bitmap picture = engine.Capture();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return picture;
  }
  Rgba Centre() { return Picture().at(kSide / 2, kSide / 2); }
  /// The overlay alone, over no camera's picture.
  Bitmap OverlayPicture(const Overlay& overlay) {
    camera.SetEnabled(false);
    Tick();
    engine.renderer()->Draw(world, overlay);
    return engine.renderer()->ReadBack();
  }
  // A reference to live counts that the next drawing changes; take a copy to compare against
  // later.
  const DrawStatistics& statistics() { return engine.renderer()->statistics(); }

  // These members are set up before the constructor's body runs, which already uses camera and
  // environment.
  MeshPtr square = Square();
  Environment& environment = world.Use<Environment>();
  Camera& camera = world.AddObject("camera").Add<Camera>();
};

TEST_F(Rendering, ShowsTheNearestFrontFaceTheRightWayRound) {
  Add(MakeMaterial(Shading::kUnlit, kWhite, RedOverBlue()), {2, 0, 4}, 4);
  Add(kGreen, {0, 0, 9}, 30);
  // Turned round, this square is the nearest and would cover the whole picture, so white elsewhere
  // means that back faces are drawn.
  Add(kWhite, {0, 0, 1}, 5).object().SetRotation(FromEuler(0, 180, 0));
  // The negative scale reverses the winding of the corners, yet the square must still count as
  // facing the camera.
  Add(kWhite, {-3, 3, 4}, 1).object().SetLocalScale({-1, 1, 1});
  const Bitmap picture = Picture();
  EXPECT_THAT(picture.at(48, 20), Shows(kRed));
  EXPECT_THAT(picture.at(48, 44), Shows(kBlue));
  EXPECT_THAT(picture.at(16, 32), Shows(kGreen));
  EXPECT_THAT(picture.at(8, 8), Shows(kWhite));
}

TEST_F(Rendering, BlendsGlassGlowAndDecalsAndFadesIntoFog) {
  // Both squares lie at the same depth 2000 m away, where depth values are coarse, so only the
  // decal level can keep the blue on top. Opaque ignores its alpha of 0.5, alpha blending halves
  // both colours, and additive adds half the blue to the full red.
  Add(kRed, {0, 0, 2000}, 900);
  Material& top = *Add(kBlue.WithAlpha(0.5f), {0, 0, 2000}, 700).material;
  top.decal_level = 1;
  EXPECT_THAT(Centre(), Shows(kBlue));
  top.blend = Blend::kAlpha;
  EXPECT_THAT(Centre(), Shows(Color{0.5f, 0, 0.5f}));
  top.blend = Blend::kAdditive;
  EXPECT_THAT(Centre(), Shows(Color{1, 0, 0.5f}));
  top.blend = Blend::kCutout;
  // A cutout drops every pixel of the transparent texture, so the red beneath shows.
  top.Set(property::kMainTex, Plain(kTransparent));
  EXPECT_THAT(Centre(), Shows(kRed));

  environment.lighting.fog = true;
  environment.lighting.fog_color = kGreen;
  environment.lighting.fog_density = 0.1f;
  EXPECT_THAT(Centre(), Shows(kGreen));
}

TEST_F(Rendering, TheSunCastsShadowsOnlyWhereTheyAreAllowed) {
  world.AddObject("sun").SetRotation(FromEuler(0, 45, 0)).Add<Light>();
  MeshRenderer& wall = Add(MakeMaterial(Shading::kMatte), {0, 0, 6}, 12);
  const int sunlit = Centre().g;
  // The sun shines along +x and +z equally, so a caster at (-3, 0, 3) throws its shadow on the
  // wall's centre at (0, 0, 6). In the picture it ends near column 11, so the centre gets darker
  // from shadow and not because the caster covers it.
  MeshRenderer& caster = Add(kRed, {-3, 0, 3}, 2);
  EXPECT_LT(Centre().g, sunlit - 30);
  environment.quality.shader_detail = Quality::kHighDetail;
  EXPECT_LT(Centre().g, sunlit - 30);

  // Either flag alone must remove the shadow, and each is put back before the other is tried.
  for (bool* allowed : {&wall.receives_shadows, &caster.casts_shadows}) {
    *allowed = false;
    EXPECT_EQ(Centre().g, sunlit);
    *allowed = true;
  }
  environment.quality.shadows = Shadows::kNone;
  EXPECT_EQ(Centre().g, sunlit);
}

// The pixels of a 2 x 2 block share their lookups of a soft shadow: any that took a neighbour's the wrong way would
// stand out of the ramp as a step back.
TEST_F(Rendering, ASoftShadowFadesSteadilyAcrossItsEdge) {
  world.AddObject("sun").SetRotation(FromEuler(0, 45, 0)).Add<Light>();
  environment.quality.shadow_resolution = 64;  // Texels of a few pixels on the wall, so that the edge is wide.
  environment.quality.shadow_distance = 20;
  Add(MakeMaterial(Shading::kMatte), {0, 0, 6}, 12);
  // The caster stands level with the eye and out of view, while its shadow falls on the wall from
  // x = -2 to 2. The middle row thus goes from light to dark and back to light.
  Add(kRed, {-6, 0, 0}, 4);
  const Bitmap picture = Picture();
  std::vector<int> row(kSide);
  for (int x = 0; x < kSide; ++x) row[x] = picture.at(x, kSide / 2).g;
  const auto [darkest, lightest] = std::ranges::minmax(row);
  ASSERT_GT(lightest - darkest, 60);
  int turns = 0, between = 0, last_step = 0;
  for (int x = 1; x < kSide; ++x) {
    between += row[x] > darkest + 5 && row[x] < lightest - 5;
    const int step = row[x] - row[x - 1];
    // Steps of one level are taken for rounding. Among the rest the direction may change once,
    // from darkening to lightening, so a single stray pixel on either edge would raise `turns`
    // above 1.
    if (std::abs(step) <= 1) continue;
    turns += last_step != 0 && (step > 0) != (last_step > 0);
    last_step = step;
  }
  EXPECT_EQ(turns, 1) << testing::PrintToString(row);
  EXPECT_GE(between, 4) << testing::PrintToString(row);
}

TEST_F(Rendering, OnlyCastersWhoseShadowsMayFallInSightAreDrawn) {
  world.AddObject("sun").SetRotation(FromEuler(0, 45, 0)).Add<Light>();
  Add(MakeMaterial(Shading::kMatte), {0, 0, 6}, 12);
  const auto shade = [&] { return Picture().at(43, 32).g; };
  // The initialisers run from left to right, so the triangles are those of the picture that shade
  // has just taken.
  const int sunlit = shade(), drawn = statistics().triangles;
  // Its shadow lands on the wall's plane at x = 11, outside the 6 m in view to either side. The
  // next caster's lands at x = 2, on the sampled column 43.
  Add(kRed, {3, 0, -2}, 2);  // Behind the eye, and its shadow falls away.
  EXPECT_EQ(shade(), sunlit);
  EXPECT_EQ(statistics().triangles, drawn);
  Add(kRed, {-8, 0, -4}, 2);  // Behind the eye, but its shadow falls on the wall.
  EXPECT_LT(shade(), sunlit - 30);
  EXPECT_EQ(statistics().triangles, drawn + 2);

  // A row behind the eye, of which only the left casts on the wall, in sections turned end for end.
  constexpr int kSquares = 56;
  MeshData row;
  for (int i = 0; i < kSquares; ++i) row.Append(square->data(), Compose({0.5f * i, 0, 0}, Quat(1, 0, 0, 0), Vec3(1)));
  // Turned by 180 degrees about z, the row runs left from x = 8 to about -20, so its first squares
  // are at the right end. Shadows shift by 8 m on the way to the wall, so those first squares
  // throw theirs out of sight.
  MeshRenderer& fence = Add(kRed, {8, 0, -2}, 1);
  fence.mesh = MakeMesh(row, 2);
  fence.object().SetRotation(FromEuler(0, 0, 180));
  EXPECT_LT(Picture().at(32, 32).g, sunlit - 30);
  EXPECT_GT(statistics().triangles - drawn - 2, kSquares);
  // The row has 112 triangles, of which at least 24, or twelve squares, must be left out.
  EXPECT_LE(statistics().triangles - drawn - 2, 2 * kSquares - 24) << "the right end's section left out";
}

TEST_F(Rendering, PaintWearsItsLiveryAndMirrorsTheSkyAndWaterItsSurroundings) {
  MeshRenderer& bonnet = Add(MakeMaterial(Shading::kPaint, kBlack), {0, 0, 3}, 9);
  // Tilted this far, the surface mirrors the sky towards the camera, so a black paint turns
  // bluish.
  bonnet.object().SetRotation(FromEuler(70, 0, 0));
  environment.lighting.sky.zenith = environment.lighting.sky.horizon = kBlue;
  const Rgba bare = Centre();
  EXPECT_GT(bare.b, bare.r + 40);
  // Set on the renderer and not on the material, so the livery can be dropped again below while
  // the material stays as it was.
  bonnet.overrides.Set(property::kLiveryTex, Plain(kRed));
  EXPECT_GT(Centre().r, 180);

  bonnet.overrides = {};
  bonnet.material->shading = Shading::kLit;
  bonnet.material->Set(property::kReflectColor, kWhite);
  const Rgba dry = Centre();
  bonnet.material->Set(property::kCube, Plain(kGreen));
  EXPECT_GT(Centre().g, dry.g + 40);
}

TEST_F(Rendering, DrawsCopiesTogetherAndSkipsWhatCannotBeSeen) {
  environment.quality.shadows = Shadows::kNone;
  Picture();
  const DrawStatistics empty = statistics();
  const MaterialPtr material = MakeMaterial(Shading::kUnlit, kRed);
  // Twenty copies share a mesh and a material and must go into one draw. Of the four squares that
  // follow, one is behind the camera, one beyond its own max_distance and one on a layer the
  // camera does not show. The last has a colour of its own and makes the second draw, so 21
  // squares of two triangles give 42.
  for (int i = 0; i < 20; ++i) Add(material, {i - 10, 0, 20}, 1);
  Add(material, {0, 0, -5}, 1);
  Add(material, {0, 0, 5}, 1).max_distance = 4;
  Add(material, {0, 0, 5}, 1).object().SetLayer(3);
  camera.layers = 1;
  Add(material, {0, 3, 4}, 1).overrides.Set(property::kBaseColor, kGreen);

  const Bitmap picture = Picture();
  EXPECT_THAT(picture.at(20, 32), Shows(kRed));
  EXPECT_THAT(picture.at(32, 8), Shows(kGreen));
  EXPECT_EQ(statistics().draw_calls - empty.draw_calls, 2);
  EXPECT_EQ(statistics().triangles - empty.triangles, 42);
}

TEST_F(Rendering, DrawsAPlainerMeshTheFartherItIs) {
  environment.quality.shadows = Shadows::kNone;
  Picture();
  const int empty = statistics().triangles;
  // The copies lie exactly on each other, so the meshes look alike and only the triangle count,
  // two for each copy, tells which one was drawn.
  const auto copies = [&](int count) {
    MeshData data;
    for (int i = 0; i < count; ++i) data.Append(square->data());
    return MakeMesh(std::move(data));
  };
  MeshRenderer& piece = Add(kRed, {}, 1);
  piece.middle_distance = 5;
  piece.max_distance = 10;
  piece.distant_mesh = copies(3);
  // Without a middle mesh the near one has to serve up to max_distance: at 7 m there are still 2
  // triangles, and 6 only at 12 m.
  for (const auto& [distance, triangles] : {std::pair(3, 2), {7, 2}, {12, 6}}) {
    piece.object().SetPosition({0, 0, distance});
    Picture();
    EXPECT_EQ(statistics().triangles - empty, triangles) << "without a middle mesh, at " << distance;
  }
  piece.middle_mesh = copies(2);
  for (const auto& [distance, triangles] : {std::pair(3, 2), {7, 4}, {12, 6}}) {
    piece.object().SetPosition({0, 0, distance});
    Picture();
    EXPECT_EQ(statistics().triangles - empty, triangles) << "at " << distance;
  }
}

// As Material::faces_eye lays them out, one metre either side of an upright at the origin and two high.
MeshData Card(Vec3 along, float card, MeshData mesh = {}) {
  // Taken before anything is added, so that a second card appended to a mesh gets indices of its
  // own corners.
  const auto first = std::uint32_t(mesh.vertices.size());
  for (const Vec2& corner : {Vec2(-1, 0), Vec2(-1, 2), Vec2(1, 2), Vec2(1, 0)}) {
    // Card 0 stands on the diagonal between x and z. A numbered card stands along the given axis
    // and carries its number in the height of its normal, negative on one side: card 2 gives -2
    // and 2.
    const Vec3 offset = card == 0 ? Vec3(corner.x, 0, corner.x) : along * corner.x;
    const Vec3 normal = card == 0 ? Vec3(corner.x, 0, 0) : offset + kUp * (card * corner.x);
    mesh.Add({offset + kUp * (corner.y - 1), normal, {}});
  }
  mesh.AddQuad(first, first + 1, first + 2, first + 3);
  return mesh;
}

TEST_F(Rendering, CardsThatFaceTheEyeLookTheSameFromEveryWay) {
  environment.quality.shadows = Shadows::kNone;
  const MaterialPtr material = MakeMaterial(Shading::kUnlit, kRed);
  material->two_sided = true;
  const MeshPtr facing = MakeMesh(Card({}, 0)), one_crossed = MakeMesh(Card(kRight, 1));
  const MeshPtr crossed = MakeMesh(Card(kForward, 2, Card(kRight, 1)));
  Object& object = world.AddObject("card").SetPosition({0, 0, 10});
  MeshRenderer& renderer = object.Add<MeshRenderer>(facing, material);
  // Sets the camera at the given distance from the card, looking straight at it along the yaw, and
  // counts the pixels that are clearly red.
  const auto red_from = [&](float yaw, float distance) {
    camera.object().SetPosition(object.position() - FromEuler(0, yaw, 0) * kForward * distance);
    camera.object().SetRotation(FromEuler(0, yaw, 0));
    return std::ranges::count_if(Picture().pixels, [](Rgba pixel) { return pixel.r > 128; });
  };
  // Along its x and z the card as laid out is edge on.
  EXPECT_LT(red_from(45, 3), 10);
  material->faces_eye = true;
  const long head_on = red_from(0, 3);
  EXPECT_GT(head_on, 350);
  // Near by a crossed card stays as it is; from afar two are one card that faces the eye.
  renderer.mesh = one_crossed;
  EXPECT_LT(red_from(90, 3), 10);
  // Eighty times the size at 240 m looks as large as the plain card at 3 m, so the same pixel
  // count is expected.
  object.SetLocalScale(Vec3(80));
  for (const MeshPtr& mesh : {facing, one_crossed, crossed}) {
    renderer.mesh = mesh;
    for (const float yaw : {0.0f, 45.0f, 90.0f, 120.0f, -100.0f}) {
      EXPECT_NEAR(red_from(yaw, 240), head_on, head_on / 20.0) << mesh->data().indices.size() << " " << yaw;
    }
  }
  object.SetLocalScale(Vec3(1));
  renderer.mesh = facing;
  for (const float yaw : {45.0f, 120.0f, -100.0f}) EXPECT_NEAR(red_from(yaw, 3), head_on, head_on / 20.0) << yaw;
}

// Of two surfaces at one depth, the one drawn last shows.
TEST_F(Rendering, APieceDrawnBeyondComesAfterWhatLiesAtItsDistance) {
  MeshRenderer& red = Add(kRed, {0, 0, 5}, 4);
  MeshRenderer& green = Add(kGreen, {0, 0, 5}, 4);
  // Swapping the value between the two squares shows that it decides the order, and not which
  // square was added first.
  red.drawn_beyond = 1;
  EXPECT_THAT(Centre(), Shows(kRed));
  red.drawn_beyond = 0;
  green.drawn_beyond = 1;
  EXPECT_THAT(Centre(), Shows(kGreen));
}

TEST_F(Rendering, OfASprawlingMeshOnlyTheSectionsInSightAreDrawn) {
  constexpr int kSquares = 1000;
  MeshData wall;
  for (int i = 0; i < kSquares; ++i) wall.Append(square->data(), Compose({4 * i, 0, 0}, Quat(1, 0, 0, 0), Vec3(4)));
  Picture();
  const DrawStatistics empty = statistics();
  MeshRenderer& renderer = Add(kRed, {0, 0, 0}, 1);
  renderer.mesh = MakeMesh(wall);
  // The turn makes the wall face a camera at positive z and lets it run to the left, from x = 0 to
  // about -4000.
  renderer.object().SetRotation(FromEuler(0, 180, 0));
  Add(kGreen, {-700, 4, 0}, 2).object().SetRotation(FromEuler(0, 180, 0));

  // From 40 m away 80 m of the wall are in view, some 20 of its 1000 squares. The whole row being
  // red shows that no needed section is missing, and the limit of 250 triangles that most of the
  // rest was skipped.
  for (const float x : {-100.0f, -3900.0f, -700.0f}) {
    camera.object().SetPosition({x, 0, 40}).SetRotation(FromEuler(0, 180, 0));
    const Bitmap picture = Picture();
    for (int column = 0; column < kSide; ++column) ASSERT_THAT(picture.at(column, kSide / 2), Shows(kRed)) << x;
    EXPECT_LT(statistics().triangles - empty.triangles, kSquares / 4);
  }
  EXPECT_THAT(Picture().at(kSide / 2, kSide / 2 - 4), Shows(kGreen)) << "a small mesh keeps its own indices";

  // Wholly in sight, the two are one draw, and the square too small to be seen none.
  MeshRenderer& copy = Add(renderer.material, {0, -10, 0}, 1);
  copy.mesh = renderer.mesh;
  copy.object().SetRotation(FromEuler(0, 180, 0));
  camera.far_plane = 5000;
  // At this distance the view spans 5000 m and holds the wall from end to end. The green square of
  // 2 m is far less than a pixel wide.
  camera.object().SetPosition({-2000, 0, 2500});
  Picture();
  EXPECT_EQ(statistics().triangles - empty.triangles, 2 * 2 * kSquares);
  EXPECT_EQ(statistics().draw_calls - empty.draw_calls, 1);
}

TEST_F(Rendering, ACutIsDrawnOnlyWhileTheEyeIsInItsRoomAndTheMeshIsItsWhole) {
  environment.quality.shadows = Shadows::kNone;
  Picture();
  const DrawStatistics empty = statistics();
  MeshRenderer& renderer = Add(kRed, {0, 0, 5}, 4);
  MeshData half = square->data();
  // One triangle instead of two, so the count tells whether the cut or the whole was drawn.
  half.indices.resize(3);
  // The eye, at the origin, is at (0, 0, -1.25) in the square's axes.
  renderer.seen_within.push_back(
      {.eyes = {{-0.1f, -0.1f, -1.3f}, {0.1f, 0.1f, -1.2f}}, .whole = square, .mesh = MakeMesh(half)});
  const auto drawn = [&] {
    Picture();
    return statistics().triangles - empty.triangles;
  };
  EXPECT_EQ(drawn(), 1);
  camera.object().SetPosition({0, 0, 0.5f});
  EXPECT_EQ(drawn(), 2);
  camera.object().SetPosition({});
  // The new mesh has the same contents but is another object, and that alone must make the cut no
  // longer apply.
  renderer.mesh = MakeMesh(square->data());
  EXPECT_EQ(drawn(), 2) << "a changed mesh is drawn whole";

  // A room in the axes of another object, which the renderer turns in.
  Object& frame = world.AddObject("frame");
  renderer.seen_within = {
      {.eyes = {Vec3(-0.1f), Vec3(0.1f)}, .whole = renderer.mesh, .mesh = MakeMesh(half), .frame = frame}};
  // The renderer turns while the eye's place in the frame's axes stays the same, so the cut still
  // holds. Moving the frame by 1 m then puts the eye outside the room.
  renderer.object().SetRotation(FromEuler(0, 0, 30));
  EXPECT_EQ(drawn(), 1);
  frame.SetPosition({0, 0, 1});
  EXPECT_EQ(drawn(), 2);
}

TEST_F(Rendering, CamerasFillTheirViewportsAndTargetsUpright) {
  Add(MakeMaterial(Shading::kUnlit, kWhite, RedOverBlue()), {0, 0, -1}, 3).object().SetRotation(FromEuler(0, 180, 0));
  auto& mirror = world.AddObject("mirror").SetRotation(FromEuler(0, 180, 0)).Add<Camera>();
  mirror.order = 1;
  // The upper right quarter: columns 32 to 63 and rows 0 to 31 of the picture. In the target of 32
  // x 32 the same viewport covers columns 16 to 31 and rows 0 to 15.
  mirror.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  // Smoothing sends the view through another buffer, so it is tried both ways; red must be on top
  // on the screen and in the texture alike.
  for (const bool anti_aliasing : {false, true}) {
    environment.quality.anti_aliasing = anti_aliasing;
    mirror.target = nullptr;
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.at(48, 2), Shows(kRed));
    EXPECT_THAT(picture.at(48, 29), Shows(kBlue));
    EXPECT_THAT(picture.at(16, 48), Shows(kBlack));

    mirror.target = Texture::Target("mirror", {32, 32});
    Picture();
    const Bitmap target = engine.renderer()->ReadBack(mirror.target);
    EXPECT_THAT(target.at(24, 1), Shows(kRed));
    EXPECT_THAT(target.at(24, 14), Shows(kBlue));
  }
}

// Each picture is shown once, when the next is drawn, and before that one reaches the screen: whether the view is drawn
// there straight, through a buffer of its own, or not at all.
TEST_F(Rendering, EachPictureIsShownOnceBeforeTheNextReachesTheScreen) {
  std::vector<Rgba> shown;
  // A second renderer is drawn with here. Its callback reads the screen at the moment a picture is
  // shown, so each entry is the centre of the picture drawn before.
  Renderer renderer([&] { shown.push_back(engine.renderer()->ReadBack().at(kSide / 2, kSide / 2)); });
  MeshRenderer& red = Add(kRed, {0, 0, 2}, 4);
  Add(kGreen, {0, 0, 3}, 6);
  const Overlay overlay;
  const auto draw = [&](bool anti_aliasing, bool has_camera, bool shows_red) {
    environment.quality.anti_aliasing = anti_aliasing;
    camera.SetEnabled(has_camera);
    red.SetEnabled(shows_red);
    Tick();
    renderer.Draw(world, overlay);
  };
  // The first drawing has nothing before it to show. Six drawings in all therefore give five
  // entries, always one behind.
  draw(false, true, true);
  EXPECT_THAT(shown, testing::IsEmpty());
  draw(false, true, false);
  draw(true, true, true);
  draw(true, true, false);
  draw(false, false, false);
  draw(false, true, true);
  EXPECT_THAT(shown, testing::ElementsAre(Shows(kRed), Shows(kGreen), Shows(kRed), Shows(kGreen), Shows(kBlack)));
  // The first call shows the picture that is still waiting; the second finds it already shown and
  // must add nothing.
  renderer.ShowLast();
  renderer.ShowLast();
  EXPECT_THAT(shown,
              testing::ElementsAre(Shows(kRed), Shows(kGreen), Shows(kRed), Shows(kGreen), Shows(kBlack), Shows(kRed)));
}

TEST_F(Rendering, BelowTheHorizonIsHazeAndACameraClearsOnlyItsOwnViewport) {
  environment.lighting.fog_color = kGreen;
  environment.lighting.sky.zenith = environment.lighting.sky.horizon = kBlue;
  // Fills the main camera's view with red. If the second camera cleared more than its own quarter,
  // the red at the lower left would be lost.
  Add(kRed, {0, 0, 1}, 3);
  auto& behind = world.AddObject("behind").SetRotation(FromEuler(0, 180, 0)).Add<Camera>();
  behind.order = 1;
  behind.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
  for (const bool anti_aliasing : {false, true}) {
    environment.quality.anti_aliasing = anti_aliasing;
    const Bitmap picture = Picture();
    EXPECT_THAT(picture.at(16, 48), Shows(kRed));
    EXPECT_THAT(picture.at(48, 2), Shows(kBlue));
    EXPECT_THAT(picture.at(48, 29), Shows(kGreen));
  }
}

TEST_F(Rendering, TheOverlayIsClippedBlendedAndRepainted) {
  Color ink = kRed;
  const TexturePtr atlas = Texture::Painted("atlas", [&] { return Bitmap(2, 2, Rgba::From(ink)); }, {.mipmaps = false});
  // Overlay positions count from the bottom left, so the clip of 32 x 16 keeps the picture's
  // lowest 16 rows: row 56 is inside it and row 40 is not. The triangle itself covers the whole
  // picture.
  const Overlay overlay{
      .corners = {{{0, 0}}, {{0, 200}}, {{200, 0}}}, .indices = {0, 1, 2}, .batches = {{atlas, {0, 0, 32, 16}, 0, 3}}};
  const auto draw = [&] {
    engine.renderer()->Draw(world, overlay);
    return engine.renderer()->ReadBack();
  };
  EXPECT_THAT(draw().at(8, 56), Shows(kRed));
  EXPECT_THAT(draw().at(8, 40), Shows(kBlack));
  ink = kGreen.WithAlpha(0.5f);
  // The painter holds ink by reference, but runs again only because the texture is invalidated.
  atlas->Invalidate();
  EXPECT_THAT(draw().at(8, 56), Shows(Color{0, 0.5f, 0}));
  atlas->Invalidate({1, 0}, Bitmap(1, 2, Rgba::From(kBlue)));
  EXPECT_THAT(draw().at(8, 56), Shows(Color{0, 0.25f, 0.5f}));  // Drawn from between its columns.
}

TEST_F(Rendering, TheOverlayIsMadeOnceAndInTimeWhileTheSceneIsDrawn) {
  const TexturePtr ink = Plain(kRed);
  for (const bool has_camera : {true, false}) {
    camera.SetEnabled(has_camera);
    Tick();
    Overlay overlay;
    int made = 0;
    // The overlay is still empty when it is handed over and the callback fills it, so Draw has to
    // run the callback before reading it, with or without a camera.
    engine.renderer()->Draw(world, overlay, [&] {
      ++made;
      overlay = {.corners = {{{0, 0}}, {{0, 200}}, {{200, 0}}},
                 .indices = {0, 1, 2},
                 .batches = {{ink, {0, 0, 64, 64}, 0, 3}}};
    });
    EXPECT_EQ(made, 1);
    EXPECT_THAT(engine.renderer()->ReadBack().at(8, 56), Shows(kRed));
  }
}

TEST_F(Rendering, IconsInRowsAreDrawnTogetherYetStayUnderWhatCoversThem) {
  Overlay overlay;
  // Adds one triangle as a batch of its own. Include gives the batch the area it covers, which
  // matters when batches are to be reordered.
  const auto add = [&](const TexturePtr& texture, Vec2 corner, float side) {
    overlay.batches.push_back({texture, {0, 0, kSide, kSide}, std::uint32_t(overlay.indices.size()), 3});
    overlay.batches.back().Include(corner, corner + side);
    for (const Vec2& offset : {Vec2(0), Vec2(side, 0), Vec2(0, side)}) {
      overlay.indices.push_back(std::uint32_t(overlay.corners.size()));
      overlay.corners.push_back({corner + offset});
    }
  };
  const TexturePtr plate = Plain(kRed), icon = Plain(kGreen);
  for (const float y : {0, 16, 32, 48}) {
    add(plate, {0, y}, 16);
    add(icon, {0, y}, 8);
  }
  // This last plate covers the first icon and so may not join the other plates. That leaves three
  // draws from nine batches: four plates, four icons, and this one.
  add(plate, {0, 0}, 16);
  const Bitmap picture = OverlayPicture(overlay);
  EXPECT_THAT(picture.at(1, 46), Shows(kGreen));
  EXPECT_THAT(picture.at(1, 62), Shows(kRed));
  EXPECT_EQ(statistics().draw_calls, 3);
}

TEST_F(Rendering, LargePlainShapesAreDrawnWithoutTheirTextureAndInOrder) {
  Bitmap sheet(8, 8, Rgba::From(kWhite));
  for (int y = 0; y < 8; ++y) std::fill_n(&sheet.at(4, y), 4, Rgba::From(kGreen));
  const TexturePtr atlas = Texture::From("atlas", sheet, {.repeat = false, .mipmaps = false});
  // Names the point in the atlas that is plain white. A corner that uses it takes nothing from the
  // texture, which is how a plain shape can be told from the glyph, whose point lies in the green
  // half.
  Overlay overlay{.white = {atlas.get(), {0.25f, 0.5f}}};
  const auto add = [&](std::array<Vec2, 3> corners, Vec2 uv, Color color) {
    for (const Vec2& corner : corners) {
      overlay.indices.push_back(std::uint32_t(overlay.corners.size()));
      overlay.corners.push_back({corner, uv, Rgba::From(color)});
    }
  };
  add({Vec2(0, 0), Vec2(0, 200), Vec2(200, 0)}, overlay.white.uv, kRed);   // A panel,
  add({Vec2(40, 40), Vec2(40, 60), Vec2(60, 40)}, {0.75f, 0.5f}, kWhite);  // a glyph on it,
  add({Vec2(4, 40), Vec2(4, 50), Vec2(14, 40)}, overlay.white.uv, kBlue);  // and a dot too small to draw apart.
  // All three shapes go in as one batch. The panel is split off into a draw without texture and
  // must come first, or it would hide the glyph and the dot.
  overlay.batches = {{atlas, {0, 0, kSide, kSide}, 0, std::uint32_t(overlay.indices.size())}};
  const Bitmap picture = OverlayPicture(overlay);
  EXPECT_THAT(picture.at(20, 50), Shows(kRed));
  EXPECT_THAT(picture.at(44, 19), Shows(kGreen));
  EXPECT_THAT(picture.at(6, 21), Shows(kBlue));
  EXPECT_EQ(statistics().draw_calls, 2);
}

TEST_F(Rendering, ParticlesFlyAndDieAndLinesLastAFrame) {
  auto& sparks =
      world.AddObject("sparks").SetPosition({-4, 0, 8}).SetRotation(FromEuler(0, 90, 0)).Add<ParticleSystem>();
  sparks.material = MakeMaterial(Shading::kUnlit);
  sparks.material->blend = Blend::kAlpha;
  sparks.rate = sparks.spread = sparks.variation = 0;
  // With a rate of 0 and no spread or variation, the three sparks stay together. Turned by 90
  // degrees they fly along +x at 8 m/s from x = -4, so after 0.5 s they are at the centre.
  sparks.burst = 3;
  sparks.start_speed = 8;
  sparks.start_size = sparks.end_size = 2;
  sparks.start_color = sparks.end_color = kRed;
  EXPECT_THAT(Centre(), Shows(kBlack));
  RunFor(0.5f);
  EXPECT_THAT(Centre(), Shows(kRed));
  RunFor(0.6f);
  EXPECT_EQ(sparks.CountAlive(), 0);

  // At distance 1 this height lies in the middle of pixel row 32. The first capture is taken
  // without a Tick and shows the line, while Centre ticks first and finds it gone.
  world.Use<DebugLines>().Add({-1, -0.015f, 1}, {1, -0.015f, 1}, kGreen);
  EXPECT_THAT(engine.Capture().at(32, 32), Shows(kGreen));
  EXPECT_THAT(Centre(), Shows(kBlack));
}

TEST_F(Rendering, ATerrainMixesItsLayersByWeight) {
  auto& terrain = world.AddObject("terrain").SetPosition({0, 0, 1}).Add<Terrain>();
  terrain.material->shading = Shading::kUnlit;
  terrain.AddPatch(square);
  terrain.SetLayers({std::make_shared<TerrainLayer>(TerrainLayer{Plain(kGreen)}),
                     std::make_shared<TerrainLayer>(TerrainLayer{Plain(kRed)})});
  EXPECT_THAT(Centre(), Shows(kGreen));
  // The weight belongs to the first layer and the second gets the rest: a quarter green and three
  // quarters red.
  terrain.SetWeights([](int, int) { return 0.25f; });
  EXPECT_THAT(Centre(), Shows(Color{0.25f, 0.75f, 0}));
}

TEST_F(Rendering, TextStandsUprightInTheWorldAndFollowsItsChanges) {
  auto& text = world.AddObject("sign").SetPosition({0, 0, 1}).Add<WorldText>();
  text.font_size = 2;
  text.color = kGreen;
  // A row counts as inked with more than 20 bright pixels, enough for the bar of a letter but not
  // for its stem. Rows 12 and 51 lie equally far from the top and the bottom, so text drawn upside
  // down would swap the results.
  const auto is_inked = [](const Bitmap& picture, int row) {
    return std::count_if(&picture.at(0, row), &picture.at(0, row + 1), [](Rgba pixel) { return pixel.g > 200; }) > 20;
  };
  for (const auto& [letter, bar_on_top] : {std::pair("T", true), {"L", false}}) {
    text.SetText(letter);
    const Bitmap picture = Picture();
    EXPECT_EQ(is_inked(picture, 12), bar_on_top);
    EXPECT_NE(is_inked(picture, 51), bar_on_top);
  }
  text.max_width = 0.5f;
  EXPECT_FLOAT_EQ(text.width(), 0.5f);
}

TEST_F(Rendering, EdgesAreSmoothedAndSmearedOnlyOnRequest) {
  const auto count_greys = [&] {
    return std::ranges::count_if(Picture().pixels, [](Rgba pixel) { return pixel.g > 20 && pixel.g < 235; });
  };
  // Its one edge in sight runs down the middle, along the pixels and between two of a 2 x 2 block, and has no steps to
  // smooth.
  Object& half = Add(kWhite, {-4.875f, 0, 4}, 10).object();
  environment.quality.anti_aliasing = true;
  EXPECT_EQ(count_greys(), 0);
  environment.quality.anti_aliasing = false;
  half.SetActive(false);

  Add(kWhite, {0, 0, 4}, 3).object().SetRotation(FromEuler(0, 0, 20));
  EXPECT_EQ(count_greys(), 0);
  environment.quality.anti_aliasing = true;
  EXPECT_GT(count_greys(), 30);
  environment.quality.anti_aliasing = false;

  auto& volume = world.AddObject("volume").Add<PostProcessVolume>();
  volume.motion_blur->shutter_angle = 360;
  // A vignette would darken the white and be counted as grey.
  volume.vignette = 0;
  auto& layer = camera.object().Add<PostProcessLayer>();
  EXPECT_EQ(count_greys(), 0);
  // Half a metre at distance 4 moves the picture by four pixels between two frames. With the layer
  // off, the move back must leave no smear.
  camera.object().SetPosition({0.5f, 0, 0});
  EXPECT_GT(count_greys(), 15);
  layer.SetEnabled(false);
  camera.object().SetPosition({});
  EXPECT_EQ(count_greys(), 0);
}

TEST_F(Rendering, ALoadResetsTheSettingsAndBuildsTheShadersOfHiddenObjects) {
  Handle<Object> hidden;
  world.RegisterScene("scene", [&](World&) {
    world.AddObject("camera").Add<Camera>();
    // Hidden during the load, so its shaders can only have been built in advance.
    hidden = &Add(MakeMaterial(Shading::kPaint), {0, 0, 3}, 1).object().SetActive(false);
  });
  world.LoadScene("scene");
  Picture();
  EXPECT_TRUE(environment.lighting.fog);
  const int built = statistics().shaders_built;
  hidden->SetActive(true);
  Picture();
  // Far off but enlarged to stay about 8 pixels wide, so it is still drawn; neither distance may
  // need another shader.
  hidden->SetPosition({0, 0, 200}).SetLocalScale(Vec3(50));
  Picture();
  EXPECT_EQ(statistics().shaders_built, built);
}

TEST_F(Rendering, ARoadThatMayGetWetHasItsShadersBeforeTheRainAndAfterIt) {
  MaterialPtr road = MakeMaterial(Shading::kLit, kBlack);
  // At an alpha of 0 the road mirrors nothing yet, but the property is already on the material
  // when the scene loads.
  road->Set(property::kReflectColor, kWhite.WithAlpha(0));
  world.RegisterScene("scene", [&](World&) {
    world.AddObject("camera").Add<Camera>();
    Add(road, {0, 0, 3}, 9).object().SetRotation(FromEuler(70, 0, 0));
  });
  world.LoadScene("scene");
  const Rgba dry = Centre();
  const int built = statistics().shaders_built;
  road->Set(property::kCube, Plain(kGreen));
  road->Set(property::kReflectColor, kWhite);
  EXPECT_GT(Centre().g, dry.g + 40);
  // Taking the cube away must bring back exactly the dry picture, although the reflect colour
  // stays white.
  road->Set(property::kCube, nullptr);
  EXPECT_EQ(Centre(), dry);
  EXPECT_EQ(statistics().shaders_built, built);
}

TEST_F(Rendering, ACompressedTextureKeepsItsPicture) {
  gl::Device device;
  // Set by hand, so that the cache takes its compressing path whatever the machine reports.
  device.has_compression = true;
  gl::TextureCache cache(device);
  const Color orange = Color::Hex(0xF08020);
  cache.Bind(gl::kMainUnit, Texture::From("orange", Bitmap(16, 8, Rgba::From(orange)), {.compress = true}));
  const gl::Program copy(device, "post", "#define SMOOTH_EDGES 0\n#define EFFECTS 0\n");
  const Vec4 texel(1);
  copy.Use(&texel, 1);
  glBindVertexArray(0);
  glViewport(0, 0, kSide, kSide);
  // No vertex array is bound, so the program has to place the three corners itself. They cover the
  // viewport and copy the texture bound above.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  EXPECT_THAT(engine.renderer()->ReadBack().at(5, 5), Shows(orange));
}

}  // namespace
}  // namespace pelvanto
