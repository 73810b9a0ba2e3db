/*
 * Fills one exchange cell with diamonds, tactical guides or role fragments, and carries out the
 * exchange when its button is pressed. The three filling methods set the type, the price and the
 * key or copied offer, and ShowLook then picks the taken or the open look. A press checks the cell
 * against CavernStageDataManage before medals are spent, so a cell filled earlier does not act on
 * an offer that has changed since. Grant charges the medals and settles the offer by type, and
 * RefreshCavernViews then fills the lobby and an open popup again from the store.
 */
#include "menu/cavern/chllenge_change_unit.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/cavern_exchange.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/cavern/challenge_pop_up.h"
#include "menu/layer_controler.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/fly_ins.h"

namespace muster {

REGISTER_COMPONENT(ChllengeChangeUnit);

namespace {

constexpr Vec2 kDiamondPictureSize{138.84f, 109.18f};
constexpr Vec2 kDiamondPictureAt{0, 17};
constexpr Vec2 kGuidePictureSize{93.54f, 90.53f};
constexpr Vec2 kGuidePictureAt{0, 21};
constexpr std::string_view kGuidePicture = "UI/公用/icon_战术指南";
constexpr int kRoleIconStyle = 2;
// Local heights of the refusal hint and its timing: it slides to -12.4 in 0.2 s, waits 0.75 s and
// slides to -50 in 0.2 s, 1.15 s in all.
constexpr float kHintShown = -12.4f;
constexpr float kHintAway = -50;
constexpr float kHintSlide = 0.2f;
constexpr float kHintStay = 0.75f;
/// The languages' sizes never go below what the screens can read.
constexpr float kLeastReadable = 24;

// Diamonds and guides share one Image, so each filling sets its own size and position; otherwise a
// reused cell would keep the frame of its previous goods.
void PlacePicture(const Ref<Image>& picture, Vec2 size, Vec2 at) {
  if (!picture) return;
  RectTransform& box = picture->object().Require<RectTransform>();
  box.SetSize(size);
  box.SetAnchoredPosition(at);
}

int64_t Medals() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile ? profile->GetMilitaryExploitsNumber() : 0;
}

}  // namespace

void ChllengeChangeUnit::Fields(FieldList& field) {
  Component::Fields(field);
  field("dimonds", dimonds)("chanllengeGold", chanllengeGold)("bgImage", bgImage);
  field("bgGree", bgGree)("bgBlue", bgBlue)("gogoImage", gogoImage);
  field("dimondsNumber", dimondsNumber)("dimondsObj", dimondsObj)("dimondsImage", dimondsImage);
  field("dimondsSpList", dimondsSpList)("rolesObj", rolesObj)("rolesImage", rolesImage);
  field("noMoney", noMoney)("noMonneyText", noMonneyText)("buyDimondsButton", buyDimondsButton);
  field("chanllengeNumber", chanllengeNumber)("tomorroyNode", tomorroyNode)("tomory", tomory);
  field("reardKey", reardKey)("type", type);
}

void ChllengeChangeUnit::Actions(ActionList& action) {
  Component::Actions(action);
  action("OnBuyDimonds", &ChllengeChangeUnit::OnBuyDimonds);
}

void ChllengeChangeUnit::Start() {
  ShowPrice();
  if (buyDimondsButton) ToolControler::AddTriggersListener(*buyDimondsButton, true, true);
}

void ChllengeChangeUnit::ShowPrice() {
  if (chanllengeNumber) {
    chanllengeNumber->SetText(ToolControler::UnitConversion(static_cast<float>(chanllengeGold)));
  }
}

// --- Filling ------------------------------------------------------------------------------------

void ChllengeChangeUnit::SetDataByDimonds(int key) {
  if (const std::optional<ExchangeOffer> offer = DiamondOffer(key)) {
    dimonds = offer->amount;
    chanllengeGold = offer->price;
    // Keys count from 1 and the sprite list from 0: key 3 takes dimondsSpList[2]. Key 0 would wrap
    // to a huge size_t, which the bounds test rejects, so the picture stays as it is.
    const size_t picture = static_cast<size_t>(key - 1);
    if (dimondsImage && picture < dimondsSpList.size())
      dimondsImage->SetSprite(dimondsSpList[picture]);
  }
  PlacePicture(dimondsImage, kDiamondPictureSize, kDiamondPictureAt);
  ShowPrice();
  // Dropping an earlier fragment offer matters on reuse: OnBuyDimonds looks at data for the
  // max-level test whatever the type, so a leftover role could count against a diamond purchase.
  data.reset();
  reardKey = key;
  type = static_cast<int>(ExchangeKind::Diamonds);
  SetShown(rolesObj, false);
  SetShown(dimondsObj, true);
  if (dimondsNumber) dimondsNumber->SetText(fmt::format("{}", dimonds));
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  // The empty iterator stands in only when there is no store, and the test of store below keeps it
  // from being compared. A key the store does not hold is shown as not taken, but StillOffered
  // turns it down on the press.
  const auto bought =
      store ? store->_save_data._reward_state.find(key) : std::map<int, bool>::const_iterator();
  ShowLook(store && bought != store->_save_data._reward_state.end() && bought->second);
  GetText();
}

void ChllengeChangeUnit::SetDataByTacticalGuide(int key) {
  if (const std::optional<ExchangeOffer> offer = GuideOffer(key)) {
    dimonds = offer->amount;
    chanllengeGold = offer->price;
  }
  PlacePicture(dimondsImage, kGuidePictureSize, kGuidePictureAt);
  if (dimondsImage) dimondsImage->LoadSprite(kGuidePicture);
  ShowPrice();
  data.reset();
  reardKey = key;
  type = static_cast<int>(ExchangeKind::Guide);
  SetShown(rolesObj, false);
  SetShown(dimondsObj, true);
  if (dimondsNumber) dimondsNumber->SetText(fmt::format("{}", dimonds));
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  const auto bought = store ? store->_save_data._tacticalGuide_state.find(key)
                            : std::map<int, bool>::const_iterator();
  ShowLook(store && bought != store->_save_data._tacticalGuide_state.end() && bought->second);
  GetText();
}

// A fragment cell is known by the index in its copied offer. reardKey is not set here and keeps
// whatever value it had, so code for fragments must go by data->_index.
void ChllengeChangeUnit::SetData(const CavernRewardRole& offer) {
  type = static_cast<int>(ExchangeKind::Fragments);
  data = offer;
  SetShown(rolesObj, true);
  SetShown(dimondsObj, false);
  chanllengeGold = FragmentOffer(offer._number).price;
  ShowLook(offer._is_receive);
  if (rolesImage) rolesImage->SetSprite(UIDatamManager::GetRoleIcon(offer._type, kRoleIconStyle));
  if (dimondsNumber) dimondsNumber->SetText(fmt::format("{}", offer._number));
  ShowPrice();
  GetText();
}

// A taken offer wins over any balance. A balance equal to the price is enough: 300 medals against
// a price of 300 go on to CanRecive. The price must be set before this is called.
void ChllengeChangeUnit::ShowLook(bool taken) {
  if (taken) return Recive();
  if (Medals() < chanllengeGold) return NoRecive();
  CanRecive();
}

void ChllengeChangeUnit::Recive() {
  if (bgImage) bgImage->SetSprite(bgGree);
  if (noMoney) noMoney->object().SetActive(false);
  SetShown(buyDimondsButton, false);
  SetShown(gogoImage, true);
  SetShown(tomorroyNode, true);
}

// Keeps the hint object active in the open look; what the player sees of it depends on its
// CanvasGroup alpha and its height, which Refuse drives.
void ChllengeChangeUnit::NoRecive() {
  if (bgImage) bgImage->SetSprite(bgBlue);
  if (noMoney) noMoney->object().SetActive(true);
  SetShown(buyDimondsButton, true);
  SetShown(gogoImage, false);
  SetShown(tomorroyNode, false);
}

// Affordable and unaffordable offers share one look, with the buy button up in both; a shortage is
// told on the press, through Refuse.
void ChllengeChangeUnit::CanRecive() { NoRecive(); }

void ChllengeChangeUnit::GetText() {
  if (noMonneyText) noMonneyText->SetText(UiText("MedalInadequate"));
  if (tomory) tomory->SetText(UiText("WaiteAndReresh"));
  const SystemLanguage language = ReadTextConfig::Instance().language();
  std::optional<std::pair<float, float>> sizes;
  if (IsChineseLanguage(language)) sizes = {22, 23};
  if (language == SystemLanguage::English || language == SystemLanguage::Korean) sizes = {20, 23};
  if (language == SystemLanguage::Japanese) sizes = {20, 13};
  if (!sizes) return;
  // The sizes listed above all lie below 24, so the floor decides: English has 20 and 23, and both
  // texts end up at 24. A language without an entry has already returned and keeps the sizes it
  // had.
  if (tomory) tomory->SetFontSize(std::max(sizes->first, kLeastReadable));
  if (noMonneyText) noMonneyText->SetFontSize(std::max(sizes->second, kLeastReadable));
}

// --- The exchange -------------------------------------------------------------------------------

bool ChllengeChangeUnit::StillOffered() const {
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  if (!store) return false;
  const CavernSave& save = store->_save_data;
  switch (static_cast<ExchangeKind>(type)) {
    case ExchangeKind::Diamonds: {
      const auto offer = save._reward_state.find(reardKey);
      return offer != save._reward_state.end() && !offer->second;
    }
    case ExchangeKind::Guide: {
      const auto offer = save._tacticalGuide_state.find(reardKey);
      return offer != save._tacticalGuide_state.end() && !offer->second;
    }
    case ExchangeKind::Fragments:
      for (const CavernRewardRole& offer : save._reward_role_state) {
        // The index alone does not prove that this is the same offer. Role and amount must match
        // too, so a slot that now holds another role, or 20 fragments where the cell shows 10,
        // counts as gone.
        if (data && offer._index == data->_index) {
          return offer._type == data->_type && offer._number == data->_number && !offer._is_receive;
        }
      }
      return false;
  }
  return false;
}

void ChllengeChangeUnit::OnBuyDimonds() {
  PlaySound(EffectSoundType::按钮_大);
  PlaySound(EffectSoundType::奖励小弹窗);
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  // The offers may have been rolled again since this cell was filled: a cell of the old set
  // would pay its old price and mark some other offer, so the views are filled anew instead.
  if (!store || store->GetUpdateTime() < 0 || !StillOffered()) {
    RefreshCavernViews();
    return;
  }
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  const bool atMax = data && roles && roles->IsRoleMaxLevel(data->_type);
  // The balance is read at the press, not taken from the last filling, since medals may have been
  // spent elsewhere in between.
  if (const auto refusal =
          ExchangeRefusal(static_cast<ExchangeKind>(type), atMax, Medals(), chanllengeGold)) {
    Refuse(*refusal);
    return;
  }
  Grant();
  RefreshCavernViews();
}

// Expects OnBuyDimonds to have checked the offer and the balance; profile and store are tested
// here before anything is charged. The branches charge the medals first and then pass the key or
// index to the store. The flying icons are decoration, and a missing one does not hold up the
// exchange.
void ChllengeChangeUnit::Grant() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  if (!profile || !store) return;
  const Ref<GetGoldDimondsControler> flyIns = GetGoldDimondsControler::Find();
  switch (static_cast<ExchangeKind>(type)) {
    case ExchangeKind::Guide:
      if (flyIns && dimondsImage) flyIns->GetTacticalGuide(dimondsImage->object());
      profile->ChangeMilitaryExploits(-chanllengeGold, true);
      profile->ChangeTacticalGuide(dimonds, true);
      store->RewardTacticalGuideByID(reardKey);
      break;
    case ExchangeKind::Fragments: {
      // A fragment cell always holds its offer; one without is not charged.
      if (!data) break;
      const Ref<ExpParticControler> sparks = ExpParticControler::Find();
      const Ref<LayerControler> menu = LayerControler::Find();
      if (sparks && rolesImage && menu && menu->levelButton) {
        sparks->ShowExpParticByPosAndScale(rolesImage->object(), menu->levelButton->object(),
                                           nullptr, true);
      }
      profile->ChangeMilitaryExploits(-chanllengeGold, true);
      store->RewardByType(data->_index);
      break;
    }
    case ExchangeKind::Diamonds:
      if (flyIns && dimondsImage) flyIns->GetDimond(dimondsImage->object(), dimonds);
      profile->ChangeMilitaryExploits(-chanllengeGold, true);
      profile->ChangeDiamond(dimonds, true, true);
      store->RewardByID(reardKey);
      break;
  }
}

// Replaces the usual shortage text with the reason under key; GetText puts the default back at the
// next filling.
void ChllengeChangeUnit::Refuse(std::string_view key) {
  if (noMonneyText) noMonneyText->SetText(UiText(key));
  if (!noMoney) return;
  const Ref<Object> hint(&noMoney->object());
  hint->SetActive(true);
  // The previous run ended at alpha 0 with the object still active, so alpha has to return to 1 or
  // the next slide would be invisible.
  const Ref<CanvasGroup> look = hint->GetComponent<CanvasGroup>();
  if (look) look->SetAlpha(1);
  Sequence(hint)
      .Append(TweenLocalY(hint, kHintShown, kHintSlide))
      .AppendInterval(kHintStay)
      .Append(TweenLocalY(hint, kHintAway, kHintSlide))
      .AppendCallback([look] {
        if (look) look->SetAlpha(0);
      });
}

void RefreshCavernViews() {
  if (const Ref<ChallengeLayer> lobby = ChallengeLayer::Find()) lobby->SetData(false, false);
  if (const Ref<ChallengePopUp> popup = ChallengePopUp::Find(); popup && popup->is_open()) {
    popup->SetData();
  }
}

}  // namespace muster
