/*
 * Skins, tints and animates one boss figure on the map. ModifyMapMaterial puts fresh materials on
 * the parts in _obj_material_list, and the later setters write to the first part's material alone.
 * Skinning and blinking both walk that list, which Awake fills when the template leaves it empty.
 * Two timed flows run on the figure: the drop is a tween sequence with two delayed calls beside
 * it, and the death is a routine that starts the blinking and ends by destroying the object.
 */
#include "menu/map/ui_boss_item.h"

#include "core/tables/monster_tables.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model/skinned_mesh_renderer.h"

namespace muster {

REGISTER_COMPONENT(UIBossItem);

namespace {

constexpr float kDropSeconds = 1;
// The tile starts to sink 0.1 s before the 1 s fall ends. The value equals kDropEffectAt, so the
// effect and the dip begin together; change both or neither.
constexpr float kTileDipAt = 0.9f;
constexpr float kTileDipDepth = -5;
constexpr float kTileDipSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSkinSaturation = 1;
constexpr float kSkinBrightness = 1.5f;
constexpr float kSkinContrast = 1.05f;

// A null part and a part without a renderer both give an empty reference, so callers need just one
// check.
Ref<SkinnedMeshRenderer> PartRenderer(const Ref<Object>& part) {
  return part ? part->GetComponent<SkinnedMeshRenderer>() : Ref<SkinnedMeshRenderer>{};
}

}  // namespace

void UIBossItem::Fields(FieldList& field) {
  field("_obj_material_list", _obj_material_list)("bossdrop_effect", bossdrop_effect);
  field("_material", _material)("map_obj", map_obj);
}

void UIBossItem::Awake() {
  // The parts are the model's skinned nodes; a template that names none takes all of them.
  if (!_obj_material_list.empty()) return;
  for (const Ref<SkinnedMeshRenderer>& part :
       object().GetComponentsInChildren<SkinnedMeshRenderer>(true))
    _obj_material_list.push_back(Ref<Object>(part->object()));
}

void UIBossItem::ModifyMapMaterial(int boss_id, bool is_passstage) {
  const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(boss_id);
  // The table counts skins from 1: Skin 1 picks _material[0], while Skin 0 gives -1 and ends in
  // the log branch.
  const int skin = row.Skin - 1;
  if (skin >= 0 && skin < static_cast<int>(_material.size()) && _material[skin]) {
    // The tuned values go onto a copy, so the entry in _material keeps its own and can dress
    // another figure unchanged.
    const Asset<Material> skinned = _material[static_cast<size_t>(skin)]->Clone();
    skinned->SetColor("_LightCol", Color(1, 1, 1, 1));
    skinned->SetFloat("_Saturation", kSkinSaturation);
    skinned->SetFloat("_Brightness", kSkinBrightness);
    skinned->SetFloat("_Contrast", kSkinContrast);
    for (const Ref<Object>& part : _obj_material_list) {
      if (const Ref<SkinnedMeshRenderer> renderer = PartRenderer(part))
        renderer->SetMaterial(skinned->Clone());
    }
  } else {
    // The parts keep the materials they had. The scale below is applied all the same.
    LogError("boss {} has skin {}, but its map figure has {} skins", boss_id, row.Skin,
             _material.size());
  }
  if (is_passstage) object().SetLocalScale(Vec3(kPassedScale));
}

Material* UIBossItem::FirstMaterial() const {
  if (_obj_material_list.empty()) return nullptr;
  const Ref<SkinnedMeshRenderer> renderer = PartRenderer(_obj_material_list.front());
  return renderer ? renderer->material().get() : nullptr;
}

void UIBossItem::SetMaterial(int type, int _value) {
  Material* material = FirstMaterial();
  if (!material) return;
  if (type == 0) material->SetFloat("_Gray", static_cast<float>(_value));
  if (type == 1) material->SetFloat("_Sketch", static_cast<float>(_value));
}

// Takes the same path as FirstMaterial but returns the asset handle; it is empty when the list is
// empty or the first part has no renderer.
Asset<Material> UIBossItem::GetBossMaterial() const {
  if (_obj_material_list.empty()) return {};
  const Ref<SkinnedMeshRenderer> renderer = PartRenderer(_obj_material_list.front());
  return renderer ? renderer->material() : Asset<Material>{};
}

void UIBossItem::SetMaterialColor(const std::string& color_str, int state) {
  Material* material = FirstMaterial();
  if (!material) return;
  material->SetColor(state == 1 ? "_SketchColor" : "_GrayColor",
                     UIDatamManager::TurnColor(color_str));
}

void UIBossItem::SetMaterialAnim(float _value) {
  if (Material* material = FirstMaterial()) material->SetFloat("_Transition", _value);
}

void UIBossItem::PlayState(std::string_view state) {
  if (const Ref<Animator> animator = object().GetComponentInChildren<Animator>())
    animator->Play(state, 0, 0.0f);
}

void UIBossItem::PlayBossDied() { PlayState("Death"); }

Routine UIBossItem::BossDieAnimal() {
  PlayBossDied();
  co_await Seconds(kDeathSeconds);
  // Started without waiting for it: BossTwinkle never returns, so awaiting it would keep
  // DestroyBoss from being reached.
  Run(&UIBossItem::BossTwinkle);
  co_await Seconds(kBlinkSeconds);
  DestroyBoss();
}

Routine UIBossItem::BossTwinkle() {
  co_await Seconds(kBlinkStep);
  // One cycle lasts 0.06 s, so the 0.5 s of kBlinkSeconds hold about eight blinks. The loop has no
  // exit of its own and ends with StopAllRoutines in DestroyBoss.
  for (;;) {
    ShowParts(false);
    co_await Seconds(kBlinkStep);
    ShowParts(true);
    co_await Seconds(kBlinkStep);
  }
}

void UIBossItem::ShowParts(bool shown) {
  for (const Ref<Object>& part : _obj_material_list) {
    if (const Ref<SkinnedMeshRenderer> renderer = PartRenderer(part)) renderer->SetEnabled(shown);
  }
}

void UIBossItem::DestroyBoss() {
  StopAllRoutines();
  Destroy(Ref<Object>(object()));
}

void UIBossItem::BossDropAnimal() {
  object().SetLocalPosition({0, kDropHeight, 0});
  // Both calls run on their own timers beside the sequence. A change to the tween lengths doesn't
  // move them, so kDropEffectAt and kDropEndAt must be adjusted by hand.
  Invoke(&UIBossItem::BossDropEffect, kDropEffectAt);
  Invoke(&UIBossItem::BossDropEnd, kDropEndAt);
  const Sequence drop(this);
  drop.Append(TweenLocalPosition(object(), Vec3(0), kDropSeconds));
  if (map_obj) {
    // Read before the tweens start, so that x and z stay as they are while only y goes to -5 and
    // then to 0.
    const Vec3 rest = map_obj->local_position();
    drop.Insert(kTileDipAt,
                TweenLocalPosition(map_obj, {rest.x, kTileDipDepth, rest.z}, kTileDipSeconds));
    drop.Append(TweenLocalPosition(object(), Vec3(0), kSettleSeconds));
    drop.Append(TweenLocalPosition(map_obj, {rest.x, 0, rest.z}, kSettleSeconds));
  } else {
    drop.Append(TweenLocalPosition(object(), Vec3(0), kSettleSeconds));
  }
  drop.SetEase(Ease::InOutBack);
}

void UIBossItem::BossDropEffect() {
  PlayState("Drop");
  if (!bossdrop_effect) return;
  bossdrop_effect->SetActive(true);
  for (const Ref<ParticleSystem>& particles :
       bossdrop_effect->GetComponentsInChildren<ParticleSystem>(true))
    particles->Play();
}

void UIBossItem::BossDropEnd() { PlayState("Idle"); }

}  // namespace muster
