#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"
#include "profile/player_save_data.h"
#include "sdk/api/notices.h"

namespace muster {

/// What the screens need of one announcement: its text, its gifts and whether they were claimed.
struct NoticeDataStruct {
  std::string _onceID;
  std::string _title_str;
  std::string _content_str;
  float _surplus_timer = 0;
  bool _is_receive_reward = false;
  std::vector<UIRewardStruct> _notice_reward_list;
  /// The row that shows it.
  Ref<Object> _obj;
};

/// The rules of the announcements that need no screen.
namespace notice_rules {

/// A gift of the server as the game can grant it, or nothing when its kind is not a whole number
/// from 0 to 9, or its id is not a whole number or names no row of the table that the kind needs.
/// An empty id stands for 0 where the kind needs none.
std::optional<UIRewardStruct> ReadGift(const GameItem& item);
/// The announcement with the gifts that can be granted, in the server's order.
NoticeDataStruct ReadNotice(const Anoncement& notice, bool claimed);
/// The gift's id as a number: 0 for an empty one.
int GiftId(const UIRewardStruct& gift);
/// Whether some announcement has gifts that are not claimed yet.
/// Whether the announcement has gifts that are not yet claimed.
bool WaitsToBeClaimed(const NoticeDataStruct& notice);
bool HasUnclaimedGifts(const std::vector<NoticeDataStruct>& notices);

/// Where a gift's picture sits in its slot, and how large it is drawn.
struct IconPlacement {
  std::optional<Vec2> position;
  float scale = 0;
};
IconPlacement RowIconPlacement(AllResouresIcon kind);
IconPlacement PopupIconPlacement(AllResouresIcon kind);
/// Whether the kind shows no amount beside its picture.
bool ShowsNoAmount(AllResouresIcon kind);

}  // namespace notice_rules
}  // namespace muster
