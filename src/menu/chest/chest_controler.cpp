/*
 * Builds the chest tab from the chests held in ChestDataManage and keeps it current. SetData
 * splits the store by kind into the equipment section and three lists of cells, and the cell lists
 * it leaves behind are what Update and GetText walk afterwards. Start does this once and fills
 * fourLayerAnimList. ShowThisLayer repeats it on each showing, may push the section images aside,
 * and leaves it to SlideSectionsIn to bring them in after a short delay. Update runs the card
 * countdowns and rewrites the gold and diamond descriptions when their text changes.
 */
#include "menu/chest/chest_controler.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/tables/loot_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "menu/chest/chest_cells.h"
#include "menu/chest/chest_rules.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "profile/save_time.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ChestControler);

namespace {

constexpr float kPressedScale = 1.05f;
constexpr float kTallTopPadding = 207;
constexpr float kTallBottomPadding = 50;
constexpr float kSectionWidth = 691;
constexpr Vec2 kPropSize{678, 240};
// The place the equipment image returns to after PropChestAnim, and the height it keeps while
// ShowThisLayer shifts it sideways. The other section images rest at y 0.
constexpr Vec3 kPropImageRest{0, -110, 0};
constexpr float kSlideFrom = 800;
constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideStagger = 0.1f;
constexpr float kScrollTop = 0.999f;
constexpr float kHintUpY = 35;
constexpr float kHintRestY = -10;
constexpr float kHintMove = 0.2f;
constexpr float kHintStay = 0.7f;
constexpr float kCollapseMove = 0.2f;
// Equal to the height in kPropSize, so the collapse starts from the size the section already has;
// change the two together.
constexpr int kCollapseFrom = 240;
constexpr int kCollapseTo = -60;
constexpr float kCollapseSeconds = 0.5f;
constexpr std::string_view kDescriptionColour = "E170DB";

struct TitleLook {
  float size;
  float y;
};

// Font size and local y of the section titles for a language. An empty result makes TextFontSize
// leave the titles as they were laid out.
std::optional<TitleLook> TitleLookOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return TitleLook{60, 7};
    case SystemLanguage::English:
      return TitleLook{69, 0};
    case SystemLanguage::Korean:
      return TitleLook{55, 4.5f};
    case SystemLanguage::Japanese:
      return TitleLook{40, 0};
    default:
      return std::nullopt;
  }
}

// Sizes the object's own RectTransform or, when it has none, the first one found below it,
// inactive children included. A null object is ignored.
void SizeOf(const Ref<Object>& object, Vec2 size) {
  if (!object) return;
  Ref<RectTransform> rect = object->GetComponent<RectTransform>();
  if (!rect) rect = object->GetComponentInChildren<RectTransform>(true);
  if (rect) rect->SetSize(size);
}

// Looked up afresh on each use and possibly null, so every caller tests the result before reading
// from it.
Ref<ChestDataManage> Store() { return ChestDataManage::Find(); }

// The kind comes from the chest table by id, not from the saved entry, so the id of each held
// chest has to be known to that table.
ChestType TypeOf(int chestId) { return ReadChestData::Instance().GetDataByID(chestId).Type; }

}  // namespace

void ChestControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("layerBar", layerBar)("_verticalLayerGroup", _verticalLayerGroup);
  field("propBG", propBG)("propBgImage", propBgImage)("propText", propText);
  field("propOpenButton", propOpenButton)("OpenNumberText", OpenNumberText);
  field("noDimons", noDimons)("noDimondsText", noDimondsText);
  field("propNumberBG", propNumberBG)("propNumberText", propNumberText);
  field("goldObj", goldObj)("goldBG", goldBG)("goldTitle", goldTitle)("goldDes", goldDes);
  field("goldListParent", goldListParent)("goldUnit", goldUnit)("goldNoneText", goldNoneText);
  field("gemObj", gemObj)("gemBG", gemBG)("gemTitle", gemTitle)("gemDes", gemDes);
  field("gemListParent", gemListParent)("gemNoneText", gemNoneText);
  field("cardObj", cardObj)("cardBG", cardBG)("cardTitle", cardTitle)("cardDes", cardDes);
  field("cardListParent", cardListParent)("cardUnit", cardUnit)("cardNoneText", cardNoneText);
  field("GoldBtn", GoldBtn)("GemBtn", GemBtn)("CarBtn", CarBtn);
  field("openTextGold", openTextGold)("openTextGem", openTextGem)("openTextCar", openTextCar);
  field("vipTipText", vipTipText)("ADButton", ADButton);
  field("tipWindow", tipWindow)("tipTitle", tipTitle)("tipText", tipText)("btnText", btnText);
  field("closeTipWindowBtn", closeTipWindowBtn)("goldRedPoint", goldRedPoint);
  field("gemRedPoint", gemRedPoint)("noDimonsTipWindow", noDimonsTipWindow);
  field("noDimonsTipTitle", noDimonsTipTitle)("noDimonsTipText", noDimonsTipText);
  field("noDimonsBtnText", noDimonsBtnText);
  field("closeNoDimonsTipWindowBtn", closeNoDimonsTipWindowBtn);
}

// The names are plain strings kept apart from the methods, so renaming a method does not rename
// its action.
void ChestControler::Actions(ActionList& action) {
  action("OnPropButton", &ChestControler::OnPropButton);
  action("OpenAllGoldChaet", &ChestControler::OpenAllGoldChaet);
  action("OpenAllGemChaet", &ChestControler::OpenAllGemChaet);
  action("Open8CarChast", &ChestControler::Open8CarChast);
  action("ShowTipWindow", &ChestControler::ShowTipWindow);
  action("BtnLisener", &ChestControler::BtnLisener);
  action("CloseTipWindow", &ChestControler::CloseTipWindow);
  action("CloseNoDimonsTipWindow", &ChestControler::CloseNoDimonsTipWindow);
  action("CutADButton", &ChestControler::CutADButton);
  action("PropChestAnim", &ChestControler::PropChestAnim);
}

void ChestControler::Start() {
  if (ToolControler::IsFullScreen()) FitTallScreen();
  SetData();
  if (propOpenButton)
    ToolControler::AddButtonScaleAndLiget(propOpenButton, ButtonDown::ScaleAndLiget, kPressedScale,
                                          1);
  // The order sets the stagger of SlideSectionsIn: equipment first, cards last. Until Start has
  // filled this list, ShowThisLayer has no images to move.
  fourLayerAnimList = {propBgImage, goldBG, gemBG, cardBG};
  // Comes after SetData because it also walks the cell lists, which are empty until SetData has
  // filled them.
  GetText();
  TextFontSize();
  SetShown(ADButton, !SdkFuc::IsChannel());
  SetShown(vipTipText, false);
  OnOffOpenButton();
  GetPlayerfabCount();
}

// Changes a copy of the padding and hands it back, so the left and right values stay as they were
// laid out.
void ChestControler::FitTallScreen() {
  if (!_verticalLayerGroup) return;
  Insets padding = _verticalLayerGroup->padding();
  padding.top = kTallTopPadding;
  padding.bottom = kTallBottomPadding;
  _verticalLayerGroup->SetPadding(padding);
  _verticalLayerGroup->SetEnabled(false);
  _verticalLayerGroup->SetEnabled(true);
}

int ChestControler::running_count() const {
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  return chest_rules::RunningCardCount(config && config->GetVIPState());
}

// Cell i shows the i-th held card chest in store order, so the first running_count() cells are the
// ones that count down. With a count of 4 and six chests, cells 0 to 3 are updated and 4 and 5 are
// left alone. The size test covers a player who holds fewer chests than the count, the active test
// covers hidden cells.
void ChestControler::Update() {
  const int running = running_count();
  for (int i = 0; i < static_cast<int>(carUnitList.size()) && i < running; ++i)
    if (carUnitList[i] && carUnitList[i]->object().active_self()) carUnitList[i]->SetTime();
  UpdateDescriptions();
}

// Both descriptions end in the same coloured time until midnight. A kind loses that ending when
// the store reports the next day and some held chest of the kind starts and ends on different
// days. If that holds for a gold chest but for no diamond chest, the gold text is the bare
// description and the diamond text keeps the time. Without a store both keep it.
void ChestControler::UpdateDescriptions() {
  const std::string suffix = ToolControler::TextColor(kDescriptionColour, GetCoutTime(), goldDes);
  ToolControler::TextColor(kDescriptionColour, "", gemDes);
  bool goldSuffix = true;
  bool gemSuffix = true;
  if (const Ref<ChestDataManage> chests = Store(); chests && chests->isNextDay()) {
    const std::array<bool, 2> nextDay = ChestBoxHavaNextDay();
    goldSuffix = !nextDay[0];
    gemSuffix = !nextDay[1];
  }
  const std::string gold = UiText("GoldChestDes") + (goldSuffix ? suffix : std::string());
  const std::string gem = UiText("GemChestDes") + (gemSuffix ? suffix : std::string());
  // This runs every frame, so a label is written only when its text differs from what it already
  // shows.
  if (goldDes && goldDes->text() != gold) goldDes->SetText(gold);
  if (gemDes && gemDes->text() != gem) gemDes->SetText(gem);
}

// Answers copies in store order. They do not follow later changes in the store, so a section has
// to be set again after a chest is added or removed. Without a store the result is empty.
std::vector<ChestSaveData> ChestControler::HeldOfType(ChestType type) const {
  std::vector<ChestSaveData> held;
  const Ref<ChestDataManage> chests = Store();
  if (!chests) return held;
  for (const ChestSaveData& chest : chests->_save_data)
    if (TypeOf(chest._chest_id) == type) held.push_back(chest);
  return held;
}

// Cells are reused and never destroyed: surplus ones are hidden and shown again when needed. With
// 5 children and n = 3, children 0 to 2 are active and 3 and 4 hidden; with n = 7, two copies are
// added and all seven are activated. The answer can be shorter than n, when `unit` is null or a
// child lacks the Cell component, so callers bound their loops by both sizes.
template <class Cell>
std::vector<Ref<Cell>> ChestControler::FitCells(const Ref<Object>& parent, const Ref<Object>& unit,
                                                size_t n) {
  std::vector<Ref<Cell>> cells;
  if (!parent) return cells;
  if (static_cast<size_t>(parent->child_count()) < n) {
    // The test of `unit` also ends the loop: without a template the child count would never reach
    // n.
    while (static_cast<size_t>(parent->child_count()) < n && unit) {
      const Ref<Object> copy = Instantiate(unit, parent);
      // Named by place, so that each cell can be told apart.
      copy->SetName(fmt::format("{}{}", unit->name(), parent->child_count() - 1));
      copy->SetLocalScale(1);
    }
    // Every child is needed here, including those an earlier call with a smaller n had hidden.
    for (const Ref<Object>& child : parent->children()) {
      child->SetActive(true);
      if (const Ref<Cell> cell = child->GetComponent<Cell>()) cells.push_back(cell);
    }
    return cells;
  }
  for (int i = 0; i < parent->child_count(); ++i) {
    const Ref<Object> child = parent->child(i);
    const bool used = static_cast<size_t>(i) < n;
    child->SetActive(used);
    if (used)
      if (const Ref<Cell> cell = child->GetComponent<Cell>()) cells.push_back(cell);
  }
  return cells;
}

void ChestControler::SetData() {
  SetPropData();
  SetGoldData();
  SetGemData();
  SetCarData();
}

// PropChestAnim leaves the section inactive, collapsed and with its image off to the left. Size
// and image position are therefore put back before the section is shown again.
void ChestControler::SetPropData() {
  propDataList = HeldOfType(ChestType::ROLE_EQ);
  is_haveEquipe = !propDataList.empty();
  if (is_haveEquipe) {
    SizeOf(propBG, kPropSize);
    if (propBgImage) propBgImage->object().SetLocalPosition(kPropImageRest);
  }
  SetShown(propBG, is_haveEquipe);
  SetText(OpenNumberText, ToolControler::UnitConversion(chest_rules::kEquipmentChestPrice));
  SetText(propNumberText, std::to_string(propDataList.size()));
}

// With no gold chest held, FitCells gets n = 0 and hides every cell, and the "none" label takes
// their place. The section height follows the number of held chests, not the number of cells made.
void ChestControler::SetGoldData() {
  const std::vector<ChestSaveData> held = HeldOfType(ChestType::CHEST_GOlD);
  SetShown(goldNoneText, held.empty());
  goldUnitList = FitCells<GoldGemChestUnit>(goldListParent, goldUnit, held.size());
  SizeOf(goldObj, {kSectionWidth, chest_rules::SectionHeight(static_cast<int>(held.size()))});
  for (size_t i = 0; i < held.size() && i < goldUnitList.size(); ++i)
    goldUnitList[i]->SetData(held[i]);
}

void ChestControler::SetGemData() {
  const std::vector<ChestSaveData> held = HeldOfType(ChestType::CHEST_DIAMOND);
  SetShown(gemNoneText, held.empty());
  // Diamond cells are made from the gold template, since both kinds use GoldGemChestUnit; a change
  // to goldUnit affects both lists.
  gemUnitList = FitCells<GoldGemChestUnit>(gemListParent, goldUnit, held.size());
  SizeOf(gemObj, {kSectionWidth, chest_rules::SectionHeight(static_cast<int>(held.size()))});
  for (size_t i = 0; i < held.size() && i < gemUnitList.size(); ++i)
    gemUnitList[i]->SetData(held[i]);
}

void ChestControler::SetCarData() {
  const std::vector<ChestSaveData> held = HeldOfType(ChestType::CHEST_PIECE);
  SetShown(cardNoneText, held.empty());
  carUnitList = FitCells<CarChestUnit>(cardListParent, cardUnit, held.size());
  SizeOf(cardObj, {kSectionWidth, chest_rules::SectionHeight(static_cast<int>(held.size()))});
  for (size_t i = 0; i < held.size() && i < carUnitList.size(); ++i)
    carUnitList[i]->SetData(held[i], static_cast<int>(i));
  // Reached on every refresh of this section, and so on each ShowThisLayer through SetData.
  if (const Ref<ChestDataManage> chests = Store()) chests->SaveData(false);
}

// Raises the shortage hint from its rest to y 35 in 0.2 s, holds it for 0.7 s and lowers it to y
// -10 in another 0.2 s, about 1.1 s in all.
void ChestControler::EquipBoxNoDimonds() {
  if (!noDimons) return;
  Sequence(this)
      .Append(TweenLocalY(noDimons, kHintUpY, kHintMove))
      .AppendInterval(kHintStay)
      .Append(TweenLocalY(noDimons, kHintRestY, kHintMove));
}

// First the image slides out to x -800, then the section's height shrinks from 240 to -60, and
// only then is the section switched off, about 0.7 s after the start. The steps run in sequence,
// so the image has left before the space closes.
void ChestControler::PropChestAnim() {
  if (!propBgImage || !propBG) return;
  const Ref<Object> section = propBG;
  Sequence(this)
      .Append(TweenLocalX(propBgImage, -kSlideFrom, kCollapseMove))
      .Append(TweenInt(section, kCollapseFrom, kCollapseTo, kCollapseSeconds,
                       [section](int value) {
                         SizeOf(section, {kPropSize.x, static_cast<float>(value)});
                       }))
      .AppendCallback([section] {
        // Runs after both tweens, when the section may no longer exist, hence the test.
        if (section) section->SetActive(false);
      });
}

void ChestControler::GetText() {
  SetText(propText, UiText("PropChest"));
  SetText(goldTitle, UiText("GoldChest"));
  SetText(gemTitle, UiText("GemChest"));
  SetText(cardTitle, UiText("CardChest"));
  SetText(cardDes, UiText("CardChestDes"));
  // The search includes inactive children because these labels are hidden while their section
  // holds chests.
  for (const Ref<Object>& none : {goldNoneText, gemNoneText, cardNoneText})
    if (none)
      if (const Ref<Text> text = none->GetComponentInChildren<Text>(true))
        text->SetText(UiText("None"));
  SetText(noDimondsText, UiText("GemInadequate"));
  SetText(noDimonsTipText, UiText("GemInadequate"));
  for (const Ref<Text>& label : {openTextGold, openTextGem, openTextCar})
    SetText(label, UiText("Text_OneKey"));
  SetText(tipTitle, UiText("Text_Explain"));
  SetText(noDimonsTipTitle, UiText("Text_Explain"));
  SetText(btnText, UiText("comfirm"));
  SetText(noDimonsBtnText, UiText("comfirm"));
  for (const Ref<GoldGemChestUnit>& cell : goldUnitList)
    if (cell) cell->GetText();
  for (const Ref<GoldGemChestUnit>& cell : gemUnitList)
    if (cell) cell->GetText();
  for (const Ref<CarChestUnit>& cell : carUnitList)
    if (cell) cell->GetText();
}

void ChestControler::TextFontSize() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  const std::optional<TitleLook> look = TitleLookOf(profile->_save_data.systemLanguage);
  if (!look) return;
  for (const Ref<Text>& title : {goldTitle, gemTitle, cardTitle}) {
    if (!title) continue;
    title->SetFontSize(look->size);
    // Only x and y are replaced; the title keeps its depth.
    Vec3 at = title->object().local_position();
    at.x = -2.7f;
    at.y = look->y;
    title->object().SetLocalPosition(at);
  }
}

// The id itself is the file name: id 12 loads the sprite named 12 in that folder. A new chest id
// needs a sprite of the same name.
Asset<Sprite> ChestControler::GetSpriteByChestID(int id) {
  return TryLoad<Sprite>(fmt::format("UI/公用/宝箱/{}", id));
}

std::array<bool, 2> ChestControler::ChestBoxHavaNextDay() const {
  // Slot 0 stands for gold and slot 1 for diamonds, the order UpdateDescriptions reads them in.
  // Both stay false without a store.
  std::array<bool, 2> found{false, false};
  const Ref<ChestDataManage> chests = Store();
  if (!chests) return found;
  for (const ChestSaveData& chest : chests->_save_data) {
    const ChestType type = TypeOf(chest._chest_id);
    const bool spans =
        ReadSaveTime(chest._open_start_time).day() != ReadSaveTime(chest._chest_end_time).day();
    if (type == ChestType::CHEST_GOlD && spans) found[0] = true;
    if (type == ChestType::CHEST_DIAMOND && spans) found[1] = true;
  }
  return found;
}

// Only the hour and minute are passed on, so the seconds play no part in the text.
std::string ChestControler::GetCoutTime() {
  const DateTime now = DateTime::Now();
  return chest_rules::UntilMidnight(now.hour(), now.minute());
}

std::vector<ChestSaveData> ChestControler::SetCardSort(std::vector<ChestSaveData> list) {
  std::stable_sort(list.begin(), list.end(), [](const ChestSaveData& a, const ChestSaveData& b) {
    const bool aDue = a.IsOverdue();
    const bool bDue = b.IsOverdue();
    if (aDue != bDue) return aDue;
    if (aDue) return a._chest_id < b._chest_id;
    return a.RemainingTime() < b.RemainingTime();
  });
  return list;
}

// Any held chest that is not a card chest lights the point at once. Otherwise only the first
// kRunningCards card chests in store order count, and one of them must be due or a guide chest. A
// due card chest further down the list does not light it.
bool ChestControler::RefreshRedPoint() const {
  const Ref<ChestDataManage> chests = Store();
  if (!chests) return false;
  int card = 0;
  for (const ChestSaveData& chest : chests->_save_data) {
    const ChestType type = TypeOf(chest._chest_id);
    if (type != ChestType::CHEST_PIECE) return true;
  }
  for (const ChestSaveData& chest : chests->_save_data) {
    if (TypeOf(chest._chest_id) != ChestType::CHEST_PIECE) continue;
    if (card++ >= chest_rules::kRunningCards) break;
    if (chest.IsOverdue() || chest_rules::IsGuideChest(chest._chest_id)) return true;
  }
  return false;
}

void ChestControler::ShowThisLayer(int comeDirection) {
  if (layerBar) layerBar->SetScrollPosition(kScrollTop);
  if (propBG)
    if (const Ref<Animator> animator = propBG->GetComponent<Animator>())
      animator->SetEnabled(false);
  // Must come before the images are shifted: SetPropData puts the equipment image back at its rest
  // position and would undo the shift. It also sets is_haveEquipe, which SlideSectionsIn reads.
  SetData();
  // Coming from 1 the images start at x 800 and enter from the right; from 2 they start at -800
  // and enter from the left. With 0 they are not shifted, though the slide to x 0 is still
  // scheduled.
  if (comeDirection == 1 || comeDirection == 2) {
    const float from = comeDirection == 1 ? kSlideFrom : -kSlideFrom;
    for (const Ref<Image>& image : fourLayerAnimList) {
      if (!image) continue;
      const bool prop = image == propBgImage;
      image->object().SetLocalPosition({from, prop ? kPropImageRest.y : 0, 0});
    }
  }
  Invoke(&ChestControler::SlideSectionsIn, kSlideDelay);
}

// Each section starts 0.1 s after the one before. A skipped section adds no delay, so there is no
// gap: with equipment chests the starts are 0, 0.1, 0.2 and 0.3 s, without them gold starts at 0,
// diamonds at 0.1 and cards at 0.2 s.
void ChestControler::SlideSectionsIn() {
  float delay = 0;
  for (const Ref<Image>& image : fourLayerAnimList) {
    if (!image) continue;
    if (image == propBgImage && !is_haveEquipe) continue;
    TweenLocalX(image, 0, kSlideSeconds).SetDelay(delay);
    delay += kSlideStagger;
  }
}

}  // namespace muster
