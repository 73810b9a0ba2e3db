// The menu's top bar: the level badge with its experience bar, the gold and diamond counters, and
// the buttons on it.

#include <algorithm>
#include <string>

#include "core/sound/sound_manager.h"
#include "core/tables/progress_tables.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/layer_controler.h"
#include "menu/settings/set_up.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {
namespace {

std::string Amount(int64_t number) {
  return ToolControler::UnitConversion(static_cast<float>(number));
}

}  // namespace

void LayerControler::OnLevelButton() {
  PlaySound(EffectSoundType::按钮_大);
  OnButtonChangeLayer(kInformationTab, {}, true);
}

void LayerControler::OnGoldButton() {
  PlaySound(EffectSoundType::按钮_大);
  // Tells the shop which part was asked for, 1 here and 2 from the dimond button. It is set before
  // ScrollShop and OnButtonChangeLayer, so the choice is in place when either of them runs.
  goleOrGem = 1;
  // The page slide scrolls only when the shop comes in from another tab; here it is up already.
  if (lastButtonIndex == kShopTab) ScrollShop();
  OnButtonChangeLayer(kShopTab, {}, true);
}

void LayerControler::OnDimondButton() {
  PlaySound(EffectSoundType::按钮_大);
  goleOrGem = 2;
  if (lastButtonIndex == kShopTab) ScrollShop();
  OnButtonChangeLayer(kShopTab, {}, true);
}

void LayerControler::OnSetUpButton() {
  PlaySound(EffectSoundType::按钮_大);
  LogInfo("Menu: settings");
  const Ref<SetUp> settings = SetUp::Find();
  if (!settings) return;
  // The settings layer opens first and the developer's page is added to it; without a SetUp in the
  // scene neither happens.
  settings->OpenLayer();
  // The developer's page, in builds that carry it.
  if (SdkFuc::IsOpenGM()) settings->OpenGMSetting();
}

// Draws the saved level and experience at once, without animation. With no profile, the bar and
// texts keep what they last showed.
void LayerControler::SetLevelAndPro() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const int level = profile->_save_data._user_level;
  const int64_t exp = profile->_save_data._user_exp;
  if (levelText) levelText->SetText(std::to_string(level));
  const ReadUserData& users = ReadUserData::Instance();
  // Stays 0 when the table has no row for this level, which the width below treats as a full bar.
  int64_t need = 0;
  for (const UserStruct& row : users.UserDataList)
    if (row.Level == level) need = row.Exp;
  const bool atMax = level >= users.GetDataByLevel(level).MaxLevel;
  // Full width is the default for the top level and for a level with no need. Otherwise the width
  // is the share earned: 50 of 200 gives a quarter of kLevelBarWidth, and 300 of 200 is clamped to
  // the full width.
  float width = kLevelBarWidth;
  if (!atMax && need > 0)
    width = std::clamp(static_cast<float>(exp) * kLevelBarWidth / static_cast<float>(need), 0.0f,
                       kLevelBarWidth);
  if (levelPro)
    if (const Ref<RectTransform> rect = levelPro->GetComponent<RectTransform>())
      rect->SetSize({width, kLevelBarHeight});
  if (levelProText)
    levelProText->SetText(atMax ? std::string("MAX") : Amount(exp) + "/" + Amount(need));
}

// Plays a gain that the caller already knows, reading nothing from the profile. A rise in level
// plays a single fill however many levels were gained: going from 3 to 6 fills the bar once and
// then shows 6.
void LayerControler::SetLevelAndProByAnim(int origeLevel, int nowLevel, float origeExp,
                                          float nowExp) {
  constexpr float kSameLevelSeconds = 0.3f;
  constexpr float kStepSeconds = 0.2f;
  constexpr float kStarPop = 1.2f;
  int64_t need = 0;
  for (const UserStruct& row : ReadUserData::Instance().UserDataList)
    if (row.Level == nowLevel) need = row.Exp;
  // Draws one frame for the experience x. It holds its own copy of need because the tweens call it
  // after this method has returned. The cast drops the fraction, so a tween passing 12.7 shows 12.
  const auto show = [this, need](float x) {
    const float width =
        need > 0 ? std::clamp(x * kLevelBarWidth / static_cast<float>(need), 0.0f, kLevelBarWidth)
                 : kLevelBarWidth;
    if (levelPro)
      if (const Ref<RectTransform> rect = levelPro->GetComponent<RectTransform>())
        rect->SetSize({width, kLevelBarHeight});
    if (levelProText) levelProText->SetText(Amount(static_cast<int64_t>(x)) + "/" + Amount(need));
  };
  // Within one level the bar just runs from the old value to the new, and the star and the level
  // number are left alone.
  if (origeLevel == nowLevel) {
    TweenFloat(this, origeExp, nowExp, kSameLevelSeconds, show);
    return;
  }
  const Sequence sequence(this);
  sequence.Append(TweenFloat(this, origeExp, static_cast<float>(need), kStepSeconds, show));
  if (levelStart) sequence.Append(TweenScale(levelStart->object(), kStarPop, kStepSeconds));
  // The number changes while the star is at its largest, and the bar is emptied so that the last
  // fill starts from nothing.
  sequence.AppendCallback([this, nowLevel, show] {
    if (levelText) levelText->SetText(std::to_string(nowLevel));
    show(0);
  });
  if (levelStart) sequence.Append(TweenScale(levelStart->object(), 1.0f, kStepSeconds));
  // Joined to the star's shrinking, so the bar fills to nowExp while the star settles.
  sequence.Join(TweenFloat(this, 0, nowExp, kStepSeconds, show));
}

// Reads both balances from the profile at each call, so it has to be called again after a balance
// changes.
void LayerControler::SetCurrencyText() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  if (goldNumberText) goldNumberText->SetText(Amount(profile->GetGoldNumber()));
  if (dimondNumberText) dimondNumberText->SetText(Amount(profile->GetDiamondNumber()));
}

}  // namespace muster
