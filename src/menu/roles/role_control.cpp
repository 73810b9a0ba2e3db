/*
 * Builds the role roster and keeps its cards in step with the saved roles. RoleControl::SetData
 * joins static rows and save records into RoleStruct entries, InitRoleIcon creates a card for
 * each, and RoleIcon::SetData derives the card's look from its entry and from what RolesDataManage
 * answers. roleStructs and roleicon_list run parallel by index, and UpdateRoleIcon depends on
 * that. A tap goes the other way: the card writes its type to Now_Role_Type on the RoleControl
 * singleton, then asks for the window.
 */
#include "menu/roles/role_control.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/roles/role_details.h"
#include "menu/roles/role_quality.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleIcon);
REGISTER_COMPONENT(RoleControl);

namespace {

// The nine roles that the roster always lists, in its order.
constexpr std::array kFixedRoles{
    RoleType::Role_MachineGun, RoleType::Role_Shotgun, RoleType::Role_Medic,
    RoleType::Role_Engineer,   RoleType::Role_Player,  RoleType::Role_Rocketeer,
    RoleType::Role_Cook,       RoleType::Role_Scout,   RoleType::Role_Hunter};
constexpr Color kCardText = Color::Bytes(210, 218, 203);
constexpr Color kLockedTint = Color::Bytes(82, 82, 82);
constexpr Color kBasicTint = Color::Bytes(11, 113, 161);
constexpr Color kAdvancedTint = Color::Bytes(106, 21, 154);
constexpr float kSweepStep = 0.025f;
constexpr float kAdvanceTick = 0.016f;
constexpr float kAdvanceSpeed = 2.2f;
constexpr float kTallScreenShift = -50;

Ref<RolesDataManage> Roles() { return RolesDataManage::Find(); }

SystemLanguage Language() { return ReadTextConfig::Instance().language(); }

// blackOrWhite is 1 for a locked role and 0 otherwise. A portrait at rest has white 0 and
// translucent 1; the change to the advanced picture drives these two.
void SetRoleLook(Image& image, float blackOrWhite, float white, float translucent) {
  Material& material = image.OwnMaterial();
  material.SetFloat("_BlackOrWhite", blackOrWhite);
  material.SetFloat("_White", white);
  material.SetFloat("_Translucent", translucent);
}

}  // namespace

// The card.

void RoleIcon::Fields(FieldList& field) {
  field("roleType", roleType)("roleIcon", roleIcon)("roleIcon_Advanced", roleIcon_Advanced);
  field("roleLevel", roleLevel)("roleFragment", roleFragment);
  field("upgradeProgress", upgradeProgress)("roleState_Up", roleState_Up);
  field("roleState_Down", roleState_Down)("streamer_effect", streamer_effect);
  field("arrow_tip", arrow_tip)("lock_tip", lock_tip)("red_point", red_point);
  field("role_level_icon", role_level_icon)("upquality_effect", upquality_effect);
  field("Locked_Up", Locked_Up)("Locked_Down", Locked_Down)("Unadvanced_Up", Unadvanced_Up);
  field("Unadvanced_Down", Unadvanced_Down)("Unadvanced_Progress", Unadvanced_Progress);
  field("Advanced_Up", Advanced_Up)("Advanced_Down", Advanced_Down);
  field("Advanced_Progress", Advanced_Progress)("Satisfy_Up", Satisfy_Up);
  field("Satisfy_Down", Satisfy_Down)("Satisfy_Progress", Satisfy_Progress);
  field("Max_Up", Max_Up)("Max_Down", Max_Down)("Max_Progress", Max_Progress);
}

void RoleIcon::Actions(ActionList& action) {
  action("Onclick", &RoleIcon::Onclick);
  action("OpenRoleIntroduction", &RoleIcon::OpenRoleIntroduction);
}

// The test relies on the enum order: a role kind added outside Role_MachineGun to Role_Doc would
// get the fallback portrait.
std::string_view RoleIcon::PortraitName(RoleType type) {
  // A type that no role has shows the mine layer's portrait.
  const bool known = type >= RoleType::Role_MachineGun && type <= RoleType::Role_Doc;
  return UIDatamManager::GetRoleIconName(known ? type : RoleType::Role_Engineer);
}

void RoleIcon::SetData(const RoleStruct& _data) {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  // Set before the helpers run, because RoleUpState and UpdataRoleRedPoint read the member and
  // take no type of their own.
  roleType = _data.role_type;
  _role_rank = _data.role_rank;
  _role_quality = _data.role_quality;
  const bool unlocked = roles->IsRoleUnLock(roleType);
  const bool canUp = RoleUpState(unlocked);
  const bool atMax = unlocked && roles->IsRoleMaxLevel(roleType);
  if (const Ref<Button> button = object().GetComponent<Button>()) button->SetInteractable(unlocked);
  // Counts fragments only, while canUp also asks for gold, diamonds and tactical guides. With 10
  // of 10 fragments but too little gold, the card gets the satisfied frame and bar but no arrow
  // and no sweep.
  const bool fragmentsHeld = _data.role_fragment_Have >= _data.role_fragment_Need;
  // Maximum level alone doesn't end the track: at rank 0 the advance is still to come, so such a
  // role can still show the arrow.
  const bool advancedAtMax = _role_rank >= 1 && atMax;
  if (canUp && !advancedAtMax) {
    is_StreamerAnimation = true;
    if (streamer_effect) streamer_effect->object().SetActive(true);
    if (arrow_tip) arrow_tip->SetActive(true);
  } else {
    is_StreamerAnimation = false;
    if (streamer_effect) streamer_effect->object().SetActive(false);
    if (arrow_tip && !advancedAtMax) arrow_tip->SetActive(false);
  }
  UpdataRoleRedPoint();
  UpdataLockTip(unlocked, _data.unlock_level);
  UpdateRoleIcon(roleType, _role_rank, unlocked, true);
  UpdateRoleState(fragmentsHeld, unlocked, _role_rank, atMax);
  UpdateProgress(_data.role_fragment_Have, _data.role_fragment_Need, _role_rank, unlocked,
                 fragmentsHeld, atMax);
  UpdateRoleLevel(_data.role_level, unlocked);
  UpdateRoleFragment(_data.role_fragment_Have, _data.role_fragment_Need, unlocked, _role_rank,
                     atMax);
  UpdataRoleLevelIcon(_role_quality);
}

bool RoleIcon::RoleUpState(bool Role_Unlock) const {
  const Ref<RolesDataManage> roles = Roles();
  return Role_Unlock && roles && roles->IsEnoughDiamond(roleType) &&
         roles->IsEnoughGold(roleType) && roles->IsEnoughFragment(roleType) &&
         roles->IsEnoughTacticalGuide(roleType);
}

void RoleIcon::UpdataRoleRedPoint() {
  if (!red_point) return;
  const Ref<RolesDataManage> roles = Roles();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  bool shown = false;
  if (roles && profile && roles->IsRoleUnLock(roleType)) {
    const RolesStruct& row = roles->GetRoleStaticData(roleType);
    // A copy, because the skill's equipment is appended below and the static row must not grow
    // with each refresh.
    std::vector<int> ids = row._common_eq_list;
    ids.push_back(row.Skill_Eq);
    const std::vector<int>& unseen = profile->_save_data._no_see_eq;
    // An id counts only if it is both unlocked and still in the profile's unseen list; one such id
    // is enough for the red point.
    for (int id : ids)
      if (roles->IsRoleEqUnLock(id) && std::find(unseen.begin(), unseen.end(), id) != unseen.end())
        shown = true;
  }
  red_point->SetActive(shown);
}

void RoleIcon::UpdataLockTip(bool is_unlock, int lock_number) {
  if (!lock_tip) return;
  if (is_unlock) {
    lock_tip->SetActive(false);
    return;
  }
  const Ref<Text> caption = lock_tip->Child("文本提示").GetComponent<Text>();
  if (caption) {
    // Languages without a case below keep 28.
    float size = 28;
    switch (Language()) {
      case SystemLanguage::Japanese:
        size = 18;
        break;
      case SystemLanguage::Portuguese:
        size = 20;
        break;
      case SystemLanguage::Russian:
        size = 15;
        break;
      default:
        break;
    }
    caption->SetFontSize(size);
    caption->SetText(" " + UiText("UNLOCK"));
  }
  lock_tip->SetActive(true);
  if (const Ref<Text> level = lock_tip->Child("等级").GetComponent<Text>())
    level->SetText(std::to_string(lock_number));
}

// Returns the loaded picture whether or not it was put on the card. With is_modify false the
// portrait keeps its sprite, which lets AdvancedRoleIcon_An fetch both pictures, but its look is
// still reset. Rank 0 loads the "初级" picture, rank 1 and up the "进阶" one.
Asset<Sprite> RoleIcon::UpdateRoleIcon(RoleType type, int _role_rank_in, bool is_Unlock,
                                       bool is_modify) {
  const std::string path =
      fmt::format("UI/RoleIcon/3/{}{}", PortraitName(type), _role_rank_in >= 1 ? "进阶" : "初级");
  Asset<Sprite> sprite = TryLoad<Sprite>(path);
  if (!roleIcon) return sprite;
  if (!sprite) {
    LogError("头像信息读取失败");
  } else if (is_modify) {
    roleIcon->SetSprite(sprite);
  }
  SetRoleLook(*roleIcon, is_Unlock ? 0.0f : 1.0f, 0, 1);
  return sprite;
}

// SetData passes fragmentsHeld as is_canup, so the lower frame speaks of fragments and not of the
// full price. The tint goes to the upper frame only.
void RoleIcon::UpdateRoleState(bool is_canup, bool is_Unlock, int rank, bool is_Max) {
  if (!roleState_Up || !roleState_Down) return;
  const auto look = [&](const Asset<Sprite>& up, Color tint, const Asset<Sprite>& down) {
    roleState_Up->SetSprite(up);
    roleState_Up->SetColor(tint);
    roleState_Down->SetSprite(down);
  };
  // The order of the tests decides: locked wins over everything, and the Max look needs rank 1 or
  // more, so a rank 0 role at maximum level falls through to the unadvanced look.
  if (!is_Unlock) return look(Locked_Up, kLockedTint, Locked_Down);
  if (rank >= 1 && is_Max) return look(Max_Up, kWhite, Max_Down);
  if (rank == 0) return look(Unadvanced_Up, kBasicTint, is_canup ? Satisfy_Down : Unadvanced_Down);
  look(Advanced_Up, kAdvancedTint, is_canup ? Satisfy_Down : Advanced_Down);
}

void RoleIcon::UpdateProgress(int have, int need, int rank, bool is_Unlock, bool is_canup,
                              bool is_max) {
  if (!upgradeProgress) return;
  upgradeProgress->SetActive(is_Unlock);
  if (!is_Unlock) return;
  Asset<Sprite> sprite;
  if (is_canup) {
    sprite = rank >= 1 && is_max ? Max_Progress : Satisfy_Progress;
  } else if (rank == 0) {
    sprite = Unadvanced_Progress;
  } else {
    sprite = is_max ? Max_Progress : Advanced_Progress;
  }
  if (const Ref<Image> bar = upgradeProgress->GetComponent<Image>()) bar->SetSprite(sprite);
  // A need of 0 counts as full, which also avoids dividing by zero. 3 of 10 fragments give 0.3; 15
  // of 10 give 1.5, which the next line caps at 1.
  float fill = need >= 1 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f;
  fill = std::min(fill, 1.0f);
  // A finished role has a full bar whatever its fragment count says.
  if (rank >= 1 && is_max) fill = 1;
  // The bar is filled by scaling its x axis, so fill has to stay between 0 and 1.
  upgradeProgress->SetLocalScale({fill, 1, 1});
}

void RoleIcon::UpdateRoleLevel(int m_level, bool is_Unlock) {
  if (!roleLevel) return;
  roleLevel->SetColor(kCardText);
  roleLevel->object().SetActive(is_Unlock);
  if (is_Unlock) roleLevel->SetText(std::to_string(m_level));
}

void RoleIcon::UpdateRoleFragment(int have, int need, bool is_Unlock, int rank, bool is_Max) {
  if (!roleFragment) return;
  roleFragment->SetColor(kCardText);
  // Tested first, since SetData sets atMax only for unlocked roles. At rank 0 the text names the
  // advance that comes next; from rank 1 on it says the track is finished.
  if (is_Max) {
    roleFragment->SetText(UiText(rank == 0 ? "Advanced" : "Max"));
  } else if (is_Unlock) {
    roleFragment->SetText(fmt::format("{}/{}", have, need));
  } else {
    // A locked role shows what has been collected but hides the amount needed.
    roleFragment->SetText(fmt::format("{}/???", have));
  }
}

void RoleIcon::UpdataRoleLevelIcon(int role_quality) {
  if (!role_level_icon) return;
  role_level_icon->SetActive(true);
  const Asset<Sprite> badge = TryLoad<Sprite>(fmt::format("UI/公用/士兵品质{}", role_quality));
  if (!badge) {
    // The badge object stays active with the picture it had before.
    LogError("角色品质图标读取错误");
    return;
  }
  if (const Ref<Image> image = role_level_icon->GetComponent<Image>()) image->SetSprite(badge);
}

void RoleIcon::Update() {
  if (is_StreamerAnimation) StreamerAnimation();
}

void RoleIcon::StreamerAnimation() {
  if (!streamer_effect) return;
  // The sweep runs from 1 past -1, quicker as it goes, then starts again; a step a frame.
  if (temp <= -1) {
    difference = 0;
    temp = 1;
  }
  difference += kSweepStep;
  // The nth step takes off (n * 0.0025) squared: almost nothing at first, about 0.06 near the end.
  // The steps add up to the distance of 2 after 99 calls, and the call after that starts over.
  temp -= (difference / 10) * (difference / 10);
  streamer_effect->OwnMaterial().SetFloat("_X", temp);
}

void RoleIcon::Onclick() {
  const Ref<RoleControl> roster = RoleControl::Find();
  if (!roster) return;
  // Stored before the window is asked to open, because OpenRoleDetailsPlane takes no argument and
  // the choice travels in this field.
  roster->Now_Role_Type = roleType;
  roster->OpenRoleDetailsPlane();
}

void RoleIcon::OpenRoleIntroduction() {
  if (const Ref<RoleControl> roster = RoleControl::Find()) roster->Now_Role_Type = roleType;
  if (const Ref<RoleIntroduction> popup = RoleIntroduction::Find()) popup->OpenIntroductionPlane();
}

void RoleIcon::AdvancedRoleIcon() {
  // Ends a run still in progress; otherwise two routines would write to the same two images.
  Stop(advanced_);
  advanced_ = Run(&RoleIcon::AdvancedRoleIcon_An);
}

// Crossfades in three stages. The basic portrait whitens (w1 rises); past 0.9 it also turns
// transparent (t1 falls); once t1 is below 0.8 the second image appears, fully white, and loses
// its white (w2) while gaining opacity (t2). With a step of 0.035 the fade-out starts on pass 26,
// the second image appears on pass 31 and the routine ends on pass 59.
Routine RoleIcon::AdvancedRoleIcon_An() {
  if (!roleIcon || !roleIcon_Advanced) co_return;
  // A run that was stopped halfway can leave the second image visible, so both are put back to
  // their starting state.
  roleIcon->object().SetActive(true);
  roleIcon_Advanced->object().SetActive(false);
  const Asset<Sprite> basic = UpdateRoleIcon(roleType, 0, true, false);
  const Asset<Sprite> advanced = UpdateRoleIcon(roleType, 1, true, false);
  if (basic) roleIcon->SetSprite(basic);
  if (advanced) roleIcon_Advanced->SetSprite(advanced);
  SetRoleLook(*roleIcon, 0, 0, 1);
  SetRoleLook(*roleIcon_Advanced, 0, 1, 0);
  float w1 = 0, t1 = 1, w2 = 1, t2 = 0;
  // Measured once, so the speed stays constant for the whole run: a frame of 0.016 s gives a step
  // of about 0.035.
  const float step = Time::delta() * kAdvanceSpeed;
  while (true) {
    w1 += step;
    if (w1 > 0.9f) t1 -= step;
    if (t1 < 0.8f) {
      roleIcon_Advanced->object().SetActive(true);
      w2 -= step;
      // Opacity grows at double speed up to 0.8, so the new picture is solid before its white has
      // gone.
      t2 += t2 < 0.8f ? 2 * step : step;
    }
    w1 = std::min(w1, 1.0f);
    t1 = std::max(t1, 0.0f);
    bool last = false;
    // The main image takes over the advanced sprite at its resting look and the second image is
    // hidden. The card is then in the state that UpdateRoleIcon gives an advanced role.
    if (w2 < 0) {
      roleIcon->object().SetActive(true);
      roleIcon_Advanced->object().SetActive(false);
      if (advanced) roleIcon->SetSprite(advanced);
      w1 = 0;
      t1 = 1;
      w2 = 0;
      last = true;
    }
    t2 = std::min(t2, 1.0f);
    SetRoleLook(*roleIcon, 0, w1, t1);
    SetRoleLook(*roleIcon_Advanced, 0, w2, t2);
    // Leaves only after the final looks have been written; returning at the swap would keep the
    // main image white and transparent.
    if (last) co_return;
    co_await Seconds(kAdvanceTick);
  }
}

// The badge shrinks, pauses and grows back in a sequence that runs beside this routine and isn't
// awaited. Counted from the start, the sequence begins at 0.1 s, the effect comes on at 0.6 s,
// while the badge is growing again, and goes off at 0.9 s.
Routine RoleIcon::UpQualityRoleIcon_An() {
  co_await Seconds(0.1f);
  if (role_level_icon)
    Sequence(this)
        .Append(TweenScale(role_level_icon, 0.0f, 0.2f))
        .AppendInterval(0.2f)
        .Append(TweenScale(role_level_icon, 1.0f, 0.2f));
  co_await Seconds(0.25f);
  co_await Seconds(0.25f);
  if (upquality_effect) upquality_effect->SetActive(true);
  co_await Seconds(0.3f);
  if (upquality_effect) upquality_effect->SetActive(false);
}

// The roster.

void RoleControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("top_tip_plane", top_tip_plane)("scorllRect", scorllRect);
  field("quality_button", quality_button)("roleIcon_obj", roleIcon_obj);
  field("roleIcon_parent", roleIcon_parent)("Now_Role_Type", Now_Role_Type);
  field("is_RolePlane", is_RolePlane)("is_RoleDetailsPlane", is_RoleDetailsPlane);
}

void RoleControl::Start() { FullScence(); }

void RoleControl::FullScence() {
  if (!UIDatamManager::IsFullScreen()) return;
  for (const Ref<Object>& moved : {top_tip_plane, scorllRect, quality_button})
    if (moved) UIDatamManager::SetUIPostion(*moved, kTallScreenShift);
}

void RoleControl::OpenRolePlane() {
  // A second call while the roster is open does nothing, so the existing cards aren't rebuilt.
  if (is_RolePlane) return;
  SetData();
  is_RolePlane = true;
}

void RoleControl::CloseRolePlane() {
  if (!is_RolePlane) return;
  is_RolePlane = false;
  // Cleared along with the roster, since a flag left set would make OpenRoleDetailsPlane refuse
  // after the next opening. roleStructs is kept, so FindEntry still answers while the roster is
  // closed.
  is_RoleDetailsPlane = false;
  DestroyRoleIcon();
}

void RoleControl::SetData() {
  DestroyRoleIcon();
  roleStructs.clear();
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return;
  // The fixed roles come first and are listed even at level 0; one without a save record is left
  // out.
  for (RoleType type : kFixedRoles)
    if (const RolesDataSave* save = roles->GetRoleDataByType(type))
      AddRoleData(roles->GetRoleStaticData(type), *save);
  // Adds the hidden roles that are owned. A role appears once as long as none in kFixedRoles
  // counts as hidden.
  for (const RolesDataSave& save : roles->_save_data) {
    if (!roles->IsRoleHide(save._role_type)) continue;
    LogInfo("{}======={}", ToInt(save._role_type), save._role_eq_level.size());
    if (save._role_level > 0) AddRoleData(roles->GetRoleStaticData(save._role_type), save);
  }
  InitRoleIcon();
}

// The static row supplies the needs, unlock level and quality; the save supplies level, fragments,
// rank and equipment. The returned reference points into roleStructs and is valid only until
// another entry is added or the list is cleared.
RoleStruct& RoleControl::AddRoleData(const RolesStruct& row, const RolesDataSave& save) {
  RoleStruct& entry = roleStructs.emplace_back();
  entry.role_type = row.Type;
  entry.role_fragment_Need = row.PieceNumber;
  entry.unlock_level = row.Unlook_Level;
  entry.role_quality = row.Rarity;
  entry.role_level = save._role_level;
  entry._role_eq = save._role_eq;
  entry.role_fragment_Have = save._role_fragment;
  entry.role_rank = save._role_rank;
  return entry;
}

// The pointer leads into roleStructs, so it must not be kept across SetData or AddRoleData.
const RoleStruct* RoleControl::FindEntry(RoleType type) const {
  for (const RoleStruct& entry : roleStructs)
    if (entry.role_type == type) return &entry;
  return nullptr;
}

void RoleControl::InitRoleIcon() {
  if (!roleIcon_obj || !roleIcon_parent) return;
  for (const RoleStruct& entry : roleStructs) {
    const Ref<Object> card = Instantiate(roleIcon_obj, roleIcon_parent);
    card->SetLocalPosition({0, 0, 0});
    card->SetLocalScale({1, 1, 1});
    card->SetName(fmt::format("Role_{}", ToInt(entry.role_type)));
    card->SetActive(true);
    if (const Ref<RoleIcon> icon = card->GetComponent<RoleIcon>()) icon->SetData(entry);
    // Added even if the card has no RoleIcon, so that card i keeps belonging to entry i.
    roleicon_list.push_back(card);
  }
  if (const Ref<RoleQualityControl> books = RoleQualityControl::Find()) books->SetData();
}

void RoleControl::DestroyRoleIcon() {
  for (const Ref<Object>& card : roleicon_list)
    if (card) Destroy(card);
  roleicon_list.clear();
}

void RoleControl::UpdateRoleIcon() {
  // Guards the index below: with fewer entries than cards, roleStructs[i] would run past the end,
  // so no card is refreshed.
  if (roleStructs.size() >= roleicon_list.size()) {
    for (size_t i = 0; i < roleicon_list.size(); ++i)
      if (roleicon_list[i])
        if (const Ref<RoleIcon> icon = roleicon_list[i]->GetComponent<RoleIcon>())
          icon->SetData(roleStructs[i]);
  }
  if (const Ref<RoleQualityControl> books = RoleQualityControl::Find()) books->SetData();
}

void RoleControl::OpenRoleDetailsPlane() {
  if (!is_RolePlane || is_RoleDetailsPlane) return;
  if (const Ref<RoleDetails> details = RoleDetails::Find()) details->OpenRoleDetailsPlane();
}

// Two independent reasons give true: an unlocked role whose next step can be paid, or unseen
// equipment that the equipment table knows. The second is checked even when the first finds
// nothing.
bool RoleControl::RoleUpgradable() const {
  const Ref<RolesDataManage> roles = Roles();
  if (!roles) return false;
  bool result = false;
  // A hero at the last step of its track has nothing to buy, and must not hide the heroes after it
  // who have.
  for (RoleType type : roles->GetUnlockRole(0)) {
    // The same four conditions as RoleUpState, so the tab and the arrow on a card agree on what
    // can be paid.
    if (!roles->IsEnoughGold(type) || !roles->IsEnoughDiamond(type) ||
        !roles->IsEnoughFragment(type) || !roles->IsEnoughTacticalGuide(type))
      continue;
    // Both parts are needed: a role at maximum level with Rank 0 can still be advanced and counts.
    if (roles->IsRoleMaxLevel(type) && roles->GetRoleStaticData(type).Rank >= 1) continue;
    result = true;
    break;
  }
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    // An unseen id that the table doesn't contain is ignored and can't light the point.
    const auto& known = ReadRoleEqData::Instance().RoleEqDataList;
    for (int id : profile->_save_data._no_see_eq)
      if (known.contains(id)) return true;
  }
  return result;
}

}  // namespace muster
