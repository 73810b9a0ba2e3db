#include "engine/render/renderer.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr int kSize = 96;

/// A camera 20 units up, looking straight down at the origin, over nothing but what a test adds.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    const Ref<Object> eye = Object::Create("Camera");
    eye->SetPosition({0, 20, 0});
    eye->SetEulerAngles({90, 0, 0});
    camera_ = eye->AddComponent<Camera>();
    camera_->background = kBlack;
  }

  Ref<MeshRenderer> Cone(Vec3 at) {
    const Ref<Object> cone = Object::Create("Cone");
    cone->SetPosition(at);
    const Ref<MeshRenderer> renderer = cone->AddComponent<MeshRenderer>();
    renderer->SetMesh(Load<Mesh>("Model/Street/Cone"));
    return renderer;
  }

  const DrawStats& Draw() {
    StepFrames();
    picture_ = renderer_.Capture(kSize, kSize, false);
    return renderer_.stats();
  }

  /// Of the picture's pixel where the camera sees a point of the ground.
  float BrightnessAt(Vec3 world) const {
    const Vec3 seen = camera_->WorldToViewportPoint(world);
    return Brightness(seen.x, 1 - seen.y);
  }

  /// Of the picture's pixel at a share of its width and height from the top left.
  float Brightness(float x, float y) const {
    const Rgba& pixel = picture_.at(int(x * (kSize - 1)), int(y * (kSize - 1)));
    return float(pixel.r + pixel.g + pixel.b) / (3 * 255.0f);
  }

  OffscreenContext context_;
  Renderer renderer_;
  Ref<Camera> camera_;
  Bitmap picture_;
};

TEST_F(RendererTest, CopiesOfOneMeshAndMaterialAreOneDrawCall) {
  std::vector<Ref<MeshRenderer>> cones;
  cones.reserve(30);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 6; ++column)
      cones.push_back(Cone({float(column) * 2 - 5, 0, float(row) * 2 - 4}));
  }
  const int coneTriangles = int(cones[0]->mesh()->indices().size() / 3);
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_EQ(renderer_.stats().triangles, 30 * coneTriangles);

  // Tints and flashes ride along; values of a renderer's own split the batch, once for all
  // renderers that have equal ones.
  cones[3]->SetTint(Color::Hex(0xff0000));
  cones[4]->Flash();
  ShaderValues brighter;
  brighter.SetFloat("_Brightness", 2);
  for (int i = 10; i < 20; ++i) cones[i]->SetValues(brighter);
  EXPECT_EQ(Draw().drawCalls, 2);
  cones[0]->material()->SetFloat("_Saturation", 0);
  EXPECT_EQ(Draw().drawCalls, 3);
}

TEST_F(RendererTest, WhatTheCameraCannotSeeIsNotDrawn) {
  Cone({0, 0, 0});
  Cone({0, 40, 0});  // behind the camera
  Cone({80, 0, 0});  // far to the side
  const int coneTriangles = int(Load<Mesh>("Model/Street/Cone")->indices().size() / 3);
  EXPECT_EQ(Draw().triangles, coneTriangles);
  EXPECT_GT(Brightness(0.5f, 0.5f), 0.1f);
  EXPECT_EQ(Brightness(0.05f, 0.05f), 0);
}

TEST_F(RendererTest, ShadowsAndPostProcessingFollowTheirSwitches) {
  Cone({-1, 0, 0})->object().SetLocalScale(Vec3(3, 6, 3));
  const Ref<Object> ground = Object::Create("Ground");
  ground->SetLocalScale(3);
  ground->AddComponent<MeshRenderer>()->SetMesh(Load<Mesh>("Model/Street/Road"));
  const Ref<Object> sun = Object::Create("Sun");
  sun->SetEulerAngles({45, 90, 0});  // from the west, so the shadow falls to the east (+x)
  sun->AddComponent<Light>();
  const Ref<Object> air = Object::Create("Air");
  const Ref<ShadowProjector> shadows = air->AddComponent<ShadowProjector>();
  const Ref<PostProcess> post = air->AddComponent<PostProcess>();
  post->profile = std::make_shared<PostProfile>();
  post->profile->vignette = Vignette{kBlack, 1};
  const float ungraded = (Draw(), Brightness(0.02f, 0.02f));
  // The volume grades only the pictures of cameras that have the layer switched on.
  const Ref<PostProcessLayer> layer = camera_->object().AddComponent<PostProcessLayer>();

  const int withBoth = Draw().drawCalls;
  const float shaded = Brightness(0.58f, 0.5f), corner = Brightness(0.02f, 0.02f);
  EXPECT_LT(shaded, Brightness(0.58f, 0.3f) * 0.8f);
  EXPECT_LT(corner, ungraded * 0.7f);

  shadows->SetEnabled(false);
  layer->SetEnabled(false);
  EXPECT_LT(Draw().drawCalls, withBoth);
  EXPECT_GT(Brightness(0.58f, 0.5f), shaded * 1.2f);
  EXPECT_EQ(Brightness(0.02f, 0.02f), ungraded);
}

TEST_F(RendererTest, AGradingsGammaBendsItsTonesAndAGammaOfOneLeavesThem) {
  const Ref<Object> ground = Object::Create("Ground");
  ground->SetLocalScale(3);
  ground->AddComponent<MeshRenderer>()->SetMesh(Load<Mesh>("Model/Street/Road"));
  const auto brightness = [&] {
    Draw();
    float sum = 0;
    for (const Rgba& pixel : picture_.pixels) sum += float(pixel.r + pixel.g + pixel.b);
    return sum / (3 * 255.0f * float(picture_.pixels.size()));
  };
  const float ungraded = brightness();
  camera_->object().AddComponent<PostProcessLayer>();
  const Ref<PostProcess> post = Object::Create("Air")->AddComponent<PostProcess>();
  post->profile = std::make_shared<PostProfile>();
  ColorGrading grading;
  post->profile->grading = grading;
  EXPECT_EQ(post->profile->shader(), "Shader/PostProcess");
  EXPECT_NEAR(brightness(), ungraded, 1.0f / 255);
  grading.gamma = {1, 1, 1, -0.5f};
  post->profile->grading = grading;
  EXPECT_EQ(post->profile->shader(), "Shader/PostProcessCurved");
  EXPECT_LT(brightness(), ungraded * 0.85f);
}

TEST_F(RendererTest, TheSceneMayBeDrawnSmallerThanThePicture) {
  Cone({0, 0, 0})->object().SetLocalScale(8);
  Draw();
  const Bitmap sharp = picture_;
  RenderSettings::Instance().renderScale = 0.25f;
  Draw();
  EXPECT_EQ(picture_.width, kSize);
  EXPECT_GT(Brightness(0.5f, 0.5f), 0.1f);
  EXPECT_NE(sharp.pixels, picture_.pixels);
}

TEST_F(RendererTest, ParticlesBurstFlowAndDie) {
  const Ref<Object> effect = Build(R"({"name": "Sparks", "ParticleSystem": {"duration": 1,
    "emitters": {"Spark": {"burst": 12, "rate": 10, "life": [0.5, 0.5], "size": [2, 2],
                           "color": "#ffd040"}}}})");
  const Ref<ParticleSystem> sparks = effect->GetComponent<ParticleSystem>();
  StepFrames();
  EXPECT_EQ(sparks->particle_count(), 12 + 1);  // the burst, and the rate's first at 0
  // Drawn as soft round spots in their colour, over the black background.
  EXPECT_EQ(Draw().drawCalls, 1);
  EXPECT_GT(Brightness(0.5f, 0.5f), 0.3f);
  const Rgba& middle = picture_.at(kSize / 2, kSize / 2);
  EXPECT_GT(middle.r, middle.b);
  StepFrames(14);  // a quarter of a second: two more, at 0.1 and 0.2 s
  EXPECT_EQ(sparks->particle_count(), 15);
  StepFrames(90);  // the emission ends after its second, and the last sparks live half of one
  EXPECT_EQ(sparks->particle_count(), 0);
  EXPECT_FALSE(sparks->is_playing());
}

TEST_F(RendererTest, LinesAreSoftBandsThroughTheirPoints) {
  const Ref<Object> beam = Object::Create("Beam");
  const Ref<LineRenderer> line = beam->AddComponent<LineRenderer>();
  line->SetPoints({{-5, 0, 0}, {5, 0, 0}});
  line->startWidth = line->endWidth = 2;
  Draw();
  EXPECT_GT(Brightness(0.5f, 0.5f), 0.5f);
  EXPECT_GT(Brightness(0.5f, 0.5f), Brightness(0.5f, 0.56f) + 0.1f);
  EXPECT_EQ(Brightness(0.5f, 0.7f), 0);
}

TEST_F(RendererTest, ATrailFollowsWhereItsObjectLatelyWas) {
  const Ref<Object> tracer = Object::Create("Tracer");
  tracer->SetPosition({-6, 0, 0});
  const Ref<TrailRenderer> trail = tracer->AddComponent<TrailRenderer>();
  trail->seconds = 0.25f;
  trail->startWidth = trail->endWidth = 1.5f;
  trail->startColor = trail->endColor = Color::Hex(0xffd23f);
  // A second at 12 units a second: the trail covers the last 3 units, up to the object.
  for (int frame = 1; frame <= 60; ++frame) {
    tracer->SetPosition({-6 + 12 * float(frame) / 60, 0, 0});
    StepFrames();
  }
  Draw();
  EXPECT_GT(BrightnessAt({5.5f, 0, 0}), 0.3f);
  EXPECT_GT(BrightnessAt({3.6f, 0, 0}), 0.1f);
  EXPECT_EQ(BrightnessAt({1.5f, 0, 0}), 0);
  EXPECT_EQ(BrightnessAt({-3, 0, 0}), 0);
  EXPECT_EQ(BrightnessAt({5.5f, 0, 2}), 0);

  // Standing still, it shrinks into the object and is gone.
  StepFrames(30);
  Draw();
  EXPECT_EQ(BrightnessAt({4.5f, 0, 0}), 0);

  // A jump while it is switched off leaves no streak across the gap.
  for (int frame = 1; frame <= 6; ++frame) {
    tracer->SetPosition({-6 + float(frame) * 0.5f, 0, 0});
    StepFrames();
  }
  tracer->SetActive(false);
  tracer->SetPosition({5, 0, 0});
  StepFrames();
  tracer->SetActive(true);
  for (int frame = 1; frame <= 3; ++frame) {
    tracer->SetPosition({5 + float(frame) * 0.2f, 0, 0});
    StepFrames();
  }
  Draw();
  EXPECT_EQ(BrightnessAt({1, 0, 0}), 0);
  EXPECT_EQ(BrightnessAt({-3.5f, 0, 0}), 0);
}

TEST_F(RendererTest, AMeshMadeAtRunTimeIsDrawnAsItIsNow) {
  const auto square = [](Vec3 middle, float half) {
    std::vector<Vertex> corners(4);
    const Vec2 offsets[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
      corners[i].position = middle + Vec3(offsets[i].x, 0, offsets[i].y) * half;
      corners[i].color = Rgba::From(Color::Hex(0xffffff));
    }
    return corners;
  };
  const std::vector<uint32_t> faces{0, 1, 2, 0, 2, 3};
  const auto mesh = std::make_shared<Mesh>(square({-4, 0, 0}, 1.5f), faces);
  const Ref<Object> sheet = Object::Create("Sheet");
  sheet->AddComponent<MeshRenderer>()->SetMesh(mesh);
  Draw();
  EXPECT_GT(BrightnessAt({-4, 0, 0}), 0.2f);
  EXPECT_EQ(BrightnessAt({4, 0, 0}), 0);

  // Changed, it is drawn anew where it is now: moved out of sight it costs nothing, and moved
  // back it shows again, though its old bounds lay out of sight.
  mesh->Set(square({40, 0, 0}, 2), faces);
  EXPECT_EQ(Draw().triangles, 0);
  mesh->Set(square({4, 0, 0}, 2), faces);
  EXPECT_EQ(Draw().triangles, 2);
  EXPECT_EQ(BrightnessAt({-4, 0, 0}), 0);
  EXPECT_GT(BrightnessAt({4, 0, 0}), 0.2f);

  // A triangle that names a missing corner is refused, and the mesh stays as it was.
  EXPECT_THROW(mesh->Set(square({0, 0, 0}, 1), {0, 1, 4}), Error);
  EXPECT_EQ(mesh->indices().size(), 6u);
  EXPECT_GT(mesh->extent().min.x, 1);
}

TEST_F(RendererTest, APieceFollowsTheBonesOfTheFigureItIsBoundTo) {
  const Ref<Object> figure = Object::Create("Figure");
  figure->AddComponent<Model>()->Expand(Load<ModelData>("Model/Monster/Zombie"));
  // A second copy of the body stands for a piece that is dressed onto the figure.
  const Ref<Object> piece = Object::Create("Piece", figure);
  const Ref<SkinnedMeshRenderer> renderer = piece->AddComponent<SkinnedMeshRenderer>();
  renderer->SetMesh(figure->Require<SkinnedMeshRenderer>("Zombie").mesh());
  renderer->BindBones(*figure);
  ASSERT_EQ(renderer->bones().size(), renderer->mesh()->joints().size());
  const auto head = std::ranges::find_if(renderer->mesh()->joints(),
                                         [](const Joint& joint) { return joint.name == "head"; });
  ASSERT_NE(head, renderer->mesh()->joints().end());
  EXPECT_EQ(renderer->bones()[head - renderer->mesh()->joints().begin()],
            figure->FindDescendant("head"));

  // Lifting the figure's head lifts the piece's head with it.
  const auto highestLift = [&] {
    DrawQueue queue(camera_->MakeView());
    renderer->Submit(queue);
    Extent extent;
    for (size_t i = 0; i < queue.joint_rows().size(); i += 3) {
      extent.Add(
          {queue.joint_rows()[i].w, queue.joint_rows()[i + 1].w, queue.joint_rows()[i + 2].w});
    }
    return extent.max.y;
  };
  const float before = highestLift();
  figure->FindDescendant("head")->SetLocalPosition(
      figure->FindDescendant("head")->local_position() + Vec3(0, 5, 0));
  EXPECT_NEAR(highestLift(), before + 5, 1e-4);
}

TEST_F(RendererTest, FlatFacesLookTheSameWhetherTheyShareCornersOrNot) {
  const Asset<Mesh> body = Load<Mesh>("Model/Role/Engineer");
  ASSERT_TRUE(body->faceted());
  // The same faces and an empty triangle whose corners disagree, which keeps them all apart.
  std::vector<Vertex> corners = body->vertices();
  std::vector<uint32_t> triangles = body->indices();
  for (const Vec3& normal : {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)}) {
    triangles.push_back(uint32_t(corners.size()));
    corners.push_back({.position = corners.front().position, .normal = normal});
  }
  const auto apart = std::make_shared<Mesh>(std::move(corners), std::move(triangles));
  ASSERT_FALSE(apart->faceted());

  const Ref<Object> sun = Object::Create("Sun");
  sun->SetEulerAngles({50, 120, 0});
  sun->AddComponent<Light>();
  const Ref<Object> figure = Object::Create("Figure");
  // Lying on its back under the camera, three times its size, it fills the picture.
  figure->SetEulerAngles({-90, 20, 0});
  figure->SetLocalScale(Vec3(3));
  figure->SetPosition({0, 0, -4});
  const Ref<MeshRenderer> renderer = figure->AddComponent<MeshRenderer>();
  renderer->SetMaterial(Load<Material>("Material/Figure"));
  for (const bool shadows : {false, true}) {
    SCOPED_TRACE(shadows ? "with shadows" : "without");
    if (shadows) Object::Create("Air")->AddComponent<ShadowProjector>();
    renderer->SetMesh(body);
    Draw();
    const Bitmap shared = picture_;
    renderer->SetMesh(apart);
    Draw();
    int covered = 0, unlike = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const Rgba a = shared.at(x, y), b = picture_.at(x, y);
        covered += a.r + a.g + a.b > 0;
        unlike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 3;
      }
    }
    EXPECT_GT(covered, kSize * kSize / 12);
    EXPECT_EQ(unlike, 0);
  }
}

}  // namespace
}  // namespace muster
