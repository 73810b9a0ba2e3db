/*
 * Runs the chapter map: it moves the map with its scroll content, turns taps into tile clicks,
 * fills the begin panel and starts what the chosen point offers. The choice is shared through the
 * UI manager's Now_Select_Map, which the panel and both start paths read. A press is followed over
 * several frames in Update, and a tile is clicked at release. Digging pays its shovels first,
 * while a fight or survival run writes the stage and mode into the profile before the scene load
 * begins. Two flags gate the rest: is_Openmap for the visible tab and is_click_mappalne for
 * whether the map may be used.
 */
#include "menu/map/map_control.h"

#include "menu/daily/no_ad_day_gift.h"
#include "menu/daily/seven_day_sign_pop.h"
#include "offers/windows/package_popup.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/layer_controler.h"
#include "menu/map/begin_game_panel.h"
#include "menu/map/chapter_control.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "menu/squad/role_choose_control.h"
#include "menu/survival/map_survival_model.h"
#include "modes/survival/survive_stage_data_manage.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(MapControl);

namespace {

constexpr std::string_view kMapTag = "MapUI";
// The layer of the map's own scroll surface, which a press may pass to reach a tile.
constexpr std::string_view kScrollLayer = "MapDrag";
// A stage id is its chapter times this, plus its number in the chapter.
constexpr int kSecondGuidedStage = 1002;
constexpr int kGuideSingleRole = 50;
constexpr int kGuideSecondStageFight = 102;
constexpr int kGuideDug = 12;
// Also the mark by which PayShovels knows a ten-dig, so another caller that pays exactly this many
// is counted as one.
constexpr int kTenDig = 10;
constexpr float kSurvivalLaunchDelay = 0.1f;

// Where the content stands to show a row: the first rows share one place, then each row 72 on.
constexpr float kLowRowsTarget = -630;
constexpr float kThirdRowTarget = -780;
constexpr float kFourthRowTarget = -860;
constexpr float kRowPitch = 72;
// Serves as both the pause between scroll steps and the time given to each step, so the easing
// does not follow the real frame time.
constexpr float kScrollWait = 0.016f;
constexpr float kInitSmoothing = 0.016f;
constexpr float kSmoothing = 0.1f;
constexpr float kArrived = 10;

// One step of a critically damped spring towards `target`, as a camera eases after its subject.
float SmoothStep(float current, float target, float& velocity, float smoothing, float seconds) {
  // The floor keeps a smoothing of 0 from dividing by zero. From rest, with steps of 0.016 s, a
  // smoothing of 0.1 covers about 4 percent of the distance in the first step, and 0.016 about 56
  // percent.
  const float omega = 2 / std::max(smoothing, 1e-4f);
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // True when the step has reached or passed the target from either side. Stopping there with no
  // velocity keeps the content from swinging back.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

}  // namespace

void MapControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("map_slider", map_slider)("map_Content", map_Content)("NoTouch", NoTouch);
  field("ui_map_bg", ui_map_bg)("is_Openmap", is_Openmap);
  field("is_click_mappalne", is_click_mappalne)("targe", targe);
}

void MapControl::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("Move", &MapControl::Move)("InitState", &MapControl::InitState);
  action("BeginGame", &MapControl::BeginGame);
}

void MapControl::Awake() {
  Screen_W = kScreenWidth;
  // Move does nothing while this is false, so it has to be set before Start places the map.
  is_click_mappalne = true;
}

void MapControl::Start() {
  is_move = false;
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // Now_Select_Map belongs to the UI manager and not to this component, so a click mark left in it
  // is cleared when the map starts.
  if (ui) ui->Now_Select_Map.is_click = false;
  if (ui && !ui->Now_Select_Map.is_init) OfferDailyPopups();
  if (const Ref<RectTransform> content = Content()) {
    Vec3 at = content->object().local_position();
    at.y = kStartOffset;
    content->object().SetLocalPosition(at);
  }
  // Setting the content's position does not move the map itself; this call brings the map to the
  // matching place.
  Move();
}

// The first menu of a run offers the day's sign-in, else the no-ads gift, else the offers.
void MapControl::OfferDailyPopups() {
  // At most one of these opens: a window whose OpenThisLayer returns true ends the chain, and one
  // that is absent or returns false passes the turn on.
  if (const Ref<SevenDaySignPop> signIn = SevenDaySignPop::Find();
      signIn && signIn->OpenThisLayer())
    return;
  if (const Ref<NoAdDayGift> noAds = NoAdDayGift::Find(); noAds && noAds->OpenThisLayer()) return;
  if (PackagePopup::HasOffer()) FreePackagePopupHelper::GetInstance().TryOpenPopupAfterEnterGame();
}

Ref<ScrollView> MapControl::Scroll() const {
  return map_slider ? map_slider->GetComponent<ScrollView>() : Ref<ScrollView>{};
}

Ref<RectTransform> MapControl::Content() const {
  return map_Content ? map_Content->GetComponent<RectTransform>() : Ref<RectTransform>{};
}

void MapControl::OpenMapPlane() {
  if (is_Openmap) return;
  // Set first because Move, Update and UpdateBeginGamePlane all return early while it is false.
  is_Openmap = true;
  if (const Ref<ScrollView> scroll = Scroll()) scroll->SetEnabled(true);
  // The panel comes back with the map for the chosen point, also for the one that the map
  // chose by itself when it was built.
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (ui && ui->Now_Select_Map._select_obj) UpdateBeginGameData();
}

void MapControl::CloseMapPlane() {
  if (!is_Openmap) return;
  // The chapter list belongs to the map: it does not wait over another tab.
  if (const Ref<ChapterControl> chapters = ChapterControl::Find();
      chapters && chapters->is_open_chapter)
    chapters->CloseChapterPlane();
  // From here on presses are ignored and Move leaves the map where it is, until OpenMapPlane sets
  // the flag again.
  is_Openmap = false;
  if (const Ref<ScrollView> scroll = Scroll()) scroll->SetEnabled(false);
  if (const Ref<BeginGamePanel> panel = BeginGamePanel::Find()) panel->Hide();
}

// Hiding scales the map to nothing instead of switching it off, so is_Openmap and the component's
// active state stay as they are.
void MapControl::HideMap() { object().SetLocalScale(0.0f); }

void MapControl::DisPlayMap() { object().SetLocalScale(1.0f); }

float MapControl::ContentHeight(float rows) {
  if (rows <= 4) return kShortMapHeight;
  // Each row past the fourth adds a little less than 100, and the amount depends on the total. For
  // 10 rows it is 100 - 0.75 * 10 = 92.5, so six extra rows add 555; for 20 rows it is 86, so
  // sixteen add 1376.
  return kShortMapHeight + (rows - 4) * (100 - (0.8f - 0.005f * rows) * rows);
}

void MapControl::AdaptationSlider(float map_alllength) {
  if (const Ref<RectTransform> content = Content())
    content->SetSize({Screen_W, ContentHeight(map_alllength)});
  Move();
}

void MapControl::Move() {
  if (!is_Openmap || !is_click_mappalne) return;
  const Ref<RectTransform> content = Content();
  if (!content) return;
  Vec3 at = object().position();
  // The content's vertical offset becomes depth in the world: dragging the list slides the map
  // along z by a fixed share of it. With the map closed or locked, the two may part until the next
  // Move.
  at.z = content->object().local_position().y * kFollowShare;
  object().SetPosition(at);
}

float MapControl::ScrollTarget(float row) {
  if (row <= 2) return kLowRowsTarget;
  if (row == 3) return kThirdRowTarget;
  if (row == 4) return kFourthRowTarget;
  // Row 6 stands two rows past the fourth: -860 - 72 * 2 = -1004.
  return kFourthRowTarget - kRowPitch * (row - 4);
}

void MapControl::ToMove(float _value, bool is_init) {
  targe = ScrollTarget(_value);
  // A scroll still under way would pull towards its old target against the new one. This stops
  // every routine of the component, so another routine added here would end with it.
  StopAllRoutines();
  Run(&MapControl::Scrolling, is_init ? kInitSmoothing : kSmoothing);
}

Routine MapControl::Scrolling(float smoothing) {
  const Ref<RectTransform> content = Content();
  if (!content) co_return;
  // Leftover motion of the scroll view would shift the content between steps and could be taken
  // for a drag below.
  if (const Ref<ScrollView> scroll = Scroll()) scroll->StopMovement();
  Object& moved = content->object();
  // Magnitudes are compared, so the sign is ignored: -900 against a target of -630 leaves 270. The
  // first pass measures the same value again, so it cannot stop the scroll.
  float distance = std::abs(std::abs(moved.local_position().y) - std::abs(targe));
  for (bool moving = true; moving;) {
    Vec3 at = moved.local_position();
    const float left = std::abs(std::abs(at.y) - std::abs(targe));
    // A distance that grows is the player's drag: the scroll gives way.
    if (distance - left < 0) moving = false;
    distance = left;
    // The spring only creeps near its end, so the last stretch is jumped. This also applies when a
    // drag has just ended the scroll within that range.
    if (left < kArrived) {
      at.y = targe;
      moving = false;
    } else {
      at.y = SmoothStep(at.y, targe, velocity_, smoothing, kScrollWait);
    }
    moved.SetLocalPosition(at);
    // The map follows each step by hand, and the final step too, as the wait comes after it.
    Move();
    if (moving) co_await Seconds(kScrollWait);
  }
}

void MapControl::ControlBeginButtonClick(bool is_mining, bool is_begin, bool is_survival,
                                         bool is_ten_mining) {
  if (const Ref<BeginGamePanel> panel = BeginGamePanel::Find())
    panel->ControlBeginButtonClick(is_mining, is_begin, is_survival, is_ten_mining);
}

Ref<Object> MapControl::FightButton() const {
  const Ref<BeginGamePanel> panel = BeginGamePanel::Find();
  return panel ? panel->begingame_button : Ref<Object>{};
}

void MapControl::OpenNoTouch() {
  // PayShovels raises this once a dig is paid, and it stays up until CloseNoTouch is called.
  if (NoTouch) NoTouch->SetActive(true);
}

void MapControl::CloseNoTouch() {
  if (NoTouch) NoTouch->SetActive(false);
}

void MapControl::UpdateBeginGamePlane() {
  // This check is for outside callers; OpenMapPlane and PayShovels go straight to
  // UpdateBeginGameData.
  if (!is_Openmap) return;
  UpdateBeginGameData();
}

void MapControl::OpenBeginPlane() { PlayBeginPlane("OpenBeginGamePlane"); }

void MapControl::CloseBeginPlane() { PlayBeginPlane("CloseBeginGamePlane"); }

void MapControl::PlayBeginPlane(std::string_view state) {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // With no chosen point there is nothing for the begin panel to show, so neither its opening nor
  // its closing is played.
  if (!ui || !ui->Now_Select_Map._select_obj) return;
  // The panel's moves belong to the chapter panel's animator, on its layer for the begin panel.
  constexpr int kBeginPanelLayer = 1;
  if (const Ref<ChapterControl> chapters = ChapterControl::Find())
    if (const Ref<Animator> animator = chapters->GetComponent<Animator>())
      animator->Play(state, kBeginPanelLayer, 0.0f);
}

void MapControl::UpdateBeginGameData() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!ui || !profile) return;
  SelectMapData& chosen = ui->Now_Select_Map;
  if (!chosen._select_obj) return;
  // Written as soon as a point is shown, before any start is pressed. BeginGame writes it again
  // for the stage it launches.
  profile->_play_stage_id = chosen._id;
  const Ref<BeginGamePanel> panel = BeginGamePanel::Find();
  // The number the player reads on the point's sign, not the stage's id.
  const std::string title =
      BeginGamePanel::StageTitle(chosen._road_index, chosen._boss_point >= 1 ? chosen._boss_id : 0);
  // Mining is tested before survival here, while BeginGame tests survival first; a point is
  // expected to carry one of the two marks at most.
  if (chosen._is_mining) {
    if (panel) panel->ShowMining(title, profile->GetShovelNumber());
    return;
  }
  if (chosen._is_supermap) {
    const Ref<SurviveStageDataManage> survival = SurviveStageDataManage::Find();
    const int chapter = SurvivalChapterOf(chosen.scence_pattern);
    // A price of 0 or less counts as free, and so does a missing survival store, as there is then
    // no price to ask for.
    const bool free = !survival || survival->GetDiamondNumber(chapter) <= 0;
    if (panel) panel->ShowSurvival(free);
    return;
  }
  // The stars are read from the profile on each refresh and written back through the reference, so
  // the shared choice carries them into the launch.
  chosen.difficulty = profile->GetMapStar(chosen._id);
  if (panel) panel->Show(title, chosen.difficulty);
}

bool MapControl::PayShovels(int shovels) {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return false;
  // The whole price must be there before anything is counted: with 9 shovels a ten-dig takes none
  // and opens the shop.
  if (profile->GetShovelNumber() < shovels) {
    // Short of shovels: the shop's shovels instead.
    if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OnGoldButton();
    return false;
  }
  PlayerSaveData& save = profile->_save_data;
  save.Used_Shovl += shovels;
  profile->SaveData(false);
  SdkFuc::LogEvent(SdkEventName::Used_Shovel, {{"Used_Shovel", std::to_string(save.Used_Shovl)}});
  if (shovels == kTenDig) {
    // Counts shovels and not digs, on top of Used_Shovl: two ten-digs leave 20 here and add 20
    // there.
    save.Used_Ten_Shovl += shovels;
    profile->SaveData(false);
    SdkFuc::LogEvent(SdkEventName::Used_Ten_Shovel,
                     {{"Used_Ten_Shovel", std::to_string(save.Used_Ten_Shovl)}});
  }
  profile->ChangeShovel(-shovels, true, true);
  // Has to follow ChangeShovel, as the mining panel reads the shovel number from the profile and
  // would otherwise show the old one.
  UpdateBeginGameData();
  OpenNoTouch();
  return true;
}

void MapControl::TenSmoke() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui || !ui->Now_Select_Map._is_mining || !ui->Now_Select_Map._select_obj) return;
  const Ref<MapItem> tile = ui->Now_Select_Map._select_obj->GetComponent<MapItem>();
  // The tile is found before paying, because PayShovels takes the shovels at once and there would
  // be nothing to dig with them.
  if (!tile || !PayShovels(kTenDig)) return;
  tile->InitTenMiningAnimal();
}

void MapControl::BeginGame() {
  PlaySound(EffectSoundType::按钮_大);
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!ui || !profile || !ui->Now_Select_Map._select_obj) return;
  const SelectMapData& chosen = ui->Now_Select_Map;
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  // Survival and mining return before the squad checks, so a player with a single hero can still
  // use both.
  if (chosen._is_supermap) {
    BeginSurvival();
    return;
  }
  if (chosen._is_mining) {
    const Ref<MapItem> tile = chosen._select_obj->GetComponent<MapItem>();
    if (!tile || !PayShovels(1)) return;
    tile->InitMiningAnimal();
    if (guide) guide->StartGuideStep(kGuideDug);
    return;
  }
  // A squad of one may not fight: the guide asks for a second hero instead.
  const Ref<RolesDataManage> roles = RolesDataManage::Find();
  if (roles && roles->GetUnlockRole(0).size() <= 1) {
    if (guide) guide->StartGuideStep(kGuideSingleRole);
    return;
  }
  if (guide && chosen._id == kSecondGuidedStage) guide->StartGuideStep(kGuideSecondStageFight);
  // A stage that asks for a squad opens the squad window first; its fight press comes back here.
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  // A stage without a table row asks for no slots and starts directly, without the squad window.
  const int slots =
      stages.IsHaveByID(chosen._id) ? stages.GetDataByID(chosen._id).Choice_Number : 0;
  const Ref<RoleChooseControl> squad = RoleChooseControl::Find();
  if (slots >= 1 && squad && !squad->is_choose_finish) {
    squad->OpenRoleChoosePlane(slots);
    return;
  }
  // The finished choice is used up by this launch; left set, it would let the next fight skip the
  // squad window.
  if (squad) squad->is_choose_finish = false;
  profile->_play_mode = chosen.scence_pattern;
  profile->_play_stage_id = chosen._id;
  // The last choice and the profile's mode and stage are written before OpenLoad, so they are in
  // place when the load begins.
  ui->Last_Select_Map = chosen;
  ui->Last_Select_Map.last_GameState = 0;
  ui->OpenLoad(UIDatamManager::GetScenesName(chosen._index));
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
}

void MapControl::BeginSurvival() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<MapSurvivalModel> window = MapSurvivalModel::Find();
  if (!ui || !profile || !window) return;
  const SelectMapData& chosen = ui->Now_Select_Map;
  // The first press opens the chapter's window; its fight button, which has taken the price,
  // comes back here to launch.
  if (!window->is_open_survivalplane) {
    // The second coordinate is the point's row, which ToMove turns into a scroll target. A point
    // with fewer than two coordinates opens the window without scrolling.
    if (chosen.Coordinate.size() > 1) ToMove(static_cast<float>(chosen.Coordinate[1]), false);
    window->OpenSurvivalModelPalne();
    return;
  }
  PlayerSaveData& save = profile->_save_data;
  ++save.Play_Survive;
  SdkFuc::LogEvent(SdkEventName::Play_Survive,
                   {{"Play_Survive", std::to_string(save.Play_Survive)}});
  const int chapter = SurvivalChapterOf(chosen.scence_pattern);
  const Ref<SurviveStageDataManage> survival = SurviveStageDataManage::Find();
  if (survival) {
    // The run is started before GetDataByChapter is called for the same chapter; keep this order
    // when changing the steps between.
    survival->StartPlay(chapter);
    survival->is_loading_data = false;
  }
  profile->_survive_chapter = chapter;
  profile->_play_mode = chosen.scence_pattern;
  profile->_play_stage_id = chosen._id;
  if (survival) survival->GetDataByChapter(chapter);
  // The chapter's first level decides which scene is loaded.
  const int scene = ReadSurviveStageData::Instance().GetDataByLevel(chapter, 1).Type;
  // Kept in a member because LaunchSurvival is called later by Invoke and takes no arguments.
  launchScene_ = UIDatamManager::GetScenesName(static_cast<PlayScene>(scene));
  ui->Last_Select_Map = chosen;
  ui->Last_Select_Map.last_GameState = 0;
  profile->SaveData(false);
  Invoke(&MapControl::LaunchSurvival, kSurvivalLaunchDelay);
}

void MapControl::LaunchSurvival() {
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) ui->OpenLoad(launchScene_);
  if (const Ref<MapGeneration> map = MapGeneration::Find()) map->RecoveryMapItem();
}

void MapControl::TintBackdrop(const Color& color) const {
  if (!ui_map_bg) return;
  // The backdrop may be a UI image, a mesh or both; whichever component is present is tinted.
  if (const Ref<Image> image = ui_map_bg->GetComponent<Image>()) image->SetColor(color);
  if (const Ref<MeshRenderer> sea = ui_map_bg->GetComponent<MeshRenderer>())
    sea->material()->SetColor("_MainColor", color);
}

bool MapControl::IsPointerOverUIObject(Vec2 point) {
  const Ref<Graphic> graphic = GraphicAt(point);
  // Where no graphic lies under the point the answer is false. The scroll surface covers the map,
  // so counting it as UI would block the tiles under it.
  return graphic && graphic->object().layer() != LayerNumber(kScrollLayer);
}

void MapControl::Update() {
  if (!is_Openmap) return;
  if (Input::pointer_pressed()) {
    // Each press starts afresh. Without this, a press on empty ground could click the tile of an
    // earlier press at release.
    click = {};
    is_move = false;
    down = Input::pointer();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Camera::Ray ray = camera->ScreenPointToRay(down);
    const std::optional<RaycastHit> hit = Physics::Instance().Raycast(ray.origin, ray.direction);
    // A ray that hits nothing leaves click empty, so the release does nothing whether or not UI
    // lies there.
    if (hit) {
      if (IsPointerOverUIObject(down))
        is_move = true;
      else if (hit->collider && hit->collider->object().HasTag(kMapTag))
        click = Ref<Object>(hit->collider->object());
    }
  }
  // Once the pointer has strayed past the slop the press stays a drag, even if it returns to its
  // start before release. A press that began on UI carries the same mark.
  if (Input::pointer_held() && glm::distance(Input::pointer(), down) > kTapSlop) is_move = true;
  if (Input::pointer_released() && !is_move && click)
    if (const Ref<MapItem> item = click->GetComponent<MapItem>()) item->Click();
}

void MapControl::MapPlaneClickControl(int _type, int id) {
  const Ref<MapGeneration> map = MapGeneration::Find();
  switch (_type) {
    case kLocked:
      // Changed before UpdateTiles, so a tile that reads the flag while refreshing sees the new
      // value.
      is_click_mappalne = false;
      if (const Ref<ScrollView> scroll = Scroll()) scroll->SetEnabled(false);
      UpdateTiles();
      break;
    case kOnlyOneStage:
      // The map as a whole is locked, then the one tile found for id gets its own flag back.
      // UpdateTiles is not run here, and the scroll view is left as it is.
      is_click_mappalne = false;
      if (map)
        if (const Ref<Object> tile = map->GetFristMap(id))
          if (const Ref<MapItem> item = tile->GetComponent<MapItem>())
            item->is_click_mappalne = true;
      break;
    case kUnlocked:
      is_click_mappalne = true;
      // Over another tab the scroll view stays off; OpenMapPlane turns it on when the map returns.
      if (const Ref<ScrollView> scroll = Scroll(); scroll && is_Openmap) scroll->SetEnabled(true);
      UpdateTiles();
      break;
    default:
      break;
  }
}

void MapControl::UpdateTiles() {
  const Ref<MapGeneration> map = MapGeneration::Find();
  if (!map) return;
  // Empty entries and objects without a MapItem are passed over, so the list may hold both.
  for (const Ref<Object>& tile : map->mapItem_List)
    if (tile)
      if (const Ref<MapItem> item = tile->GetComponent<MapItem>()) item->UpdataClickState();
}

}  // namespace muster
