/*
 * Runs the shop's five gift-pack slots on a rolling five-day timetable kept as begin and end save
 * times. save_data() makes the slots on first use, and GetShowGift() moves finished slots on
 * through Reschedule before it picks the one whose window holds the present. GetShowGift() hands
 * out a copy, so a slot's own methods write their change back to the stored slot with the same id.
 */
#include "offers/gift_package_data_manager.h"

#include "profile/player_data_manage.h"
#include "profile/save_time.h"

namespace muster {

REGISTER_COMPONENT(GiftPackageDataManager);

namespace {

constexpr int kDaysOnSale = 1;

}  // namespace

void GiftSaveData::Fields(FieldList& field) {
  field("id", id)("is_showRedPoint", is_showRedPoint)("beginTime", beginTime)("endTime", endTime);
}

void GiftSaveData::SetRedPointTrue() {
  is_showRedPoint = false;
  const Ref<GiftPackageDataManager> store = GiftPackageDataManager::Find();
  if (!store) return;
  for (GiftSaveData& slot : store->_save_data) {
    if (slot.id == id) slot.is_showRedPoint = false;
  }
  store->SaveData(false);
}

double GiftSaveData::GetTime() {
  const DateTime now = DateTime::Now();
  // Reschedule changes this object, which may be a copy, so the moved slot is also written over
  // the stored one.
  if (GiftPackageDataManager::Reschedule(*this, now)) {
    if (const Ref<GiftPackageDataManager> store = GiftPackageDataManager::Find()) {
      for (GiftSaveData& slot : store->_save_data) {
        if (slot.id == id) slot = *this;
      }
      store->SaveData(false);
    }
  }
  return ReadSaveTime(endTime).SecondsSince(now);
}

bool GiftPackageDataManager::Reschedule(GiftSaveData& slot, DateTime now) {
  DateTime end = ReadSaveTime(slot.endTime);
  if (now < end) return false;
  DateTime begin = ReadSaveTime(slot.beginTime);
  // An unreadable day starts the slot's turns afresh from today.
  if (begin == DateTime() || end == DateTime()) {
    begin = now.date();
    end = begin.AddDays(kDaysOnSale);
  }
  // Whole five-day rounds keep the slot's place among the others. A slot with begin on day 1 and
  // end on day 2 gets 6 and 7 when asked at noon on day 6, so it is on sale at once.
  while (end <= now) {
    begin = begin.AddDays(kSlots * kDaysOnSale);
    end = end.AddDays(kSlots * kDaysOnSale);
  }
  slot.beginTime = SaveTimeText(begin);
  slot.endTime = SaveTimeText(end);
  slot.is_showRedPoint = true;
  return true;
}

void GiftPackageDataManager::OnNewPlayer() { _save_data.clear(); }

void GiftPackageDataManager::MakeSlots() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Three past stages are the first count that passes. Until then the list stays empty and the
  // next call of save_data() tries again.
  if (!profile || profile->_save_data._past_stage_list.size() <= kStagesBeforePacks) return;
  const DateTime today = DateTime::Now().date();
  for (int slot = 0; slot < kSlots; ++slot) {
    const DateTime begin = today.AddDays(slot * kDaysOnSale);
    _save_data.push_back({.id = slot + 1,
                          .is_showRedPoint = true,
                          .beginTime = SaveTimeText(begin),
                          .endTime = SaveTimeText(begin.AddDays(kDaysOnSale))});
  }
  SaveData(false);
}

std::vector<GiftSaveData>& GiftPackageDataManager::save_data() {
  if (_save_data.empty()) MakeSlots();
  return _save_data;
}

std::optional<GiftSaveData> GiftPackageDataManager::GetShowGift() {
  const DateTime now = DateTime::Now();
  bool moved = false;
  // Reschedule stands left of the "or" so that it still runs for the remaining slots once one has
  // moved.
  for (GiftSaveData& slot : save_data()) moved = Reschedule(slot, now) || moved;
  if (moved) SaveData(false);
  for (const GiftSaveData& slot : _save_data) {
    if (ReadSaveTime(slot.beginTime) <= now && now < ReadSaveTime(slot.endTime)) return slot;
  }
  return std::nullopt;
}

}  // namespace muster
