/*
 * Drives two kinds of chest cell: card chests that open after a wait, and gold or diamond chests
 * that pay at once. A cell holds a copy of its chest record and finds the held chest in
 * ChestDataManage by once_id, so changes go to the held chest first and are then copied back. A
 * card cell is filled by SetData, dressed by ShowLook and counted down by SetTime; diamonds open
 * it early and an ad shortens the wait. Opening passes the chest to ReceiveAwards, shows the
 * result in OpenChestLayer and has ChestControler fill its cells again.
 */
#include "menu/chest/chest_cells.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/chest_controler.h"
#include "menu/chest/chest_rules.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/achievement_manager.h"
#include "progress/task_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(CarChestUnit);
REGISTER_COMPONENT(GoldGemChestUnit);

namespace {

constexpr float kPressedScale = 1.05f;
constexpr Vec3 kIconRest{5, 24, 0};
constexpr float kReadyIconScale = 1.1f;
constexpr float kReadyAnimDelay = 0.05f;
// The shortage hint slides up out of the cell, waits, and slides back.
constexpr float kHintUpY = -22;
constexpr float kHintRestY = -60;
constexpr float kHintMove = 0.2f;
constexpr float kHintStay = 0.5f;
constexpr float kPortugueseWaitSize = 30;
constexpr float kWaitSize = 32;
constexpr std::string_view kSpeedUpPreference = "isdiamond";

// Card cells pass true and count for the task and the achievement; gold and diamond cells pass
// false and count for the task alone.
void ReportOpened(bool achievement) {
  if (const Ref<TaskDataManage> tasks = TaskDataManage::Find())
    tasks->CompleteTask(TaskType::Open_Chest_Number, 1, 0, true);
  if (!achievement) return;
  if (const Ref<AchievementManager> achievements = AchievementManager::Find())
    achievements->CompleteAchievementByType(AchievementType::Open_Chest_Number, 1, 0, true);
}

// Tells whether the cell at position dex counts down at all. The limit depends on the VIP state,
// so a change of that state reaches a cell at its next SetData.
bool RunsFor(int dex) {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return dex < chest_rules::RunningCardCount(config && config->GetVIPState());
}

std::string Short(int64_t number) {
  return ToolControler::UnitConversion(static_cast<float>(number));
}

}  // namespace

void CarChestUnit::Fields(FieldList& field) {
  field("BgButton", BgButton)("clockImage", clockImage)("timeText", timeText)("icon", icon);
  field("buyButton", buyButton)("ADButton", ADButton)("dimondsImage", dimondsImage);
  field("dimondText", dimondText)("freeText", freeText);
  field("noVipFourToEight", noVipFourToEight)("yesVipFourToEight", yesVipFourToEight);
  field("noDimonds", noDimonds)("noDimondsText", noDimondsText);
  field("blueBG", blueBG)("greeBG", greeBG)("waiteTextBg", waiteTextBg)("waitText", waitText);
}

void CarChestUnit::Actions(ActionList& action) {
  action("OnBuyButton", &CarChestUnit::OnBuyButton);
  action("ADShow", &CarChestUnit::ADShow);
}

void CarChestUnit::Awake() { anim = GetComponent<Animator>(); }

void CarChestUnit::Start() {
  for (const Ref<Button>& button : {ADButton, buyButton, BgButton})
    if (button)
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::ScaleAndLiget, kPressedScale, 1);
}

void CarChestUnit::SetData(const ChestSaveData& record, int dex) {
  data = record;
  hasData_ = true;
  adPending_ = false;
  is_guideChest = chest_rules::IsGuideChest(data._chest_id);
  if (icon) icon->SetSprite(ChestControler::GetSpriteByChestID(data._chest_id));
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const bool vip = config && config->GetVIPState();
  if (RunsFor(dex)) {
    // The held chest, not the copy, gets UpdateChestTime, and the cell copies the outcome before
    // testing whether it is overdue. If the chest is not held, the passed record is used as it
    // came.
    if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
      if (ChestSaveData* held = chests->GetChestByData(data.once_id)) {
        held->UpdateChestTime();
        data = *held;
      }
    is_OverTime = data.IsOverdue();
    ShowLook(is_OverTime ? Look::TimeOver : Look::TimeNoOver);
    const bool marked = dex >= chest_rules::kRunningCards && !is_OverTime;
    SetShown(yesVipFourToEight, marked);
    SetShown(noVipFourToEight, false);
  } else {
    is_OverTime = false;
    ShowLook(Look::NoTime);
    SetShown(yesVipFourToEight, false);
    SetShown(noVipFourToEight,
             !vip && dex >= chest_rules::kRunningCards && dex < chest_rules::kRunningCardsVip);
  }
  if (is_OverTime) {
    SetShown(yesVipFourToEight, false);
    SetShown(noVipFourToEight, false);
  }
  GetText();
  // Fills the countdown and the price at once, so that a reused cell does not start with the
  // previous chest's numbers.
  if (look_ == Look::TimeNoOver) SetTime();
}

void CarChestUnit::ShowLook(Look look) {
  look_ = look;
  const bool ready = look == Look::TimeOver;
  const bool running = look == Look::TimeNoOver;
  if (BgButton) {
    // The background is the open button of a ready chest. In the other looks it neither reacts nor
    // catches touches.
    if (const Ref<Image> back = BgButton->GetComponent<Image>()) {
      back->SetSprite(ready ? greeBG : blueBG);
      back->SetCatchesTouches(ready);
    }
    BgButton->SetInteractable(ready);
  }
  SetShown(clockImage, running);
  SetShown(timeText, running);
  if (running) {
    ShowSpeedUpButton();
    SetShown(dimondText, !is_guideChest);
    SetShown(dimondsImage, !is_guideChest);
    SetShown(freeText, is_guideChest);
  } else {
    SetShown(ADButton, false);
    SetShown(buyButton, false);
  }
  SetShown(noDimonds, running);
  if (icon) {
    if (ready) {
      icon->object().SetLocalScale(kReadyIconScale);
      // The animation starts 0.05 s later, by which time the cell may hold another chest, so
      // PlayeAnim tests the look again.
      Invoke(&CarChestUnit::PlayeAnim, kReadyAnimDelay);
    } else {
      // Cells can be filled again, so scale, position and angles go back to rest; otherwise a
      // waiting chest could keep the ready look's scale of 1.1.
      icon->object().SetLocalScale(1);
      icon->object().SetLocalPosition(kIconRest);
      icon->object().SetLocalEulerAngles(Vec3(0));
      if (anim) anim->SetEnabled(false);
    }
  }
  SetShown(waiteTextBg, look == Look::NoTime);
  if (ready) SetShown(yesVipFourToEight, false);
}

void CarChestUnit::ShowSpeedUpButton() {
  // The ad button needs an ordinary chest, a stored isdiamond of 0 and IsChannel to be false. If
  // one of the three fails, the buy button takes its place, so a guide chest gets the buy button
  // whatever the preference says.
  const bool byAd =
      !is_guideChest && preferences::GetInt(kSpeedUpPreference) == 0 && !SdkFuc::IsChannel();
  SetShown(ADButton, byAd);
  SetShown(buyButton, !byAd);
}

void CarChestUnit::SetTime() {
  if (!hasData_ || is_OverTime) return;
  if (!data.IsOverdue()) {
    is_OverTime = false;
    if (anim) anim->SetEnabled(false);
    if (timeText) timeText->SetText(chest_rules::CellCountdown(data.RemainingTime()));
    const Ref<ChestDataManage> chests = ChestDataManage::Find();
    // The price is read again with each countdown update, and OnBuyButton compares the balance
    // with this last value, so the player is held to the price on show.
    dimondsNumber = chests ? chests->GetReceiveDiamond(data.once_id) : 0;
    if (dimondText) dimondText->SetText(std::to_string(dimondsNumber));
    return;
  }
  ShowLook(Look::TimeOver);
  is_OverTime = true;
}

void CarChestUnit::OnBuyButton() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  // A press on a cell whose chest has gone (a second tap, a refill meanwhile) does nothing.
  if (!hasData_ || !chests || !chests->GetChestByData(data.once_id)) return;
  if (!is_OverTime) {
    // A guide chest costs nothing here: the end of the wait is moved back to its start, and this
    // press only turns the cell to its ready look. The held chest is changed and saved first, then
    // copied into the cell.
    if (is_guideChest) {
      ChestSaveData& held = *chests->GetChestByData(data.once_id);
      held._chest_end_time = held._open_start_time;
      chests->SaveData(false);
      data = held;
      ShowLook(Look::TimeOver);
      return;
    }
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    // A balance equal to the price passes: 30 diamonds for a price of 30 go on to OpenChest, while
    // 29 bring up the hint.
    if (!profile || profile->GetDiamondNumber() < dimondsNumber) {
      ShortageHint();
      return;
    }
  }
  OpenChest();
}

// Expects the manager to exist and to hold the chest, which OnBuyButton has just tested. hasData_
// goes false right after the draw, so a second tap or a late SetTime finds an empty cell until
// SetData fills it.
void CarChestUnit::OpenChest() {
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  const int chestId = data._chest_id;
  const std::vector<int> drawn = chests->ReceiveAwards(data.once_id);
  hasData_ = false;
  const Ref<OpenChestLayer> layer = OpenChestLayer::Find();
  // An empty draw has nothing to show; the chest is gone all the same.
  if (!drawn.empty() && layer) {
    if (drawn[0] == ChestStruct::kNothing) {
      // The balance is read after the draw, and the fallback gold is subtracted to get the figure
      // before it: with a fallback of, say, 500 and 1500 now in the profile, the layer is given
      // 1000.
      const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
      const int64_t gold = profile ? profile->GetGoldNumber() : 0;
      layer->OpenthisLayer(ChestType::CHEST_GOlD, chest_rules::kCardFallbackGold,
                           gold - chest_rules::kCardFallbackGold, chestId, false, false);
    } else {
      layer->OpenThisLayer(drawn, chestId);
    }
  }
  if (const Ref<ChestControler> screen = ChestControler::Find()) screen->SetCarData();
  ReportOpened(true);
}

void CarChestUnit::ShortageHint() {
  if (!noDimonds) return;
  Sequence(this)
      .Append(TweenLocalY(noDimonds, kHintUpY, kHintMove))
      .AppendInterval(kHintStay)
      .Append(TweenLocalY(noDimonds, kHintRestY, kHintMove));
}

void CarChestUnit::ADShow() {
  if (!hasData_ || adPending_) return;
  adPending_ = true;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kAd);
  // The callback may come after the cell was filled anew, so the chest's once_id is kept apart
  // from data, and the cell is held by a Ref that is tested before use.
  const int64_t onceId = data.once_id;
  SdkFuc::ClickAd("Open Card Chest",
                  [self = Ref<CarChestUnit>(this), onceId](int code, const std::string&) {
                    SdkFuc::LogEvent("adv_action", {{"scene", "11"}});
                    const Ref<ADLoading> cover = ADLoading::Find();
                    if (self) self->adPending_ = false;
                    if (code != 1) {
                      // The failure notice stays up until the player dismisses it.
                      if (cover) cover->OpenADLoadFailed(ADLoading::kAd);
                      return;
                    }
                    // The speed-up goes to the chest the ad was for, wherever it stands now.
                    if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
                      if (ChestSaveData* held = chests->GetChestByData(onceId)) {
                        held->ExpediteAD(chest_rules::kAdSpeedUpMinutes);
                        // The cell takes over the shortened time only if it still shows this
                        // chest; the held chest is shortened and saved either way.
                        if (self && self->hasData_ && self->data.once_id == onceId) {
                          self->data = *held;
                          self->SetTime();
                        }
                        chests->SaveData(false);
                      }
                    if (cover) cover->CloseADLoading();
                  });
}

void CarChestUnit::CutButton() {
  if (!hasData_ || is_guideChest || is_OverTime || look_ != Look::TimeNoOver) return;
  const bool buyShown = buyButton && buyButton->object().active_self();
  SetShown(ADButton, buyShown);
  SetShown(buyButton, !buyShown);
}

int CarChestUnit::GetConsumedDiamonds() const {
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  return chests && hasData_ ? chests->GetReceiveDiamond(data.once_id) : 0;
}

// Takes the chest without showing it, counting it or filling the screen again, which is left to
// the caller. The cell is empty afterwards. A draw of kNothing comes back as kFallbackMark in the
// first place, so the caller must expect that mark among the ids.
std::vector<int> CarChestUnit::GetReward() {
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  if (!chests || !hasData_) return {};
  std::vector<int> drawn = chests->ReceiveAwards(data.once_id);
  hasData_ = false;
  if (!drawn.empty() && drawn[0] == ChestStruct::kNothing) drawn[0] = chest_rules::kFallbackMark;
  return drawn;
}

void CarChestUnit::Open8() {
  PlaySound(EffectSoundType::按钮_大);
  ReportOpened(true);
}

void CarChestUnit::GetText() {
  if (freeText) freeText->SetText(UiText("FreeOpen"));
  if (waitText) {
    waitText->SetText(UiText("Waiting"));
    const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
    const bool portuguese =
        profile && profile->_save_data.systemLanguage == SystemLanguage::Portuguese;
    waitText->SetFontSize(portuguese ? kPortugueseWaitSize : kWaitSize);
  }
  if (noDimondsText) noDimondsText->SetText(UiText("GemInadequate"));
}

void CarChestUnit::PlayeAnim() {
  if (!anim || look_ != Look::TimeOver) return;
  anim->SetEnabled(true);
  anim->Play("CarChestAllow", 0, 0.0f);
}

void GoldGemChestUnit::Fields(FieldList& field) {
  field("numberText", numberText)("icon", icon)("openButton", openButton)("openText", openText);
}

void GoldGemChestUnit::Actions(ActionList& action) {
  action("OnOpenButton", &GoldGemChestUnit::OnOpenButton);
}

void GoldGemChestUnit::Start() {
  if (openButton)
    ToolControler::AddButtonScaleAndLiget(openButton, ButtonDown::Scale, kPressedScale, 1);
}

void GoldGemChestUnit::SetData(const ChestSaveData& record) {
  data = record;
  GetText();
  const ChestStruct& row = ReadChestData::Instance().GetDataByID(data._chest_id);
  type = row.Type;
  if (icon && (type == ChestType::CHEST_GOlD || type == ChestType::CHEST_DIAMOND))
    icon->SetSprite(TryLoad<Sprite>(fmt::format("UI/公用/宝箱/{}", data._chest_id)));
  // The amount is rolled once per SetData and kept, so the sum shown on opening and the sum paid
  // are the same, while the label gives just the range. A row with 50 as both minimum and maximum
  // is not rolled: it pays 50 and shows a single number.
  goldDimonsNumber =
      row.max_number > row.min_number ? RandomInt(row.min_number, row.max_number) : row.min_number;
  if (numberText) {
    numberText->SetText(row.max_number != row.min_number
                            ? Short(row.min_number) + "~" + Short(row.max_number)
                            : Short(row.min_number));
  }
}

int64_t GoldGemChestUnit::BalanceOfKind() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return 0;
  if (type == ChestType::CHEST_GOlD) return profile->GetGoldNumber();
  if (type == ChestType::CHEST_DIAMOND) return profile->GetDiamondNumber();
  return 0;
}

// True means that the chest was still held and has now been handed in. What ReceiveAwards returns
// is not used, because the payout is the amount SetData rolled.
bool GoldGemChestUnit::TakeChest() {
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  // A chest that is no longer held (a second tap on a cell on its way out) pays nothing.
  if (!chests || !chests->GetChestByData(data.once_id)) return false;
  chests->ReceiveAwards(data.once_id);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    if (type == ChestType::CHEST_GOlD) profile->ChangeGold(goldDimonsNumber, true, true);
    if (type == ChestType::CHEST_DIAMOND) profile->ChangeDiamond(goldDimonsNumber, true, true);
  }
  ReportOpened(false);
  return true;
}

void GoldGemChestUnit::OnOpenButton() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  if (!chests || !chests->GetChestByData(data.once_id)) return;
  // Has to be read before TakeChest pays: with 1000 gold and a chest of 200 the layer gets 1000
  // and 200, while a later read would give 1200.
  const int64_t before = BalanceOfKind();
  if (const Ref<OpenChestLayer> layer = OpenChestLayer::Find())
    layer->OpenthisLayer(type, goldDimonsNumber, before, 0, false, false);
  if (!TakeChest()) return;
  if (const Ref<ChestControler> screen = ChestControler::Find()) {
    if (type == ChestType::CHEST_GOlD) screen->SetGoldData();
    if (type == ChestType::CHEST_DIAMOND) screen->SetGemData();
  }
}

int64_t GoldGemChestUnit::OpenAll(int64_t) {
  PlaySound(EffectSoundType::按钮_大);
  const int64_t before = BalanceOfKind();
  // The cell disappears only if its chest was really taken. The balance returned is the one before
  // this cell's payout, so over several cells only the first result is the starting balance of the
  // whole run.
  if (TakeChest()) object().SetActive(false);
  return before;
}

void GoldGemChestUnit::GetText() {
  if (openText) openText->SetText(UiText("Open"));
}

}  // namespace muster
