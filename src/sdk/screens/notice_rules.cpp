/*
 * Turns the server's announcements into the data that the announcement windows show, and decides
 * which gifts count, when a claim is open and how icons are placed. ReadNotice passes each gift
 * through ReadGift, which checks its kind and, for some kinds, its id against the game's tables.
 * The functions keep no state of their own.
 */
#include "sdk/screens/notice_rules.h"

#include <algorithm>

#include "core/tables/loot_tables.h"
#include "core/tables/role_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster::notice_rules {
namespace {

// ReadGift refuses kinds numbered above this one, so a kind added behind GiftPack1 needs a new
// bound here.
constexpr int kLastKind = static_cast<int>(AllResouresIcon::GiftPack1);

/// Whether the id names a row of the table that the kind grants from; kinds without a table
/// take any id.
bool NamesRow(AllResouresIcon kind, int id) {
  switch (kind) {
    case AllResouresIcon::Box:
      return ReadChestData::Instance().ChestDataList.contains(id);
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag: {
      const std::vector<RoleType> roles = ReadRolesData::Instance().GetAllTypeRole();
      return std::ranges::find(roles, static_cast<RoleType>(id)) != roles.end();
    }
    case AllResouresIcon::RoleEq:
      return ReadRoleEqData::Instance().RoleEqDataList.contains(id);
    default:
      return true;
  }
}

// Has to name the same kinds as the cases of NamesRow; a kind with a table but missing here would
// have its empty id read as 0.
bool NeedsId(AllResouresIcon kind) {
  return kind == AllResouresIcon::Box || kind == AllResouresIcon::Role ||
         kind == AllResouresIcon::RoleFrag || kind == AllResouresIcon::RoleEq;
}

}  // namespace

std::optional<UIRewardStruct> ReadGift(const GameItem& item) {
  const std::optional<int> kind = ParseInt(Trim(item.itemIdAndType.goodType));
  if (!kind || *kind < 0 || *kind > kLastKind) return std::nullopt;
  const auto type = static_cast<AllResouresIcon>(*kind);
  const std::string idText(Trim(item.itemIdAndType.goodId));
  // An empty id becomes 0 only for a kind without a table. An id that is given has to parse for
  // every kind.
  std::optional<int> id = idText.empty() && !NeedsId(type) ? 0 : ParseInt(idText);
  if (!id || !NamesRow(type, *id)) return std::nullopt;
  // The id is written back from the parsed number, so " 12 " is stored as "12" and GiftId can read
  // it again.
  return UIRewardStruct{._reward_type = type,
                        ._reward_id = std::to_string(*id),
                        ._reward_number = item.num,
                        ._reward_des = item.itemname};
}

NoticeDataStruct ReadNotice(const Anoncement& notice, bool claimed) {
  NoticeDataStruct data{._onceID = notice.anoncementid,
                        ._title_str = notice.title,
                        ._content_str = notice.anoncementinfo,
                        ._is_receive_reward = claimed};
  // A refused gift is logged and left out while the others stay: 3 items with one bad id give 2
  // gifts. If none is left, the announcement counts as plain text and has nothing to claim.
  for (const GameItem& item : notice.gameitems) {
    if (std::optional<UIRewardStruct> gift = ReadGift(item)) {
      data._notice_reward_list.push_back(std::move(*gift));
    } else {
      LogWarning("The announcement {} has a gift that names nothing: {} {}", notice.anoncementid,
                 item.itemIdAndType.goodType, item.itemIdAndType.goodId);
    }
  }
  return data;
}

// Text that does not parse gives 0, the same value as a gift without an id.
int GiftId(const UIRewardStruct& gift) { return ParseInt(gift._reward_id).value_or(0); }

bool WaitsToBeClaimed(const NoticeDataStruct& notice) {
  return !notice._is_receive_reward && !notice._notice_reward_list.empty();
}

bool HasUnclaimedGifts(const std::vector<NoticeDataStruct>& notices) {
  return std::ranges::any_of(notices, WaitsToBeClaimed);
}

IconPlacement RowIconPlacement(AllResouresIcon kind) {
  switch (kind) {
    case AllResouresIcon::Diamond:
    case AllResouresIcon::Gold:
    case AllResouresIcon::Mattock:
    case AllResouresIcon::TacGuide:
      return {Vec2(0, 7), 0.32f};
    case AllResouresIcon::Box:
      return {Vec2(3, 5), 0.15f};
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
      return {Vec2(0, 4.2f), 0.25f};
    case AllResouresIcon::RoleEq:
      return {Vec2(0, 7), 0.35f};
    case AllResouresIcon::Vip:
    case AllResouresIcon::GiftPack1:
      return {Vec2(0, 0), 0.3f};
  }
  // Kinds not listed above keep the icon's position and get only a scale.
  return {std::nullopt, 0.6f};
}

IconPlacement PopupIconPlacement(AllResouresIcon kind) {
  switch (kind) {
    case AllResouresIcon::Diamond:
    case AllResouresIcon::Gold:
      return {Vec2(0, 14), 0.7f};
    case AllResouresIcon::Mattock:
    case AllResouresIcon::TacGuide:
      return {Vec2(-4, 14.5f), 0.7f};
    case AllResouresIcon::Box:
      return {Vec2(2, 15), 0.3f};
    case AllResouresIcon::Role:
    case AllResouresIcon::RoleFrag:
    case AllResouresIcon::RoleEq:
      // The three kinds share the scale; only the height differs, 14 for RoleEq and 8 for the
      // other two.
      return {kind == AllResouresIcon::RoleEq ? Vec2(0, 14) : Vec2(0, 8), 0.6f};
    case AllResouresIcon::Vip:
      return {Vec2(0, 0), 0.35f};
    case AllResouresIcon::GiftPack1:
      return {Vec2(0, 0), 0.6f};
  }
  return {std::nullopt, 0.6f};
}

bool ShowsNoAmount(AllResouresIcon kind) {
  return kind == AllResouresIcon::Vip || kind == AllResouresIcon::GiftPack1;
}

}  // namespace muster::notice_rules
