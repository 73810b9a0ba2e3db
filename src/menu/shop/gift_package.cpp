/*
 * Fills a gift-pack card from a sale slot, counts its time down, sells it for real money and pays
 * out what it holds. SetData copies the slot into slot_ and slotId, and the texts, countdown and
 * bought test read that copy. OnBuyButton raises buying_ and asks the store; OnPaid lowers it,
 * grants the contents, records the purchase and refreshes the shop page. The record is the slot's
 * end time, so it lapses by itself once the slot gets a new one. Contents are two lists matched by
 * index: a type with its amount, and an id.
 */
#include "menu/shop/gift_package.h"

#include <string>

#include "core/sound/sound_manager.h"
#include "core/tables/gift_table.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/storage.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/shop/shop_controler.h"
#include "menu/shop/shop_rules.h"
#include "offers/score_manager.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "progress/progress_rules.h"
#include "progress/reward_popups.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"
#include "shop/chest_data_manage.h"

namespace muster {

REGISTER_COMPONENT(GiftPackage);

namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.15f;
constexpr float kComeSeconds = 0.2f;
constexpr float kComeStagger = 0.08f;
constexpr float kGlowSeconds = 0.25f;
/// The preference that holds, by slot, the end of the turn in which its pack was bought.
constexpr std::string_view kBoughtKey = "ShopPackBought";

}  // namespace

void GiftPackage::Fields(FieldList& field) {
  field("slotId", slotId)("title", title)("icon", icon)("timeText", timeText);
  field("timeLabel", timeLabel)("cells", cells)("buyButton", buyButton)("priceText", priceText);
  field("redPoint", redPoint)("particles", particles);
}

void GiftPackage::Actions(ActionList& action) { action("OnBuyButton", &GiftPackage::OnBuyButton); }

void GiftPackage::Start() {
  if (buyButton)
    ToolControler::AddButtonScaleAndLiget(buyButton, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  GetText();
}

// A card can be enabled many times; stopping the old routine first keeps a single countdown
// running. CountDown may start before SetData, which RefreshTime allows for.
void GiftPackage::OnEnable() {
  Stop(countDown_);
  countDown_ = Run(&GiftPackage::CountDown);
}

void GiftPackage::SetData(const GiftSaveData& slot) {
  // Both are set before anything else here, since the bought test, price and name below read them.
  slot_ = slot;
  slotId = slot.id;
  if (icon) {
    const std::string_view picture = ReadGiftPackage::GiftSprit(slot.id);
    if (!picture.empty()) icon->LoadSprite(picture);
  }
  const GiftDataStruct* contents = ReadGiftPackage::Instance().GetStructByID(slot.id);
  // Cells beyond the contents are hidden, and all of them when the id has no contents: a pack of 3
  // gifts on a card of 5 cells fills 0 to 2 and switches off 3 and 4.
  for (size_t i = 0; i < cells.size(); ++i) {
    const Ref<Object>& cell = cells[i];
    if (!cell) continue;
    const bool filled = contents && i < contents->GiftList.size();
    cell->SetActive(filled);
    if (!filled) continue;
    const auto [type, amount] = contents->GiftList[i];
    // chestID may be shorter than GiftList; a gift without a partner gets id 0. GrantContents uses
    // the same rule, so what is shown and what is paid agree.
    const int id = i < contents->chestID.size() ? contents->chestID[i] : 0;
    const RewardItemView view = ViewOfGift(type, amount, id);
    if (const Ref<Object> picture = cell->Find("Icon"))
      if (const Ref<Image> image = picture->GetComponent<Image>()) image->SetSprite(view.sprite);
    if (const Ref<Object> label = cell->Find("Amount"))
      if (const Ref<Text> text = label->GetComponent<Text>()) text->SetText(view.amount);
  }
  // Refilling the card during a purchase must not wake the button, hence buying_ is tested beside
  // the bought record.
  if (buyButton) buyButton->SetInteractable(!buying_ && !BoughtThisTurn());
  if (redPoint) redPoint->SetActive(false);
  GetText();
  RefreshTime();
}

std::string GiftPackage::BoughtKey() const { return fmt::format("{}{}", kBoughtKey, slotId); }

// A pack bought in this turn of its slot stays bought, also after a restart; its next turn sells
// it again.
bool GiftPackage::BoughtThisTurn() const {
  return !slot_.endTime.empty() && preferences::GetString(BoughtKey()) == slot_.endTime;
}

void GiftPackage::GetText() {
  if (title) title->SetText(UiText(fmt::format("ShopPackName{}", slotId)));
  if (timeLabel) timeLabel->SetText(UiText("ShopPackEnds"));
  if (priceText) priceText->SetText(shop_rules::SlotPriceLabel(slotId, SdkFuc::IsChiese()));
}

void GiftPackage::RefreshTime() {
  if (!timeText || slot_.id == 0) return;
  // A turn that has run out gives zero or less and is shown as zero; fractions are cut, so 59.8
  // seconds left is formatted as 59.
  const double left = slot_.GetTime();
  timeText->SetText(ToolControler::SecondToTimeStr(static_cast<int64_t>(left > 0 ? left : 0)));
}

Routine GiftPackage::CountDown() {
  while (true) {
    RefreshTime();
    co_await RealSeconds(1);
  }
}

void GiftPackage::HaveRedPointBegin() {
  if (redPoint) redPoint->SetActive(true);
  Sequence pop(this);
  for (const Ref<Object>& cell : cells)
    if (cell && cell->active_self())
      pop.Append(TweenScale(cell, kPopScale, kPopSeconds)).Append(TweenScale(cell, 1, kPopSeconds));
  if (buyButton)
    pop.Append(TweenScale(buyButton, kPopScale, kPopSeconds))
        .Append(TweenScale(buyButton, 1, kPopSeconds));
}

void GiftPackage::ComeAnimOne() {
  float delay = 0;
  for (const Ref<Object>& cell : cells) {
    if (!cell || !cell->active_self()) continue;
    // Shrunk at once, or the cell would stand at full size while it waits. Hidden cells add no
    // delay: with three shown they start at 0, 0.08 and 0.16 seconds and the button at 0.24.
    cell->SetLocalScale(0);
    TweenScale(cell, 1, kComeSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    delay += kComeStagger;
  }
  if (buyButton) {
    buyButton->object().SetLocalScale(0);
    TweenScale(buyButton, 1, kComeSeconds).SetDelay(delay).SetEase(Ease::OutBack);
  }
}

void GiftPackage::ComeAnimTwo() { Run(&GiftPackage::ShowRewards); }

Routine GiftPackage::ShowRewards() {
  for (const Ref<Object>& cell : cells) {
    if (!cell || !cell->active_self()) continue;
    TweenScale(cell, kPopScale, kGlowSeconds);
    co_await Seconds(kGlowSeconds);
    // The cell may be gone after the wait, so it is tested again. It shrinks while the next one
    // grows, because nothing waits for this tween.
    if (cell) TweenScale(cell, 1, kGlowSeconds);
  }
}

void GiftPackage::BuyThisGiftAnim() {
  if (buyButton) buyButton->SetInteractable(false);
  if (redPoint) redPoint->SetActive(false);
}

void GiftPackage::SetParticActive(bool shown) {
  if (!particles) return;
  bool current = false;
  if (const Ref<GiftPackageDataManager> store = GiftPackageDataManager::Find())
    if (const std::optional<GiftSaveData> slot = store->GetShowGift()) current = slot->id == slotId;
  particles->SetActive(shown && current);
}

void GiftPackage::OnBuyButton() {
  // A second tap while the first purchase is under way pays nothing.
  if (buying_) return;
  const std::string product = shop_rules::SlotProductId(slotId);
  if (product.empty()) return;
  // Raised after the product check, so a slot without a product leaves the card usable, and before
  // the store is called.
  buying_ = true;
  if (buyButton) buyButton->SetInteractable(false);
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  SdkFuc::BuyProductId(product, WhileAlive([this](int code, const std::string&) { OnPaid(code); }));
}

void GiftPackage::OnPaid(int code) {
  buying_ = false;
  const Ref<ADLoading> cover = ADLoading::Find();
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    if (buyButton) buyButton->SetInteractable(true);
    return;
  }
  if (cover) cover->CloseADLoading();
  const GiftDataStruct* contents = ReadGiftPackage::Instance().GetStructByID(slotId);
  if (contents) {
    GrantContents(*contents);
    if (const Ref<ScoreManager> score = ScoreManager::Find())
      score->AddMaxScoreByScore(ReadGiftPackage::Instance().GetStaticDataByID(slotId).GetScore);
    if (const Ref<GiftRewaardPop> popup = GiftRewaardPop::Find()) {
      std::vector<std::pair<GiftType, int64_t>> gifts(contents->GiftList.begin(),
                                                      contents->GiftList.end());
      popup->OpenThisLayer(gifts, contents->chestID, true, 0);
      // The card slides on to the next slot once the player has seen what the pack held.
      popup->SetActionBack({}, [popup] {
        // Clears itself so that the slide runs for this purchase alone and not at a later closing
        // of the same popup.
        if (popup) popup->SetActionBack({}, {});
        if (const Ref<ShopControler> page = ShopControler::Find()) page->StartBuyGiftAnim();
      });
    }
  }
  // Written before the page is refreshed: a SetData that follows then finds the pack bought and
  // keeps the button off, where it would otherwise switch it on again.
  preferences::SetString(BoughtKey(), slot_.endTime);
  BuyThisGiftAnim();
  if (const Ref<ShopControler> page = ShopControler::Find()) page->SetGiftData(true);
  shop_rules::SaveToCloudAfterPurchase();
}

// Checks nothing about the purchase, so call it once per confirmed payment. Without a chest store
// the chests are skipped and the other gifts are still paid.
void GiftPackage::GrantContents(const GiftDataStruct& contents) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const Ref<ChestDataManage> chests = ChestDataManage::Find();
  for (size_t i = 0; i < contents.GiftList.size(); ++i) {
    const auto [type, amount] = contents.GiftList[i];
    const int id = i < contents.chestID.size() ? contents.chestID[i] : 0;
    switch (type) {
      case GiftType::Gold:
        profile.ChangeGold(amount, true, true);
        break;
      case GiftType::Dimond:
        profile.ChangeDiamond(amount, true, true);
        break;
      case GiftType::Shovel:
        profile.ChangeShovel(amount, true, true);
        break;
      case GiftType::AdvanceBook:
        profile.ChangeTacticalGuide(amount, true);
        break;
      case GiftType::Exp:
        profile.ChangeUserExp(amount, false);
        break;
      // Here the paired id is the role itself and the amount is not used.
      case GiftType::Role:
        if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
          roles->UnlockRoleByType(static_cast<RoleType>(id));
        break;
      // Any type not named above lands here, so a new kind of gift needs its own case or it is
      // paid as chests. Amount 3 with id 2 adds chest 2 three times; an amount of 0 adds none.
      default:
        // Every box of a pack is a chest of the id beside it, as many as its amount.
        if (chests)
          for (int64_t n = 0; n < amount; ++n) chests->AddChestByID(id);
        break;
    }
  }
}

}  // namespace muster
