/*
 * These components animate effects in the scene and report presses on it. The beam and scrolling
 * ones take their renderer's material once in Start and then shift its main texture in Update,
 * doing nothing to it when there is no renderer. The others turn an object, hide one after a wait,
 * stretch a line between two objects, or cast a ray from the pointer. They share no state, and
 * references that may be empty are checked before use.
 */
#include "core/effects/effect_helpers.h"

#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

REGISTER_COMPONENT(FXLine);
REGISTER_COMPONENT(LineRenderAnim);
REGISTER_COMPONENT(test_uv);
REGISTER_COMPONENT(ModelRotate);
REGISTER_COMPONENT(FireBoomDelete);
REGISTER_COMPONENT(Lightning);
REGISTER_COMPONENT(MouseManager);

namespace {

constexpr std::string_view kMainTexture = "_MainTex";

/// The renderer's own copy of its material, so that scrolling one beam leaves the others be.
Asset<Material> OwnMaterial(Component& component) {
  const Ref<MaterialRenderer> renderer = component.GetComponent<MaterialRenderer>();
  return renderer ? renderer->material() : Asset<Material>();
}

}  // namespace

void FXLine::Fields(FieldList& field) {
  field("uvSpeed", uvSpeed)("targetObj", targetObj)("emissionFX", emissionFX)("hitFX", hitFX)(
      "emissionObj", emissionObj)("line", line);
}

void FXLine::UVOffset(float offset) {
  if (myShader) myShader->SetTextureOffset(kMainTexture, {offset, 1});
}

// Replaces any loaded `line` and `emissionObj` with this object's own. The line gets its two
// points here because Update writes indices 0 and 1.
void FXLine::Start() {
  myShader = OwnMaterial(*this);
  line = GetComponent<LineRenderer>();
  if (line) line->SetPointCount(2);
  emissionObj = &object();
}

// The two effects move only when both are given; the start effect follows this object even without
// a target.
void FXLine::Update() {
  if (emissionFX && hitFX) {
    emissionFX->SetPosition(position());
    if (targetObj) hitFX->SetPosition(targetObj->position());
  }
  // The offset comes from the clock and is not summed up, so it does not depend on the frame rate:
  // speed 3 at time 2 gives -6.
  UVOffset(-(Time::now() * static_cast<float>(uvSpeed)));
  if (line && emissionObj && targetObj) {
    line->SetPoint(0, emissionObj->position());
    line->SetPoint(1, targetObj->position());
  }
}

void LineRenderAnim::Fields(FieldList& field) { field("uvSpeed", uvSpeed); }

void LineRenderAnim::UVOffset(float offset) {
  if (myShader) myShader->SetTextureOffset(kMainTexture, {offset, 1});
}

void LineRenderAnim::Start() { myShader = OwnMaterial(*this); }

void LineRenderAnim::Update() { UVOffset(-(Time::now() * static_cast<float>(uvSpeed))); }

void test_uv::Fields(FieldList& field) { field("x1speed", x1speed)("y1speed", y1speed); }

void test_uv::Start() {
  v1 = Vec2(0);
  material_ = OwnMaterial(*this);
}

void test_uv::Update() {
  v1 += Vec2(Time::kPhysicsStep * x1speed, Time::kPhysicsStep * y1speed);
  if (material_) material_->SetTextureOffset(kMainTexture, v1);
}

void ModelRotate::Fields(FieldList& field) {
  field("speed", speed)("direction", direction)("rotateObj", rotateObj);
}

void ModelRotate::Start() { rotateObj = &object(); }

void ModelRotate::Update() {
  // An axis of zero length names no direction to turn about, so the object is left as it is.
  if (!rotateObj || Length(direction) == 0) return;
  // Multiplying on the right applies the turn in the object's own frame. At speed 2 a full turn
  // takes 180 frames.
  rotateObj->SetLocalRotation(rotateObj->local_rotation() * AngleAxis(speed, direction));
}

void FireBoomDelete::OnEnable() {
  // Shown again before its time is up, it waits anew from now.
  Stop(hide_);
  hide_ = Run(&FireBoomDelete::HideLater);
}

Routine FireBoomDelete::HideLater() {
  co_await Seconds(kShownSeconds);
  object().SetActive(false);
}

void Lightning::Fields(FieldList& field) {
  field("EndPostion", EndPostion)("StartPosition", StartPosition);
}

// The far end is raised to chest height: a target at (4, 0, 2) is struck at (4, 1.6, 2).
void Lightning::LateUpdate() {
  const Ref<LineRenderer> line = GetComponent<LineRenderer>();
  if (!line || !StartPosition || !EndPostion) return;
  constexpr float kChestHeight = 1.6f;
  // The line's jitter kinks it into a bolt.
  line->SetPoints({StartPosition->position(), EndPostion->position() + Vec3(0, kChestHeight, 0)});
}

void MouseManager::Fields(FieldList& field) { field("clickableLayer", clickableLayer); }

void MouseManager::Update() {
  if (!Input::pointer_pressed()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Camera::Ray ray = camera->ScreenPointToRay(Input::pointer());
  const std::optional<RaycastHit> hit =
      Physics::Instance().Raycast(ray.origin, ray.direction, kReach, clickableLayer);
  // The tag must be on the collider's own object. A hit on anything else fires nothing, and no
  // second cast looks behind it.
  if (hit && hit->collider->object().HasTag("ClickTable")) OnClickEnvironment.Fire(hit->point);
}

}  // namespace muster
