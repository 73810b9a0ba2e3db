/*
 * Keeps the chests a player holds, from the grant through the wait to the payout. `AddChestByID`
 * appends a saved record under its own `once_id`, and later calls find the chest by that id.
 * `ReceiveAwards` charges for the time left, draws the contents by the chest's type, passes them
 * to the profile or roles store and then removes the chest. End times are stored as text and
 * compared with the current time on each query, so no running timer has to be kept alive.
 */
#include "shop/chest_data_manage.h"

#include <algorithm>
#include <cmath>

#include "core/tables/loot_tables.h"
#include "engine/time/clock.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_time.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ChestDataManage);

namespace {

constexpr int kSecondsPerDiamond = 300;
/// What a card chest pays for a fragment that no role can take.
constexpr int64_t kFallbackGold = 1000;

}  // namespace

void ChestSaveData::Fields(FieldList& field) {
  field("once_id", once_id)("_chest_id", _chest_id)("_open_type", _open_type)(
      "_chest_end_time", _chest_end_time)("_open_start_time", _open_start_time)(
      "_is_calculation_time", _is_calculation_time);
}

// Strictly later than the end: at the exact end `RemainingTime` is already 0 while this is still
// false.
bool ChestSaveData::IsOverdue() const { return DateTime::Now() > ReadSaveTime(_chest_end_time); }

double ChestSaveData::RemainingTime() const {
  return std::max(0.0, ReadSaveTime(_chest_end_time).SecondsSince(DateTime::Now()));
}

// Works from the stored end, so repeated cuts add up: 30 minutes off an end at 12:00 gives 11:30,
// and another 30 gives 11:00.
void ChestSaveData::ExpediteAD(double minutes) {
  _chest_end_time =
      SaveTimeText(ReadSaveTime(_chest_end_time).AddSeconds(-minutes * kSecondsPerMinute));
}

void ChestSaveData::UpdateChestTime() {
  // Without this return, each later call would start the full wait again.
  if (_is_calculation_time) return;
  _is_calculation_time = true;
  const DateTime now = DateTime::Now();
  _open_start_time = SaveTimeText(now);
  // The full wait counts from now and replaces the end that `AddChestByID` had set.
  _chest_end_time =
      SaveTimeText(now.AddSeconds(ReadChestData::Instance().GetDataByID(_chest_id).Time));
}

void ChestDataManage::Start() { landDay = DateTime::Now().day(); }

int64_t ChestDataManage::AddChestByID(int _id) {
  // The nearest whole second of the UTC clock, then the next value that no held chest carries.
  constexpr int64_t kHalfSecond = 500;
  // At 1700000000600 ms the id is 1700000001; if a held chest already has it, the new one gets
  // 1700000002.
  int64_t onceId = (device_clock::UnixMilliseconds() + kHalfSecond) / 1000;
  while (GetChestByData(onceId)) ++onceId;
  const ChestStruct& row = ReadChestData::Instance().GetDataByID(_id);
  const DateTime now = DateTime::Now();
  ChestSaveData chest;
  chest.once_id = onceId;
  chest._chest_id = row.ID;
  chest._open_type = row.Open_Type;
  chest._chest_end_time = SaveTimeText(now.AddSeconds(row.Time));
  chest._open_start_time = SaveTimeText(now);
  _save_data.push_back(std::move(chest));
  SaveData(false);
  // Equipment chests are counted and reported when they are added; `PayEquipment` keeps separate
  // counts for opening them.
  if (row.Type == ChestType::ROLE_EQ) {
    if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
      ++profile->_save_data.Get_Eq_Chest_number;
      profile->SaveData(false);
      SdkFuc::LogEvent(SdkEventName::Get_Eq_Chest,
                       {{"GetEqChest", std::to_string(profile->_save_data.Get_Eq_Chest_number)}});
    }
  }
  return onceId;
}

int ChestDataManage::GetReceiveDiamond(int64_t _once_id) const {
  // The cast drops the fraction, so 0.9 seconds cost nothing. 299 seconds cost 299 / 300 + 1 = 1
  // diamond, and 300 cost 2. An id that is not held has 0 seconds left and costs 0.
  const auto seconds = static_cast<int64_t>(GetChestRemainingTime(_once_id));
  if (seconds < 1) return 0;
  return static_cast<int>(seconds / kSecondsPerDiamond + 1);
}

std::vector<int> ChestDataManage::ReceiveAwards(int64_t _once_id) {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    // The price comes from the chest's remaining time, so it has to be worked out while the chest
    // is still in the list.
    profile->ChangeDiamond(-GetReceiveDiamond(_once_id), true, true);
  }
  const auto held = std::find_if(_save_data.begin(), _save_data.end(),
                                 [&](const ChestSaveData& c) { return c.once_id == _once_id; });
  if (held == _save_data.end()) return {};
  // Gold and diamond chests are paid by the cells that show them.
  const ChestStruct& row = ReadChestData::Instance().GetDataByID(held->_chest_id);
  // Stays empty for gold and diamond chests, so an empty result does not prove that the chest was
  // missing.
  std::vector<int> drawn;
  if (row.Type == ChestType::CHEST_PIECE) {
    drawn = PayFragments(row);
  } else if (row.Type == ChestType::ROLE_EQ) {
    drawn = {PayEquipment(row)};
  }
  // The grants may have saved other stores; the chest goes last, found again by its id.
  std::erase_if(_save_data, [&](const ChestSaveData& c) { return c.once_id == _once_id; });
  SaveData(false);
  return drawn;
}

// Pays the draw entry by entry and returns it whole, with the `kNothing` entries left in. A draw
// of 5, `kNothing`, 5 asks for two fragments for role 5 and pays 1000 gold once.
std::vector<int> ChestDataManage::PayFragments(const ChestStruct& row) {
  std::vector<int> drawn = row.GetRoleIDFragment();
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  for (const int entry : drawn) {
    if (entry == ChestStruct::kNothing) {
      PlayerDataManage::Instance().ChangeGold(kFallbackGold, true, true);
    } else if (roles) {
      roles->AddRoleRoleFragment(static_cast<RoleType>(entry), 1);
    }
  }
  // One save after the loop covers all the fragments of the draw.
  if (roles) roles->SaveData(false);
  return drawn;
}

int ChestDataManage::PayEquipment(const ChestStruct& row) {
  const int piece = row.GetRoleFragment();
  // Leaves before the counters, so an opening that yields no piece is neither counted nor
  // reported.
  if (piece == ChestStruct::kNothing) return piece;
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find()) roles->UnlockEqByID(piece);
  PlayerDataManage& profile = PlayerDataManage::Instance();
  ++profile._save_data._eq_chest_open_number;
  ++profile._save_data.Open_Eq_Chest_number;
  profile.SaveData(false);
  SdkFuc::LogEvent(SdkEventName::Open_Eq_Chest,
                   {{"OpenEqChest", std::to_string(profile._save_data.Open_Eq_Chest_number)}});
  return piece;
}

// An id that is not held gives 0, the same as a chest that is due; `GetChestByData` tells the two
// apart.
double ChestDataManage::GetChestRemainingTime(int64_t _once_id) const {
  const auto held = std::find_if(_save_data.begin(), _save_data.end(),
                                 [&](const ChestSaveData& c) { return c.once_id == _once_id; });
  return held == _save_data.end() ? 0 : held->RemainingTime();
}

int ChestDataManage::UpChestID(int64_t _once_id) {
  ChestSaveData* chest = GetChestByData(_once_id);
  if (!chest) return kNoChest;
  const ReadChestData& chests = ReadChestData::Instance();
  const int up = chests.GetDataByID(chest->_chest_id).UP_ID;
  // An `UP_ID` of 0 means that there is no higher chest: the present id is returned, and the timer
  // stays as it was.
  if (up == 0) return chest->_chest_id;
  const DateTime now = DateTime::Now();
  // The chest keeps its `once_id`, so callers can go on using it, but the wait starts again at the
  // higher chest's full length.
  chest->_chest_id = up;
  chest->_open_start_time = SaveTimeText(now);
  chest->_chest_end_time = SaveTimeText(now.AddSeconds(chests.GetDataByID(up).Time));
  SaveData(false);
  return up;
}

bool ChestDataManage::IsEqChest(int _chest_id) const {
  return ReadChestData::Instance().GetDataByID(_chest_id).Type == ChestType::ROLE_EQ;
}

bool ChestDataManage::IsChestOverdue(int64_t _once_id) const {
  // The cast only reuses the non-const lookup; nothing is changed through the pointer.
  const ChestSaveData* chest = const_cast<ChestDataManage*>(this)->GetChestByData(_once_id);
  return chest && chest->IsOverdue();
}

// The pointer leads into the saved vector. Adding or removing a chest can invalidate it, so look
// the chest up again after such a call.
ChestSaveData* ChestDataManage::GetChestByData(int64_t _once_id) {
  const auto held = std::find_if(_save_data.begin(), _save_data.end(),
                                 [&](const ChestSaveData& c) { return c.once_id == _once_id; });
  return held == _save_data.end() ? nullptr : &*held;
}

void ChestDataManage::DeleChestByOnceID(int64_t _once_id) {
  const auto held = std::find_if(_save_data.begin(), _save_data.end(),
                                 [&](const ChestSaveData& c) { return c.once_id == _once_id; });
  if (held != _save_data.end()) _save_data.erase(held);
  // Saves even when no chest had the id.
  SaveData(false);
}

bool ChestDataManage::isNextDay() const { return DateTime::Now().day() != landDay; }

}  // namespace muster
