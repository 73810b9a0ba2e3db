/*
 * Deals out the shop's daily gifts one at a time. `UpdateByDay` draws the list and resets the
 * progress, `ReceiveReward` pays the entry at `_receive_number` and sets the next wait, and the
 * surplus methods turn the stored times into seconds left. Because `_receive_number` both counts
 * the claims and points at the current gift, it may rise only after the payment. The wait is for
 * the caller to respect, by asking `GetReceiveBySurplus` before claiming.
 */
#include "shop/shop_data_manage.h"

#include <algorithm>
#include <array>

#include "menu/map/item_library_manage.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "shop/chest_data_manage.h"

namespace muster {

REGISTER_COMPONENT(ShopDataManage);

namespace {

/// The wait before the next gift, by the gifts claimed so far.
constexpr std::array<double, 3> kWaitMinutes = {10, 30, 60};

double SecondsUntil(const std::string& time) {
  return std::max(0.0, ReadSaveTime(time).SecondsSince(DateTime::Now()));
}

}  // namespace

void ShopDayGift::Fields(FieldList& field) {
  field("_day_time", _day_time)("_receive_time", _receive_time)("_reward_list", _reward_list)(
      "_receive_number", _receive_number);
}

void ShopDataManage::UpdateByDay() {
  const DateTime now = DateTime::Now();
  // The date without its time, plus one day: a draw at 15:20 on the 3rd is due again at 00:00 on
  // the 4th.
  _save_data._day_time = SaveTimeText(now.date().AddDays(1));
  _save_data._receive_time = SaveTimeText(now);
  _save_data._receive_number = 0;
  _save_data._reward_list.clear();
  const Ref<ItemLibraryManage> library = ItemLibraryManage::Find();
  for (const ItemLibraryType kind :
       {ItemLibraryType::DayGift_day_1, ItemLibraryType::DayGift_day_2,
        ItemLibraryType::DayGift_day_3, ItemLibraryType::DayGift_day_4}) {
    // Without a library an empty reward takes the place, so the list still has one entry for each
    // kind and the positions keep their meaning.
    _save_data._reward_list.push_back(library ? library->GetItemIDByType(kind) : RewardData{});
  }
  SaveData(false);
}

void ShopDataManage::ReceiveReward() {
  const auto current = static_cast<size_t>(_save_data._receive_number);
  // After the fourth claim the index is 4, past the end of the list, and nothing is paid.
  if (current < _save_data._reward_list.size()) {
    const RewardData gift = _save_data._reward_list[current];
    PlayerDataManage& profile = PlayerDataManage::Instance();
    switch (gift._type) {
      case 1:
        profile.ChangeGold(gift._number, false, true);
        break;
      case 2:
        profile.ChangeDiamond(gift._number, false, true);
        break;
      case 3:
        profile.ChangeShovel(gift._number, true, true);
        break;
      case 4:
        if (const Ref<ChestDataManage> chests = ChestDataManage::Find()) {
          chests->AddChestByID(gift._number);
        }
        break;
      case 5:
        profile.ChangeMilitaryExploits(gift._number, true);
        break;
      default:
        break;
    }
  }
  ++_save_data._receive_number;
  const auto claimed = static_cast<size_t>(_save_data._receive_number);
  // The first claim makes `claimed` 1 and takes entry 0, 10 minutes; the third takes entry 2, 60
  // minutes. The fourth has no entry, so `_receive_time` stays as it was.
  if (claimed >= 1 && claimed <= kWaitMinutes.size()) {
    _save_data._receive_time =
        SaveTimeText(DateTime::Now().AddSeconds(kWaitMinutes[claimed - 1] * kSecondsPerMinute));
  }
  SaveData(false);
}

void ShopDataManage::ExpediteAD(double minutes) {
  // Moves the stored time itself: 5 minutes off a wait until 12:10 gives 12:05. A time moved into
  // the past reads as 0 seconds through `SecondsUntil`.
  _save_data._receive_time =
      SaveTimeText(ReadSaveTime(_save_data._receive_time).AddSeconds(-minutes * kSecondsPerMinute));
}

double ShopDataManage::GetReceiveBySurplus() const {
  return SecondsUntil(_save_data._receive_time);
}

double ShopDataManage::GetDayBySurplus() const { return SecondsUntil(_save_data._day_time); }

}  // namespace muster
