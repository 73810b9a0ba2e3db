/*
 * Bakes small JSON recipes into models in memory and checks their triangles, bones, colours, clip
 * curves and error texts; some are also written as binary glTF and read back with tinygltf. Every
 * test but the one that samples curves directly goes through Bake, and the geometric ones then
 * hand the mesh to Volume, IsClosed or Bounds, which look only at vertex positions and the index
 * list. Recipes that pass through fmt::format double their literal braces, the others do not. No
 * state is shared between tests, so each can run alone.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <functional>
#include <map>

#include "bake/models/clip_curves.h"
#include "bake/models/glb_writer.h"
#include "bake/models/model_recipe.h"

namespace muster::bake {
namespace {

/// The box round some points.
struct Bounds {
  // The corners start inside out so that the first Add sets both: after adding (2, 1, 0) min and
  // max are that point. With no point added, size() is -2e9 on each axis while center() is a
  // harmless-looking 0, so a check on the centre alone does not prove that there were vertices.
  Vec3 min{1e9f};
  Vec3 max{-1e9f};

  void Add(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 center() const { return (min + max) / 2.0f; }
  Vec3 size() const { return max - min; }
};

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  // One distance covers all three axes, so their errors together must stay within 1e-4. The
  // message prints the point, because the distance alone would not tell which axis is off.
  EXPECT_NEAR(Distance(actual, expected), 0, 1e-4)
      << actual.x << " " << actual.y << " " << actual.z;
}

// A faulty recipe leaves here as an exception, which the test of the error texts relies on. The
// name "Thing" comes back as a node name in the glTF tests.
BakedModel Bake(std::string_view recipe) { return ReadModel(Json::Parse(recipe), "Thing"); }

/// Positive when every face looks away from the inside: the volume by the divergence theorem.
float Volume(const MeshBuilder& mesh) {
  // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
  // triple product. On a closed mesh the parts outside the solid cancel, so it does not matter
  // where the origin lies; on an open one the sum depends on it. Swapping two indices of a
  // triangle flips its sign.
  float volume = 0;
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  // Adding 2 to t, instead of taking 2 from the size, keeps an empty index list from wrapping the
  // unsigned number round to a huge bound.
  for (size_t t = 0; t + 2 < i.size(); t += 3) {
    volume += Dot(v[i[t]].position, Cross(v[i[t + 1]].position, v[i[t + 2]].position)) / 6;
  }
  return volume;
}

/// Whether every edge between distinct corners is shared by exactly one other triangle, running
/// the other way, so that the surface is closed and consistently turned.
bool IsClosed(const MeshBuilder& mesh) {
  // Corners are matched by place and not by index, since faces that meet at an edge have vertices
  // of their own, each with its own normal. Rounding to 1e-4 lets tiny errors pass: 0.50001 and
  // 0.5 both become 5000.
  const auto key = [](const Vec3& p) {
    return std::tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
  };
  // Edges are directed: a to b and b to a are two entries, each with its own count.
  std::map<std::pair<decltype(key(Vec3())), decltype(key(Vec3()))>, int> edges;
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  for (size_t t = 0; t + 2 < i.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      // The remainder closes the triangle: its edges run 0 to 1, 1 to 2 and 2 back to 0.
      ++edges[{key(v[i[t + e]].position), key(v[i[t + (e + 1) % 3]].position)}];
    }
  }
  // A missing way back means a hole, and a count of 2 means two triangles that run the same way
  // along one edge. An empty mesh passes, as all_of is true of nothing, so the callers also check
  // a triangle count or a volume.
  return std::ranges::all_of(edges, [&](const auto& edge) {
    const auto back = edges.find({edge.first.second, edge.first.first});
    return edge.second == 1 && back != edges.end() && back->second == 1;
  });
}

TEST(ModelRecipe, ShapesAreClosedAndFaceOutward) {
  struct Case {
    const char* part;
    size_t triangles;
    float volume;  ///< 0: only its sign is known
  };
  // The counts can be worked out by hand. A bevelled box has 6 faces and 12 edge strips of two
  // triangles and 8 corners: 12 + 24 + 8 = 44. Tapering one axis to 0 turns the top into a ridge,
  // which leaves 8 triangles and half the cube. The sphere has two caps of 6 and two bands of 12,
  // the tube four walls or rings of 12. The L of the extrusion has an area of 3 and a depth of
  // 0.5, hence 1.5, with 12 triangles round its sides and 4 on each end.
  const Case cases[] = {
      {R"({"shape": "box", "size": [2, 1, 3]})", 12, 6},
      {R"({"shape": "box", "size": [1, 1, 1], "bevel": 0.1})", 44, 0},
      {R"({"shape": "box", "size": [1, 2, 1], "taper": [0.5, 0.2], "shift": [0.3, 0]})", 12, 0},
      {R"({"shape": "box", "size": [1, 1, 1], "taper": [1, 0]})", 8, 0.5f},
      {R"({"shape": "sphere", "size": 2, "segments": 6, "rings": 4})", 36, 0},
      {R"({"shape": "cylinder", "size": [2, 1, 2], "segments": 6})", 24, 0},
      {R"({"shape": "cylinder", "size": [2, 1, 2], "bevel": 0.2})", 64, 0},
      {R"({"shape": "cone", "size": [1, 2, 1], "segments": 5})", 10, 0},
      {R"({"shape": "tube", "size": [2, 1, 2], "inner": 0.5, "segments": 6})", 48, 0},
      {R"({"shape": "lathe", "size": [1, 2, 1], "profile": [[0, 0], [0.5, 0.2], [0.2, 1], [0, 1]]})",
       32, 0},
      {R"({"shape": "extrude", "size": [1, 1, 0.5], "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]})",
       20, 1.5f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.part);
    // After formatting, the doubled braces are single ones, giving {"parts": {"a": ...}} round the
    // case's part.
    const BakedModel model = Bake(fmt::format(R"({{"parts": {{"a": {}}}}})", test.part));
    // This has to be an ASSERT, because the next line takes element 0. It ends the whole test, so
    // the cases after a failing one do not run.
    ASSERT_EQ(model.meshes.size(), 1u);
    const MeshBuilder& mesh = model.meshes[0].builder;
    EXPECT_EQ(mesh.triangles(), test.triangles);
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_GT(Volume(mesh), 0);
    if (test.volume > 0) EXPECT_NEAR(Volume(mesh), test.volume, 1e-3);
  }
}

TEST(ModelRecipe, PartsStandOnTheirBonesAndMirror) {
  const BakedModel model = Bake(R"({
    "bones": {
      "root": {},
      "arm_l": {"parent": "root", "at": [-1, 2, 0], "mirror": true},
      "hand_l": {"parent": "arm_l", "at": [-1, 1, 0], "mirror": true}
    },
    "parts": {
      "sleeve": {"bone": "arm_l", "span": "hand_l", "size": [0.2, 9, 0.2], "mirror": true,
                 "turn": [0, 0, 10], "color": "#ff0000"},
      "glove": {"bone": "hand_l", "at": [0, -0.1, 0], "size": 0.3, "mirror": true,
                "parts": {"thumb": {"shape": "box", "at": [0.2, 0, 0], "size": 0.1}}}
    }
  })");
  // The root and two mirrored pairs make five; the right-hand bones are not in the recipe but come
  // from "mirror".
  ASSERT_EQ(model.bones.size(), 5u);
  EXPECT_EQ(model.bones[model.FindBone("hand_r")].parent, model.FindBone("arm_r"));
  // A bone's "at" counts from the model's origin and not from its parent: hand_l at (-1, 1, 0)
  // mirrors to (1, 1, 0), where adding up the chain would give (2, 3, 0).
  EXPECT_EQ(model.bones[model.FindBone("hand_r")].position, Vec3(1, 1, 0));

  const MeshBuilder& mesh = model.meshes.at(0).builder;
  EXPECT_TRUE(IsClosed(mesh));
  // Mirroring reverses the turn of a triangle. Were the copies not turned back, their volume would
  // be negative and cancel that of the left side, while IsClosed would still hold.
  EXPECT_GT(Volume(mesh), 0);
  std::map<int, Bounds> byBone;
  for (const BakedVertex& vertex : mesh.vertices()) byBone[vertex.bone].Add(vertex.position);
  const Bounds leftSleeve = byBone[model.FindBone("arm_l")];
  const Bounds rightSleeve = byBone[model.FindBone("arm_r")];
  // The span sets the length: from y 2 to 1, give or take the width.
  EXPECT_NEAR(leftSleeve.size().y, 1, 0.1);
  EXPECT_NEAR(leftSleeve.center().x, -1, 0.05);
  EXPECT_NEAR(rightSleeve.center().x, 1, 0.05);
  // Much tighter than the checks of the centres: the outer edges of the two sleeves must be exact
  // mirror images.
  EXPECT_NEAR(leftSleeve.min.x, -rightSleeve.max.x, 1e-5);
  // The thumb sits 0.2 inward from the glove's place on both sides.
  const Bounds rightHand = byBone[model.FindBone("hand_r")];
  // The left thumb's centre is at -1 + 0.2 = -0.8, so the right one spans 0.75 to 0.85. That
  // nothing reaches further shows that the glove, which names no shape and holds parts, draws no
  // box itself; one of size 0.3 would reach 1.15.
  EXPECT_NEAR(rightHand.min.x, 0.75, 1e-4);
  EXPECT_NEAR(rightHand.max.x, 0.85, 1e-4);
  EXPECT_NEAR(rightHand.center().y, 0.9, 1e-4);
}

TEST(ModelRecipe, FeetAreDarkerAndGlowStaysBright) {
  // The leg reaches from y 0 to 2, the full height of the shade, so its ends show the factors 0.5
  // and 1. The eye sits at the very bottom, where a shaded colour would come out at about half.
  const BakedModel model = Bake(R"({
    "shade": {"floor": 0.5, "height": 2},
    "parts": {
      "leg": {"size": [1, 2, 1], "at": [0, 1, 0], "color": "#ffffff"},
      "eye": {"size": 0.1, "at": [0, 0.05, 0], "color": "#ffff00", "glow": 1}
    }
  })");
  // Both start outside what the checks accept, so the test fails if no vertex is found at the
  // bottom or at the top.
  float lowest = 2, highest = 0;
  for (const BakedVertex& vertex : model.meshes[0].builder.vertices()) {
    if (vertex.glow > 0) {
      EXPECT_EQ(vertex.color, Vec3(1, 1, 0));
      continue;
    }
    if (vertex.position.y < 0.01f) lowest = std::min(lowest, vertex.color.r);
    if (vertex.position.y > 1.99f) highest = std::max(highest, vertex.color.r);
  }
  EXPECT_NEAR(lowest, 0.5f, 1e-4);
  EXPECT_NEAR(highest, 1.0f, 1e-4);
}

TEST(ModelRecipe, AModelSeenFromAboveLosesOnlyTheFacesThatPointStraightDown) {
  const BakedModel model = Bake(R"({
    "from_above": true,
    "parts": {
      "slab": {"size": [2, 0.1, 2], "at": [0, 0.05, 0]},
      "tuft": {"shape": "cone", "segments": 5, "size": [1, 1, 1], "at": [3, 0.5, 0]},
      "awning": {"size": [1, 0.1, 1], "at": [0, 3, 0], "turn": [26, 0, 0]}
    }
  })");
  const MeshBuilder& mesh = model.meshes.at(0).builder;
  // The slab keeps its top and sides (10 of 12), the cone its five sides (of 8), and the tilted
  // awning all of its 12: its underside faces the street as much as the ground.
  EXPECT_EQ(mesh.triangles(), 10u + 5u + 12u);
  // Dropping a triangle must drop the vertices that only it used, and the indices must be
  // renumbered to match; a vertex left over stays false here.
  std::vector<bool> used(mesh.vertices().size());
  for (uint32_t index : mesh.indices()) {
    ASSERT_LT(index, used.size());
    used[index] = true;
    // The awning's underside has a normal of about -cos 26° = -0.90 in y, which this limit lets
    // through, while a face pointing straight down has -1.
    EXPECT_GE(mesh.vertices()[index].normal.y, -0.99f);
  }
  EXPECT_TRUE(std::ranges::all_of(used, std::identity()));
  int awningUnderside = 0;
  // The comparison adds 1 for each vertex that looks mostly down. The four expected are the
  // corners of the awning's underside, which has vertices of its own.
  for (const BakedVertex& vertex : mesh.vertices()) awningUnderside += vertex.normal.y < -0.8f;
  EXPECT_EQ(awningUnderside, 4);
}

TEST(ModelRecipe, FacesInsideAnotherPartOnTheSameBoneAreLeftOut) {
  struct Case {
    const char* name;
    const char* parts;
    size_t triangles;
    // False only skips the check; nothing asserts that such a mesh is open.
    bool closed;
  };
  // Two boxes have 24 triangles, and each hidden face takes away 2. Overlapping by half, each box
  // loses the one face that lies wholly inside the other, so 20 remain; faces only partly covered
  // are kept whole and not cut. The pages lose five faces and keep their top: 12 + 2 = 14. The
  // tube and its plug keep all: 48 + 12 = 60.
  const Case cases[] = {
      {"a box inside another", R"("shell": {"size": 2}, "core": {"size": 1})", 12, true},
      // Each loses the face it presses against the other; the rest is the outside of the two.
      {"boxes side by side", R"("a": {"size": 1}, "b": {"size": 1, "at": [1, 0, 0]})", 20, true},
      {"boxes that overlap", R"("a": {"size": 1}, "b": {"size": 1, "at": [0.5, 0, 0]})", 20, false},
      // The inner box's top shares the outer one's plane and looks the same way: it stays.
      {"pages level with their cover",
       R"("cover": {"size": [2, 1, 2]}, "pages": {"size": [1, 0.5, 1], "at": [0, 0.25, 0]})", 14,
       false},
      {"a box standing on another", R"("a": {"size": 1}, "b": {"size": 1, "at": [0, 1, 0]})", 20,
       true},
      {"a box a little above another", R"("a": {"size": 1}, "b": {"size": 1, "at": [0, 1.01, 0]})",
       24, true},
      // A box in the hollow of a tube is not inside the tube's solid.
      {"a box in a tube",
       R"("pipe": {"shape": "tube", "size": [2, 1, 2], "inner": 0.5, "segments": 6},
          "plug": {"size": 0.4})",
       60, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const BakedModel model = Bake(fmt::format(R"({{"parts": {{{}}}}})", test.parts));
    const MeshBuilder& mesh = model.meshes.at(0).builder;
    EXPECT_EQ(mesh.triangles(), test.triangles);
    if (test.closed) EXPECT_TRUE(IsClosed(mesh));
    std::vector<bool> used(mesh.vertices().size());
    for (uint32_t index : mesh.indices()) {
      ASSERT_LT(index, used.size());
      used[index] = true;
    }
    EXPECT_TRUE(std::ranges::all_of(used, std::identity()));
  }
}

TEST(ModelRecipe, APartOnAnotherBoneHidesNothing) {
  // The arm turns at the shoulder, and what it covered shows.
  const BakedModel model = Bake(R"({
    "bones": {"root": {}, "arm": {"parent": "root", "at": [0, 1, 0]}},
    "parts": {
      "body": {"bone": "root", "size": 1, "at": [0, 0.5, 0]},
      "inside": {"bone": "root", "size": 0.5, "at": [0, 0.5, 0]},
      "arm": {"bone": "arm", "size": 0.4}
    }
  })");
  // The small box inside the body is gone; the arm, whose lower half the body holds, keeps all.
  EXPECT_EQ(model.meshes.at(0).builder.triangles(), 24u);
}

TEST(ModelRecipe, FaultsNameWhatIsWrong) {
  // The second text need only occur somewhere in the message. The nested cases also fix the path
  // that leads to the fault, as in "part hat: brim:". The budget case counts two parts of 12
  // triangles each, the default shape being a box.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"parts": {"hat": {"shape": "blob"}}})", "part hat: there is no shape blob"},
      {R"({"bones": {"root": {}}, "parts": {"hat": {"bone": "head"}}})",
       "part hat: there is no bone head"},
      {R"({"bones": {"root": {}}, "parts": {"hat": {}}})", "part hat: it names no bone"},
      {R"({"bones": {"a": {"parent": "b"}, "b": {}}})", "its parent b comes later"},
      {R"({"parts": {"a": {"color": "olive"}}})", "is no colour"},
      {R"({"budget": 20, "parts": {"a": {}, "b": {}}})", "24 triangles are over its budget of 20"},
      {R"({"parts": {"hat": {"colour": "#ffffff"}}})", "part hat: there is no key colour"},
      {R"({"parts": {"hat": {"parts": {"brim": {"bevell": 1}}}}})",
       "part hat: brim: there is no key bevell"},
      {R"({"bones": {"root": {"partent": "x"}}})", "bone root: there is no key partent"},
      {R"({"part": {}})", "there is no key part"},
      {R"({"from_above": true, "bones": {"root": {}}, "parts": {"a": {"bone": "root"}}})",
       "a model with bones may be seen from below"},
      {R"({"bones": {"root": {}}, "clips": {"Run": {"length": 1, "looping": true}}})",
       "clip Run: there is no key looping"},
      {R"({"bones": {"root": {}}, "clips": {"Run": {"length": 1, "keys": {"2": {"root": [0, 0, 0]}}}}})",
       "clip Run: a key at 2 s is beyond its end"},
      {R"({"bones": {"root": {}}, "clips": {"Run": {"length": 1, "keys": {"x": {}}}}})",
       "clip Run: a key's time x is no number"},
      {R"({"bones": {"root": {}}, "clips": {"Run": {"length": 1, "keys": {"0": {"root": {"spin": 1}}}}}})",
       "may turn, move or scale, not spin"},
  };
  for (const auto& [recipe, message] : cases) {
    SCOPED_TRACE(recipe);
    try {
      Bake(recipe);
      // Records a failure and goes on, so the remaining recipes are still tried.
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(ClipCurves, HoldsHeldPosesAndNeverOvershoots) {
  // The second and third keys are equal, so the pose must stay level between them, though the
  // curve comes in from 0 and leaves towards -20.
  const std::vector<BoneKey> keys = {
      {.time = 0, .turn = {0, 0, 0}},
      {.time = 0.3f, .turn = {40, 0, -10}},
      {.time = 0.6f, .turn = {40, 0, -10}},
      {.time = 0.7f, .turn = {-20, 5, 0}},
  };
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    ExpectNear(SampleKeys(keys, &BoneKey::turn, 0.45f, 1, loop), Vec3(40, 0, -10));
    for (const BoneKey& key : keys) {
      // Exact equality is meant: at a key's own time the key's value comes back, not a blend that
      // is merely close.
      EXPECT_EQ(SampleKeys(keys, &BoneKey::turn, key.time, 1, loop), key.turn);
    }
    for (float time = 0; time <= 1; time += 0.01f) {
      const Vec3 value = SampleKeys(keys, &BoneKey::turn, time, 1, loop);
      // The limits are the lowest and highest x among the keys, so a smooth curve that swings past
      // a key fails here.
      EXPECT_GE(value.x, -20 - 1e-3f);
      EXPECT_LE(value.x, 40 + 1e-3f);
    }
  }
  // A loop comes back round to where it began; a clip that ends holds its last key.
  EXPECT_NEAR(SampleKeys(keys, &BoneKey::turn, 0.99f, 1, true).x, 0, 1);
  ExpectNear(SampleKeys(keys, &BoneKey::turn, 0.99f, 1, false), Vec3(-20, 5, 0));
}

TEST(ModelRecipe, ABoneKeyedLateStartsAtRestUnlessTheClipLoops) {
  for (bool loop : {false, true}) {
    // fmt writes a bool as true or false, which is valid JSON as it stands.
    const BakedModel model = Bake(fmt::format(R"({{
      "bones": {{"root": {{}}}},
      "clips": {{"Fall": {{"length": 1, "loop": {}, "keys": {{"0.5": {{"root": [-90, 0, 0]}}}}}}}}
    }})",
                                              loop));
    const std::vector<BoneKey>& turns = model.clips.at(0).tracks.at(0).turns;
    // The only key is at 0.5 s. A clip that ends gets a second one in front with no turn, so the
    // bone moves from rest to -90; in a loop the single key holds all the way round.
    ASSERT_EQ(turns.size(), loop ? 1u : 2u);
    EXPECT_EQ(turns.front().turn, loop ? Vec3(-90, 0, 0) : Vec3(0));
  }
}

tinygltf::Model ReadBack(const std::string& bytes) {
  tinygltf::Model file;
  std::string error, warning;
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
  // return. After a failed load the callers go on with whatever was read.
  EXPECT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
      &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
      unsigned(bytes.size())))
      << error;
  return file;
}

TEST(GlbWriter, WritesASkinnedModelWithItsClips) {
  const BakedModel model = Bake(R"({
    "bones": {"root": {}, "arm_l": {"parent": "root", "at": [-1, 2, 0.5]}},
    "parts": {"arm": {"bone": "arm_l", "size": 0.5}, "hat": {"bone": "root", "node": "Hat", "size": 0.2}},
    "clips": {
      "Wave": {"length": 1, "loop": true,
               "keys": {"0": {"arm_l": [0, 0, 0]}, "0.5": {"arm_l": {"turn": [0, 0, 90], "move": [0, 1, 0]}}}},
      "Still": {"length": 0.2, "keys": {"0": {}}}
    }
  })");
  const tinygltf::Model file = ReadBack(WriteGlb(model));

  std::vector<std::string> names;
  names.reserve(file.nodes.size());
  for (const auto& node : file.nodes) names.push_back(node.name);
  // Bones come first, so a bone's number is also its node's number; then come the mesh node named
  // after the model and the one that the hat asks for with "node".
  EXPECT_EQ(names, (std::vector<std::string>{"root", "arm_l", "Thing", "Hat"}));
  EXPECT_EQ(file.nodes[0].children, std::vector<int>{1});
  // The arm is missing from the scene's list because it is reached through its parent.
  EXPECT_EQ(file.scenes[0].nodes, (std::vector<int>{0, 2, 3}));
  // Mirrored into glTF's right-handed space.
  EXPECT_EQ(file.nodes[1].translation, (std::vector<double>{1, 2, 0.5}));
  ASSERT_EQ(file.skins.size(), 1u);
  EXPECT_EQ(file.skins[0].joints, (std::vector<int>{0, 1}));
  EXPECT_EQ(file.nodes[2].skin, 0);

  const auto& primitive = file.meshes[0].primitives[0];
  for (const char* attribute : {"POSITION", "NORMAL", "COLOR_0", "JOINTS_0", "WEIGHTS_0"}) {
    EXPECT_TRUE(primitive.attributes.contains(attribute)) << attribute;
  }
  const auto& positions = file.accessors[primitive.attributes.at("POSITION")];
  EXPECT_EQ(positions.count, 24u);
  // The arm's box spans x -1.25 to -0.75, and mirroring makes that 0.75 to 1.25. The positions are
  // thus stored in model space and not relative to the bone.
  EXPECT_NEAR(positions.minValues[0], 0.75, 1e-6);
  EXPECT_NEAR(positions.maxValues[0], 1.25, 1e-6);

  // A clip that moves nothing is left out.
  ASSERT_EQ(file.animations.size(), 1u);
  const auto& wave = file.animations[0];
  EXPECT_EQ(wave.name, "Wave");
  EXPECT_TRUE(wave.extras.Get("loop").Get<bool>());
  // Only the arm is keyed, and it both turns and moves: one channel for each, none for the root
  // and none for scale.
  ASSERT_EQ(wave.channels.size(), 2u);
  EXPECT_EQ(wave.channels[0].target_path, "rotation");
  EXPECT_EQ(wave.channels[1].target_path, "translation");
  const auto& times = file.accessors[wave.samplers[0].input];
  // The curve is sampled at a fixed rate and not stored key by key. One second gives one sample a
  // frame plus one, so that both ends are included.
  EXPECT_EQ(times.count, size_t(kClipFramesPerSecond) + 1);
  EXPECT_EQ(times.maxValues[0], 1);
}

TEST(GlbWriter, WritesARigidModelWithoutASkin) {
  const tinygltf::Model file = ReadBack(WriteGlb(Bake(R"({"parts": {"a": {"size": 1}}})")));
  // A recipe without bones needs no joints, so the file holds a single plain node with its mesh.
  EXPECT_TRUE(file.skins.empty());
  ASSERT_EQ(file.nodes.size(), 1u);
  EXPECT_EQ(file.nodes[0].name, "Thing");
  EXPECT_FALSE(file.meshes[0].primitives[0].attributes.contains("JOINTS_0"));
}

}  // namespace
}  // namespace muster::bake
