/*
 * Runs the reveal of an opened chest: it fills the panel for gold, diamonds or equipment, starts a
 * clip and lets the clip's steps drive the rest. OpenthisLayer clears what an earlier opening
 * left, keeps the starting and final counts in localNumber and rewardNumber, and picks the clip.
 * The steps, reached by the names listed in Actions, branch on chestType to swap pictures, play
 * sounds and count up. CloseThisLayer fades everything out, and FadeOutAndHide then reports to the
 * chest screen where equipment is concerned.
 */
#include "menu/chest/open_chest_layer.h"

#include <fmt/format.h>

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/chest_controler.h"
#include "offers/ad_gift_data_manager.h"
#include "sdk/sdk_facade.h"

// Entering and leaving the show, and the steps of its clips for gold and diamonds.
namespace muster {

REGISTER_COMPONENT(OpenChestLayer);

namespace {

constexpr float kBackgroundFadeIn = 0.2f;
// Serves as both the length of the closing tween and the wait before the layer is hidden, so the
// two end together.
constexpr float kCloseFade = 0.23f;
constexpr float kCountSeconds = 0.5f;
constexpr float kInfoFade = 0.4f;
constexpr float kPressedScale = 1.05f;
constexpr float kBarHeight = 28;
constexpr Vec2 kRewardIconSize{190, 157.7f};
constexpr Color kDescribeColour = Color::Bytes(232, 236, 224);
constexpr Color kGoldBackground = Color::Bytes(27, 57, 116);
constexpr Color kDiamondBackground = Color::Bytes(109, 18, 96);
constexpr Color kBetterRewardColour = Color::Bytes(192, 53, 70);
constexpr Color kRecoverColour = Color::Bytes(205, 126, 46);

// Only the label goes through float; the counts themselves stay in int64_t.
std::string Short(int64_t number) {
  return ToolControler::UnitConversion(static_cast<float>(number));
}

void LoadInto(const Ref<Image>& image, std::string_view path) {
  if (image) image->SetSprite(TryLoad<Sprite>(path));
}

// An image that is null or has no RectTransform is left alone, so callers need no check of their
// own.
void Place(const Ref<Image>& image, Vec2 at, Vec2 size) {
  if (!image) return;
  if (const Ref<RectTransform> rect = image->GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition(at);
    rect->SetSize(size);
  }
}

// The opened picture is the closed one's path with a suffix: id 1001 gives "UI/公用/宝箱/1001" closed
// and "UI/公用/宝箱/1001开" opened. Both sprites must exist under the same id.
std::string ChestPicture(int id, bool opened) {
  return fmt::format("UI/公用/宝箱/{}{}", id, opened ? "开" : "");
}

}  // namespace

void OpenChestLayer::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("BgButton", BgButton)("anim", anim);
  field("rewardMode", rewardMode)("noHeadNode", noHeadNode)("headNode", headNode);
  field("headIcon", headIcon)("icon", icon)("rewardIconBg", rewardIconBg);
  field("chestIcon", chestIcon)("grayfloor", grayfloor)("goldDimondIma", goldDimondIma);
  field("goldText", goldText)("roleCardText", roleCardText);
  field("goldDimondNumber", goldDimondNumber)("nameText", nameText);
  field("describText", describText)("roleLevel", roleLevel)("progress", progress);
  field("bgProgress", bgProgress)("rewarInfo", rewarInfo);
  field("goldSprit", goldSprit)("dimondSprit", dimondSprit)("bgBlue", bgBlue);
  field("bgGree", bgGree)("bgLock", bgLock)("proBlue", proBlue)("proGree", proGree);
  field("liuguangMa", liuguangMa)("liuguangDoubleReward", liuguangDoubleReward);
  field("cardMeterail", cardMeterail);
  field("openBoxPartic", openBoxPartic)("goldDimondsPartic", goldDimondsPartic);
  field("equipLevelUpPartic", equipLevelUpPartic);
  field("cardRewardNode", cardRewardNode)("youGotText", youGotText);
  field("fourRewardList", fourRewardList)("cardScrollList", cardScrollList);
  field("cardCellTemplate", cardCellTemplate);
  field("getRewrdButtonObj", getRewrdButtonObj)("getRewardButton", getRewardButton);
  field("receiveText", receiveText)("getRewardButtonByAD", getRewardButtonByAD);
  field("adImage", adImage)("betterRewardText", betterRewardText)("recoverText", recoverText);
  field("CountDownText", CountDownText)("doubuleText", doubuleText);
  field("equipNode", equipNode)("equipDes", equipDes)("equipImage", equipImage);
  field("equipLevelUpImage", equipLevelUpImage)("equipLevelUpText", equipLevelUpText);
  field("upLayerLevelUpText", upLayerLevelUpText)("upLayerEquipName", upLayerEquipName);
  field("upLayerRoleIcon", upLayerRoleIcon)("upLayerEquipSkillIcon", upLayerEquipSkillIcon);
  field("upLayerLevelText", upLayerLevelText)("upLayerEquipImage", upLayerEquipImage);
  field("upLayerEquipImageAnim", upLayerEquipImageAnim);
  field("upLayerEquipSkillIconAnim", upLayerEquipSkillIconAnim);
  field("upLayerEquipAddObj", upLayerEquipAddObj);
  field("upLayerEquipSkillAddObj", upLayerEquipSkillAddObj);
  field("upLayerEquipAddImage", upLayerEquipAddImage)("upLayerEquipAddText", upLayerEquipAddText);
  field("upLayerEquipAddProgress", upLayerEquipAddProgress);
  field("upLayerComfirmButton", upLayerComfirmButton)("upLayerComfirmText", upLayerComfirmText);
}

// Clips find their steps by these strings, so a method that is renamed must keep its old string
// here, odd spelling included.
void OpenChestLayer::Actions(ActionList& action) {
  action("BoxChangeIcon", &OpenChestLayer::BoxChangeIcon);
  action("RewardSoundOne", &OpenChestLayer::RewardSoundOne);
  action("RewardSoundTwo", &OpenChestLayer::RewardSoundTwo);
  action("IconChage", &OpenChestLayer::IconChage);
  action("NumberChangeZero", &OpenChestLayer::NumberChangeZero);
  action("NumberChngeZeroCardBox", &OpenChestLayer::NumberChngeZeroCardBox);
  action("NumberChange", &OpenChestLayer::NumberChange);
  action("ChestInfoAlpha", &OpenChestLayer::ChestInfoAlpha);
  action("SetButtonTrue", &OpenChestLayer::SetButtonTrue);
  action("SetDoubleButtonTrue", &OpenChestLayer::SetDoubleButtonTrue);
  action("BeginAdButtonShow", &OpenChestLayer::BeginAdButtonShow);
  action("StartOverTime", &OpenChestLayer::StartOverTime);
  action("NewEquipEvent", &OpenChestLayer::NewEquipEvent);
  action("SetEquipLevelText", &OpenChestLayer::SetEquipLevelText);
  action("CloseThisLayer", &OpenChestLayer::CloseThisLayer);
  action("DoubleRewardButton", &OpenChestLayer::DoubleRewardButton);
}

// Hiding BgButton is what makes is_showing() false, so the layer counts as closed until ShowLayer
// activates it.
void OpenChestLayer::Awake() {
  Singleton::Awake();
  SetShown(BgButton, false);
}

void OpenChestLayer::Start() {
  if (!anim) anim = GetComponent<Animator>();
  // The background gets one permanent listener. What a tap does is changed through background_, so
  // no listener has to be removed or added between openings.
  if (BgButton) BgButton->on_click.Add(this, &OpenChestLayer::OnBackground);
  if (getRewardButton) getRewardButton->on_click.Add(this, &OpenChestLayer::CloseThisLayer);
  if (getRewardButtonByAD)
    getRewardButtonByAD->on_click.Add(this, &OpenChestLayer::DoubleRewardButton);
  if (upLayerComfirmButton)
    upLayerComfirmButton->on_click.Add(this, &OpenChestLayer::CloseThisLayer);
  for (const Ref<Button>& button : {getRewardButton, getRewardButtonByAD, upLayerComfirmButton})
    if (button)
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::ScaleAndLiget, kPressedScale, 1);
}

// The active state of BgButton is the single record of whether the layer is open; closing_ tells
// apart a layer that is still visible but fading.
bool OpenChestLayer::is_showing() const { return BgButton && BgButton->object().active_self(); }

void OpenChestLayer::OnBackground() {
  switch (background_) {
    case Background::Nothing:
      return;
    case Background::Close:
      return CloseThisLayer();
    case Background::NextCard:
      return OnCarBg();
    case Background::SkillPage:
      return OnEquipBg();
    case Background::LevelUpPage:
      return OnEquipBgByNewLevelUp();
  }
}

void OpenChestLayer::SetBackground(Background handler) { background_ = handler; }

// While this is off, the background's tap is held back whatever background_ says; SetBackground
// changes the action without touching this switch.
void OpenChestLayer::SetBackgroundInteractable(bool on) {
  if (BgButton) BgButton->SetInteractable(on);
}

// Brings back the state that a previous opening may have changed. It has to run before the panel
// is filled, because it also hides nodes that the later setup shows again.
void OpenChestLayer::HideAtOpening() {
  SetShown(getRewrdButtonObj, false);
  SetShown(doubuleText, false);
  SetShown(goldDimondsPartic, false);
  SetShown(equipNode, false);
  SetShown(equipLevelUpImage, false);
  // The reward's details fade in when the clip gets to them.
  if (rewarInfo) rewarInfo->SetAlpha(0);
  // A fade still waiting from the last opening would hide the new one when its time is up.
  // Stopping it also skips its own reset of closing_, which is why the flag is cleared by hand
  // below; left true, it would block CloseThisLayer for good.
  if (closingTask_) Stop(closingTask_);
  closing_ = false;
  tripled_ = false;
  adPending_ = false;
}

// Opacity goes back to 1 because a closing fade that was stopped midway never reaches its own
// reset.
void OpenChestLayer::ShowLayer() {
  if (!BgButton) return;
  if (const Ref<CanvasGroup> group = BgButton->GetComponent<CanvasGroup>()) group->SetAlpha(1);
  BgButton->object().SetActive(true);
}

// Plays on animator layer 0 from the start of the clip. The ad offer's clips use a layer of their
// own, so they can run beside this one.
void OpenChestLayer::PlayMain(std::string_view clip) {
  if (anim) anim->Play(clip, 0, 0.0f);
}

void OpenChestLayer::SetButtonTexts() {
  SetText(receiveText, UiText("Receive"));
  SetText(betterRewardText, UiText("TripleButtonReward"));
  SetText(recoverText, UiText("InformationbuyOne"));
}

// Sets up everything the clip will reveal before the clip starts, since the steps read chestType,
// localNumber and rewardNumber as they run. The common part comes first, then the setup for the
// kind of chest, then the clip.
void OpenChestLayer::OpenthisLayer(ChestType type, int64_t addNumber, int64_t balanceBefore,
                                   int chestId, bool equipBox, bool isOneClickOpen) {
  HideAtOpening();
  SetShown(headNode, false);
  SetShown(noHeadNode, true);
  chestid = chestId;
  isEquipBox = equipBox;
  chestType = type;
  oneClick_ = isOneClickOpen;
  SetShown(grayfloor, true);
  SetShown(roleLevel, false);
  SetShown(goldDimondIma, true);
  // The background starts transparent and the tween writes alpha alone, so the tint can be set
  // while the fade is running.
  if (const Ref<Image> background = BgButton ? BgButton->GetComponent<Image>() : Ref<Image>{}) {
    background->SetColor(Color(1, 1, 1, 0));
    TweenFloat(this, 0, 1, kBackgroundFadeIn, [background](float alpha) {
      if (background) background->SetAlpha(alpha);
    });
  }
  if (bgProgress) bgProgress->SetSprite(bgBlue);
  if (describText) describText->SetColor(kDescribeColour);
  if (goldDimondIma) goldDimondIma->SetColor(Color(1, 1, 1, 1));
  SetText(goldText, "x" + Short(addNumber));
  SetText(goldDimondNumber, Short(balanceBefore));
  SetShown(goldDimondNumber, true);
  // The amount stays hidden until the clip reaches IconChage.
  SetShown(goldText, false);
  SetShown(roleCardText, false);
  // These are the two ends of the count: with a balance of 100 and 50 won, the label runs from 100
  // to 150. DoubleRewardButton later gets the 50 back as the difference, so localNumber must stay
  // at the old balance.
  rewardNumber = addNumber + balanceBefore;
  localNumber = balanceBefore;
  // Taps are ignored until the clip calls SetButtonTrue, so an early tap cannot skip the reveal.
  SetBackgroundInteractable(false);
  localOpenNumber = 0;
  if (rewardMode) {
    rewardMode->SetAlpha(1);
    rewardMode->object().SetActive(true);
  }
  ShowLayer();
  SetShown(cardRewardNode, false);
  if (goldDimondIma)
    if (const Ref<Outline> outline = goldDimondIma->GetComponent<Outline>())
      outline->SetEnabled(false);
  SetButtonTexts();
  // Decides which buttons are visible and where they stand. Their parent was hidden by
  // HideAtOpening and is shown further down for gold and diamonds, not for equipment.
  DecideOffer(isOneClickOpen);
  if (type == ChestType::ROLE_EQ) {
    SetUpEquipment(addNumber);
  } else {
    SetUpGoldOrDiamond(addNumber);
  }
  SetShown(progress, false);
  if (type != ChestType::ROLE_EQ) {
    // A tap beside the buttons does nothing on this panel, so it is left through the receive
    // button.
    SetBackground(Background::Nothing);
    PlayMain("OpenGoldDimonds");
    SetShown(adImage, true);
    // Both buttons appear disabled and are enabled by the SetDoubleButtonTrue step.
    if (getRewardButton) getRewardButton->SetInteractable(false);
    if (getRewardButtonByAD) getRewardButtonByAD->SetInteractable(false);
    SetShown(getRewrdButtonObj, true);
    // A triple reward leaves these texts in the spent colour, so each opening restores them.
    if (betterRewardText) betterRewardText->SetColor(kBetterRewardColour);
    if (recoverText) recoverText->SetColor(kRecoverColour);
    if (!isOneClickOpen) {
      const std::string label = type == ChestType::CHEST_DIAMOND ? "钻石宝箱三倍" : "金币宝箱三倍";
      SdkFuc::LogEvent(SdkEventName::Ad_Button_Show, {{"Ad_Button_Show", label}});
    }
  } else {
    // Level 1 plays the plain box clip, level 2 and above the level-up clip. equipLevel must
    // therefore be settled before this point.
    PlayMain(equipLevel >= 2 ? "OpenEquipLevelUp" : "OpenChestBox");
  }
  // Comes after the icon was switched on above, so that owning the ad gift has the last word and
  // hides it.
  const Ref<AdGiftDataManager> adGift = AdGiftDataManager::Find();
  if (adGift && adGift->IsBuyAdGift()) SetShown(adImage, false);
}

// Fills the panel from chestType and chestid, which must already be set. Anything other than gold
// is dressed as diamonds.
void OpenChestLayer::SetUpGoldOrDiamond(int64_t) {
  const bool gold = chestType == ChestType::CHEST_GOlD;
  if (icon) {
    icon->SetSprite(gold ? goldSprit : dimondSprit);
    Place(icon, gold ? Vec2(0, 0.6f) : Vec2(5.9f, 0.6f), kRewardIconSize);
  }
  LoadInto(goldDimondIma, gold ? "UI/公用/icon-gold" : "UI/公用/icon-dimond");
  if (BgButton)
    if (const Ref<Image> background = BgButton->GetComponent<Image>()) {
      const Color colour = gold ? kGoldBackground : kDiamondBackground;
      // Replaces the tint but carries over the current alpha; writing a full colour would make the
      // background jump out of its fade.
      background->SetColor(Color(colour.r, colour.g, colour.b, background->color().a));
    }
  // A gold chest without an id of its own, chestid 0, uses picture 1001. BoxChangeIcon applies the
  // same fallback, and the two must agree or the box would change its look as it opens.
  LoadInto(chestIcon, ChestPicture(gold ? (chestid == 0 ? 1001 : chestid) : 2001, false));
  SetText(nameText, UiText(gold ? "Gold" : "Gems"));
  SetText(describText, UiText(gold ? "YourGold" : "YourGems"));
}

void OpenChestLayer::BoxChangeIcon() {
  switch (chestType) {
    case ChestType::CHEST_GOlD:
      LoadInto(chestIcon, ChestPicture(chestid == 0 ? 1001 : chestid, true));
      break;
    case ChestType::CHEST_DIAMOND:
      LoadInto(chestIcon, ChestPicture(2001, true));
      break;
    case ChestType::CHEST_PIECE:
      // Card chests keep their id in chestID, a different field from chestid, which the gold case
      // reads.
      LoadInto(chestIcon, ChestPicture(chestID, true));
      break;
    case ChestType::ROLE_EQ:
      LoadInto(chestIcon, ChestPicture(4001, true));
      break;
  }
  ShowParticle(openBoxPartic);
  // For a card chest this does more than play a sound: it also prepares the card's level, style
  // and starting count.
  RewardSoundOne();
}

void OpenChestLayer::RewardSoundOne() {
  PlaySound(EffectSoundType::开箱物品飘出1);
  if (chestType != ChestType::CHEST_PIECE) return;
  // localOpenNumber counts from 1 while the list counts from 0, so card 1 reads entry 0. Outside 1
  // to the list's size there is no card to prepare.
  if (localOpenNumber < 1 || localOpenNumber > static_cast<int>(_rewardIdList.size())) return;
  const int role = _rewardIdList[localOpenNumber - 1];
  int level = 0, held = 0, needed = 0;
  ReadRoleProgress(role, level, held, needed);
  SetText(roleLevel, fmt::format("Lv.{}", level));
  // The held count already includes this chest's cards, so they are taken off to find where the
  // count begins: 30 held with 12 from the chest starts at 18. A role absent from cardNumber gets
  // an entry of 0 and starts at its held count.
  localNumber = held - cardNumber[role];
  StyleCard(role);
}

void OpenChestLayer::RewardSoundTwo() { PlaySound(EffectSoundType::开箱物品飘出2); }

void OpenChestLayer::IconChage() {
  switch (chestType) {
    case ChestType::CHEST_GOlD:
    case ChestType::CHEST_DIAMOND:
      if (icon) icon->SetSprite(chestType == ChestType::CHEST_GOlD ? goldSprit : dimondSprit);
      SetShown(goldText, true);
      break;
    case ChestType::CHEST_PIECE:
      IconChageCard();
      break;
    case ChestType::ROLE_EQ:
      if (icon) icon->SetSprite(GetEquipImage(equpId));
      break;
  }
}

// Empties the bar by width alone, keeping its height, and shows the starting count. localNumber
// must be set by then, for cards by RewardSoundOne.
void OpenChestLayer::NumberChangeZero() {
  if (progress)
    if (const Ref<RectTransform> rect = progress->GetComponent<RectTransform>())
      rect->SetSize({0, kBarHeight});
  SetText(goldDimondNumber, Short(localNumber));
}

// Splits by chest: cards hand over to OpenCardNext with a zero-based index, equipment counts a
// percentage up from 0, and gold or diamonds count from the old balance to the new one.
void OpenChestLayer::NumberChange() {
  if (chestType == ChestType::CHEST_PIECE) {
    PlaySustainedSound(EffectSoundType::计数_卡片);
    OpenCardNext(localOpenNumber - 1);
    return;
  }
  if (chestType == ChestType::ROLE_EQ) {
    // Equipment shows rewardNumber as a bonus, so a value of 15 ends as "+15%".
    const int64_t target = rewardNumber;
    TweenInt64(this, 0, target, kCountSeconds,
               [this](int64_t value) { SetText(goldDimondNumber, fmt::format("+{}%", value)); });
    return;
  }
  PlaySustainedSound(chestType == ChestType::CHEST_GOlD ? EffectSoundType::计数_金币
                                                        : EffectSoundType::计数_钻石);
  ShowParticle(goldDimondsPartic);
  TweenInt64(this, localNumber, rewardNumber, kCountSeconds, [this](int64_t value) {
    // The sustained sound does not end with the numbers by itself, so the tween's completion stops
    // it.
    SetText(goldDimondNumber, Short(value));
  }).OnComplete(this, [this] { StopCountSounds(); });
}

// Stops both kinds, so a caller need not know which one was playing. The triple reward's count
// ends here too.
void OpenChestLayer::StopCountSounds() {
  StopSustainedSound(EffectSoundType::计数_金币);
  StopSustainedSound(EffectSoundType::计数_钻石);
}

void OpenChestLayer::ChestInfoAlpha() {
  if (!rewarInfo) return;
  // Starting from 0 lets the clip call this step again and get a full fade.
  rewarInfo->SetAlpha(0);
  TweenAlpha(*rewarInfo, 1, kInfoFade);
}

void OpenChestLayer::SetButtonTrue() { SetBackgroundInteractable(true); }

void OpenChestLayer::CloseThisLayer() {
  // Several buttons and the background can lead here. The flag lets the first call through and
  // drops the others until the fade is over; DoubleRewardButton checks it as well.
  if (closing_ || !is_showing()) return;
  closing_ = true;
  PlaySound(EffectSoundType::按钮_小);
  if (chestType == ChestType::CHEST_PIECE) TakeCardMaterials();
  SetBackgroundInteractable(false);
  // The countdown would otherwise go on during the fade and could bring the buttons back.
  StopCountdown();
  StopStreamer();
  closingTask_ = Run(&OpenChestLayer::FadeOutAndHide);
}

Routine OpenChestLayer::FadeOutAndHide() {
  const Ref<CanvasGroup> group =
      BgButton ? BgButton->GetComponent<CanvasGroup>() : Ref<CanvasGroup>{};
  if (group) {
    group->SetAlpha(1);
    TweenAlpha(*group, 0, kCloseFade);
  }
  // The tween runs on its own, so the routine waits the same time before hiding the layer.
  co_await Seconds(kCloseFade);
  SetShown(BgButton, false);
  // The hidden group is made opaque again, ready for the next opening.
  if (group) group->SetAlpha(1);
  // Cleared before the chest screen is told, so an opening started from that call finds the layer
  // free to close.
  closing_ = false;
  const Ref<ChestControler> screen = ChestControler::Find();
  if (!screen) co_return;
  if (chestType == ChestType::ROLE_EQ) screen->OpenEquipChestQuit();
  if (isEquipBox) screen->OpenEquipChestQuit();
}

}  // namespace muster
