#include "menu/layer_controler.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/sound/sound_manager.h"
#include "core/tables/progress_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/challenge_layer.h"
#include "menu/chest/chest_controler.h"
#include "menu/daily/vip_controlor.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/chapter_control.h"
#include "menu/map/map_control.h"
#include "menu/roles/role_control.h"
#include "menu/settings/set_up.h"
#include "menu/shop/shop_controler.h"
#include "menu/squad/role_choose_control.h"
#include "offers/windows/limited_gift_pack_control.h"
#include "offers/windows/package_popup.h"
#include "offers/windows/shovel_gift_controler.h"
#include "profile/player_config.h"
#include "profile/player_data_manage.h"
#include "progress/information_controler.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(LayerControler);

namespace {

// Where the selection mark stops under each tab, and how far each page lies along the row.
constexpr std::array<float, LayerControler::kTabCount> kMaskImagePosX{-263, -131, 0, 133, 265};
constexpr std::array<float, LayerControler::kTabCount> kFiveLayerPos{0, 1000, 2000, 3000, 4000};
constexpr std::array<std::string_view, LayerControler::kTabCount> kTabNameKeys{
    "TabInformation", "TabRole", "TabMap", "TabChest", "TabShop"};
constexpr float kButtonStep = 0.05f;
constexpr float kButtonWait = 0.01f;
constexpr float kPressedIconScale = 1.4f;
constexpr float kIconHopSeconds = 0.1f;
// The chosen tab's icon hops up and settles above its name; the cart sits a little lower.
constexpr float kIconHighY = 30;
constexpr float kIconRestY = 18;
constexpr float kShopIconHighY = 26;
constexpr float kShopIconRestY = 14;
constexpr float kPageMoveShrink = 0.9f;
// A new player is pointed back to the map until the second guided stage is passed.
constexpr int kSecondGuidedStage = 1002;
// The guide's steps that the menu asks for: at its start, on the information and map tabs.
constexpr std::array<int, 4> kMenuStartSteps{70, 4, 7, 10};
constexpr int kGuideTapSecondStage = 70;
constexpr int kGuideInformationTab = 5;
constexpr int kGuideMapTab = 100;
/// Paid goods that never arrived are asked for once the menu has settled.
constexpr float kPayNotSendDelay = 3;
constexpr float kDoubleBackDelay = 4;
constexpr float kThreeStagePopDelay = 0.5f;
constexpr size_t kThreeStages = 3;

void SetWidth(const Ref<Button>& button, float width, float height) {
  if (!button) return;
  if (const Ref<RectTransform> rect = button->GetComponent<RectTransform>())
    rect->SetSize({width, height});
}

float WidthOf(const Ref<Button>& button) {
  if (!button) return 0;
  const Ref<RectTransform> rect = button->GetComponent<RectTransform>();
  return rect ? rect->width() : 0;
}

}  // namespace

void LayerControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_buttonList", _buttonList)("goUIList", goUIList)("_buttonIcon", _buttonIcon);
  field("_buttonText", _buttonText);
  field("fiveButtonBg", fiveButtonBg)("_redPointList", _redPointList);
  field("lastButtonIndex", lastButtonIndex)("fiveButtonNode", fiveButtonNode);
  field("_maskImage", _maskImage)("widthAll", widthAll)("widthSelect", widthSelect);
  field("heighAll", heighAll)("fiveLayer", fiveLayer)("fiveLayerList", fiveLayerList);
  field("changeLayerTime", changeLayerTime)("TopNode", TopNode);
  field("levelButton", levelButton)("levelStart", levelStart)("levelText", levelText);
  field("levelPro", levelPro)("levelProText", levelProText);
  field("goldButton", goldButton)("goldNumberText", goldNumberText);
  field("dimondButton", dimondButton)("dimondNumberText", dimondNumberText);
  field("setUpButton", setUpButton)("goleOrGem", goleOrGem);
}

void LayerControler::Actions(ActionList& action) {
  action("OnClickDownButton", &LayerControler::OnClickDownButton);
  action("OnLevelButton", &LayerControler::OnLevelButton);
  action("OnGoldButton", &LayerControler::OnGoldButton);
  action("OnDimondButton", &LayerControler::OnDimondButton);
  action("OnSetUpButton", &LayerControler::OnSetUpButton);
}

void LayerControler::Start() {
  // The map page stays on throughout: switching it off would stop what the map has already
  // started on it, such as the unlock show of a new chapter.
  for (size_t i = 0; i < goUIList.size(); ++i)
    if (goUIList[i]) goUIList[i]->SetActive(i == kMapTab);
  if (UIDatamManager::IsFullScreen()) FitTallScreen();
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::大厅);
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    for (const int step : kMenuStartSteps) guide->StartGuideStep(step);
  _maskImagePosX.assign(kMaskImagePosX.begin(), kMaskImagePosX.end());
  _fiveLayerPos.assign(kFiveLayerPos.begin(), kFiveLayerPos.end());
  lastButtonIndex = kMapTab;
  SetLayerActive(kMapTab, kMapTab);
  if (const Ref<MapControl> map = MapControl::Find()) map->OpenMapPlane();
  ShowTabNames();
  SetLevelAndPro();
  SetCurrencyText();
  // A change that asks for the counters to follow at once, as a price paid in diamonds.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->balances_changed.Add(this, &LayerControler::SetCurrencyText);
  RefreshRedPoints();
  Invoke(&LayerControler::PayNotSendCheck, kPayNotSendDelay);
  Invoke(&LayerControler::DoubleBack, kDoubleBackDelay);
  Invoke(&LayerControler::ThreeStagePop, kThreeStagePopDelay);
}

void LayerControler::PayNotSendCheck() { SdkFuc::PayNotSend(); }

void LayerControler::DoubleBack() {
  if (const Ref<LimitedGiftPackControl> packs = LimitedGiftPackControl::Find()) packs->DoubleBack();
}

// Back from a battle with three stages passed, the offers show themselves once.
void LayerControler::ThreeStagePop() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<PlayerConfig> config = PlayerConfig::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!profile || !config || !ui || profile->_save_data._past_stage_list.size() < kThreeStages ||
      !ui->is_entergame || config->_save_data._threeStagePassPop)
    return;
  config->SetFlag(&ConfigSave::_threeStagePassPop, true);
  PackagePopupHelper::GetInstance().TryOpenPopupAfterLevelThree();
}

void LayerControler::ShowTabNames() {
  for (size_t i = 0; i < _buttonText.size() && i < kTabNameKeys.size(); ++i)
    if (_buttonText[i]) _buttonText[i]->SetText(UiText(kTabNameKeys[i]));
}

void LayerControler::Update() { RefreshRedPoints(); }

void LayerControler::FitTallScreen() {
  for (const Ref<Button>& button : {levelButton, goldButton, dimondButton, setUpButton}) {
    if (!button) continue;
    Vec3 at = button->object().local_position();
    at.y -= kTallScreenShift;
    button->object().SetLocalPosition(at);
  }
  heighAll = kTallTabHeight;
  for (const Ref<Button>& button : _buttonList) SetWidth(button, WidthOf(button), heighAll);
  if (_maskImage)
    if (const Ref<RectTransform> rect = _maskImage->GetComponent<RectTransform>())
      rect->SetSize({rect->width(), kTallTabHeight + 1});
}

void LayerControler::OnClickDownButton(int index) {
  PlaySound(EffectSoundType::按钮_标签);
  if (index == kShopTab) goleOrGem = 0;
  OnButtonChangeLayer(index, {}, true);
}

void LayerControler::OnButtonChangeLayer(int index, Ref<Button> button, bool isNavalGuide) {
  if (index < 0 || index >= kTabCount) return;
  const bool mapPointOff = _redPointList.size() > kMapTab && _redPointList[kMapTab] &&
                           !_redPointList[kMapTab]->active_self();
  if (index == kMapTab && isNavalGuide && mapPointOff)
    if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
      guide->StartGuideStep(kGuideTapSecondStage);
  ComeAndOutLayer(index);
  Stop(buttonWitch);
  if (!button && static_cast<size_t>(index) < _buttonList.size()) button = _buttonList[index];
  buttonWitch = Run(&LayerControler::ButtonWitch, button);
}

void LayerControler::ComeAndOutLayer(int index) {
  if (static_cast<size_t>(index) < goUIList.size() && goUIList[index])
    goUIList[index]->SetActive(true);
  // The map lets touches through the selection mark to its tiles; every other page does not.
  if (_maskImage) _maskImage->SetCatchesTouches(index != kMapTab);
  LogInfo("Menu: enter tab {}", index);
  const Ref<MapControl> map = MapControl::Find();
  const Ref<InformationControler> information = InformationControler::Find();
  const Ref<RoleControl> roster = RoleControl::Find();
  if (index == kRoleTab && roster) roster->OpenRolePlane();
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  if (index == kInformationTab) {
    if (information) {
      for (const Ref<LevelReward>& icon : information->rewardIconList)
        if (icon) icon->SetADImageFalse(false);
      information->ShowThisLayer();
    }
    if (lastButtonIndex == kMapTab && map) map->HideMap();
    if (guide) guide->StartGuideStep(kGuideInformationTab);
    if (const Ref<VipControlor> vip = VipControlor::Find()) {
      vip->SetInformButtonData();
      vip->NeedOpen();
    }
  }
  if (index == kShopTab)
    if (const Ref<ShopControler> shop = ShopControler::Find())
      shop->ShowThisLayer(lastButtonIndex != kShopTab);
  if (index == kChestTab)
    if (const Ref<ChestControler> chests = ChestControler::Find()) {
      // The page slides in from the side of the tab it leaves.
      const int from = lastButtonIndex < kChestTab ? 1 : (lastButtonIndex > kChestTab ? 2 : 0);
      chests->ShowThisLayer(from);
    }
  if (index == kMapTab) {
    if (map) {
      map->OpenMapPlane();
      map->DisPlayMap();
    }
    if (guide) guide->StartGuideStep(kGuideMapTab);
    // The map comes back as itself: a chapter list left open would stand over the tiles that a
    // guide pointer, or the player, goes for next.
    if (const Ref<ChapterControl> chapters = ChapterControl::Find();
        chapters && chapters->is_open_chapter)
      chapters->CloseChapterPlane();
    if (const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find())
      offer->SetMainGiftData();
  }
  if (lastButtonIndex == index) return;
  LogInfo("Menu: leave tab {}", lastButtonIndex);
  if (lastButtonIndex == kMapTab && map) map->CloseMapPlane();
  if (lastButtonIndex == kRoleTab && roster) roster->CloseRolePlane();
  if (lastButtonIndex == kInformationTab && information) {
    information->StopRefresh();
    for (const Ref<TastUnit>& row : information->taskunitList)
      if (row) row->StopLiuguangIE();
    // The page is found as it was first shown: the full level track shut, the achievements up.
    if (information->is_showDetailedLayer) information->OnDetailedButton();
    information->taskAnimTime = -1;
    information->OnAchiveButton(false);
  }
}

Routine LayerControler::ButtonWitch(Ref<Button> pressed) {
  float t = 0;
  bool firstRound = true;
  while (true) {
    t += kButtonStep;
    for (size_t i = 0; i < _buttonList.size(); ++i) {
      const Ref<Button>& button = _buttonList[i];
      if (!button) continue;
      const Ref<Image> icon = i < _buttonIcon.size() ? _buttonIcon[i] : Ref<Image>{};
      const float w = WidthOf(button);
      if (button == pressed) {
        SetWidth(button, w + (widthSelect - w) * t, heighAll);
        if (!firstRound) continue;
        if (_maskImage)
          TweenLocalX(_maskImage, _maskImagePosX[i], 2 * changeLayerTime).SetEase(Ease::OutQuart);
        if (icon) {
          const bool shop = static_cast<int>(i) == kShopTab;
          TweenScale(icon, kPressedIconScale, changeLayerTime);
          Sequence(this)
              .Append(TweenLocalY(icon, shop ? kShopIconHighY : kIconHighY, kIconHopSeconds))
              .Append(TweenLocalY(icon, shop ? kShopIconRestY : kIconRestY, kIconHopSeconds));
        }
        SetLayerActive(static_cast<int>(i), lastButtonIndex);
        lastButtonIndex = static_cast<int>(i);
      } else {
        SetWidth(button, w + (widthAll - w) * t, heighAll);
        if (icon) TweenScale(icon, 1.0f, changeLayerTime);
      }
    }
    firstRound = false;
    if (t >= 1) co_return;
    co_await Seconds(kButtonWait);
  }
}

void LayerControler::SetLayerActive(int index, int lastIndex) {
  float moveTime = 2 * changeLayerTime;
  const int distance = std::abs(index - lastIndex);
  const int neighbour = index > lastIndex ? index - 1 : index + 1;
  for (int page = 0; page < static_cast<int>(fiveLayerList.size()); ++page) {
    bool shown = page == index;
    if (distance == 1) {
      shown = shown || page == lastIndex;
      moveTime *= kPageMoveShrink;
    } else if (distance >= 2) {
      shown = shown || page == lastIndex || page == neighbour;
    }
    SetFiveLayerActive(shown, page);
  }
  if (!fiveLayer || static_cast<size_t>(index) >= _fiveLayerPos.size()) return;
  // The row's place at rest is its anchor point, which need not be the parent's origin.
  const Ref<RectTransform> rect = fiveLayer->GetComponent<RectTransform>();
  const float restX = rect ? fiveLayer->local_position().x - rect->anchored_position().x : 0;
  const Tween move =
      TweenLocalX(fiveLayer, restX - _fiveLayerPos[index], moveTime).SetEase(Ease::OutQuart);
  if (index == kShopTab && lastIndex != kShopTab)
    move.OnComplete(this, &LayerControler::ScrollShop);
}

void LayerControler::ScrollShop() {
  // Entered from the gold counter, the page shows the gold; from the diamonds, the diamond packs.
  constexpr float kTop = 0.999999f;
  constexpr float kGold = 0.00001f;
  constexpr float kDiamonds = 0.46f;
  if (const Ref<ShopControler> shop = ShopControler::Find())
    shop->SetLayerValue(goleOrGem == 1 ? kGold : (goleOrGem == 2 ? kDiamonds : kTop));
}

void LayerControler::SetFiveLayerActive(bool is_Show, int index) {
  const Ref<Object>& page = fiveLayerList[index];
  if (!page) return;
  // The shop page keeps its frame; only its goods come and go.
  if (index == kShopTab && page->child_count() > 0) {
    page->child(0)->SetActive(is_Show);
    return;
  }
  page->SetActive(is_Show);
}

bool LayerControler::ShowsMapButtons() {
  const Ref<LayerControler> menu = Find();
  if (!menu) return true;
  const Ref<ChapterControl> chapters = ChapterControl::Find();
  // The squad window and the settings cover the map; the buttons beside them would stand over
  // the window and answer through it.
  const Ref<RoleChooseControl> squad = RoleChooseControl::Find();
  const Ref<SetUp> settings = SetUp::Find();
  return menu->lastButtonIndex == kMapTab && !menu->inChallenge_ &&
         !(chapters && chapters->is_open_chapter) && !(squad && squad->is_open()) &&
         !(settings && settings->is_open());
}

void LayerControler::RefreshRedPoints() {
  const auto show = [this](int tab, bool shown) {
    const Ref<Object>& point = _redPointList[tab];
    if (point->active_self() != shown) point->SetActive(shown);
  };
  const auto hasPoint = [this](int tab) {
    return static_cast<size_t>(tab) < _redPointList.size() && _redPointList[tab];
  };
  // Each point lights from its screen's own test; the map's point shows for a new player while
  // no other does.
  if (const Ref<InformationControler> information = InformationControler::Find();
      information && hasPoint(kInformationTab))
    show(kInformationTab, information->RefreshRedPoint());
  if (const Ref<RoleControl> roster = RoleControl::Find(); roster && hasPoint(kRoleTab))
    show(kRoleTab, roster->RoleUpgradable());
  if (const Ref<ShopControler> shop = ShopControler::Find(); shop && hasPoint(kShopTab))
    show(kShopTab, shop->RefreshRedPoint());
  if (const Ref<ChestControler> chests = ChestControler::Find(); chests && hasPoint(kChestTab))
    show(kChestTab, chests->RefreshRedPoint());
  bool otherShown = false;
  for (int tab = 0; tab < static_cast<int>(_redPointList.size()); ++tab)
    if (tab != kMapTab && _redPointList[tab] && _redPointList[tab]->active_self())
      otherShown = true;
  bool newPlayer = true;
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    const std::vector<int>& passed = profile->_save_data._past_stage_list;
    newPlayer = std::find(passed.begin(), passed.end(), kSecondGuidedStage) == passed.end();
  }
  if (hasPoint(kMapTab)) show(kMapTab, newPlayer && !otherShown);
}

}  // namespace muster
