/*
 * Bakes a portrait recipe into a PNG. It builds the model and the pieces it wears from their own
 * recipes, joins their meshes into one model, poses that with the chosen clip and draws it with
 * the view that the recipe sets.
 */
#include "bake/baker.h"
#include "bake/models/clip_curves.h"
#include "bake/models/model_recipe.h"
#include "bake/models/picture.h"

namespace muster::bake {
namespace {

Vec3 ReadPoint(const Json& value) {
  return {value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat()};
}

// Builds the model from its recipe, not from a baked file, so portraits need not wait for the
// models to be baked. Asking through the job also records the need, which bakes the portrait again
// when the model's recipe changes.
BakedModel NeedModel(Job& job, const std::string& path) {
  return ReadModel(job.Need("models", path).data, path.substr(path.rfind('/') + 1));
}

// Order counts as well as names and parents: vertices refer to bones by index, and a worn piece is
// posed with the wearer's bones.
bool SameSkeleton(const BakedModel& a, const BakedModel& b) {
  if (a.bones.size() != b.bones.size()) return false;
  for (size_t i = 0; i < a.bones.size(); ++i) {
    if (a.bones[i].name != b.bones[i].name || a.bones[i].parent != b.bones[i].parent) return false;
  }
  return true;
}

/// A picture of a model, posed `time` into one of its clips, with the pieces it wears: models
/// on the same skeleton, drawn in the same pose.
void BakePortrait(const Recipe& recipe, Job& job) {
  const Json& data = recipe.data;
  CheckKeys(data,
            {"model", "worn", "clip", "time", "size", "yaw", "pitch", "center", "span", "outline"});
  const std::string modelPath = data.At("model").AsString();
  BakedModel model = NeedModel(job, modelPath);
  if (const Json* worn = data.Find("worn")) {
    for (const Json& entry : worn->items()) {
      BakedModel piece = NeedModel(job, entry.AsString());
      if (!SameSkeleton(model, piece)) {
        throw Error("{} is not on the skeleton of {}", entry.AsString(), modelPath);
      }
      // Only the meshes move over; the clips of a worn piece are not looked at.
      for (BakedMesh& mesh : piece.meshes) model.meshes.push_back(std::move(mesh));
    }
  }
  const BakedClip* clip = nullptr;
  if (const Json* name = data.Find("clip")) {
    for (const BakedClip& candidate : model.clips) {
      // Should two clips share the name, the last one is taken.
      if (candidate.name == name->AsString()) clip = &candidate;
    }
    if (!clip) throw Error("{} has no clip {}", modelPath, name->AsString());
  }
  PictureView view;
  if (const Json* size = data.Find("size")) {
    view.width = size->At(0).AsInt();
    view.height = size->At(1).AsInt();
  }
  if (view.width <= 0 || view.height <= 0 || view.width > 2048 || view.height > 2048) {
    throw Error("a portrait is 1 to 2048 pixels wide and high");
  }
  view.yaw = data["yaw"].is_null() ? view.yaw : data["yaw"].AsFloat();
  view.pitch = data["pitch"].is_null() ? view.pitch : data["pitch"].AsFloat();
  view.outline = data["outline"].is_null() ? view.outline : data["outline"].AsFloat();
  if (const Json* center = data.Find("center")) {
    // A span is read only together with a centre; alone it changes nothing.
    view.center = ReadPoint(*center);
    view.span = data.At("span").AsFloat();
  }
  const float time = data["time"].is_null() ? 0 : data["time"].AsFloat();
  job.Write(recipe.path + ".png", DrawModel(model, PoseBones(model, clip, time), view).EncodePng());
}

const Kind kPortraits{"portraits", BakePortrait};

}  // namespace
}  // namespace muster::bake
