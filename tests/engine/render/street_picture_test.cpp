#include <cstdlib>

#include "engine/render/effects/blob_shadow.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/model/crowd_renderer.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The battle camera: 48 units from what it follows, looking down at 56 degrees.
constexpr float kCameraDistance = 48;
constexpr float kCameraPitch = 56;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

/// Where pictures go for people to look at: $MUSTER_PICTURES, or "pictures" beside the baked
/// resources.
std::filesystem::path PictureFolder() {
  const char* folder = std::getenv("MUSTER_PICTURES");
  return folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures";
}

class StreetPicture : public EngineTest {
 protected:
  Ref<Object> Prop(const std::string& model, Vec3 at, float yaw = 0) {
    const Ref<Object> prop = Object::Create(model.substr(model.rfind('/') + 1));
    prop->SetPosition(at);
    prop->SetEulerAngles({0, yaw, 0});
    prop->AddComponent<MeshRenderer>()->SetMesh(Load<Mesh>(model));
    return prop;
  }

  Ref<Object> Figure(const std::string& model, Vec3 at, float yaw, const char* clip, float time) {
    const Ref<Object> figure = Object::Create(model.substr(model.rfind('/') + 1));
    figure->SetPosition(at);
    figure->SetEulerAngles({0, yaw, 0});
    const Ref<CrowdRenderer> renderer = figure->AddComponent<CrowdRenderer>();
    renderer->SetModel(Load<ModelData>(model));
    renderer->SetPose(renderer->model()->FindClip(clip), time);
    figure->AddComponent<BlobShadow>();
    return figure;
  }

  /// A figure with an object for each bone, as heroes are, posed by hand.
  Ref<Object> BonedFigure(const std::string& model, Vec3 at, float yaw, const char* clip,
                          float time) {
    const Ref<Object> figure = Object::Create(model.substr(model.rfind('/') + 1));
    figure->SetPosition(at);
    figure->SetEulerAngles({0, yaw, 0});
    const Asset<ModelData> data = Load<ModelData>(model);
    figure->AddComponent<Model>()->Expand(data);
    for (const NodeChannel& channel : data->clips[data->FindClip(clip)].channels) {
      NodePose pose = data->nodes[channel.node].pose;
      channel.Apply(time, pose);
      figure->FindDescendant(channel.name)->SetLocalPose(pose.position, pose.rotation, pose.scale);
    }
    figure->AddComponent<BlobShadow>();
    return figure;
  }

  /// A piece of city street with two gunners facing two zombies.
  void DressStreet() {
    for (int tile = -3; tile <= 5; ++tile) Prop("Model/Street/Road", {0, 0, tile * 12.0f});
    const char* buildings[] = {"Model/Street/ShopFront", "Model/Street/ShopFrontTall",
                               "Model/Street/ShopFrontLow"};
    for (int lot = 0; lot < 12; ++lot) {
      const float z = float(lot) * 8 - 32;
      Prop(buildings[lot % 3], {-12.05f, 0, z}, 90);
      Prop(buildings[(lot + 1) % 3], {12.05f, 0, z + 4}, -90);
    }
    Prop("Model/Street/Lamp", {-7.4f, 0, -4}, 90);
    Prop("Model/Street/Lamp", {7.4f, 0, 10}, -90);
    Prop("Model/Street/Lamp", {-7.4f, 0, 24}, 90);
    Prop("Model/Street/Car", {3.2f, 0, 6}, 24);
    Prop("Model/Street/CarBlue", {-3.6f, 0, 22}, -160);
    Prop("Model/Street/Cone", {-2.5f, 0, 11});
    Prop("Model/Street/Cone", {-1.2f, 0, 12.5f}, 30);
    Prop("Model/Street/Hydrant", {-7.6f, 0, 7});
    Prop("Model/Street/Barrel", {8.4f, 0, 1}, 10);
    Prop("Model/Street/Barrel", {9.1f, 0, 2.1f}, 40);

    gunner_ = BonedFigure("Model/Role/Gunner", {-0.5f, 0, -2}, 10, "Attack", 0.14f);
    runner_ = Figure("Model/Role/Gunner", {2.6f, 0, -4.5f}, -20, "Move", 0.1f);
    Figure("Model/Monster/Zombie", {-2.6f, 0, 6.5f}, 170, "Walk", 0.3f);
    zombie_ = Figure("Model/Monster/Zombie", {0.8f, 0, 9.5f}, 195, "Attack", 0.34f);

    const Ref<Object> sun = Object::Create("Sun");
    sun->SetEulerAngles({48, -36, 0});
    sun->AddComponent<Light>();
    const Ref<Object> air = Object::Create("Air");
    air->AddComponent<Atmosphere>();
    air->AddComponent<ShadowProjector>();
    air->AddComponent<PostProcess>()->profile = Load<PostProfile>("PostProcess/Day");

    const Ref<Object> eye = Object::Create("Camera");
    eye->SetTag("MainCamera");
    eye->SetEulerAngles({kCameraPitch, 0, 0});
    eye->SetPosition(gunner_->position() + Vec3(0, 0, 6) - eye->forward() * kCameraDistance);
    camera_ = eye->AddComponent<Camera>();
  }

  /// The picture's pixel under a point of the world.
  Rgba PixelAt(const Bitmap& picture, Vec3 world) const {
    const Vec3 screen = camera_->WorldToScreenPoint(world) * float(kWidth) / kScreenSize.x;
    return picture.at(int(screen.x), kHeight - 1 - int(screen.y));
  }

  Ref<Object> gunner_, runner_, zombie_;
  Ref<Camera> camera_;
};

TEST_F(StreetPicture, ShowsTheFiguresOnTheStreet) {
  OffscreenContext context;
  Renderer renderer;
  DressStreet();
  StepFrames();
  const Bitmap picture = renderer.Capture(kWidth, kHeight);
  picture.SavePng(PictureFolder() / "street.png");

  // Olive helmet, violet shirt: the figures are drawn where they stand, in their colours.
  for (const Ref<Object>& gunner : {gunner_, runner_}) {
    const Rgba helmet = PixelAt(picture, gunner->position() + Vec3(0, 3.05f, 0));
    EXPECT_GT(helmet.g, helmet.r);
    EXPECT_GT(helmet.g, helmet.b);
  }
  const Rgba shirt = PixelAt(picture, zombie_->position() + Vec3(0, 1.45f, -0.2f));
  EXPECT_GT(shirt.b, shirt.g);
  EXPECT_GT(shirt.r, shirt.g);
  EXPECT_GT(renderer.stats().drawCalls, 0);
  EXPECT_LT(renderer.stats().drawCalls, 60);
}

}  // namespace
}  // namespace muster
