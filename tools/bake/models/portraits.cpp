#include "bake/baker.h"
#include "bake/models/clip_curves.h"
#include "bake/models/model_recipe.h"
#include "bake/models/picture.h"

namespace muster::bake {
namespace {

Vec3 ReadPoint(const Json& value) {
  return {value.At(0).AsFloat(), value.At(1).AsFloat(), value.At(2).AsFloat()};
}

/// A picture of a model, posed `time` into one of its clips.
void BakePortrait(const Recipe& recipe, Job& job) {
  const Json& data = recipe.data;
  CheckKeys(data, {"model", "clip", "time", "size", "yaw", "pitch", "center", "span", "outline"});
  const std::string modelPath = data.At("model").AsString();
  const BakedModel model =
      ReadModel(job.Need("models", modelPath).data, modelPath.substr(modelPath.rfind('/') + 1));
  const BakedClip* clip = nullptr;
  if (const Json* name = data.Find("clip")) {
    for (const BakedClip& candidate : model.clips) {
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
    view.center = ReadPoint(*center);
    view.span = data.At("span").AsFloat();
  }
  const float time = data["time"].is_null() ? 0 : data["time"].AsFloat();
  job.Write(recipe.path + ".png", DrawModel(model, PoseBones(model, clip, time), view).EncodePng());
}

const Kind kPortraits{"portraits", BakePortrait};

}  // namespace
}  // namespace muster::bake
