/*
 * Runs a notice that scales into view, takes its wording from the text table and can store the
 * wish not to see it again. The ordinary open request ends in an empty override, so InvokeOpen is
 * the way in. DontShowButton leaves through CloseLayer too, so either way out hands on to the rate
 * window.
 */
#include "menu/down_difficule_pop.h"

#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "core/windows/rate_us.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(DownDifficulePop);

void DownDifficulePop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("layer", layer)("desText", desText)("dontShowText", dontShowText);
  field("levelUpText", levelUpText)("difficultText", difficultText);
  field("closeButton", closeButton)("dontShowButton", dontShowButton);
}

void DownDifficulePop::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("DontShowButton", &DownDifficulePop::DontShowButton);
}

void DownDifficulePop::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = layer;
}

void DownDifficulePop::Start() {
  for (const Ref<Button>& button : {closeButton, dontShowButton})
    if (button) ToolControler::AddTriggersListener(button->object(), true, true);
  GetText();
}

// Names the base, because a plain OpenLayer() would land in this class's empty override.
void DownDifficulePop::InvokeOpen() { UIBase::OpenLayer(); }

void DownDifficulePop::CloseLayer() {
  UIBase::CloseLayer();
  if (const Ref<Compolent> rate = Compolent::Find()) rate->OpenLayer();
}

void DownDifficulePop::DontShowButton() {
  CloseLayer();
  // The notice has closed by now; without a profile it still closes, but the choice is not kept.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->SetFlag(&PlayerSaveData::_downDifficult, true);
}

void DownDifficulePop::GetText() {
  if (desText) desText->SetText(UiText("DifPopDes"));
  if (dontShowText) dontShowText->SetText(UiText("NoShowAgain"));
  if (levelUpText) levelUpText->SetText(UiText("LevelUp"));
  if (difficultText) difficultText->SetText(UiText("Difficult"));
}

}  // namespace muster
