/*
 * Pays out a gift by its kind, and a whole package by passing each of its entries to GrantGift.
 */
#include "offers/gift_grant.h"

#include "core/tables/gift_table.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "shop/chest_data_manage.h"

namespace muster {

// id matters only for roles and chests. A role ignores amount, while chests use it as the number
// of chests of that id.
void GrantGift(GiftType type, int64_t amount, int id) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  switch (type) {
    case GiftType::Gold:
      return profile.ChangeGold(amount, false, true);
    case GiftType::Dimond:
      return profile.ChangeDiamond(amount, false, true);
    case GiftType::Shovel:
      return profile.ChangeShovel(amount, false, true);
    case GiftType::AdvanceBook:
      return profile.ChangeTacticalGuide(amount, true);
    case GiftType::Exp:
      return profile.ChangeUserExp(amount, false);
    case GiftType::Role:
      if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
        roles->UnlockRoleByType(static_cast<RoleType>(id));
      return;
    case GiftType::EquipBox:
    case GiftType::CardBox:
    case GiftType::Chest3031:
      if (const Ref<ChestDataManage> chests = ChestDataManage::Find())
        for (int64_t n = 0; n < amount; ++n) chests->AddChestByID(id);
      return;
  }
}

bool GrantGiftPackage(int giftId, int times) {
  const GiftDataStruct* pack = ReadGiftPackage::Instance().GetStructByID(giftId);
  // An unknown package is refused before anything is paid.
  if (!pack) return false;
  for (size_t i = 0; i < pack->GiftList.size(); ++i) {
    const auto [type, amount] = pack->GiftList[i];
    // chestID runs parallel to GiftList but may be shorter; entries beyond its end get id 0. An
    // amount of 3 taken 2 times grants 6.
    GrantGift(type, amount * times, i < pack->chestID.size() ? pack->chestID[i] : 0);
  }
  return true;
}

}  // namespace muster
