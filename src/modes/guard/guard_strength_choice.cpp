/*
 * Drives two reward choices of a guard battle: one offered between layers, one when a resumed run
 * skips ahead. The first draws random rows, paints one slot per row, stops the time scale and, on
 * a press, finds the row by the id that the pressed button carries as its name, applies it and
 * restores the scale. Its detail window only shows text on top of that pause. The second gathers
 * toggled items in a selection list whose size is held to the player's allowance, then hands their
 * values, plain or doubled, to the tower and lets the game continue. Its countdown and button
 * animations run on unscaled time.
 */
#include "modes/guard/guard_strength_choice.h"

#include <cmath>

#include "battle/flow/hud/guard_mode_skill.h"
#include "battle/flow/hud/guard_property_text.h"
#include "battle/flow/hud/guard_tower_scroll.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/data/fields.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "modes/guard/defense_tower_manager.h"
#include "offers/ad_gift_data_manager.h"
#include "profile/player_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(AttributeUpPopUp);
REGISTER_COMPONENT(AttributeDetailPopUp);
REGISTER_COMPONENT(UIGoInitStrengthTower);
REGISTER_COMPONENT(UIGoInitStrengthTowerItem);

namespace {

// Rows with this `TypeStrength` take their icon, and the effect played after the choice, from
// `TypeAirDrop` instead of from the strength type.
constexpr int kAirdropStrength = 4;
// The one callback code that `OnButtonDoubleClick` takes as a completed video; every other code
// ends in the undoubled strengths.
constexpr int kWatched = 1;
constexpr std::string_view kVideo = "DefenseTowerStrengthInit";
/// The channels of the China build on which the video offers stay.
constexpr std::string_view kVideoChannels[] = {"Quorbin", "dravelin", "_default_", "zu"};

/// The airdrop item that a strength row's `TypeAirDrop` names, if any.
std::optional<AirdropType> AirdropOfRow(int typeAirDrop) {
  switch (typeAirDrop) {
    case 1:
      return AirdropType::Electron_Shock;
    case 2:
      return AirdropType::Fire_Bomb;
    case 3:
      return AirdropType::Warping_Point;
    case 4:
      return AirdropType::Battery;
    default:
      return std::nullopt;
  }
}

// Without a gift manager the player counts as not owning the purchase.
bool OwnsNoAds() {
  const Ref<AdGiftDataManager> noAds = AdGiftDataManager::Find();
  return noAds && noAds->IsBuyAdGift();
}

// Outside the China build nothing is barred. Inside it the list works as an allow list: "zu" keeps
// the video offer, while a channel that is not listed loses it.
bool VideoChannelBarred() {
  if (!SdkFuc::IsChiese()) return false;
  const std::string channel = SdkFuc::GetChineseChannel();
  return std::find(std::begin(kVideoChannels), std::end(kVideoChannels), channel) ==
         std::end(kVideoChannels);
}

// Turns a bonus share into the resulting total, rounded up to a whole percent: 0.25 becomes 0.25 *
// 100 + 100 = 125, shown as "x125%".
std::string PercentText(double value) {
  return fmt::format("x{}%", static_cast<int>(std::ceil(static_cast<float>(value) * 100 + 100)));
}

}  // namespace

// --- The choice between layers ------------------------------------------------------------------

void AttributeUpPopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("attributeup_root", attributeup_root)("_mask", _mask)("anim_root", anim_root);
  field("title_text", title_text)("title1_text", title1_text)("attribute_list", attribute_list);
  field("_level_sprite_1", _level_sprite_1)("_level_sprite_2", _level_sprite_2);
  field("_level_sprite_3", _level_sprite_3)("is_open", is_open);
}

// Registers `waitstop` by name for the animation clip; the two press handlers are bound to the
// slot buttons in `Awake` instead.
void AttributeUpPopUp::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("waitstop", &AttributeUpPopUp::waitstop);
}

void AttributeUpPopUp::Awake() {
  layerType = LayerType::Scale;
  Layermask = _mask;
  thisLayer = anim_root;
  for (const Ref<Object>& slot : attribute_list) {
    if (!slot) continue;
    // These lookups have to run before the first `UpAttributeItem`, which renames a slot's first
    // two children to the row's id. After that the buttons can no longer be found under these
    // names.
    for (const char* name : {"帮助按钮", "背景"}) {
      const Ref<Object> child = slot->Find(name);
      const Ref<Button> button = child ? child->GetComponent<Button>() : Ref<Button>();
      if (!button) continue;
      // Decided now and captured by value, because the button's name will have changed by the time
      // it is pressed.
      const bool detail = std::string_view(name) == "帮助按钮";
      const Ref<Object> pressed = child;
      button->on_click.Add(this, [this, detail, pressed] {
        // The name is read at press time, not at binding, since each new offer writes other ids
        // into the same buttons.
        pressedName_ = pressed ? pressed->name() : "";
        if (detail) {
          LookDetail();
        } else {
          SureChange();
        }
      });
      ToolControler::AddButtonScaleAndLiget(button, ButtonDown::Scale);
    }
  }
}

void AttributeUpPopUp::PlayRoot(std::string_view state) {
  if (!attributeup_root) return;
  if (const Ref<Animator> animator = attributeup_root->GetComponent<Animator>()) {
    animator->Play(state, 0, 0);
  }
}

// The order matters: `SetData` clears `is_open` again when there is nothing to offer, and the
// pause comes only after that check. Pausing first would leave the battle standing still with no
// option to press.
void AttributeUpPopUp::OpenPlane(int m_level) {
  if (is_open) return;
  is_open = true;
  if (attributeup_root) attributeup_root->SetActive(true);
  PlayRoot("OpenPopUp");
  SetData(m_level);
  if (!is_open) return;
  waitstop();
}

void AttributeUpPopUp::SetData(int m_level) {
  if (title_text)
    title_text->SetText(fmt::format("{} {} !", UiText("Text_DefendLevelUP"), m_level));
  if (title1_text) title1_text->SetText(UiText("Text_DefendChooseReward"));
  // The rows are kept as the current offer: `UpAttribute` paints them and `SureChange` accepts
  // only ids found among them.
  _temp_data = UIDatamManager::RandomAttribute();
  if (_temp_data.empty()) {
    LogError("强化数据为空");
    // Undoes the opening by hand rather than through `ClosePlane`: on the way from `OpenPlane` the
    // pause has not been set yet, so there is no time scale to bring back.
    is_open = false;
    PlayRoot("ClosePopUp");
    return;
  }
  UpAttribute();
}

// Slots and rows are paired by index. With two rows and three slots the third slot is hidden; rows
// beyond the last slot are not shown.
void AttributeUpPopUp::UpAttribute() {
  for (size_t i = 0; i < attribute_list.size(); ++i) {
    const Ref<Object>& slot = attribute_list[i];
    if (!slot) continue;
    slot->SetActive(i < _temp_data.size());
    if (i < _temp_data.size()) UpAttributeItem(*slot, _temp_data[i]);
  }
}

void AttributeUpPopUp::UpAttributeItem(Object& slot, const DefenseStrengthData& row) {
  // The two buttons, the slot's first children, carry the id as their names.
  const std::string id = fmt::format("{}", row.ID);
  // `PressedId` later reads the id back from these names, so the two buttons must stay the slot's
  // first two children.
  for (int i = 0; i < 2 && i < slot.child_count(); ++i) slot.child(i)->SetName(id);
  if (const Ref<Object> icon = slot.Find("Icon")) {
    Image& image = icon->Require<Image>();
    if (row.TypeStrength == kAirdropStrength) {
      // An airdrop row with an unknown item number leaves the icon as it was.
      if (const std::optional<AirdropType> item = AirdropOfRow(row.TypeAirDrop)) {
        image.LoadSprite(fmt::format("UI/AirDrop/{}", static_cast<int>(*item)));
      }
    } else {
      image.LoadSprite(fmt::format("UI/Defense/{}", row.TypeStrength));
    }
  }
  const std::vector<double> attribute = GetAddAttribute(row);
  const int code = static_cast<int>(attribute[0]);
  if (const Ref<Object> name = slot.Find("属性名")) {
    name->Require<Text>().SetText(GetAttributeTypeStr(code));
  }
  if (const Ref<Object> value = slot.Find("属性值")) {
    value->Require<Text>().SetText(GetAttributeValueStr(code, attribute[1]));
  }
  if (const Ref<Object> badge = slot.Find("提升等级")) {
    const Asset<Sprite>* sprites[] = {&_level_sprite_1, &_level_sprite_2, &_level_sprite_3};
    // `UILV` counts from 0, so 0 picks `_level_sprite_1` and 2 picks `_level_sprite_3`. Any other
    // level keeps the badge's present sprite.
    if (row.UILV >= 0 && row.UILV <= 2) badge->Require<Image>().SetSprite(*sprites[row.UILV]);
  }
}

// Checks the columns in the order of their codes and stops at the first that counts. If only
// `SpeedAttack` = 0.2 and `ScopeAttack` = 3 count, the result is {2, 0.2} and the range goes
// unmentioned. The result holds two entries in every case, which lets callers index it without a
// size check.
std::vector<double> AttributeUpPopUp::GetAddAttribute(const DefenseStrengthData& row) {
  const double values[] = {row.ValueAttack, row.SpeedAttack, row.Hp,
                           row.SpeedMove,   row.ScopeAttack, row.TimeContinue};
  for (int i = 0; i < 6; ++i) {
    if (DefenseStaticHelper::IsHaveStregth(values[i]))
      return {static_cast<double>(i + 1), values[i]};
  }
  if (row.AttackNumber > 0) return {7, static_cast<double>(row.AttackNumber)};
  return {0, 0};
}

std::string AttributeUpPopUp::GetAttributeTypeStr(int code) {
  // The order must match the codes from `GetAddAttribute`, as the code minus one is the index:
  // code 5 reads entry 4, the range text. Code 0, for a row without a value, is caught below and
  // gives an empty name.
  static constexpr std::string_view kKeys[] = {"Text_DefendAttack",      "Text_DefendAttackSpeed",
                                               "Text_DefendMaxHP",       "Text_DefendMoveSpeed",
                                               "Text_DefendAttackRange", "Text_DefendTime",
                                               "Text_DefendAttacknum"};
  if (code < 1 || code > 7) return "";
  return UiText(kKeys[code - 1]);
}

// Codes 1 to 4 are shares and shown as percentages. Range and targets are amounts rounded to whole
// numbers, so 2.6 reads "+3", while a duration keeps its fraction, so 1.5 reads "+1.5".
std::string AttributeUpPopUp::GetAttributeValueStr(int code, double value) {
  switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
      return PercentText(value);
    case 5:
    case 7:
      return fmt::format("+{}", static_cast<int64_t>(std::llround(value)));
    case 6:
      return fmt::format("+{}", value);
    default:
      return "";
  }
}

int AttributeUpPopUp::PressedId() const { return LeadingInt(pressedName_); }

// Leaves the choice open and paused; the id serves as the key into both text tables.
void AttributeUpPopUp::LookDetail() {
  if (!is_open) return;
  PlaySound(EffectSoundType::按钮_大);
  const std::string id = fmt::format("{}", PressedId());
  if (const Ref<AttributeDetailPopUp> detail = AttributeDetailPopUp::Find()) {
    detail->OpenPlane(UIDatamManager::TextTest("强化类型名", id),
                      UIDatamManager::TextTest("强化类型详情", id));
  }
}

void AttributeUpPopUp::SureChange() {
  // `ClosePlane` clears the flag at once, while the closing clip has yet to play, so a second
  // press during that clip cannot grant another strength.
  if (!is_open) return;
  PlaySound(EffectSoundType::按钮_大);
  const int id = PressedId();
  const auto row = std::find_if(_temp_data.begin(), _temp_data.end(),
                                [id](const DefenseStrengthData& r) { return r.ID == id; });
  // An id outside the current offer changes nothing and leaves the choice open.
  if (row == _temp_data.end()) return;
  DefenseStaticHelper::StrengthDefenseProp(id);
  if (row->TypeStrength == kAirdropStrength) {
    const std::optional<AirdropType> item = AirdropOfRow(row->TypeAirDrop);
    const Ref<GuardModeSkillControl> bar = GuardModeSkillControl::Find();
    // The effect gets the attribute code, not the value: a row whose first counting column is
    // `TimeContinue` passes 6.
    if (item && bar) bar->PlayUpLevelEffect(*item, static_cast<int>(GetAddAttribute(*row)[0]));
  }
  ClosePlane();
}

// The flag makes a repeated close harmless to the time scale: only the first call writes
// `last_timeScale` back. A battle that ran at 2 before the pause returns to 2, not to 1.
void AttributeUpPopUp::ClosePlane() {
  if (!is_open) return;
  is_open = false;
  Time::SetScale(last_timeScale);
  PlayRoot("ClosePopUp");
}

void AttributeUpPopUp::waitstop() {
  // The battle may already stand still when the clip calls this; its scale to come back to is
  // the one before the pause.
  if (Time::scale() > 0) last_timeScale = Time::scale();
  Time::SetScale(0);
}

const DefenseStrengthData* AttributeUpPopUp::SelectByID(int ID) {
  return DefenseStaticHelper::StrengthRow(ID);
}

// --- Its detail ---------------------------------------------------------------------------------

void AttributeDetailPopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("attributedes_root", attributedes_root)("_mask", _mask)("anim_root", anim_root);
  field("attribute_name", attribute_name)("attribute_des", attribute_des)("is_open", is_open);
}

void AttributeDetailPopUp::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("ClosePlane", &AttributeDetailPopUp::ClosePlane);
}

void AttributeDetailPopUp::Awake() {
  layerType = LayerType::Scale;
  Layermask = _mask;
  thisLayer = anim_root;
}

// A request while the window is open is ignored, so the texts of the first one stay. The time
// scale is not touched here or in `ClosePlane`, which leaves the pause to the choice underneath.
void AttributeDetailPopUp::OpenPlane(const std::string& att_name, const std::string& att_des) {
  if (is_open) return;
  is_open = true;
  if (attributedes_root) {
    attributedes_root->SetActive(true);
    if (const Ref<Animator> animator = attributedes_root->GetComponent<Animator>())
      animator->Play("OpenPopUp", 0, 0);
  }
  if (attribute_name) attribute_name->SetText(att_name);
  if (attribute_des) attribute_des->SetText(att_des);
}

void AttributeDetailPopUp::ClosePlane() {
  if (!is_open) return;
  is_open = false;
  if (!attributedes_root) return;
  if (const Ref<Animator> animator = attributedes_root->GetComponent<Animator>())
    animator->Play("ClosePopUp", 0, 0);
}

// --- The initial picker -------------------------------------------------------------------------

void UIGoInitStrengthTower::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("buttonUniverse", buttonUniverse)("textButtonGet", textButtonGet);
  field("buttonDouble", buttonDouble)("animButtonDouble", animButtonDouble);
  field("animButtonDoubleStar", animButtonDoubleStar)("textButtonDouble", textButtonDouble);
  field("textTitle", textTitle)("listUIGoInitStrengthTowerItem", listUIGoInitStrengthTowerItem);
  field("isDoubleDuration", isDoubleDuration);
}

void UIGoInitStrengthTower::Awake() {
  Init();
  // Bound, it waits out of sight until a resumed run opens it.
  object().SetActive(false);
}

// Gives each item its way back to this picker; without that link an item's toggle changes would
// never reach `OnToggleChange`.
void UIGoInitStrengthTower::Init() {
  listSelectItem.clear();
  Bind();
  if (textTitle) textTitle->SetText(UiText("Text_DefendChooseReward"));
  for (const Ref<UIGoInitStrengthTowerItem>& item : listUIGoInitStrengthTowerItem) {
    if (!item) continue;
    item->uiGoInitStrengthTower = this;
    item->SetPropName();
  }
}

void UIGoInitStrengthTower::Bind() {
  // Both buttons start locked and are unlocked by `OnToggleChange` once enough items are selected.
  for (const Ref<Button>& button : {buttonUniverse, buttonDouble}) {
    if (button) button->SetInteractable(false);
  }
  if (buttonUniverse) buttonUniverse->on_click.Set(this, [this] { OnButtonUniverseClick(); });
  if (buttonDouble) buttonDouble->on_click.Set(this, [this] { OnButtonDoubleClick(); });
}

void UIGoInitStrengthTower::Open() {
  object().SetActive(true);
  if (const Ref<Animator> animator = GetComponent<Animator>())
    animator->Play("OpenPopUpInit", 0, 0);
}

// Empties the selection and locks the buttons itself instead of relying on the toggles to report
// their change.
void UIGoInitStrengthTower::ResetToggle() {
  for (const Ref<UIGoInitStrengthTowerItem>& item : listUIGoInitStrengthTowerItem) {
    if (item) item->ToggleFalse();
  }
  listSelectItem.clear();
  for (const Ref<Button>& button : {buttonUniverse, buttonDouble}) {
    if (button) button->SetInteractable(false);
  }
}

// Fills in one strength per call, so a picker with several kinds needs a call for each. Every call
// also reads the offer's conditions and the VIP state anew and restarts the countdown; `typeEnum`
// and `strength` keep just the latest call's values. The current selection is left alone.
void UIGoInitStrengthTower::SetItemData(EnumTowerStrength kind, float value) {
  isAddFill = SdkFuc::IsHaveAdFill();
  isServeOpen = SdkFuc::IsTowerDefenseInitStrengthAd();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  isVip = profile && profile->IsVIP();
  TimeDoubleRemain = TimeDoubleInit;
  currTimeDoubleRemain = static_cast<int>(std::ceil(TimeDoubleRemain));
  if (textButtonGet) textButtonGet->SetText(UiText("Get"));
  // The timed offer needs both the service switch and a filled video; otherwise the plain button
  // shows from the start.
  isDoubleDuration = isServeOpen && isAddFill;
  ShowDoubleOffer(isDoubleDuration);
  if (isDoubleDuration) ShowDoubleLabel();
  typeEnum = kind;
  strength = value;
  for (const Ref<UIGoInitStrengthTowerItem>& item : listUIGoInitStrengthTowerItem) {
    if (item && item->typeStrength == kind) item->SetPropValue(value);
  }
}

// The two buttons exclude each other, so the plain one stays hidden for as long as the doubled
// offer is up.
void UIGoInitStrengthTower::ShowDoubleOffer(bool shown) {
  if (buttonDouble) buttonDouble->object().SetActive(shown);
  if (buttonUniverse) buttonUniverse->object().SetActive(!shown);
}

// Owners of the no-ads purchase see no seconds, because `Update` keeps the offer up for them after
// the countdown ends.
void UIGoInitStrengthTower::ShowDoubleLabel() {
  if (!textButtonDouble) return;
  textButtonDouble->SetText(
      OwnsNoAds() ? UiText("Text_DoubleRise")
                  : fmt::format("{} {}", UiText("Text_DoubleRise"), currTimeDoubleRemain));
}

// Keeps the newest picks. With an allowance of 1, choosing A and then B makes the list [A, B]; A
// is switched off, the nested call erases it, and [B] remains. A VIP's third pick pushes out the
// first in the same way.
void UIGoInitStrengthTower::OnToggleChange(UIGoInitStrengthTowerItem& item, bool isAdd) {
  const Ref<UIGoInitStrengthTowerItem> ref(&item);
  const auto at = std::find(listSelectItem.begin(), listSelectItem.end(), ref);
  if (isAdd) {
    if (at == listSelectItem.end()) listSelectItem.push_back(ref);
    if (static_cast<int>(listSelectItem.size()) > Allowance()) {
      // Switching the first one off comes back here and removes it.
      const Ref<UIGoInitStrengthTowerItem> first = listSelectItem.front();
      if (first && first->toggle) {
        first->toggle->SetOn(false);
      } else {
        listSelectItem.erase(listSelectItem.begin());
      }
    }
  } else if (at != listSelectItem.end()) {
    listSelectItem.erase(at);
  }
  // The full allowance is required, so a VIP with one item selected cannot confirm yet. Switching
  // an item off can lock the buttons again.
  const bool enough = static_cast<int>(listSelectItem.size()) >= Allowance();
  for (const Ref<Button>& button : {buttonUniverse, buttonDouble}) {
    if (button) button->SetInteractable(enough);
  }
}

void UIGoInitStrengthTower::OnButtonUniverseClick() {
  PlaySound(EffectSoundType::按钮_大);
  FinishSelect(false);
}

void UIGoInitStrengthTower::OnButtonDoubleClick() {
  PlaySound(EffectSoundType::按钮_大);
  // Owners of the no-ads purchase get the doubled values straight away, with no video.
  if (OwnsNoAds()) {
    FinishSelect(true);
    return;
  }
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(0);
  SdkFuc::ClickAd(std::string(kVideo),
                  [self = Ref<UIGoInitStrengthTower>(this)](int code, const std::string&) {
                    if (!self) return;
                    const Ref<ADLoading> cover = ADLoading::Find();
                    if (code == kWatched) {
                      self->FinishSelect(true);
                    } else {
                      if (cover) cover->OpenADLoadFailed(0);
                      // A video that fails or is broken off still grants the plain strengths, so
                      // the run goes on either way.
                      self->FinishSelect(false);
                    }
                    if (cover) cover->CloseADLoading();
                  });
}

void UIGoInitStrengthTower::FinishSelect(bool isDouble) {
  const Ref<DefenseTowerManager> tower = DefenseTowerManager::Find();
  for (const Ref<UIGoInitStrengthTowerItem>& item : listSelectItem) {
    if (!item || !tower) continue;
    tower->SetRealTowerStrength(item->typeStrength,
                                isDouble ? item->valueProp * 2 : item->valueProp);
  }
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play("ClosePopUp", 0, 0);
  // Stands outside the loop and its tower check, so the game resumes even when no strength could
  // be applied.
  DefenseStaticHelper::Instance().ContinueGame();
}

void UIGoInitStrengthTower::Update() {
  // Comes first and returns, so on a barred channel the doubled offer stays hidden even for owners
  // of the no-ads purchase.
  if (VideoChannelBarred()) {
    isDoubleDuration = false;
    ShowDoubleOffer(false);
    return;
  }
  if (isDoubleDuration) {
    // Unscaled time lets the countdown run while the battle's time scale is 0. Rounding up shows
    // 9.2 seconds left as 10 and 0.4 as 1, so the label reaches 0 only when the offer ends.
    TimeDoubleRemain -= Time::unscaled_delta();
    currTimeDoubleRemain = static_cast<int>(std::ceil(TimeDoubleRemain));
    ShowDoubleLabel();
    if (TimeDoubleRemain <= 0) {
      isDoubleDuration = false;
      ShowDoubleOffer(false);
    }
  }
  // Runs after the countdown on purpose: it puts back the button that an expired countdown has
  // just hidden.
  if (OwnsNoAds()) ShowDoubleOffer(true);
  if (buttonDouble && buttonDouble->object().active_self()) {
    for (const Ref<Animator>& animator : {animButtonDouble, animButtonDoubleStar}) {
      // Advanced by hand with the unscaled step, so the button's motion does not depend on the
      // time scale.
      if (animator) animator->Advance(Time::unscaled_delta());
    }
  }
}

// --- One strength of the picker -----------------------------------------------------------------

void UIGoInitStrengthTowerItem::Fields(FieldList& field) {
  Component::Fields(field);
  field("typeStrength", typeStrength)("textNameProp", textNameProp);
  field("textValueProp", textValueProp)("valueProp", valueProp);
}

void UIGoInitStrengthTowerItem::Awake() {
  toggle = GetComponent<Toggle>();
  if (!toggle) return;
  // Switched off before the handler is bound, so this starting state is not reported to the
  // picker.
  toggle->SetOn(false, false);
  toggle->on_change.Set(this, [this](bool on) { OnToggleChange(on); });
}

void UIGoInitStrengthTowerItem::ToggleFalse() {
  if (toggle) toggle->SetOn(false, false);
}

void UIGoInitStrengthTowerItem::OnToggleChange(bool isToggle) {
  if (uiGoInitStrengthTower) uiGoInitStrengthTower->OnToggleChange(*this, isToggle);
}

void UIGoInitStrengthTowerItem::SetPropName() {
  if (textNameProp) textNameProp->SetText(UiText(TowerStrengthNameKey(typeStrength, false)));
}

// Keeps the number beside its text, because `FinishSelect` reads `valueProp` and not the label.
void UIGoInitStrengthTowerItem::SetPropValue(float value) {
  valueProp = value;
  if (textValueProp) textValueProp->SetText(TowerStrengthValueText(typeStrength, value));
}

}  // namespace muster
