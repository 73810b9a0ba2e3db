// A tile's digging: the dust and the shake, what was found rising out of the ground, and the
// popup that pays it.
#include "menu/map/map_item.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/tables/monster_tables.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/item_library_manage.h"
#include "menu/map/map_control.h"
#include "menu/map/open_challenge_pop.h"
#include "menu/map/ui_boss_item.h"
#include "menu/squad/role_choose_control.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"

namespace muster {
namespace {

// What was found faces the viewer, as the tile's props do.
constexpr float kPropTurn = 180;

// A dig: the dust, the shake, then what was found rising out of the ground.
constexpr float kDigStart = 0.58f;
constexpr float kDigShake = 0.5f;
constexpr Vec3 kDigPunch{0, -1, 0};
constexpr float kDigPunchSeconds = 0.2f;
constexpr int kDigVibrato = 3;
constexpr Vec3 kBoxRise{0, 10, 0};
constexpr float kBoxRiseSeconds = 0.6f;
constexpr float kBoxShown = 0.8f;
constexpr float kTenDigPause = 0.2f;
constexpr int kTenDigs = 10;
constexpr float kBoxScale = 1.8f;
constexpr float kGiftBoxScale = 2.6f;
// A gift pack's kind is its id divided by this: 3002 gives kind 3.
constexpr int kGiftPackIdsPerKind = 1000;
// The kinds of reward that a dig yields.
constexpr int kCavernOpened = 0;
constexpr int kGold = 1;
constexpr int kDiamonds = 2;
constexpr int kChest = 4;
constexpr int kExploits = 5;
constexpr int kShovelGift = 6;
// The single-reward popup's kinds.
constexpr int kPopupGold = 1;
constexpr int kPopupDiamonds = 2;
// The popup counts a chest as 5 where the reward has 4, so the two sets of kinds are not
// interchangeable.
constexpr int kPopupChest = 5;
constexpr std::string_view kBoxes = "UIPrefab/MiningBox/";

}  // namespace

// Names the template that rises for a reward, or gives an empty path when the type or the chest's
// id is unknown; GetMiningBox then falls back on the gold box. For a gift pack or a chest, _number
// is an id and not an amount: type 6 with 2001 gives Gift_2.
std::string MapItem::MiningBoxPath(const RewardData& reward) {
  const std::string boxes(kBoxes);
  switch (reward._type) {
    case kCavernOpened:
      return boxes + "Item_skull";
    case kGold:
      return boxes + "MiningBox_gold";
    case kDiamonds:
      return boxes + "MiningBox_diamond";
    case kExploits:
      return boxes + "MiningBox2";
    case kShovelGift:
      return boxes + "Gift_" + std::to_string(reward._number / kGiftPackIdsPerKind);
    case kChest: {
      const ReadChestData& chests = ReadChestData::Instance();
      // Tested before GetDataByID, so that an id missing from the table leaves the switch and ends
      // in the empty path.
      if (!chests.ChestDataList.contains(reward._number)) break;
      const ChestStruct& chest = chests.GetDataByID(reward._number);
      switch (static_cast<int>(chest.Type)) {
        case 1:
          return boxes + "MiningBox0_Glod";
        case 2:
          return boxes + "MiningBox0_Diamond";
        case 4:
          return boxes + "MiningBox2";
        default:
          // The remaining chest types are told apart by rank: rank 3 gives MiningBox1_3.
          return boxes + "MiningBox1_" + std::to_string(chest.Rank);
      }
    }
    default:
      break;
  }
  return {};
}

// Medals and chests of type ROLE_EQ get the rare beam, gift packs the gift beam. The chest is
// looked up by pointer, so one that is not in the table simply has no beam.
MapItem::Beam MapItem::BeamOf(const RewardData& reward) {
  if (reward._type == kExploits) return Beam::Rare;
  if (reward._type == kShovelGift) return Beam::Gift;
  if (reward._type != kChest) return Beam::None;
  const ChestStruct* chest = ReadChestData::Instance().ChestDataList.Find(reward._number);
  return chest && chest->Type == ChestType::ROLE_EQ ? Beam::Rare : Beam::None;
}

void MapItem::PlayBeam(Beam beam) {
  // The choice yields a temporary, which the const reference keeps alive to the end of the method;
  // for Beam::None it is empty and nothing plays.
  const Ref<Object>& column = beam == Beam::Rare   ? temp_Mining_Eq_Effect
                              : beam == Beam::Gift ? temp_Mining_Gift_Effect
                                                   : Ref<Object>{};
  if (!column) return;
  if (const Ref<ParticleSystem> particles = column->GetComponent<ParticleSystem>())
    particles->Play();
}

Ref<Object> MapItem::GetMiningBox(const RewardData& reward) {
  std::string path = MiningBoxPath(reward);
  // An unknown reward, or a template that cannot be loaded, is logged and shown as gold. That
  // changes the model alone: the reward stays as drawn, and the scale below still follows its
  // type.
  if (path.empty() || !TryLoadTemplate(path)) {
    LogError("挖矿模型读取错误 类型: {} 数量或ID:{}", reward._type, reward._number);
    path = std::string(kBoxes) + "MiningBox_gold";
  }
  const Ref<Object> box = Instantiate(LoadTemplate(path), object());
  // The box starts at the tile's own origin, as its child, so the rise of 10 in Mining is relative
  // to the tile.
  box->SetLocalPosition(Vec3(0));
  box->SetLocalScale(reward._type == kShovelGift ? kGiftBoxScale : kBoxScale);
  box->SetLocalEulerAngles(Vec3(0, kPropTurn, 0));
  return box;
}

void MapItem::PlayMiningSound(const RewardData& reward) {
  switch (reward._type) {
    case kGold:
      return PlaySound(EffectSoundType::挖掘掉落1);
    case kDiamonds:
    case kChest:
    case kShovelGift:
      return PlaySound(EffectSoundType::挖掘掉落2);
    case kExploits:
      return PlaySound(EffectSoundType::挖掘掉落3);
    // A cavern found, type 0, ends up here and plays no sound.
    default:
      return;
  }
}

void MapItem::OpenRewardPlane(const RewardData& reward) {
  // Medals, a cavern found and a gift pack were granted with the draw. A find of the cavern or
  // of a gift pack is announced, and its icon flies to the button that now leads to it.
  if (reward._type == kExploits) {
    // The single-reward popup knows no medals; the list that ten digs fill shows them.
    if (const Ref<MiningAwardPopUp> window = MiningAwardPopUp::Find()) window->SetData({reward});
    return;
  }
  if (reward._type == kCavernOpened || reward._type == kShovelGift) {
    if (const Ref<OpenChallengePop> popup = OpenChallengePop::Find()) {
      const bool gift = reward._type == kShovelGift;
      popup->OpenLayer(gift ? OpenChallengePop::kGiftPack : OpenChallengePop::kEpicChallenge,
                       gift ? reward._number : 0);
    }
    return;
  }
  // Gold 1 stays 1, diamonds 2 stay 2 and a chest 4 becomes 5; another type leaves 0 and opens
  // nothing.
  int popup = 0;
  if (reward._type == kGold) popup = kPopupGold;
  if (reward._type == kDiamonds) popup = kPopupDiamonds;
  if (reward._type == kChest) popup = kPopupChest;
  if (popup == 0) return;
  if (const Ref<RewardPopUp> window = RewardPopUp::Find()) {
    window->SetData(popup, reward._number, false);
    window->OpenLayer();
  }
}

void MapItem::DestroyMiningBox() {
  if (temp_MiningBox) Destroy(temp_MiningBox);
  // Cleared so that a later call does not destroy the same box twice.
  temp_MiningBox = {};
}

void MapItem::InitMiningAnimal() {
  // A box left by an earlier dig goes first, as Mining overwrites temp_MiningBox with its own.
  DestroyMiningBox();
  Run(&MapItem::Mining);
}

void MapItem::InitTenMiningAnimal() {
  DestroyMiningBox();
  Run(&MapItem::TenMining);
}

void MapItem::StartDig() {
  if (const Ref<MapControl> map = MapControl::Find())
    map->ToMove(static_cast<float>(Coordinate[1]), false);
  if (temp_MiningEffect) temp_MiningEffect->SetActive(true);
}

void MapItem::ShakeDig() {
  PlaySound(EffectSoundType::挖掘);
  // The punch lasts 0.2 seconds, within the 0.5 that both routines wait after it.
  PunchPosition(object(), kDigPunch, kDigPunchSeconds, kDigVibrato, 1);
}

Routine MapItem::Mining() {
  StartDig();
  co_await Seconds(kDigStart);
  ShakeDig();
  co_await Seconds(kDigShake);
  if (temp_MiningEffect) temp_MiningEffect->SetActive(false);
  const Ref<ItemLibraryManage> library = ItemLibraryManage::Find();
  // Kept in mining_data, since the model, beam, sound and popup must all speak of the same draw.
  mining_data = library ? library->GetItemIDByType(ItemLibraryType::Shovel) : RewardData{};
  temp_MiningBox = GetMiningBox(mining_data);
  PlayBeam(BeamOf(mining_data));
  PlayMiningSound(mining_data);
  TweenLocalPosition(temp_MiningBox, temp_MiningBox->local_position() + kBoxRise, kBoxRiseSeconds)
      .SetEase(Ease::OutElastic);
  co_await Seconds(kBoxShown);
  if (const Ref<MapControl> map = MapControl::Find()) map->CloseNoTouch();
  OpenRewardPlane(mining_data);
  DestroyMiningBox();
}

// Ten digs share one run of dust and shake. No box rises: the rewards go as one list to
// MiningAwardPopUp at about 1.28 seconds.
Routine MapItem::TenMining() {
  StartDig();
  co_await Seconds(kDigStart);
  ShakeDig();
  co_await Seconds(kDigShake);
  if (temp_MiningEffect) temp_MiningEffect->SetActive(false);
  std::vector<RewardData> found;
  if (const Ref<ItemLibraryManage> library = ItemLibraryManage::Find())
    for (int dig = 0; dig < kTenDigs; ++dig)
      found.push_back(library->GetItemIDByType(ItemLibraryType::Shovel));
  // One gift beam stands for the whole list, if ISSurperReward accepts it.
  if (MiningAwardPopUp::ISSurperReward(found)) PlayBeam(Beam::Gift);
  PlaySound(EffectSoundType::挖掘掉落3);
  co_await Seconds(kTenDigPause);
  if (const Ref<MapControl> map = MapControl::Find()) map->CloseNoTouch();
  if (const Ref<MiningAwardPopUp> window = MiningAwardPopUp::Find()) window->SetData(found);
  DestroyMiningBox();
}

}  // namespace muster
