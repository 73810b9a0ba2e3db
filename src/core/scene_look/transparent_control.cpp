/*
 * Keeps the view from this object to targetObject clear by giving the renderers in between
 * see-through copies of their materials, and puts the shared materials back later. Each frame has
 * a fixed order: FadeTracked clears the marks and fades, FindBlockers casts a ray and marks what
 * it meets through AddTransparent, and FadeBack restores what stayed unmarked. transparentDic
 * carries that state from frame to frame. The shadow camera is checked against its setting on
 * every Update, while the post-processing is set at Start and on request.
 */
#include "core/scene_look/transparent_control.h"

#include <algorithm>

#include "core/device/device_settings.h"
#include "engine/data/fields.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "engine/render/view/post_process.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace muster {

REGISTER_COMPONENT(TransparentControl);

namespace {

constexpr std::string_view kMainColor = "_MainColor";

void SetAlpha(Material& material, float alpha) {
  Color color = material.GetColor(kMainColor);
  color.a = alpha;
  material.SetColor(kMainColor, color);
}

}  // namespace

void TransparentControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("targetObject", targetObject)("height", height);
  field("fadeTime", fadeTime)("transparentShader", transparentShader);
  field("ProjectorCamera", ProjectorCamera)("PostProcessObject", PostProcessObject);
}

void TransparentControl::Start() {
  transparentLayer = LayerMask::Of("TransparentObj", "SceneBounds");
  UpdatePostPrecessController();
}

void TransparentControl::UpdatePostPrecessController() {
  if (const Ref<GlobalConfig> config = GlobalConfig::Find())
    PostPrecessController(config->GetDeviceEffectController());
}

void TransparentControl::PostPrecessController(bool on) {
  if (const Ref<PostProcessLayer> layer = GetComponent<PostProcessLayer>()) layer->SetEnabled(on);
  if (PostProcessObject) PostProcessObject->SetActive(on);
}

// The pointer leads into transparentDic, whose elements can move when AddTransparent appends or
// FadeBack erases, so use it at once and do not store it. Null means the renderer is not tracked.
const TransparentParam* TransparentControl::ParamOf(const MaterialRenderer& renderer) const {
  for (const auto& [tracked, param] : transparentDic) {
    if (tracked.get() == &renderer) return &param;
  }
  return nullptr;
}

void TransparentControl::Update() {
  FollowShadowSwitch();
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  // While this holds, or with no target, tracked fades stay where they are; the shadow switch
  // above is still followed.
  if (config && config->GetbShowBuilding()) return;
  if (!targetObject) return;
  const float delta = Time::delta();
  FadeTracked(delta);
  FindBlockers();
  FadeBack(delta);
}

void TransparentControl::FollowShadowSwitch() const {
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  if (!ProjectorCamera || !config) return;
  const bool on = config->GetbOpenShadow();
  if (on != ProjectorCamera->active_self()) ProjectorCamera->SetActive(on);
}

void TransparentControl::FadeTracked(float delta) {
  for (auto& [renderer, param] : transparentDic) {
    param.isTransparent = false;
    param.isFadeOut = false;
    if (!param.materials) continue;
    param.currentFadeTime += delta;
    // With fadeTime 1, half a second of tracking gives alpha 0.75. For a renderer that the ray no
    // longer meets, FadeOut overwrites this value later in the same frame.
    SetAlpha(*param.materials, Lerp(1.0f, kFadedAlpha, Clamp01(param.currentFadeTime / fadeTime)));
  }
}

void TransparentControl::FindBlockers() {
  const Vec3 from = position();
  const Vec3 to = targetObject->position() + Vec3(0, height, 0);
  const float distance = Distance(from, to);
  // Keeps the division by distance below from dividing by zero.
  if (distance <= 0) return;
  for (const RaycastHit& hit :
       Physics::Instance().RaycastAll(from, (to - from) / distance, distance, transparentLayer)) {
    if (!hit.collider) continue;
    for (const Ref<MaterialRenderer>& renderer :
         hit.collider->object().GetComponentsInChildren<MaterialRenderer>()) {
      AddTransparent(renderer);
    }
  }
}

void TransparentControl::AddTransparent(const Ref<MaterialRenderer>& renderer) {
  // A renderer reached through two colliders, or hit again in a later frame, is only marked again.
  // A second entry would clone the copy it wears and keep that as its shared material.
  for (auto& [tracked, param] : transparentDic) {
    if (tracked != renderer) continue;
    param.isTransparent = true;
    param.isFadeOut = false;
    return;
  }
  TransparentParam param;
  param.sharedMats = renderer->shared_material();
  param.materials = param.sharedMats ? param.sharedMats->Clone() : Asset<Material>();
  if (param.materials && transparentShader) param.materials->SetShader(transparentShader);
  renderer->SetMaterial(param.materials);
  transparentDic.emplace_back(renderer, std::move(param));
}

void TransparentControl::FadeOut(Material& mats, TransparentParam& param) const {
  param.currentFadeTime += Time::delta();
  float alpha = Lerp(kFadedAlpha, 1.0f, Clamp01(param.currentFadeTime / fadeTime * kFadeBackShare));
  // Lerp from 0.5 to 1 passes 0.99 at a share of 0.98; the rest is skipped and the renderer is
  // ready for its shared material.
  if (alpha >= kWholeAlpha) {
    alpha = 1;
    param.isFadeOut = true;
  }
  SetAlpha(mats, alpha);
}

void TransparentControl::FadeBack(float /*delta*/) {
  clearList.clear();
  for (auto& [renderer, param] : transparentDic) {
    if (param.isTransparent) continue;
    if (!renderer) {
      clearList.push_back(renderer);
      continue;
    }
    if (param.materials) FadeOut(*param.materials, param);
    if (!param.isFadeOut) continue;
    renderer->SetMaterial(param.sharedMats);
    clearList.push_back(renderer);
  }
  // Erasing inside the loop above would invalidate its iterators, so finished entries are gathered
  // first.
  std::erase_if(transparentDic, [&](const auto& entry) {
    return !entry.first || std::ranges::find(clearList, entry.first) != clearList.end();
  });
}

}  // namespace muster
