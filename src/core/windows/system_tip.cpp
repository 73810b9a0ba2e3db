/*
 * Shows a system notice window, passes animation events on to the screens concerned, and flies an
 * experience spark to its target. The notice relies on UIBase for its Scale transition and only
 * adds sounds and texts. The event receiver holds no state: it looks up the target screen at each
 * event and drops the event if that screen is absent. The spark is moved by a tween and switched
 * off when the tween completes.
 */
#include "core/windows/system_tip.h"

#include "battle/flow/result/public_settlement.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/map_control.h"
#include "menu/roles/role_details.h"

namespace muster {

REGISTER_COMPONENT(SystemTipsControl);
REGISTER_COMPONENT(UIAnimtion);
REGISTER_COMPONENT(AddExpPartic);

void SystemTipsControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("systeamtip_plane", systeamtip_plane)("gray_mask", gray_mask)("sure_button", sure_button);
  field("title_text", title_text)("content_tip_text", content_tip_text);
  field("sure_button_text", sure_button_text);
}

void SystemTipsControl::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseSysTeamTip", &SystemTipsControl::CloseSysTeamTip);
}

void SystemTipsControl::Awake() {
  // A notice may come in any scene, so the window outlives the one it came with.
  scenes::KeepAcrossScenes(*object().root());
  // UIBase works on its own `thisLayer` and `Layermask`, so the window hands its parts over here,
  // before an opening can need them.
  layerType = LayerType::Scale;
  Layermask = gray_mask;
  thisLayer = systeamtip_plane;
}

void SystemTipsControl::Start() {
  if (sure_button) ButtonLight::Give(*sure_button, ButtonDown::ScaleAndLiget);
}

void SystemTipsControl::OpenSysTeamTip(int _type) {
  PlaySound(EffectSoundType::按钮_小);
  OpenLayer();
  // Title and button texts are looked up at each opening, not once at the start.
  if (title_text) title_text->SetText(UiText("SysTeamTip"));
  if (sure_button_text) sure_button_text->SetText(UiText("comfirm"));
  // Without a content text the window still opens, with its title and button only.
  if (!content_tip_text) return;
  if (_type == 2) content_tip_text->SetText(UiText("SysTeamTipContent2"));
  if (_type == 1) content_tip_text->SetText(UiText("SysTeamTipContent1"));
}

void SystemTipsControl::CloseSysTeamTip() {
  PlaySound(EffectSoundType::按钮_小);
  CloseLayer();
}

// Animation events find the methods by these strings, so a string must stay in step with the
// events that use it.
void UIAnimtion::Actions(ActionList& action) {
  action("OpenBeginGamePlane_An", &UIAnimtion::OpenBeginGamePlane_An);
  action("CountDownSound", &UIAnimtion::CountDownSound);
  action("SettlementEndAnimal", &UIAnimtion::SettlementEndAnimal);
  action("AdvancedLevelAnCenter_An", &UIAnimtion::AdvancedLevelAnCenter_An);
}

void UIAnimtion::AdvancedLevelAnCenter_An() {
  if (const Ref<RoleDetails> details = RoleDetails::Find()) details->AdvancedLevelAnCenter();
}

void UIAnimtion::OpenBeginGamePlane_An() {
  if (const Ref<MapControl> map = MapControl::Find()) map->UpdateBeginGameData();
}

void UIAnimtion::SettlementEndAnimal() {
  if (const Ref<PublicSettlement> result = PublicSettlement::Find()) result->SettlementEndAnimal();
}

void UIAnimtion::CountDownSound(const std::string& stage) {
  // The stage comes as text, and a value other than these four plays nothing.
  if (stage == "3" || stage == "2" || stage == "1") {
    PlaySound(EffectSoundType::倒计时_321);
  } else if (stage == "GO") {
    PlaySound(EffectSoundType::倒计时_GO);
    PlaySound(EffectSoundType::逃亡关开始GOGOGO);
  }
}

void AddExpPartic::Fields(FieldList& field) { field("expPos", expPos)("particObj", particObj); }

void AddExpPartic::ShowThisLayer(const Object& benginObj) {
  // The parent is needed because start and end are both expressed in its space.
  if (!particObj || !expPos || !object().parent()) return;
  const Object& space = *object().parent();
  // The spark is placed before it is shown, so it does not flash up where its last flight ended.
  // The position fits only if `particObj` hangs directly under the same parent as this object.
  particObj->SetLocalPosition(ToolControler::LocalPositonToLocalPosition(benginObj, space));
  particObj->SetActive(true);
  // The end point is worked out once, at the start; the spark does not follow `expPos` if that
  // moves during the flight.
  TweenLocalPosition(particObj, ToolControler::LocalPositonToLocalPosition(*expPos, space),
                     kFlightSeconds)
      .OnComplete(particObj, [spark = particObj] { spark->SetActive(false); });
}

}  // namespace muster
