/*
 * Turns a JSON recipe into a model of bones, meshes and clips. Bones are read first, since parts
 * and clips look them up by name. AddPart and AddSide then call each other down the tree of
 * groups, passing on placement, bone and inherited keys, until a part without children is built as
 * a shape in its mesh and moved into place. Shading, the removal of unseen faces and the budget
 * check follow once all the parts stand. Errors gather the names of the parts they pass on the way
 * up.
 */
#include "bake/models/model_recipe.h"

#include <charconv>
#include <map>

#include "bake/models/shapes.h"
#include "engine/base/log.h"
#include "engine/math/color.h"

namespace muster::bake {
namespace {

constexpr int kRoundSegments = 8;
constexpr int kSphereRings = 5;
constexpr float kTubeInner = 0.6f;
/// Without a word from the recipe, the feet are this much darker than the head.
constexpr float kFeetShade = 0.72f;
/// A model seen only from above loses the faces turned less than 8 degrees from straight down.
/// The battle camera, some 40 over the ground and pitched 56 down, and the sun, 50 down, would
/// see such a face only from more than seven times as far off as they stand over it.
constexpr float kFacingDown = -0.99f;

const std::map<std::string_view, std::string_view> kSides = {{"_l", "_r"}, {"_r", "_l"}};

// A single number fills all three places, so a size of 2 means (2, 2, 2).
Vec3 ReadVec3(const Json& value, Vec3 fallback) {
  if (value.is_null()) return fallback;
  if (value.is_number()) return Vec3(value.AsFloat());
  if (value.size() != 3) throw Error("{} should be a number or three", value.Dump());
  return {value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat()};
}

Vec2 ReadVec2(const Json& value, Vec2 fallback) {
  if (value.is_null()) return fallback;
  if (value.is_number()) return Vec2(value.AsFloat());
  if (value.size() != 2) throw Error("{} should be a number or two", value.Dump());
  return {value.At(0).AsFloat(), value.At(1).AsFloat()};
}

float ReadFloat(const Json& value, float fallback) {
  return value.is_null() ? fallback : value.AsFloat();
}

// A point given as one number has that number for both coordinates.
std::vector<Vec2> ReadPoints(const Json& value) {
  std::vector<Vec2> points;
  for (const Json& point : value.items()) points.push_back(ReadVec2(point, Vec2(0)));
  return points;
}

Vec3 ReadColor(const Json& value) {
  if (value.is_null()) return Vec3(1);
  const std::optional<Color> color = Color::Parse(value.AsString());
  if (!color) throw Error("{} is no colour", value.Dump());
  return {color->r, color->g, color->b};
}

float ReadTime(const std::string& text) {
  float time = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), time);
  // The whole text has to be a number: "0.5" is read, while "0.5s" leaves a letter over and
  // throws.
  if (fault != std::errc() || end != text.data() + text.size() || time < 0) {
    throw Error("a key's time {} is no number of seconds", text);
  }
  return time;
}

const std::initializer_list<std::string_view> kPartKeys = {
    "shape", "size",  "bone",     "at",    "turn",  "span",    "extend", "mirror",
    "color", "glow",  "vary",     "node",  "parts", "taper",   "shift",  "bevel",
    "top",   "inner", "segments", "rings", "angle", "profile", "points"};

/// Everything a shape needs, from the part's own keys.
void AddShape(MeshBuilder& builder, const Json& part, const Vec3& size, const Surface& surface) {
  // kPartKeys is one list for all the shapes, so a key that this shape does not use, such as
  // "inner" on a box, passes unnoticed.
  const std::string shape = part["shape"].is_null() ? "box" : part["shape"].AsString();
  const int segments = part["segments"].is_null() ? kRoundSegments : part["segments"].AsInt();
  // Sizes are full widths, while the round shapes are built with radius 1 and scaled by half the
  // width.
  const Vec2 round(size.x / 2, size.z / 2);
  const auto lathe = [&](std::vector<Vec2> profile, Vec2 scale) {
    AddLathe(builder, {std::move(profile), segments, scale, ReadFloat(part["angle"], 0)}, surface);
  };
  if (shape == "box") {
    AddBox(builder,
           {size, ReadVec2(part["taper"], Vec2(1)), ReadVec2(part["shift"], Vec2(0)),
            ReadFloat(part["bevel"], 0)},
           surface);
  } else if (shape == "sphere") {
    std::vector<Vec2> profile =
        SphereProfile(part["rings"].is_null() ? kSphereRings : part["rings"].AsInt());
    for (Vec2& point : profile) point.y *= size.y / 2;
    lathe(std::move(profile), round);
  } else if (shape == "cylinder" || shape == "cone") {
    // A cone and a cylinder differ in nothing but the default width of the top.
    const float top = ReadFloat(part["top"], shape == "cone" ? 0 : 1);
    // The bevel is divided by the radius because the scale multiplies it again: at a width of 0.5
    // the radius is 0.25, so a bevel of 0.05 goes in as 0.2. The lower limit avoids dividing by
    // zero for a part without width.
    lathe(CylinderProfile(1, top, size.y, ReadFloat(part["bevel"], 0) / std::max(round.x, 1e-6f)),
          round);
  } else if (shape == "tube") {
    lathe(TubeProfile(1, ReadFloat(part["inner"], kTubeInner), size.y), round);
  } else if (shape == "lathe") {
    std::vector<Vec2> profile = ReadPoints(part.At("profile"));
    for (Vec2& point : profile) point.y *= size.y;
    // Here the scale is the full width, so the recipe's profile is in shares of the size: an x of
    // 0.5 reaches the edge, as 1 does for the built-in profiles.
    lathe(std::move(profile), round * 2.0f);
  } else if (shape == "extrude") {
    std::vector<Vec2> outline = ReadPoints(part.At("points"));
    // The outline is stretched by the size's x and y; z is left for the depth.
    for (Vec2& point : outline) point *= Vec2(size);
    AddExtrusion(builder, outline, size.z, surface);
  } else {
    throw Error("there is no shape {}", shape);
  }
}

// Serves for one Read, which moves the model out. It keeps a reference to the recipe, which must
// outlive it.
class ModelReader {
 public:
  ModelReader(const Json& recipe, std::string_view name) : recipe_(recipe), name_(name) {}

  BakedModel Read() {
    CheckKeys(recipe_, {"bones", "parts", "clips", "shade", "budget", "from_above"});
    CheckKeys(recipe_["shade"], {"floor", "height"});
    ReadBones();
    for (const auto& [partName, part] : recipe_["parts"].members()) {
      // A null entry counts as absent, here as for bones, child parts and clips.
      if (part.is_null()) continue;
      try {
        AddPart(part, {});
      } catch (const std::exception& error) {
        throw Error("part {}: {}", partName, error.what());
      }
    }
    // Comes after all the parts, because the shading may need the height of the finished model,
    // and before the drops, so hidden corners still count toward that height.
    Shade();
    for (BakedMesh& mesh : model_.meshes) mesh.builder.DropHiddenFaces();
    if (recipe_["from_above"].is_bool() && recipe_["from_above"].AsBool()) {
      // Whatever moves may turn over and show its underside.
      if (!model_.bones.empty()) throw Error("a model with bones may be seen from below");
      for (BakedMesh& mesh : model_.meshes) mesh.builder.DropFacingDown(kFacingDown);
    }
    // Counted after the drops, so hidden triangles cost nothing; a model exactly at its budget
    // passes.
    if (const Json* budget = recipe_.Find("budget");
        budget && model_.triangles() > size_t(budget->AsInt())) {
      throw Error("{} triangles are over its budget of {}", model_.triangles(), budget->AsInt());
    }
    for (const auto& [clipName, clip] : recipe_["clips"].members()) {
      if (clip.is_null()) continue;
      try {
        model_.clips.push_back(ReadClip(clipName, clip));
      } catch (const std::exception& error) {
        throw Error("clip {}: {}", clipName, error.what());
      }
    }
    return std::move(model_);
  }

 private:
  void ReadBones() {
    for (const auto& [name, bone] : recipe_["bones"].members()) {
      if (bone.is_null()) continue;
      try {
        CheckKeys(bone, {"parent", "at", "mirror"});
      } catch (const std::exception& error) {
        throw Error("bone {}: {}", name, error.what());
      }
      // The first side goes in before its mirror image, and a parent has to be in the list before
      // its children. Every bone's parent therefore has a smaller index than the bone.
      AddBone(name, bone, false);
      if (bone["mirror"].is_bool() && bone["mirror"].AsBool()) AddBone(name, bone, true);
    }
  }

  void AddBone(const std::string& name, const Json& bone, bool mirrored) {
    const std::string boneName = mirrored ? OtherSide(name) : name;
    // Also catches a mirrored bone whose name has no side: "spine" is its own other side and would
    // be added twice.
    if (model_.FindBone(boneName) >= 0) throw Error("bone {} is named twice", boneName);
    int parent = -1;
    if (!bone["parent"].is_null()) {
      const std::string parentName = bone["parent"].AsString();
      // A mirrored bone hangs on the mirrored parent if the parent's name has a side, and
      // otherwise on the same one.
      parent = model_.FindBone(mirrored ? OtherSide(parentName) : parentName);
      if (parent < 0)
        throw Error("bone {}: its parent {} comes later or not at all", name, parentName);
    }
    // The position is a point of the model, not an offset from the parent: LocalPlacement and
    // SizeOf use it without adding the parent's.
    Vec3 position = ReadVec3(bone["at"], Vec3(0));
    if (mirrored) position.x = -position.x;
    model_.bones.push_back({boneName, parent, position});
  }

  int BoneNamed(const std::string& name) const {
    const int bone = model_.FindBone(name);
    if (bone < 0) throw Error("there is no bone {}", name);
    return bone;
  }

  /// What a part takes from the group that holds it.
  struct Context {
    // Takes points from the group's own space to the model's, with any mirroring included.
    Mat4 frame{1};
    int bone = -1;
    bool otherSide = false;  ///< in a mirrored copy, where bones are named for the other side
    // The enclosing group with its inherited keys filled in. It points at a local of AddSide, so
    // it holds only while that group's children are being added.
    const Json* group = nullptr;
  };

  void AddPart(const Json& part, const Context& context) {
    if (!part.is_object()) throw Error("a part is a map, not {}", part.Dump());
    CheckKeys(part, kPartKeys);
    // A part that names its bone stands where the bone does (on the first side of a mirrored
    // group, which the group's frame then mirrors); one that takes its group's bone stands where
    // the group does.
    int placeBone = -1, bone = context.bone;
    if (!part["bone"].is_null()) {
      if (model_.bones.empty()) throw Error("the model has no bones");
      const std::string name = part["bone"].AsString();
      placeBone = BoneNamed(name);
      // The placement still uses the bone as named, since the frame already mirrors it; only the
      // bone that carries the corners changes sides.
      bone = context.otherSide ? BoneNamed(OtherSide(name)) : placeBone;
    }
    // A group may go without a bone, as its children can name theirs.
    if (!model_.bones.empty() && bone < 0 && !part.Has("parts")) throw Error("it names no bone");
    const Mat4 local = LocalPlacement(part, placeBone);
    AddSide(part, bone, context.frame * local, context.otherSide, context);
    if (part["mirror"].is_bool() && part["mirror"].AsBool()) {
      Mat4 flip(1);
      // The flip sits between frame and local, so the copy is mirrored in the group's x = 0 plane:
      // a part at x 0.3 gets a twin at -0.3. Its negative determinant makes Transform turn the
      // triangles round. A mirrored part in a mirrored group is flipped twice, and its side
      // switches back.
      flip[0][0] = -1;
      const int other = bone < 0 ? -1 : BoneNamed(OtherSide(model_.bones[bone].name));
      AddSide(part, other, context.frame * flip * local, !context.otherSide, context);
    }
  }

  Mat4 LocalPlacement(const Json& part, int bone) {
    Vec3 origin = bone < 0 ? Vec3(0) : model_.bones[bone].position;
    Quat rotation = Euler(ReadVec3(part["turn"], Vec3(0)));
    if (!part["span"].is_null()) {
      if (bone < 0) throw Error("only a part that names its bone may span");
      const Vec3 end = model_.bones[BoneNamed(part["span"].AsString())].position;
      // The part's own turn comes first, while it still stands upright, and only then is it tipped
      // onto the line between the bones. With bones at heights 1 and 2 its origin is at 1.5.
      rotation = FromToRotation(kUp, end - origin) * rotation;
      origin = (origin + end) / 2.0f;
    }
    // "at" is added outside the rotation, so it shifts along the group's axes, not along those of
    // the turned part.
    return Compose(origin + ReadVec3(part["at"], Vec3(0)), rotation, Vec3(1));
  }

  Vec3 SizeOf(const Json& part) {
    Vec3 size = ReadVec3(part["size"], Vec3(1));
    if (!part["span"].is_null()) {
      // The part stands along the line from its bone to another, as long as that line.
      const Vec3 from = model_.bones[BoneNamed(part["bone"].AsString())].position;
      const Vec3 to = model_.bones[BoneNamed(part["span"].AsString())].position;
      // Replaces the y of "size": bones 0.4 apart with an "extend" of 0.1 give 0.5.
      size.y = Distance(from, to) + ReadFloat(part["extend"], 0);
    }
    return size;
  }

  /// A key of the part, or else of the groups round it.
  const Json& Inherited(const Json& part, std::string_view key, const Context& context) {
    // One step up is enough, because AddSide has already filled the group's gaps from the groups
    // round it.
    if (!part[key].is_null() || !context.group) return part[key];
    return (*context.group)[key];
  }

  void AddSide(const Json& part, int bone, const Mat4& placement, bool otherSide,
               const Context& context) {
    if (part.Has("parts")) {
      // A copy, so that the missing keys can be filled in without touching the recipe. These four
      // alone are handed down this way; size, shape and the rest stay with the part that has them.
      Json inherited = part;
      for (const char* key : {"color", "glow", "vary", "node"}) {
        if (inherited[key].is_null() && context.group) inherited.Set(key, (*context.group)[key]);
      }
      for (const auto& [name, child] : part["parts"].members()) {
        if (child.is_null()) continue;
        try {
          AddPart(child, {placement, bone, otherSide, &inherited});
        } catch (const std::exception& error) {
          throw Error("{}: {}", name, error.what());
        }
      }
      return;
    }
    const Surface surface{ReadColor(Inherited(part, "color", context)),
                          ReadFloat(Inherited(part, "glow", context), 0), bone,
                          ReadFloat(Inherited(part, "vary", context), 0)};
    const Json& node = Inherited(part, "node", context);
    MeshBuilder& builder = MeshOf(node.is_null() ? name_ : node.AsString());
    // Taken before the shape is added, so that Transform moves this shape and not those already in
    // the mesh. BeginPart likewise has to come before the first face.
    const size_t first = builder.vertices().size();
    builder.BeginPart();
    AddShape(builder, part, SizeOf(part), surface);
    builder.Transform(first, placement);
  }

  BakedClip ReadClip(const std::string& name, const Json& clip) {
    CheckKeys(clip, {"length", "loop", "keys"});
    BakedClip baked{name, clip.At("length").AsFloat(),
                    clip["loop"].is_bool() && clip["loop"].AsBool()};
    if (baked.length <= 0) throw Error("it lasts no time");
    // The reference holds until the next new track, which may move the vector's contents, so it is
    // fetched afresh for each bone.
    const auto trackOf = [&](int bone) -> BoneTrack& {
      for (BoneTrack& track : baked.tracks) {
        if (track.bone == bone) return track;
      }
      return baked.tracks.emplace_back(BoneTrack{bone});
    };
    std::vector<std::pair<float, const Json*>> keys;
    for (const auto& [time, pose] : clip["keys"].members())
      keys.emplace_back(ReadTime(time), &pose);
    // Times are map keys, so they are texts that need not come in order of time. The sort is
    // stable because "1" and "1.0" are different keys at the same moment, and these keep the
    // recipe's order.
    std::ranges::stable_sort(keys, {}, &std::pair<float, const Json*>::first);
    for (const auto& [time, pose] : keys) {
      if (time > baked.length) throw Error("a key at {} s is beyond its end", time);
      for (const auto& [boneName, value] : pose->members()) {
        if (value.is_null()) continue;
        BoneTrack& track = trackOf(BoneNamed(boneName));
        // A bare array is short for a turn alone.
        if (value.is_array()) {
          track.turns.push_back({.time = time, .turn = ReadVec3(value, Vec3(0))});
          continue;
        }
        for (const auto& [what, amount] : value.members()) {
          if (what == "turn") {
            track.turns.push_back({.time = time, .turn = ReadVec3(amount, Vec3(0))});
          } else if (what == "move") {
            track.moves.push_back({.time = time, .move = ReadVec3(amount, Vec3(0))});
          } else if (what == "scale") {
            track.scales.push_back({.time = time, .scale = ReadVec3(amount, Vec3(1))});
          } else {
            throw Error("bone {} at {} s: a key may turn, move or scale, not {}", boneName, time,
                        what);
          }
        }
      }
    }
    // A bone that a clip keys only later starts it at rest, unless the clip goes round.
    for (BoneTrack& track : baked.tracks) {
      for (std::vector<BoneKey>* keys : {&track.turns, &track.moves, &track.scales}) {
        // Turns, moves and scales are looked at separately: a bone turned from 0 s but first moved
        // at 0.5 s gets a rest key for its moves only. The front key is the earliest, as the keys
        // were added in order of time.
        if (!baked.loop && !keys->empty() && keys->front().time > 0)
          keys->insert(keys->begin(), BoneKey());
      }
    }
    return baked;
  }

  // Makes the mesh on first use. That may relocate the others, so a builder reference from an
  // earlier call must not be kept across this one.
  MeshBuilder& MeshOf(const std::string& name) {
    for (BakedMesh& mesh : model_.meshes) {
      if (mesh.name == name) return mesh.builder;
    }
    if (model_.FindBone(name) >= 0) throw Error("{} names both a bone and a mesh", name);
    model_.meshes.push_back({name, {}});
    return model_.meshes.back().builder;
  }

  /// Darkens toward the ground, so that figures stand on it and props sit in it.
  void Shade() {
    const Json& shade = recipe_["shade"];
    const float floor = ReadFloat(shade["floor"], kFeetShade);
    float height = ReadFloat(shade["height"], 0);
    // Without a height of its own the shading runs up to the highest corner, with the bones at
    // rest.
    if (height <= 0) {
      for (const BakedMesh& mesh : model_.meshes) {
        for (const BakedVertex& vertex : mesh.builder.vertices()) {
          height = std::max(height, vertex.position.y);
        }
      }
    }
    for (BakedMesh& mesh : model_.meshes) {
      for (BakedVertex& vertex : mesh.builder.vertices()) {
        // The lower limit keeps the two edges apart for a model that does not rise above the
        // ground, as smoothstep is undefined when they meet. Corners below y = 0 get the full
        // floor shade.
        const float rise = glm::smoothstep(0.0f, std::max(height, 1e-3f), vertex.position.y);
        // Halfway up, with the default floor of 0.72, a corner without glow is scaled by 0.86, one
        // with glow 0.5 by 0.93, and one with glow 1 keeps its colour.
        vertex.color *= glm::mix(floor, 1.0f, rise) * (1 - vertex.glow) + vertex.glow;
      }
    }
  }

  const Json& recipe_;
  std::string name_;
  BakedModel model_;
};

}  // namespace

void CheckKeys(const Json& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : map.members()) {
    if (std::ranges::find(known, key) == known.end()) throw Error("there is no key {}", key);
  }
}

// Names are unique because AddBone refuses a second bone of the same name, so the first match is
// the one.
int BakedModel::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return int(i);
  }
  return -1;
}

size_t BakedModel::triangles() const {
  size_t count = 0;
  for (const BakedMesh& mesh : meshes) count += mesh.builder.triangles();
  return count;
}

std::string OtherSide(std::string_view name) {
  // The side counts only at the end and after at least one other character: "arm_l" becomes
  // "arm_r", while "_l" and "arm_l_up" come back unchanged.
  if (name.size() > 2) {
    const auto side = kSides.find(name.substr(name.size() - 2));
    if (side != kSides.end()) return std::string(name.substr(0, name.size() - 2)) += side->second;
  }
  return std::string(name);
}

BakedModel ReadModel(const Json& recipe, std::string_view name) {
  return ModelReader(recipe, name).Read();
}

}  // namespace muster::bake
