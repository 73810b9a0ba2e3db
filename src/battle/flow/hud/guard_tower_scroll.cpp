/*
 * Offers one random tower strength at a time in a guard battle. OpenScroll(true) starts the
 * countdown, draws a kind and a value, and shows them. The button grants the strength through
 * AddRealProp, at once for owners of the ad gift and otherwise after a watched video. Update
 * closes the offer when its time runs out. typeStrength and valueStrength carry the offer from the
 * draw to the grant, so what is shown is what the tower gets.
 */
#include "battle/flow/hud/guard_tower_scroll.h"

#include "battle/flow/hud/guard_property_text.h"
#include "core/sound/sound_manager.h"
#include "core/tables/guard_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/guard/defense_tower_manager.h"
#include "offers/ad_gift_data_manager.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(UITowerScrollControl);

namespace {

constexpr std::string_view kTipKey = "ScollTipRemainTimes";
constexpr std::string_view kVideo = "DefenseTowerStrengthInit";
constexpr int kWatched = 1;
// Has to match the number of lists in CalcPropAndSetValue, since the drawn kind is used as an
// index there.
constexpr int kStrengthKinds = 5;

// Without the manager the answer is no, and the player is sent to the video.
bool OwnsNoAds() {
  const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find();
  return noAds && noAds->IsBuyAdGift();
}

}  // namespace

// Multipliers are passed as factors, so 1.5 is converted as 150; the other kinds are passed as
// plain amounts. IsCharactor then cuts the decimals of a number that ends in a unit letter.
std::string TowerStrengthValueText(DefenseStaticHelper::EnumTowerStrength kind, float value) {
  using Kind = DefenseStaticHelper::EnumTowerStrength;
  switch (kind) {
    case Kind::ValueAttack:
    case Kind::SpeedAttack:
    case Kind::HpMax:
      return "x" + Buff::IsCharactor(ToolControler::UnitConversion(value * 100)) + "%";
    case Kind::ScopeAttack:
    case Kind::NumberAttack:
      return "+" + Buff::IsCharactor(ToolControler::UnitConversion(value));
  }
  return "";
}

// The flag matters only for HpMax; the other kinds have one name everywhere.
std::string_view TowerStrengthNameKey(DefenseStaticHelper::EnumTowerStrength kind, bool scroll) {
  using Kind = DefenseStaticHelper::EnumTowerStrength;
  switch (kind) {
    case Kind::ValueAttack:
      return "Text_DefendAttack";
    case Kind::SpeedAttack:
      return "Text_DefendAttackSpeed";
    case Kind::HpMax:
      return scroll ? "Text_DefendHP" : "Text_DefendMaxHP";
    case Kind::ScopeAttack:
      return "Text_DefendAttackRange";
    case Kind::NumberAttack:
      return "Text_DefendAttacknum";
  }
  return "";
}

void UITowerScrollControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("textNameProp", textNameProp)("textValueProp", textValueProp)("goRoot", goRoot);
  field("goAd", goAd)("animButton", animButton)("imageButtonTip", imageButtonTip);
  field("isShow", isShow)("typeStrength", typeStrength)("valueStrength", valueStrength);
}

void UITowerScrollControl::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OnButtonClick", &UITowerScrollControl::OnButtonClick);
}

void UITowerScrollControl::Awake() {
  if (goRoot) goRoot->SetActive(false);
  isShow = false;
}

void UITowerScrollControl::OpenScroll(bool isOpen) {
  // Closing leaves typeStrength and valueStrength alone, so a video that ends after the offer has
  // closed can still grant them.
  if (!isOpen) {
    if (goRoot) goRoot->SetActive(false);
    isShow = false;
    return;
  }
  currShowRemainTime = DefenseStaticHelper::timeCloseScoll;
  isShow = true;
  // The stored count starts at kTipOffers and drops by one per opening. The tenth opening reads 1,
  // shows the tip and stores 0; later ones read 0 and hide it.
  const int tips = preferences::GetInt(kTipKey, kTipOffers);
  if (imageButtonTip) imageButtonTip->object().SetActive(tips >= 1);
  preferences::SetInt(kTipKey, std::max(tips - 1, 0));
  if (goRoot) goRoot->SetActive(true);
  if (goAd) goAd->SetActive(!OwnsNoAds());
  // The draw comes before the name, which depends on the kind it picks.
  CalcPropAndSetValue();
  SetPropName();
}

void UITowerScrollControl::CalcPropAndSetValue() {
  // The upper bound is exclusive, so the kinds drawn are 0 to 4.
  typeStrength = static_cast<EnumTowerStrength>(RandomInt(0, kStrengthKinds));
  const DefenseBaseProp& base = ReadDefenseRelateData::Instance().defenseBaseProp;
  // In the order of the enum, because the kind picks its list by position.
  const std::vector<int>* limits[] = {&base.listValueAttackLimit, &base.listSpeedAttackLimit,
                                      &base.listHpLimit, &base.listScopeLimit,
                                      &base.listNumberLimit};
  const std::vector<int>& pair = *limits[static_cast<int>(typeStrength)];
  // A missing list counts as 0, and a single entry is used as both limits. An upper limit below
  // the lower one is raised to it, so a pair of 30 and 10 gives 30.
  const int low = pair.empty() ? 0 : pair[0];
  const int high = pair.size() < 2 ? low : std::max(pair[1], low);
  float value = static_cast<float>(RandomInt(low, high + 1));
  if (static_cast<int>(typeStrength) <= static_cast<int>(EnumTowerStrength::HpMax)) {
    // The tables hold the gain in percent: a drawn 50 becomes the factor 1.5, and 0 becomes 1,
    // which changes nothing.
    value = value / 100 + 1;
  }
  valueStrength = value;
  SetPropValue(value);
}

// Formats by typeStrength, so the kind has to be set first.
void UITowerScrollControl::SetPropValue(float value) {
  valueProp = value;
  if (textValueProp) textValueProp->SetText(TowerStrengthValueText(typeStrength, value));
}

void UITowerScrollControl::SetPropName() {
  if (textNameProp) textNameProp->SetText(UiText(TowerStrengthNameKey(typeStrength, true)));
}

void UITowerScrollControl::OnButtonClick() {
  PlaySound(EffectSoundType::按钮_大);
  if (OwnsNoAds()) {
    AddRealProp();
    return;
  }
  // The answer comes later, so the callback carries its own reference and tests it before use. Any
  // code but kWatched closes the offer without a grant and opens the loading-failed cover.
  SdkFuc::ClickAd(std::string(kVideo),
                  [self = Ref<UITowerScrollControl>(this)](int code, const std::string&) {
                    if (!self) return;
                    if (code == kWatched) {
                      self->AddRealProp();
                      return;
                    }
                    self->OpenScroll(false);
                    if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoadFailed(0);
                  });
}

// Taking an offer uses up one of the remaining scrolls, even when no tower is found. An offer that
// merely runs out does not lower the count here.
void UITowerScrollControl::AddRealProp() {
  if (const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find()) {
    tower->SetRealScollAddTowerStrength(typeStrength, valueStrength);
  }
  OpenScroll(false);
  --DefenseStaticHelper::Instance().ScollRemainTimes;
}

void UITowerScrollControl::Update() {
  if (!isShow) return;
  if (currShowRemainTime <= 0) {
    OpenScroll(false);
    return;
  }
  // Unscaled time keeps a sped-up battle from shortening the offer.
  currShowRemainTime -= Time::unscaled_delta();
  // At scale 2 a frame of 0.02 real seconds advances the animator by 0.01. The test also keeps a
  // scale of 0 out of the division.
  if (animButton && Time::scale() > 1) animButton->Advance(Time::unscaled_delta() / Time::scale());
}

}  // namespace muster
