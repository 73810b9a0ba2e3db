/*
 * Shows the limited packs as a carousel, sells them and hands over those whose payment was
 * interrupted. packs_ is the list on sale and cards_ its pictures in the same order, so one index
 * serves both; SetMainData() renews the first and FillCards() the second. A purchase runs from
 * OnBuyButton() through OnOrdered(), which stores a pending record, to OnPaid(), which removes the
 * record and delivers. Orders that the server gives back later reach the same Deliver() through
 * GetbackSignedGift(). The rebate bonus is a separate path, from DoubleBack() to OnRebates().
 */
#include "offers/windows/limited_gift_pack_control.h"

#include <fmt/format.h>

#include "core/pool/object_pool.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/text.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/network_check.h"
#include "sdk/screens/system_message.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(LimitedGiftPackControl);

namespace {

constexpr int kRestoredPacksMessage = 10;
constexpr float kPressedScale = 1.05f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideDistance = 640;
constexpr std::string_view kCardPool = "LimitedPackCard";
constexpr std::string_view kItemPool = "LimitedPackItem";
/// The profile marks the bonus taken with 1; anything up to this is untaken.
constexpr float kDoubleBackUnused = 0.01f;

int64_t Now() { return DateTime::Now().ToUnixSeconds(); }

// A missing child or label is skipped, so a card layout may leave out parts it does not show.
void SetChildText(Object& parent, std::string_view path, const std::string& text) {
  if (const Ref<Object> child = parent.Find(path))
    if (const Ref<Text> label = child->GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

void LimitedGiftPackControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mainObj", mainObj)("mainButton", mainButton)("mainTime", mainTime)("mask", mask);
  field("showHideLayer", showHideLayer)("title", title)("cardParent", cardParent);
  field("cardTemplate", cardTemplate)("itemTemplate", itemTemplate)("leftButton", leftButton);
  field("rightButton", rightButton)("pageText", pageText)("flyIcon", flyIcon);
}

void LimitedGiftPackControl::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnLeftButton", &LimitedGiftPackControl::OnLeftButton);
  action("OnRightButton", &LimitedGiftPackControl::OnRightButton);
  action("OnBuyButton", &LimitedGiftPackControl::OnBuyButton);
}

void LimitedGiftPackControl::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
  // The patterns serve only to be copied and must not appear as cards themselves.
  for (const Ref<Object>& pattern : {cardTemplate, itemTemplate})
    if (pattern) pattern->SetActive(false);
  // Remembered once, because ShowCard() moves cards aside for the slide and pooled cards come back
  // wherever they were left.
  if (cardTemplate) cardHome_ = cardTemplate->local_position();
}

void LimitedGiftPackControl::Start() {
  // Orders arrive here by order id only, so the list of price ids is empty.
  if (const Ref<SdkFuc> facade = SdkFuc::Find())
    facade->limited_pack_orders_restored.Add(
        this, [this](const std::vector<std::string>& ids) { GetbackSignedGift(ids, {}); });
  if (mainButton) {
    mainButton->on_click.Add(this, &LimitedGiftPackControl::OpenLayer);
    ToolControler::AddButtonScaleAndLiget(mainButton, ButtonDown::ScaleAndLiget, kPressedScale, 1);
  }
  SetMainData();
  countDown_ = Run(&LimitedGiftPackControl::CountDown);
}

// Asks the profile afresh on each call, so packs that were bought, have ended or have just arrived
// are taken into account.
std::vector<limited_packs::LimitedPack> LimitedGiftPackControl::OnSale() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return {};
  return limited_packs::PacksOnSale(
      profile->GetactivitiesRes(), Now(),
      [&profile](const std::string& id) { return profile->CheckHasActivitiesID(id); });
}

void LimitedGiftPackControl::SetMainData() {
  packs_ = OnSale();
  if (mainObj) mainObj->SetActive(!packs_.empty());
  // An open window with nothing left to sell closes itself.
  if (packs_.empty() && is_open()) ClosePlane();
  ShowTimes();
}

Routine LimitedGiftPackControl::CountDown() {
  while (true) {
    // Counts real seconds, so a paused or slowed game does not hold the clock back.
    co_await RealSeconds(1);
    const size_t before = packs_.size();
    const bool ended = std::ranges::any_of(
        packs_, [now = Now()](const auto& pack) { return now >= pack.endTime; });
    // The server's list arrives some time after the menu opens.
    if (ended || before != OnSale().size()) {
      SetMainData();
      // SetMainData() may just have closed the window, hence the second look at is_open().
      if (is_open() && !packs_.empty()) FillCards();
    }
    ShowTimes();
  }
}

void LimitedGiftPackControl::ShowTimes() {
  const int64_t now = Now();
  const auto left = [now](const limited_packs::LimitedPack& pack) {
    return ToolControler::SecondToTimeStr(std::max<int64_t>(0, pack.endTime - now));
  };
  // The main button shows the time of the first pack in the server's order, which need not be the
  // one that ends first.
  if (mainTime && !packs_.empty()) mainTime->SetText(left(packs_.front()));
  // Bounded by both lists, since packs_ can change length before FillCards() has rebuilt the
  // cards.
  for (size_t i = 0; i < cards_.size() && i < packs_.size(); ++i)
    if (cards_[i]) SetChildText(*cards_[i], "Time/Value", left(packs_[i]));
}

void LimitedGiftPackControl::OpenLayer() {
  // Renewed at the tap, as a pack may have ended since the last tick; with none left the window
  // stays closed.
  packs_ = OnSale();
  if (packs_.empty()) return;
  PlaySound(EffectSoundType::按钮_大);
  if (title) title->SetText(UiText("LimitedPackTitle"));
  UIBase::OpenLayer();
  FillCards();
}

void LimitedGiftPackControl::ClosePlane() {
  if (!is_open()) return;
  PlaySound(EffectSoundType::按钮_大);
  UIBase::CloseLayer();
  ReturnCards();
}

void LimitedGiftPackControl::ReturnCards() {
  ObjectPool& pool = ObjectPool::Instance();
  // Items hang under the cards and go back first. A card taken from the pool again would otherwise
  // still carry the rewards of its last pack.
  for (const Ref<Object>& item : items_)
    if (item) pool.Destroy(item, std::string(kItemPool));
  for (const Ref<Object>& card : cards_)
    if (card) pool.Destroy(card, std::string(kCardPool));
  items_.clear();
  cards_.clear();
}

void LimitedGiftPackControl::FillCards() {
  // Rebuilds from nothing, so calling it again never doubles the cards.
  ReturnCards();
  if (!cardTemplate || !cardParent) return;
  for (const limited_packs::LimitedPack& pack : packs_) {
    const Ref<Object> card = ObjectPool::Instance().Instantiate(
        std::string(kCardPool), cardTemplate, cardParent, false, ObjectPool::kUntilReturned);
    card->SetLocalPosition(cardHome_);
    FillCard(*card, pack);
    cards_.push_back(card);
  }
  // Keeps the player on the same page where possible: on page index 2 of three packs, losing one
  // gives min(2, 1) = 1. Direction 0 shows the card without a slide.
  ShowCard(std::min(shown_, card_count() - 1), 0);
  ShowTimes();
}

void LimitedGiftPackControl::FillCard(Object& card, const limited_packs::LimitedPack& pack) {
  const bool chinese = SdkFuc::IsChiese();
  SetChildText(card, "Name", pack.title);
  SetChildText(card, "Info", pack.info);
  SetChildText(card, "OldPrice", limited_packs::PriceLabel(pack.initPrice, chinese));
  SetChildText(card, "Buy", limited_packs::PriceLabel(pack.nowPrice, chinese));
  const int discount = limited_packs::DiscountPercent(pack);
  // Without a discount both the badge and the old price are hidden, so "-0%" is never seen.
  if (const Ref<Object> badge = card.Find("Badge")) badge->SetActive(discount > 0);
  if (const Ref<Object> old = card.Find("OldPrice")) old->SetActive(discount > 0);
  SetChildText(card, "Badge", fmt::format("-{}%", discount));
  const Ref<Object> items = card.Find("Items");
  if (!items || !itemTemplate) return;
  for (const UIRewardStruct& reward : pack.rewards) {
    // A reward id that is not a number counts as 0.
    const RewardItemView view = ViewOfIcon(
        reward._reward_type, ParseInt(reward._reward_id).value_or(0), reward._reward_number);
    const Ref<Object> item = ObjectPool::Instance().Instantiate(
        std::string(kItemPool), itemTemplate, items, true, ObjectPool::kUntilReturned);
    item->SetParent(items, false);
    // An item reused from the pool may keep its old place; moving it to the end keeps the rewards
    // in the pack's order.
    item->SetAsLastSibling();
    if (const Ref<Object> icon = item->Find("Icon"))
      if (const Ref<Image> image = icon->GetComponent<Image>()) image->SetSprite(view.sprite);
    SetChildText(*item, "Amount", view.amount);
    items_.push_back(item);
  }
}

void LimitedGiftPackControl::ShowCard(int index, int direction) {
  if (cards_.empty()) return;
  // Adding the count first lets the left arrow wrap: with three cards, index -1 gives (-1 + 3) % 3
  // = 2, and index 3 gives 0.
  shown_ = (index + card_count()) % card_count();
  for (int i = 0; i < card_count(); ++i)
    if (cards_[i]) cards_[i]->SetActive(i == shown_);
  if (direction != 0 && cards_[shown_]) {
    Object& card = *cards_[shown_];
    // The card starts on the side of the pressed arrow and slides home: direction 1 begins 640 to
    // the right, -1 the same distance to the left.
    card.SetLocalPosition(cardHome_ + Vec3(kSlideDistance * direction, 0, 0));
    TweenLocalX(card, cardHome_.x, kSlideSeconds).SetEase(Ease::OutCubic).SetUnscaled();
  }
  const bool several = card_count() > 1;
  // With a single card there is nowhere to turn, so the arrows and the page number disappear.
  for (const Ref<Button>& arrow : {leftButton, rightButton})
    if (arrow) arrow->object().SetActive(several);
  if (pageText) pageText->SetText(several ? fmt::format("{}/{}", shown_ + 1, card_count()) : "");
}

void LimitedGiftPackControl::OnLeftButton() {
  PlaySound(EffectSoundType::按钮_小);
  ShowCard(shown_ - 1, -1);
}

void LimitedGiftPackControl::OnRightButton() {
  PlaySound(EffectSoundType::按钮_小);
  ShowCard(shown_ + 1, 1);
}

// One purchase at a time: the cover catches a second tap, and a tap that slips through in the
// same frame finds the purchase under way.
void LimitedGiftPackControl::OnBuyButton() {
  // shown_ can lie beyond packs_ when the list has shrunk since the cards were built.
  if (buying_ || shown_ < 0 || shown_ >= static_cast<int>(packs_.size())) return;
  buying_ = true;
  PlaySound(EffectSoundType::按钮_大);
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kPurchase);
  // A copy, because the countdown may replace packs_ while the payment is running; both callbacks
  // carry it along.
  const limited_packs::LimitedPack pack = packs_[shown_];
  SdkFuc::BuyProductIdActivity(
      pack.priceId, pack.activityId, fmt::format("{}", pack.nowPrice),
      WhileAlive([this, pack](int code, const std::string& text) { OnPaid(pack, code, text); }),
      WhileAlive([this, pack](const std::string& orderId) { OnOrdered(pack, orderId); }));
}

// The pack waits in the profile before the player pays, so that a game that ends between the
// payment and its answer still finds it when the server gives the order back.
void LimitedGiftPackControl::OnOrdered(const limited_packs::LimitedPack& pack,
                                       const std::string& orderId) {
  // Remembered so that GetbackSignedGift() can spare this record when it clears the rest.
  orderUnderWay_ = orderId;
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->Set_now_buy_gift_data(
        limited_packs::PendingOf(pack, orderId, Now(), SdkFuc::IsChiese()));
}

void LimitedGiftPackControl::OnPaid(const limited_packs::LimitedPack& pack, int code,
                                    const std::string& orderId) {
  // Reset before the result is checked, so a failed payment leaves the button usable.
  buying_ = false;
  orderUnderWay_.clear();
  const Ref<ADLoading> cover = ADLoading::Find();
  // Nothing is delivered on failure. A record that OnOrdered() stored is not removed here; it
  // stays until the order is given back or the records are cleared.
  if (code != kResultOk) {
    if (cover) cover->OpenADLoadFailed(ADLoading::kPurchase);
    return;
  }
  if (cover) cover->CloseADLoading();
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // Without its record (a second answer, or a record lost with its file) the pack itself says
  // what to give, unless it went already.
  LimitedGiftPackData_Back record;
  if (const LimitedGiftPackData_Back* waiting = profile.Get_now_buy_gift_data(orderId, "")) {
    // Copied before the removal on the next line, as the pointer leads into the profile's own
    // records.
    record = *waiting;
    profile.Remove_now_buy_gift_data(record._orderID, "");
  } else if (profile.CheckHasActivitiesID(pack.activityId)) {
    // No record and already marked as bought means the pack was delivered before, so only the
    // display is renewed.
    return SetMainData();
  } else {
    record = limited_packs::PendingOf(pack, orderId, Now(), SdkFuc::IsChiese());
  }
  Ref<Object> buy;
  // Looked up while the cards still stand, because the refresh below returns them to the pool.
  if (shown_ < card_count() && cards_[shown_]) buy = cards_[shown_]->Find("Buy");
  Deliver(record, buy ? buy.get() : nullptr);
  // Comes after Deliver(), which marks the pack as bought; only then does the new list leave it
  // out.
  SetMainData();
  if (is_open()) FillCards();
}

// The rewards fly from `origin`, or from the window's middle, each with its own picture.
void LimitedGiftPackControl::Deliver(const LimitedGiftPackData_Back& pack, const Object* origin) {
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->SetActivitiesIDs(pack._onceID);
  if (flyIcon && origin) flyIcon->object().SetPosition(origin->position());
  for (const UIRewardStruct& reward : pack._reward_list) {
    const int id = ParseInt(reward._reward_id).value_or(0);
    // Without the flying picture the rewards are still paid, just without the animation.
    if (!flyIcon) {
      UIDatamManager::GetRewardInter(reward._reward_type, id, reward._reward_number, true);
      continue;
    }
    flyIcon->SetSprite(ViewOfIcon(reward._reward_type, id, reward._reward_number).sprite);
    UIDatamManager::RewardAnimMove(*flyIcon, reward._reward_type, id, reward._reward_number, true);
  }
  // Sent once for the whole pack, after the last reward.
  NetworkCheck::PushCloudSave();
}

void LimitedGiftPackControl::GetbackSignedGift(const std::vector<std::string>& orderIds,
                                               const std::vector<std::string>& priceIds) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  // Each id is tried on its own; one without a matching record gives nothing. An empty id is
  // skipped, since Grant() takes an empty text to mean that the other id is used.
  for (const std::string& id : orderIds)
    if (!id.empty()) Grant(id, "");
  const bool chinese = SdkFuc::IsChiese();
  // Records hold the store's form of the price id, as PendingOf() wrote it, so the id is converted
  // before the search.
  for (const std::string& id : priceIds)
    if (!id.empty()) Grant("", limited_packs::StoreId(id, chinese));
  // The order being paid right now is not paid yet, but its record must outlive this answer: a
  // game that ends before the payment's own answer finds it again at the next start.
  std::optional<LimitedGiftPackData_Back> underWay;
  if (buying_ && !orderUnderWay_.empty())
    if (const LimitedGiftPackData_Back* waiting =
            profile->Get_now_buy_gift_data(orderUnderWay_, ""))
      underWay = *waiting;
  // Records that the server did not give back are dropped here, so this has to follow the grants.
  profile->Clear_now_buy_gift_data();
  if (underWay) profile->Set_now_buy_gift_data(*underWay);
  SetMainData();
}

// The record goes before its rewards are paid, so that a second answer finds nothing to give.
void LimitedGiftPackControl::Grant(const std::string& orderId, const std::string& priceId) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  const LimitedGiftPackData_Back* found = profile.Get_now_buy_gift_data(orderId, priceId);
  if (!found) return;
  // The copy is needed because the record is removed before its rewards are read.
  const LimitedGiftPackData_Back pack = *found;
  profile.Remove_now_buy_gift_data(pack._orderID, priceId.empty() ? "" : pack._onceID);
  Deliver(pack, showHideLayer ? showHideLayer.get() : nullptr);
  if (const Ref<ChangeTimePop> message = ChangeTimePop::Find())
    message->OpenLayer_New(kRestoredPacksMessage);
  SdkFuc::LogEvent(SdkEventName::PurchaseBack);
}

void LimitedGiftPackControl::DoubleBack() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Asks the server at most once in this object's life, and not at all when the profile shows the
  // bonus as taken.
  if (askedRebates_ || !profile || profile->GetDoubleBackReward() > kDoubleBackUnused) return;
  askedRebates_ = true;
  SdkFuc::PurchaseReturn(
      WhileAlive([this](const std::optional<IndexedLines>& rebates) { OnRebates(rebates); }));
}

void LimitedGiftPackControl::OnRebates(const std::optional<IndexedLines>& rebates) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Checked again, since the profile may have changed while the answer was on its way. Without an
  // answer nothing is marked, so the bonus stays open.
  if (!rebates || !profile || profile->GetDoubleBackReward() > kDoubleBackUnused) return;
  const int64_t diamonds = limited_packs::RebateDiamonds(*rebates, SdkFuc::IsChiese());
  // A bonus of 0 is not marked as taken either, so later payments can still earn it.
  if (diamonds <= 0) return;
  // Marked before it pays, so that a second answer finds the bonus taken.
  profile->SetDoubleBackReward();
  profile->ChangeDiamond(diamonds, true, true);
  if (const Ref<GiftRewaardPop> popup = GiftRewaardPop::Find())
    popup->OpenThisLayer({{GiftType::Dimond, diamonds}}, {0}, false, 0);
  NetworkCheck::PushCloudSave();
}

}  // namespace muster
