/*
 * Runs two popups of the role screens on the layer mechanism of UIBase. Each hands its panel to
 * the base once, in Awake or Start, and this has to happen before OpenLayer is called. An open
 * flag in each makes repeated presses harmless. The help popup gets its texts from SetData, apart
 * from opening, while the introduction looks up its text at each opening because the selected role
 * may have changed.
 */
#include "menu/roles/role_quality.h"

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/roles/role_control.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleQualityControl);
REGISTER_COMPONENT(RoleIntroduction);

namespace {

// Paths below quality_plane; GetText writes the same "Consume" text to all three.
constexpr std::array<std::string_view, 3> kConsumeLines{"升级品质提示/文本", "升级品质提示2/文本",
                                                        "升级品质提示3/文本"};

}  // namespace

void RoleQualityControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("quality_button", quality_button)("quality_plane", quality_plane)("gray_mask", gray_mask);
  field("quality__help_title", quality__help_title);
  field("quality_help_details_text", quality_help_details_text);
  field("quality_help_closebutton", quality_help_closebutton);
}

void RoleQualityControl::Actions(ActionList& action) {
  // The base adds its own actions here; without this call the layout couldn't reach them.
  UIBase::Actions(action);
  action("OpenQualityPlane", &RoleQualityControl::OpenQualityPlane);
  action("CloseQualityPlane", &RoleQualityControl::CloseQualityPlane);
}

void RoleQualityControl::Awake() {
  if (quality_button) ButtonLight::Give(*quality_button, ButtonDown::Scale);
  layerType = LayerType::Scale;
  Layermask = gray_mask;
  thisLayer = quality_plane;
}

// Texts come first, so they are refreshed even when there is no button. The number is a snapshot,
// 0 without a profile: after guides are gained or spent, SetData must run again for the button to
// show it.
void RoleQualityControl::SetData() {
  GetText();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  up_quality_number = profile ? profile->GetTacticalGuideNumber() : 0;
  if (!quality_button) return;
  if (const Ref<Object> amount = quality_button->Find("数量"))
    if (const Ref<Text> text = amount->GetComponent<Text>())
      text->SetText(ToolControler::UnitConversion(static_cast<float>(up_quality_number)));
}

void RoleQualityControl::GetText() {
  // The sizes are set in both directions, 25 or 30 for the lines and 50 or 69 for the title, so a
  // call after a change from Japanese to another language restores the larger ones.
  const bool japanese = ReadTextConfig::Instance().language() == SystemLanguage::Japanese;
  if (quality_plane) {
    for (std::string_view path : kConsumeLines) {
      const Ref<Object> line = quality_plane->Find(path);
      const Ref<Text> text = line ? line->GetComponent<Text>() : Ref<Text>{};
      if (!text) continue;
      text->SetFontSize(japanese ? 25 : 30);
      text->SetText(UiText("Consume"));
    }
  }
  if (quality__help_title) quality__help_title->SetFontSize(japanese ? 50 : 69);
  SetUiText(quality__help_title, "AvanceBookPopTitle");
  SetUiText(quality_help_details_text, "AvanceBookPopDes");
  SetUiText(quality_help_closebutton, "comfirm");
}

// A press while the popup is open does nothing, not even the sound.
void RoleQualityControl::OpenQualityPlane() {
  if (is_open_qualityhelp) return;
  is_open_qualityhelp = true;
  PlaySound(EffectSoundType::按钮_小);
  OpenLayer();
}

void RoleQualityControl::CloseQualityPlane() {
  if (!is_open_qualityhelp) return;
  is_open_qualityhelp = false;
  PlaySound(EffectSoundType::按钮_小);
  CloseLayer();
}

void RoleIntroduction::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("close_button", close_button)("introduction_plane", introduction_plane);
  field("introduction_plane_root", introduction_plane_root)("_title", _title);
  field("_introduction_text", _introduction_text);
}

void RoleIntroduction::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseIntroductionPlane", &RoleIntroduction::CloseIntroductionPlane);
}

// No mask is set for this popup, unlike the help popup, which passes gray_mask to the base.
void RoleIntroduction::Start() {
  layerType = LayerType::Scale;
  thisLayer = introduction_plane;
}

void RoleIntroduction::OpenIntroductionPlane() {
  if (is_open_Iitroduction) return;
  is_open_Iitroduction = true;
  PlaySound(EffectSoundType::按钮_小);
  // WaitClose switched these objects off after the last closing, so they must be active again
  // before the layer opens.
  for (const Ref<Object>& shown : {close_button, introduction_plane, introduction_plane_root})
    if (shown) shown->SetActive(true);
  // Filled before the layer opens, so the popup doesn't appear with the text of the role shown
  // last.
  SetData();
  OpenLayer();
}

// The key ends in the number of the role kind: kind 5 reads "RoleDescription5" from the
// "RoleDescription" table. Without a roster the title is still set and the description keeps its
// earlier text.
void RoleIntroduction::SetData() {
  SetUiText(_title, "RoleIntroductionTitle");
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!_introduction_text || !roster) return;
  _introduction_text->SetText(ReadTextConfig::Instance().GetText(
      "RoleDescription", fmt::format("RoleDescription{}", ToInt(roster->Now_Role_Type))));
}

void RoleIntroduction::CloseIntroductionPlane() {
  if (!is_open_Iitroduction) return;
  is_open_Iitroduction = false;
  PlaySound(EffectSoundType::按钮_小);
  CloseLayer();
  // The objects stay active for 0.3 seconds after CloseLayer; hiding them at once would cut the
  // closing short.
  Invoke(&RoleIntroduction::WaitClose, kHideDelay);
}

void RoleIntroduction::WaitClose() {
  for (const Ref<Object>& hidden : {close_button, introduction_plane, introduction_plane_root})
    if (hidden) hidden->SetActive(false);
}

}  // namespace muster
