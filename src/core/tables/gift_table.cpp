/*
 * Loads the gift table once, at construction, and derives two lists from it: copies of the digging
 * offers, and the contents of each pack as typed amounts. The lookups only search these lists, so
 * a row changed later in giftStaticStruct does not show up in the other two.
 */
#include "core/tables/gift_table.h"

namespace muster {
namespace {

constexpr int kDiggingOffer = 2;

}  // namespace

void GiftStrct::Fields(FieldList& field) {
  field("ID", ID)("Reward", Reward)("Type", Type)("NeedScore", NeedScore)("GetScore", GetScore);
}

void GiftStrct::Unpack(const PackedRow& row) {
  RewardList = row.Items<rewardStruct>("Reward", Malformed::Skip);
}

ReadGiftPackage::ReadGiftPackage() {
  LoadTable(giftStaticStruct);
  for (const GiftStrct& row : giftStaticStruct) {
    if (row.Type == kDiggingOffer) shovolGiftList.push_back(row);
  }
  ListContents();
}

// Needs the rows already loaded with their RewardList. A pack that names a reward kind twice ends
// the listing: the packs before it stay listed, but GetStructByID finds neither it nor those that
// follow.
void ReadGiftPackage::ListContents() {
  for (const GiftStrct& row : giftStaticStruct) {
    GiftDataStruct contents;
    contents.id = row.ID;
    for (const rewardStruct& item : row.RewardList) {
      if (std::ranges::count(row.RewardList, item.type, &rewardStruct::type) > 1) {
        LogEngineError("Json/GiftData (ID {}): reward kind {} is listed twice", row.ID, item.type);
        return;
      }
      contents.GiftList.emplace_back(static_cast<GiftType>(item.type), item.number);
      contents.chestID.push_back(item.id);
    }
    giftDataStructList.push_back(std::move(contents));
  }
}

const GiftDataStruct* ReadGiftPackage::GetStructByID(int id) const {
  const auto found = std::ranges::find(giftDataStructList, id, &GiftDataStruct::id);
  return found == giftDataStructList.end() ? nullptr : &*found;
}

const GiftStrct& ReadGiftPackage::GetStaticDataByID(int id) const {
  const auto found =
      std::ranges::find(giftStaticStruct.rbegin(), giftStaticStruct.rend(), id, &GiftStrct::ID);
  return found == giftStaticStruct.rend() ? EmptyRow<GiftStrct>() : *found;
}

// The views point at string literals, so they stay valid however long a caller keeps them.
std::string_view ReadGiftPackage::GiftSprit(int id) {
  switch (id) {
    case 1:
    case 2:
    case 3:
      return "UI/公用/礼包图标1";
    case 4:
    case 5:
      return "UI/公用/礼包图标";
    case 1001:
    case 1002:
      return "UI/公用/礼包_1";
    case 2001:
    case 2002:
      return "UI/公用/礼包_2";
    case 3001:
    case 3002:
    case 4001:
      return "UI/公用/礼包_3";
    default:
      return {};
  }
}

}  // namespace muster
