/*
 * Sells VIP from a popup, hands back a VIP that is pending, and animates the icons that fly to the
 * menu. PlayerConfig holds the VIP state and BackGift the pending mark; SetInformButtonData reads
 * both to decide which of two menu buttons shows. A purchase runs from BuyButton to OnBought,
 * which activates VIP, closes the window and sends the bonuses flying. VipBackPop grants the
 * pending VIP as it opens and flies its icon as it closes. Both paths meet in
 * VipImageMove::VipImagePoint, which refreshes the menu button when the icon lands, so callers
 * change the VIP state first.
 */
#include "menu/daily/vip_controlor.h"

#include <fmt/format.h>

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/layer_controler.h"
#include "offers/windows/back_gift.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/fly_ins.h"
#include "progress/information_controler.h"
#include "sdk/network_check.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(VipControlor);
REGISTER_COMPONENT(VipBackPop);
REGISTER_COMPONENT(VipImageMove);
REGISTER_COMPONENT(SuperIconMoveAnim);

namespace {

constexpr float kPressedScale = 1.05f;
constexpr int kButtonLayer = 1;
constexpr std::string_view kHighlight = "F6BD4C";
constexpr Color kBoughtText{80 / 255.0f, 76 / 255.0f, 76 / 255.0f, 1};
constexpr Color kOnSaleText{192 / 255.0f, 53 / 255.0f, 70 / 255.0f, 1};

/// The window's two layouts: with the level preview for a player who may still buy, without it
/// once bought. The body's top stays `bodyTop` above the screen's middle.
struct VipLayout {
  Vec2 body;
  float bodyTop;
  Vec2 bonusBlock;
};
constexpr VipLayout kBoughtLayout{{646.3f, 865.6f}, 432, {524, 116}};
constexpr VipLayout kOnSaleLayout{{646.3f, 992.2f}, 469, {524, 237.53f}};

std::string Plus(int64_t amount) {
  return "+" + ToolControler::UnitConversion(static_cast<float>(amount));
}

float BenefitFontSize(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese:
      return 20;
    case SystemLanguage::English:
      return 26;
    case SystemLanguage::Korean:
    case SystemLanguage::Russian:
      return 30;
    case SystemLanguage::Italian:
    case SystemLanguage::German:
      return 32;
    default:
      return IsChineseLanguage(language) ? 33 : 36;
  }
}

/// Where `obj` is, in the space of `space`.
Vec3 In(const Object& obj, const Object& space) {
  return ToolControler::LocalPositonToLocalPosition(obj, space);
}

}  // namespace

void VipControlor::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("vipButton", vipButton)("vipButtonYes", vipButtonYes)("vipButtonNo", vipButtonNo);
  field("vipButtonPartic", vipButtonPartic)("anim", anim)("vipBackButton", vipBackButton);
  field("vipBackButtonText", vipBackButtonText)("mask", mask)("showHidLyaer", showHidLyaer);
  field("closeButton", closeButton)("layertitle", layertitle)("layerDes", layerDes);
  field("addChestNumberDes", addChestNumberDes)("addGoldnumberDes", addGoldnumberDes);
  field("addMedalDes", addMedalDes)("addExpDes", addExpDes)("vipIcon", vipIcon);
  field("goldIcon", goldIcon)("medalIcon", medalIcon)("expIcon", expIcon)("deObj", deObj);
  field("deTitle", deTitle)("deDes", deDes)("deAddChestNumberDes", deAddChestNumberDes);
  field("deGoldeNumber", deGoldeNumber)("deExpNumber", deExpNumber);
  field("deMedalNumebr", deMedalNumebr)("buyButton", buyButton)("buyButtonYes", buyButtonYes);
  field("buyButtonNo", buyButtonNo)("buyButtonText", buyButtonText)("levelObj", levelObj);
  field("levelObjDes", levelObjDes)("levelGoldText", levelGoldText);
  field("levelDimondText", levelDimondText)("levelShovelText", levelShovelText);
  field("levelBoxText", levelBoxText)("flowerParitic", flowerParitic);
}

void VipControlor::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("BuyButton", &VipControlor::BuyButton)("OnBackButton", &VipControlor::OnBackButton);
}

void VipControlor::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHidLyaer;
}

// The menu buttons live in the menu's own layout, so they are bound here rather than by it.
void VipControlor::Start() {
  if (vipButton) vipButton->on_click.Add(this, &VipControlor::OpenLayer);
  if (vipBackButton) vipBackButton->on_click.Add(this, &VipControlor::OnBackButton);
  for (const Ref<Button>& button : {closeButton, vipButton, buyButton, vipBackButton})
    if (button)
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  GetText();
  SetInformButtonData();
}

// Reached by a tap on vipButton and by the delayed call from NeedOpen, so an automatic offer marks
// the window as opened just as a tap does.
void VipControlor::OpenLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::OpenLayer();
  SetData();
  if (const Ref<PlayerConfig> config = PlayerConfig::Find()) config->SetIsOpenVipLayer(true);
  GetText();
}

void VipControlor::CloseLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::CloseLayer();
}

void VipControlor::SetData() {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  // Without a config the window keeps its last look, since both the layout and the amounts depend
  // on it.
  if (!config) return;
  const bool bought = config->GetVIPState();
  if (buyButton) {
    if (const Ref<Image> image = buyButton->GetComponent<Image>())
      image->SetSprite(bought ? buyButtonNo : buyButtonYes);
    buyButton->SetInteractable(!bought);
  }
  if (buyButtonText) {
    buyButtonText->SetColor(bought ? kBoughtText : kOnSaleText);
    buyButtonText->SetText(bought ? UiText("Alreadypurchased")
                                  : UiText("BUG") + (SdkFuc::IsChiese() ? "   68元" : "   $9.99"));
  }
  SetText(deDes, UiText(bought ? "VipPopDeDesBuyYes" : "VipPopDeDesBuyNo"));
  if (levelObj) levelObj->SetActive(!bought);
  const VipLayout& layout = bought ? kBoughtLayout : kOnSaleLayout;
  SetSize(showHidLyaer, layout.body);
  // The position is the body's middle, so half the height comes off the wanted top: bought gives
  // 432 - 865.6 / 2 = -0.8, and on sale gives 469 - 992.2 / 2 = -27.1. A changed height in the
  // layout table therefore keeps the top in place.
  if (showHidLyaer) showHidLyaer->SetLocalPosition({0, layout.bodyTop - layout.body.y / 2, 0});
  SetSize(deObj, layout.bonusBlock);
  SetText(deGoldeNumber, Plus(config->GetGoldByVIP()));
  SetText(deExpNumber, Plus(config->GetExpByVIP()));
  SetText(deMedalNumebr, Plus(config->GetMilitaryExploitsByVIP()));

  // What the collected experience would unlock on the level track, by reward kind.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // With no profile the list is empty, and the four level amounts below read 0.
  const std::vector<RewardData> unlocked =
      profile ? profile->GetOpenVIPReward() : std::vector<RewardData>{};
  // Takes the first reward of the kind and doesn't add up repeats: two entries of type 1 with 100
  // and 50 would show just the 100. A kind that is absent shows 0.
  const auto amountOf = [&unlocked](int type) {
    for (const RewardData& reward : unlocked)
      if (reward._type == type) return ToolControler::UnitConversion(reward._number);
    return std::string("0");
  };
  SetText(levelGoldText, amountOf(1));
  SetText(levelDimondText, amountOf(2));
  SetText(levelShovelText, amountOf(3));
  SetText(levelBoxText, amountOf(4));
}

// Runs at Start and again on each opening, so the texts are looked up afresh. Lines that carry
// asterisk marks must pass through ChangeDesColor, or the stars would show; the chest line goes in
// as it stands.
void VipControlor::GetText() {
  SetText(vipBackButtonText, UiText("VipBackButtonDes"));
  SetText(layertitle, UiText("VipPopTitle"));
  SetText(layerDes, ChangeDesColor(UiText("VipPopDes")));
  SetText(addChestNumberDes, UiText("VipPopAddChest"));
  SetText(deAddChestNumberDes, UiText("VipPopAddChest"));
  SetText(addGoldnumberDes, ChangeDesColor(UiText("VipPopAddGold")));
  SetText(addMedalDes, ChangeDesColor(UiText("VipPopAddMedal")));
  SetText(addExpDes, ChangeDesColor(UiText("VipPopAddExp")));
  SetText(deTitle, UiText("VipPopDeTitle"));
  SetText(levelObjDes, UiText("VipPopDeDesLevelAddDes"));
  SetTextFont();
}

// Cuts the text at asterisks, drops them and colours just the second piece. "Get *50%* more"
// becomes "Get ", a coloured "50%" and " more"; in "a*b*c*d" only b is coloured. Text without a
// star comes back unchanged, and a single star colours all that follows it.
std::string VipControlor::ChangeDesColor(std::string_view str) {
  std::string joined;
  size_t index = 0;
  size_t from = 0;
  while (true) {
    const size_t star = str.find('*', from);
    const std::string_view piece =
        str.substr(from, star == std::string_view::npos ? std::string_view::npos : star - from);
    joined += index == 1 ? ToolControler::TextColor(kHighlight, piece) : std::string(piece);
    if (star == std::string_view::npos) break;
    // A star at the very end puts from at the string's size, which substr accepts, giving one last
    // empty piece.
    from = star + 1;
    ++index;
  }
  return joined;
}

void VipControlor::SetTextFont() {
  const float size = BenefitFontSize(ReadTextConfig::Instance().language());
  for (const Ref<Text>& text : {addChestNumberDes, addGoldnumberDes, addMedalDes, addExpDes})
    if (text) text->SetFontSize(size);
}

void VipControlor::SetInformButtonData() {
  // A pending VIP comes first: the back button takes the place of vipButton, and neither the
  // animation nor the sprites are touched.
  if (BackGift::GetVipBack()) {
    if (vipButton) vipButton->object().SetActive(false);
    if (vipBackButton) vipBackButton->object().SetActive(true);
    return;
  }
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const bool shownToday = config && config->_save_data._is_open_vip;
  // VipImageMove switches the animator off during its flight and calls this method midway; the
  // enabled test skips Play then.
  if (anim && anim->enabled()) anim->Play(shownToday ? "None" : "VipButtonScale", kButtonLayer, 0);
  if (vipButton) vipButton->object().SetActive(true);
  if (vipBackButton) vipBackButton->object().SetActive(false);
  const bool vip = config && config->GetVIPState();
  if (vipButton)
    if (const Ref<Image> image = vipButton->GetComponent<Image>())
      image->SetSprite(vip ? vipButtonYes : vipButtonNo);
  if (vipButtonPartic) vipButtonPartic->SetActive(vip);
}

// Offers the window once the player has more than kStagesBeforeOffer passed stages; exactly that
// many isn't enough. An existing VIP or a window already marked as opened ends it.
void VipControlor::NeedOpen() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  if (!profile || !config) return;
  if (profile->_save_data._past_stage_list.size() <= kStagesBeforeOffer) return;
  if (config->_save_data._is_open_vip || config->GetVIPState()) return;
  // Dropping a waiting call first means repeated requests leave one opening, timed from the latest
  // request.
  CancelInvoke(&VipControlor::OpenLayer);
  Invoke(&VipControlor::OpenLayer, kOfferDelay);
}

// One purchase at a time: the cover catches a second tap, and a tap that slips through in the
// same frame finds the purchase under way.
void VipControlor::BuyButton() {
  if (buying_) return;
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  if (config && config->GetVIPState()) return;
  // Raised before the purchase call, since OnBought lowers it and might be called at once.
  buying_ = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  SdkFuc::BuyProductId(std::string(kProduct),
                       WhileAlive([this](int code, const std::string&) { OnBought(code); }));
}

void VipControlor::OnBought(int code) {
  buying_ = false;
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    return;
  }
  PlaySound(EffectSoundType::奖励小弹窗);
  if (cover) cover->CloseADLoading();
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  // Skipped if VIP has become active another way while the purchase ran, such as the pending one
  // from VipBackPop.
  if (config && !config->GetVIPState()) config->ActivationVIP();
  CloseLayer();
  const Ref<LayerControler> menu = LayerControler::Find();
  if (menu) menu->SetLevelAndPro();
  FlyBonuses();
  ShowParticle(flowerParitic);
  if (const Ref<InformationControler> information = InformationControler::Find()) {
    information->SetAchiveData(true);
    information->SetTaskData(false, false);
  }
  NetworkCheck::PushCloudSave();
}

// A missing icon or config drops its own flight and leaves the others running. The VIP icon's
// flight also refreshes the menu button when it lands.
void VipControlor::FlyBonuses() {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  if (const Ref<VipImageMove> flight = VipImageMove::Find(); flight && vipIcon && vipButton)
    flight->VipImagePoint(*vipIcon, vipButton->object());
  const Ref<GetGoldDimondsControler> flights = GetGoldDimondsControler::Find();
  if (flights && goldIcon && config) flights->GetGold(*goldIcon, config->GetGoldByVIP());
  const Ref<LayerControler> menu = LayerControler::Find();
  if (const Ref<ExpParticControler> spark = ExpParticControler::Find();
      spark && expIcon && menu && menu->levelButton) {
    // OnBought has already refreshed the level display once; this repeats it when the spark calls
    // back, testing menu again since it may be gone by then.
    spark->ShowExpParticByPos(*expIcon, menu->levelButton->object(), [menu] {
      if (menu) menu->SetLevelAndPro();
    });
  }
  if (flights && medalIcon) flights->GetMedal(*medalIcon);
}

void VipControlor::OnBackButton() {
  PlaySound(EffectSoundType::按钮_大);
  // The button can outlast the pending VIP; a tap then just puts the normal VIP button back.
  if (!BackGift::GetVipBack()) return SetInformButtonData();
  if (const Ref<VipBackPop> popup = VipBackPop::Find()) popup->OpenLayer();
}

void VipBackPop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("particle", particle);
}

void VipBackPop::Awake() {
  layerType = LayerType::Scale;
  // Here mask is a Button that Start binds to CloseLayer, while Layermask takes its Image.
  if (mask) Layermask = mask->GetComponent<Image>();
  thisLayer = showHideLayer;
}

void VipBackPop::Start() {
  if (mask) mask->on_click.Add(this, &VipBackPop::CloseLayer);
}

// The pending mark goes before VIP is granted, so that a second opening finds nothing to hand
// over and a kill in between leaves VIP given once at most.
void VipBackPop::OpenLayer() {
  if (is_open()) return;
  const bool pending = BackGift::GetVipBack();
  UIBase::OpenLayer();
  ShowParticle(particle);
  if (!pending) return;
  BackGift::SetVipBack(0);
  if (const Ref<PlayerConfig> config = PlayerConfig::Find()) config->ActivationVIP();
}

void VipBackPop::CloseLayer() {
  if (!is_open()) return;
  UIBase::CloseLayer();
  if (particle) particle->object().SetActive(false);
  const Ref<VipControlor> window = VipControlor::Find();
  const Ref<VipImageMove> flight = VipImageMove::Find();
  // Hidden right away; vipButton returns later, when the flight's callback runs
  // SetInformButtonData. Without the pieces for a flight, that method is called directly.
  if (window && window->vipBackButton) window->vipBackButton->object().SetActive(false);
  if (window && flight && showHideLayer && window->vipButton)
    flight->VipImagePoint(*showHideLayer, window->vipButton->object());
  else if (window)
    window->SetInformButtonData();
}

void VipImageMove::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("vipImage", vipImage);
}

void VipImageMove::VipImagePoint(const Object& starObj, const Object& endObj) {
  if (!vipImage) return;
  const Vec3 start = In(starObj, object());
  const Vec3 end = In(endObj, object());
  vipImage->SetLocalPosition(start);
  vipImage->SetLocalScale(1.0f);
  vipImage->SetActive(true);
  const Ref<VipControlor> window = VipControlor::Find();
  const Ref<Animator> anim = window ? window->anim : Ref<Animator>{};
  // The animator stays off until the sequence ends, so it can't write the button's scale while the
  // tweens below change it.
  if (anim) anim->SetEnabled(false);
  // The callbacks hold these references instead of reading members, and test them again when they
  // run.
  const Ref<Object> image = vipImage;
  const Ref<Object> button =
      window && window->vipButton ? Ref<Object>(window->vipButton->object()) : Ref<Object>{};
  // In order: the image shrinks to 0.2 while it travels, vanishes, the button swells to 1.2, its
  // look is refreshed at the peak, it settles back to 1.0 and the animator resumes. Without a
  // button the swell and settle are left out.
  Sequence sequence = Sequence(this)
                          .Append(TweenScale(image, 0.2f, kFlightSeconds))
                          .Join(TweenLocalPosition(image, end, kFlightSeconds))
                          .AppendCallback([image] {
                            if (image) image->SetActive(false);
                          });
  if (button) sequence = sequence.Append(TweenScale(button, 1.2f, kPopSeconds));
  sequence = sequence.AppendCallback([window] {
    if (!window) return;
    window->SetInformButtonData();
    if (window->flowerParitic) window->flowerParitic->object().SetActive(false);
  });
  if (button) sequence = sequence.Append(TweenScale(button, 1.0f, kPopSeconds));
  sequence.AppendCallback([anim] {
    if (anim) anim->SetEnabled(true);
  });
}

void SuperIconMoveAnim::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("vip_icon", vip_icon)("giftpack_icon", giftpack_icon);
}

void SuperIconMoveAnim::VipImagePoint(const Object& starObj, const Object& endObj) {
  if (!vip_icon) return;
  const Vec3 start = In(starObj, object());
  const Vec3 end = In(endObj, object());
  vip_icon->SetActive(true);
  // The child's size multiplies with the parent's: 6.0 x 0.2 = 1.2 at the start, 3.0 in the middle
  // and 1.8 on arrival.
  if (!vip_icon->children().empty()) vip_icon->children().front()->SetLocalScale(6.0f);
  vip_icon->SetLocalScale(0.2f);
  vip_icon->SetLocalPosition(start);
  const Ref<Object> icon = vip_icon;
  // Three stages taking 0.3 + 0.5 + 0.3 = 1.1 seconds: out to this object's origin, a pause, then
  // on to the end. The pause is a tween from scale 0.5 to 0.5, which changes nothing but fills the
  // time.
  Sequence(this)
      .Append(TweenScale(icon, 0.5f, 0.3f))
      .Join(TweenLocalPosition(icon, Vec3(0), 0.3f))
      .Append(TweenScale(icon, 0.5f, 0.5f))
      .Append(TweenLocalPosition(icon, end, 0.3f))
      .Join(TweenScale(icon, Vec3(0.3f, 0.3f, 0), 0.3f))
      .AppendCallback([icon] {
        if (icon) icon->SetActive(false);
      });
}

void SuperIconMoveAnim::GiftPackImagePoint(const Object& starObj, const Object& endObj,
                                           Asset<Sprite> _icon) {
  if (!giftpack_icon) return;
  Object& icon = giftpack_icon->object();
  // The sprite goes in before SetNativeSize, which takes the size from it.
  giftpack_icon->SetSprite(std::move(_icon));
  giftpack_icon->SetNativeSize();
  icon.SetLocalPosition(In(starObj, object()));
  // Reset on each flight, because the last one left the icon at 0.6.
  icon.SetLocalScale(1.0f);
  icon.SetActive(true);
  const Ref<Object> flying = icon;
  Sequence(this)
      .Append(TweenScale(flying, Vec3(0.6f, 0.6f, 1), 0.5f))
      .Join(TweenLocalPosition(flying, In(endObj, object()), 0.5f))
      .AppendCallback([flying] {
        if (flying) flying->SetActive(false);
      });
}

}  // namespace muster
