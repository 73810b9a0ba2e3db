/*
 * Turns rewards into pictures with amounts, shows them as cards in popups and sends the goods
 * flying when a popup closes. The callers number their kinds differently, so each scheme has its
 * own switch that ends in a RewardItemView. Fill makes a card for each view and keeps the pairs in
 * `shown_`; CloseLayer then calls FlyAway, which reads them. MiningAwardPopUp, GiftRewaardPop and
 * GeneralRewardPopUp open themselves, while RewardPopUp only fills its card. GeneralRewardPopUp
 * has its own FlyAway, which grants its rows as it closes.
 */
#include "progress/reward_popups.h"

#include "menu/daily/no_ad_day_gift.h"
#include "offers/windows/package_popup.h"

#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/text/text_table.h"
#include "core/ui/press_feedback.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_read_image.h"
#include "core/ui/ui_tools.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "progress/fly_ins.h"
#include "progress/progress_rules.h"

namespace muster {

REGISTER_COMPONENT(RewardPictures);
REGISTER_COMPONENT(RewardPopUp);
REGISTER_COMPONENT(MiningAwardPopUp);
REGISTER_COMPONENT(GiftRewaardPop);
REGISTER_COMPONENT(GeneralRewardPopUp);

namespace {

// The kinds of the single-reward popup.
enum SingleKind : int {
  // The meaning of a number depends on the popup: 4 is a role here, a chest in DigKind and shovels
  // in progress_rules::ProgressReward. The schemes must not be mixed.
  kSingleGold = 1,
  kSingleDiamond,
  kSingleShovel,
  kSingleRole,
  kSingleChest,
  kSingleEquipment,
  kSingleGuide
};

// The kinds of a dig's find.
enum DigKind : int {
  kDigCavern = 0,
  kDigGold,
  kDigDiamond,
  kDigShovel,
  kDigChest,
  kDigMedals,
  kDigShovelGift
};

const RewardPictures* Pictures() {
  const Ref<RewardPictures> pictures = RewardPictures::Find();
  return pictures ? &*pictures : nullptr;
}

Asset<Sprite> Picture(Asset<Sprite> RewardPictures::*which) {
  // Without the RewardPictures component the sprite is empty, and ProgressRow::Show then leaves
  // the reward out.
  const RewardPictures* pictures = Pictures();
  return pictures ? pictures->*which : Asset<Sprite>{};
}

std::string Times(int64_t number) {
  return "x" + ToolControler::UnitConversion(static_cast<float>(number));
}

RewardItemView ChestView(int chestId, int64_t count) {
  RewardItemView view;
  view.sprite = UIReadImage::ReadAllResourcesIcon(AllResouresIcon::Box, chestId);
  view.amount = Times(count);
  // `flies` selects the flight in FlyAway, and `id` tells GetChestBox which chest it is.
  view.flies = AllResouresIcon::Box;
  view.id = chestId;
  view.number = count;
  return view;
}

RewardItemView RoleView(int roleType) {
  RewardItemView view;
  view.sprite = UIReadImage::ReadAllResourcesIcon(AllResouresIcon::Role, roleType);
  view.amount = UIDatamManager::GetRoleName(static_cast<RoleType>(roleType));
  view.flies = AllResouresIcon::Role;
  view.id = roleType;
  view.number = 1;
  return view;
}

}  // namespace

void RewardPictures::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("medal", medal)("experience", experience)("gift", gift);
}

RewardItemView ViewOfIcon(AllResouresIcon type, int id, int64_t number) {
  if (type == AllResouresIcon::Box) return ChestView(id, number);
  RewardItemView view;
  view.sprite = UIReadImage::ReadAllResourcesIcon(type, id);
  view.flies = type;
  view.id = id;
  // `number` keeps the full value even where the text says one: a VIP card given with 30 shows a
  // count of 1 but keeps 30.
  view.number = number;
  // A VIP card or a gift pack is one thing, whatever it holds.
  const bool single = type == AllResouresIcon::Vip || type == AllResouresIcon::GiftPack1;
  view.amount = Times(single ? 1 : number);
  return view;
}

RewardItemView ViewOfProgressReward(const RewardData& reward) {
  using namespace progress_rules;
  switch (reward._type) {
    // `flies` stays unset for experience, so FlyAway passes over its card.
    case kExperience: {
      RewardItemView view;
      view.sprite = Picture(&RewardPictures::experience);
      view.amount = Times(reward._number);
      view.number = reward._number;
      return view;
    }
    case kGold:
      return ViewOfIcon(AllResouresIcon::Gold, 0, reward._number);
    case kDiamonds:
      return ViewOfIcon(AllResouresIcon::Diamond, 0, reward._number);
    case kShovels:
      return ViewOfIcon(AllResouresIcon::Mattock, 0, reward._number);
    case kChest:
      return ChestView(reward._number, 1);
    case kRole:
      return RoleView(reward._number);
    default:
      return {};
  }
}

RewardItemView ViewOfGift(GiftType type, int64_t amount, int chestId) {
  switch (type) {
    case GiftType::Gold:
      return ViewOfIcon(AllResouresIcon::Gold, 0, amount);
    case GiftType::Dimond:
      return ViewOfIcon(AllResouresIcon::Diamond, 0, amount);
    case GiftType::Shovel:
      return ViewOfIcon(AllResouresIcon::Mattock, 0, amount);
    case GiftType::AdvanceBook:
      return ViewOfIcon(AllResouresIcon::TacGuide, 0, amount);
    case GiftType::Role:
      // For a role the id beside the gift is the role's number, and `amount` is not used.
      return RoleView(chestId);
    case GiftType::Exp:
      return ViewOfProgressReward({progress_rules::kExperience, static_cast<int>(amount)});
    default:
      // Every box of a pack is a chest of the id beside it.
      return ChestView(chestId, amount);
  }
}

// The list popups.

void RewardListPopup::Fields(FieldList& field) {
  UIBase::Fields(field);
  field("item_parent", item_parent)("item_template", item_template)("title_text", title_text);
  field("button_text", button_text)("graymask", graymask)("reward_plane", reward_plane);
}

void RewardListPopup::Actions(ActionList& action) { UIBase::Actions(action); }

void RewardListPopup::Awake() {
  layerType = LayerType::Scale;
  popup = Popup::RewardPopUp;
  Layermask = graymask;
  thisLayer = reward_plane;
  if (item_template) item_template->SetActive(false);
}

void RewardListPopup::Fill(const std::string& title, const std::vector<RewardItemView>& items) {
  // Cards of the last showing go first, so that a popup filled twice does not list both.
  for (const ShownItem& item : shown_)
    if (item.card) Destroy(item.card);
  shown_.clear();
  if (title_text) title_text->SetText(title);
  if (button_text) button_text->SetText(UiText("comfirm"));
  for (const RewardItemView& view : items) {
    if (!item_template || !item_parent) break;
    const Ref<Object> card = Instantiate(item_template, item_parent);
    card->SetActive(true);
    if (const Ref<Object> icon = card->Find("Icon"))
      if (const Ref<Image> image = icon->GetComponent<Image>()) image->SetSprite(view.sprite);
    if (const Ref<Object> amount = card->Find("Amount"))
      amount->Require<Text>().SetText(view.amount);
    // One entry for each card, in the order of `items`; GeneralRewardPopUp::FlyAway matches its
    // rows to cards by index.
    shown_.push_back({view, card});
  }
}

void RewardListPopup::CloseLayer() {
  // A tap on a popup that is already closed must not launch the flights again. FlyAway comes
  // before the base class closes the layer, while the cards the flights start from are still in
  // place.
  if (!is_open()) return;
  PlaySound(EffectSoundType::按钮_小);
  FlyAway();
  UIBase::CloseLayer();
}

void RewardListPopup::FlyAway() {
  const Ref<GetGoldDimondsControler> flights = GetGoldDimondsControler::Find();
  for (const ShownItem& item : shown_) {
    // Views without `flies`, such as medals and experience, just close with the popup.
    if (!item.card || !item.view.flies) continue;
    const Object& from = *item.card;
    switch (*item.view.flies) {
      case AllResouresIcon::Diamond:
        if (flights) flights->GetDimond(from, item.view.number);
        break;
      case AllResouresIcon::Gold:
        if (flights) flights->GetGold(from, item.view.number);
        break;
      case AllResouresIcon::Mattock:
        if (flights) flights->GetShovol(from);
        break;
      case AllResouresIcon::TacGuide:
        if (flights) flights->GetTacticalGuide(from);
        break;
      case AllResouresIcon::Box:
        if (const Ref<GetChestBox> chests = GetChestBox::Find())
          chests->StartAnim(from, item.view.id);
        break;
      case AllResouresIcon::Role:
      case AllResouresIcon::RoleFrag:
        if (flights) flights->GetRoleFrag(from, item.view.sprite);
        break;
      case AllResouresIcon::RoleEq:
        if (flights) flights->GetRoleEq(from, item.view.sprite);
        break;
      case AllResouresIcon::Vip:
      case AllResouresIcon::GiftPack1:
        break;
    }
  }
}

// `number` is an amount for gold, diamonds, shovels and guides, but an id for a role, a chest or
// equipment: kind 4 with 7 shows role 7, not seven of anything. An unknown kind returns before the
// sound and keeps the old card. Opening the layer is left to the caller.
void RewardPopUp::SetData(int kind, int64_t number, bool /*levelUp*/) {
  RewardItemView view;
  switch (kind) {
    case kSingleGold:
      view = ViewOfIcon(AllResouresIcon::Gold, 0, number);
      break;
    case kSingleDiamond:
      view = ViewOfIcon(AllResouresIcon::Diamond, 0, number);
      break;
    case kSingleShovel:
      view = ViewOfIcon(AllResouresIcon::Mattock, 0, number);
      break;
    case kSingleRole:
      view = RoleView(static_cast<int>(number));
      break;
    case kSingleChest:
      view = ChestView(static_cast<int>(number), 1);
      break;
    case kSingleEquipment:
      view = ViewOfIcon(AllResouresIcon::RoleEq, static_cast<int>(number), 1);
      break;
    case kSingleGuide:
      view = ViewOfIcon(AllResouresIcon::TacGuide, 0, number);
      break;
    default:
      return;
  }
  PlaySound(EffectSoundType::奖励小弹窗);
  Fill(UiText("Congratulations"), {view});
}

void MiningAwardPopUp::SetData(const std::vector<RewardData>& rewards) {
  // A find that comes while the popup is open is not shown, and the cards on display stay.
  if (is_open()) return;
  std::vector<RewardItemView> items;
  for (const RewardData& reward : rewards) {
    switch (reward._type) {
      case kDigGold:
        items.push_back(ViewOfIcon(AllResouresIcon::Gold, 0, reward._number));
        break;
      case kDigDiamond:
        items.push_back(ViewOfIcon(AllResouresIcon::Diamond, 0, reward._number));
        break;
      case kDigShovel:
        items.push_back(ViewOfIcon(AllResouresIcon::Mattock, 0, reward._number));
        break;
      case kDigChest:
        items.push_back(ChestView(reward._number, 1));
        break;
      case kDigMedals: {
        RewardItemView view;
        view.sprite = Picture(&RewardPictures::medal);
        view.amount = Times(reward._number);
        items.push_back(view);
        break;
      }
      default: {
        // The cavern and the shovel gift are offers, not goods: a gift stands for them.
        RewardItemView view;
        view.sprite = Picture(&RewardPictures::gift);
        view.amount = Times(1);
        items.push_back(view);
        break;
      }
    }
  }
  Fill(UiText("Congratulations"), items);
  PlaySound(EffectSoundType::奖励小弹窗);
  OpenLayer();
}

bool MiningAwardPopUp::ISSurperReward(const std::vector<RewardData>& rewards) {
  constexpr ChestType kEquipmentChest = ChestType::ROLE_EQ;
  for (const RewardData& reward : rewards) {
    // One such reward is enough for the whole list: gold with medals counts, gold with an ordinary
    // chest does not.
    if (reward._type == kDigCavern || reward._type == kDigMedals || reward._type == kDigShovelGift)
      return true;
    if (reward._type == kDigChest) {
      // A chest counts only if its row exists and is of the equipment type; here `_number` is the
      // chest's id in the table.
      const ReadChestData& chests = ReadChestData::Instance();
      if (const ChestStruct* row = chests.ChestDataList.Find(reward._number);
          row && row->Type == kEquipmentChest)
        return true;
    }
  }
  return false;
}

void GiftRewaardPop::OpenThisLayer(const std::vector<std::pair<GiftType, int64_t>>& gifts,
                                   const std::vector<int>& chestIds, bool is_shopGift_,
                                   int rewardType_) {
  is_shopGift = is_shopGift_;
  rewardType = rewardType_;
  std::vector<RewardItemView> items;
  for (size_t i = 0; i < gifts.size(); ++i) {
    const auto [type, amount] = gifts[i];
    // `chestIds` runs beside `gifts` and may be shorter: with three gifts and two ids, the third
    // gets 0. That matters only to chests and roles, as ViewOfGift ignores the id for the rest.
    items.push_back(ViewOfGift(type, amount, i < chestIds.size() ? chestIds[i] : 0));
  }
  PlaySound(EffectSoundType::奖励小弹窗);
  Fill(UiText("Congratulations"), items);
  OpenLayer();
}

void GiftRewaardPop::CloseLayer() {
  // Needed besides the same test in the base class, whose early return would not stop the offers
  // below from opening.
  if (!is_open()) return;
  RewardListPopup::CloseLayer();
  constexpr int kSignIn = 1;
  constexpr int kNoAdsGift = 2;
  // After a sign-in the no-ads gift gets the first chance, and if it opens, the package popup is
  // skipped. kNoAdsGift goes straight to the package popup, and other types open nothing more.
  if (rewardType == kSignIn)
    if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find(); noAds && noAds->OpenThisLayer()) return;
  if (rewardType == kSignIn || rewardType == kNoAdsGift)
    FreePackagePopupHelper::GetInstance().TryOpenPopupAfterEnterGame();
}

void GeneralRewardPopUp::Fields(FieldList& field) {
  RewardListPopup::Fields(field);
  field("season_text", season_text);
}

void GeneralRewardPopUp::OpenPlane(const std::string& title,
                                   const std::vector<GeneralRewardStruct>& rows,
                                   std::function<void()> closeBack, bool isSeasonRewards) {
  // This is the class's own flag, not the is_open() of the base; it is set here and cleared in
  // FlyAway. A call while it is set is ignored, along with its rows and `closeBack`.
  if (is_open) return;
  is_open = true;
  // The season's layout names the old season's line once the guard mode's store is in the menu.
  if (season_text) season_text->object().SetActive(isSeasonRewards);
  SetData(title, rows, std::move(closeBack));
  PlaySound(EffectSoundType::奖励小弹窗);
  OpenLayer();
}

void GeneralRewardPopUp::SetData(const std::string& title,
                                 const std::vector<GeneralRewardStruct>& rows,
                                 std::function<void()> closeBack) {
  // Rows and callback are held until the popup closes, as nothing is granted at opening. `items`
  // follows the order of `rows`, so row and card keep the same index.
  rows_ = rows;
  closeBack_ = std::move(closeBack);
  std::vector<RewardItemView> items;
  for (const GeneralRewardStruct& row : rows)
    items.push_back(ViewOfIcon(row._type, row.ID, row.numer));
  Fill(title, items);
}

void GeneralRewardPopUp::FlyAway() {
  is_open = false;
  // Each row is granted as it leaves; RewardAnimMove pays, then sends it to its counter.
  for (size_t i = 0; i < rows_.size(); ++i) {
    // The loop goes by rows, not cards, so that a row is granted even when its card or icon is
    // missing; it then goes through GetRewardInter.
    const Ref<Object> card = i < shown_.size() ? shown_[i].card : Ref<Object>{};
    Image* icon = nullptr;
    if (card)
      if (const Ref<Object> picture = card->Find("Icon"))
        icon = picture->GetComponent<Image>().get();
    const GeneralRewardStruct& row = rows_[i];
    if (icon)
      UIDatamManager::RewardAnimMove(*icon, row._type, row.ID, row.numer, false);
    else
      UIDatamManager::GetRewardInter(row._type, row.ID, row.numer, false);
  }
  // Emptied so that another close cannot grant the same rows again.
  rows_.clear();
  // std::exchange empties `closeBack_` before the call, so it runs once, and a new one set from
  // within it is not wiped.
  if (const auto back = std::exchange(closeBack_, {})) back();
}

}  // namespace muster
