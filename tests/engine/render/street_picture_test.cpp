#include <cstdlib>

#include "engine/animation/crowd_player.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/model/crowd_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/lighting.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace muster {
namespace {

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
  /// Whether a pixel within `reach` of where a point of the world shows is as wanted.
  bool ShowsNear(const Bitmap& picture, Vec3 world, int reach,
                 const std::function<bool(Rgba)>& wanted) const {
    const Vec3 screen = camera_->WorldToScreenPoint(world) * float(kWidth) / kScreenSize.x;
    const int x = int(screen.x), y = kHeight - 1 - int(screen.y);
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        if (wanted(picture.at(std::clamp(x + dx, 0, kWidth - 1),
                              std::clamp(y + dy, 0, kHeight - 1)))) {
          return true;
        }
      }
    }
    return false;
  }

  /// A point on a figure, in its own axes.
  Vec3 On(const Object& figure, Vec3 local) const {
    return figure.position() + figure.rotation() * local;
  }

  Ref<Camera> camera_;
};

TEST_F(StreetPicture, ShowsTheFiguresOnTheStreet) {
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  // Beside the figures that have bone objects, one drawn as crowds are.
  const Ref<Object> crowd = Object::Create("Crowd");
  crowd->SetPosition({5.5f, 0, 15});
  crowd->SetEulerAngles({0, 200, 0});
  crowd->AddComponent<CrowdRenderer>()->SetModel(Load<ModelData>("Model/Monster/Zombie"));
  crowd->AddComponent<CrowdPlayer>()->Play("Run");
  StepFrames(20);
  camera_ = scenes::FindObject("Camera")->GetComponent<Camera>();
  const Bitmap picture = renderer.Capture(kWidth, kHeight);
  picture.SavePng(PictureFolder() / "street.png");

  // Olive helmets and violet shirts: the figures are drawn where they stand, in their colours,
  // and the street is not.
  const auto olive = [](Rgba c) { return c.g > c.r + 20 && c.g > c.b + 40; };
  const auto violet = [](Rgba c) { return c.b > c.g + 30 && c.r > c.g + 20; };
  for (const char* gunner : {"Gunner", "Runner"}) {
    SCOPED_TRACE(gunner);
    EXPECT_TRUE(ShowsNear(picture, On(*scenes::FindObject(gunner), {0, 3.1f, 0}), 2, olive));
    EXPECT_FALSE(ShowsNear(picture, On(*scenes::FindObject(gunner), {0, 0, -6}), 6, olive));
  }
  for (const Object* zombie : {scenes::FindObject("Zombie_1").get(), crowd.get()}) {
    SCOPED_TRACE(zombie->name());
    EXPECT_TRUE(ShowsNear(picture, On(*zombie, {0, 1.4f, 0.2f}), 12, violet));
    EXPECT_FALSE(ShowsNear(picture, On(*zombie, {0, 0, -6}), 12, violet));
  }
  // Copies of a mesh are drawn together: a call for each kind of thing in the street (roads,
  // shops, the props before them and in the road, the figures), not for each thing.
  EXPECT_GT(renderer.stats().drawCalls, 0);
  EXPECT_LT(renderer.stats().drawCalls, 72);
}

TEST_F(StreetPicture, KeepsTheFiguresReadableAtNight) {
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  Light& sun = scenes::FindObject("Sun")->Require<Light>();
  sun.sun = {Color::Hex(0x8fa8ff), 0.22f};
  Atmosphere& air = scenes::FindObject("Air")->Require<Atmosphere>();
  air.air.sky = Color::Hex(0x3a4a78);
  air.air.ground = Color::Hex(0x1e2034);
  air.air.rim = Color::Hex(0x9fc8ff);
  StepFrames(20);
  camera_ = scenes::FindObject("Camera")->GetComponent<Camera>();
  const Bitmap picture = renderer.Capture(kWidth, kHeight);
  picture.SavePng(PictureFolder() / "street_night.png");

  // The zombies' eyes glow whatever the light.
  const auto glowing = [](Rgba c) { return c.r > 200 && c.g > 200 && c.b < 160; };
  EXPECT_TRUE(
      ShowsNear(picture, On(*scenes::FindObject("Zombie_1"), {0, 2.2f, 0.6f}), 12, glowing));
}

}  // namespace
}  // namespace muster

namespace muster {
namespace {

/// The mean brightness of the pixels within `reach` of where a point of the world shows.
float BrightnessNear(const Bitmap& picture, const Camera& camera, Vec3 world, int reach) {
  const Vec3 screen = camera.WorldToScreenPoint(world) * float(picture.width) / kScreenSize.x;
  const int x = int(screen.x), y = picture.height - 1 - int(screen.y);
  float sum = 0;
  int count = 0;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const Rgba& c = picture.at(std::clamp(x + dx, 0, picture.width - 1),
                                 std::clamp(y + dy, 0, picture.height - 1));
      sum += float(c.r + c.g + c.b) / (3 * 255.0f);
      ++count;
    }
  }
  return sum / float(count);
}

TEST_F(StreetPicture, GlobalValuesAndTheLevelOfDetailReachTheShaders) {
  constexpr int kSmallWidth = 360, kSmallHeight = 640;
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  const Ref<Object> crowd = Object::Create("Crowd");
  crowd->SetPosition({5.5f, 0, 15});
  crowd->AddComponent<CrowdRenderer>()->SetModel(Load<ModelData>("Model/Monster/Zombie"));
  StepFrames(2);
  const Camera& camera = scenes::FindObject("Camera")->Require<Camera>();
  const Vec3 chest = crowd->position() + Vec3(0, 1.6f, 0);
  const Bitmap plain = renderer.Capture(kSmallWidth, kSmallHeight);
  const float plainBrightness = BrightnessNear(plain, camera, chest, 4);

  // A global value that no material sets: the crowd's brightness.
  RenderSettings::Instance().SetCrowdLook(kWhite, 1.6f, 1);
  const Bitmap brighter = renderer.Capture(kSmallWidth, kSmallHeight);
  EXPECT_GT(BrightnessNear(brighter, camera, chest, 4), plainBrightness * 1.2f);
  RenderSettings::Instance().SetCrowdLook(kWhite, 1, 1);

  // Below the figures' level of detail their rim light goes, and with it some brightness.
  RenderSettings::Instance().shaderLod = 0;
  const Bitmap plainer = renderer.Capture(kSmallWidth, kSmallHeight);
  EXPECT_NE(plainer.pixels, plain.pixels);
  EXPECT_LE(BrightnessNear(plainer, camera, chest, 4), plainBrightness);
}

}  // namespace
}  // namespace muster
