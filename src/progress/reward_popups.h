#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "progress/reward_row.h"

namespace muster {

class Sprite;
class Text;

/// One picture and amount of a reward popup.
struct RewardItemView {
  Asset<Sprite> sprite;
  std::string amount;
  /// What flies when the popup closes: a kind of `AllResouresIcon`, or none.
  std::optional<AllResouresIcon> flies;
  int id = 0;
  int64_t number = 0;
};

/// The pictures of what the reward kinds of `UIReadImage` do not name: medals, experience, and
/// the offers that a dig can uncover.
class RewardPictures : public Singleton<RewardPictures> {
 public:
  void Fields(FieldList& field) override;

  Asset<Sprite> medal;
  Asset<Sprite> experience;
  Asset<Sprite> gift;
};

/// The base of the popups that show a list of rewards: a ribbon, a row of reward cards and a
/// button that closes. What it shows flies to its counters as it closes.
class RewardListPopup : public UIBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void CloseLayer() override;

  Ref<Object> item_parent;
  /// The card that each reward copies.
  Ref<Object> item_template;
  Ref<Text> title_text;
  Ref<Text> button_text;
  Ref<Image> graymask;
  Ref<Object> reward_plane;

 protected:
  void Awake() override;
  void Fill(const std::string& title, const std::vector<RewardItemView>& items);
  /// Sends each shown reward to its counter; the popups that grant do it here instead.
  virtual void FlyAway();

  struct ShownItem {
    RewardItemView view;
    Ref<Object> card;
  };
  std::vector<ShownItem> shown_;
};

/// The popup of a single reward: kind 1 gold, 2 diamonds, 3 shovels, 4 a role, 5 a chest (the
/// number is its id), 6 equipment, 7 tactical guides.
class RewardPopUp : public Singleton<RewardPopUp, RewardListPopup> {
 public:
  void SetData(int kind, int64_t number, bool levelUp);
  bool IsShowThisLayer() const { return is_open(); }
};

/// The popup of ten digs at once.
class MiningAwardPopUp : public Singleton<MiningAwardPopUp, RewardListPopup> {
 public:
  /// Does nothing while it is open already.
  void SetData(const std::vector<RewardData>& rewards);
  /// Whether the list holds something rare: medals, a shovel gift, a cavern or an equipment
  /// chest.
  static bool ISSurperReward(const std::vector<RewardData>& rewards);
};

/// The popup of what a purchase or a daily gift gave; it grants nothing itself.
class GiftRewaardPop : public Singleton<GiftRewaardPop, RewardListPopup> {
 public:
  /// `chestIds` runs beside the entries of `gifts`, 0 where an entry is no chest. `rewardType` 1
  /// is the sign-in, 2 the no-ads gift.
  void OpenThisLayer(const std::vector<std::pair<GiftType, int64_t>>& gifts,
                     const std::vector<int>& chestIds, bool is_shopGift, int rewardType);
  /// Closing after the sign-in offers the no-ads daily gift next.
  void CloseLayer() override;

  bool is_shopGift = false;
  int rewardType = 0;
};

/// The popup of a reward list that is granted as the popup closes, then calls back.
class GeneralRewardPopUp : public Singleton<GeneralRewardPopUp, RewardListPopup> {
 public:
  void Fields(FieldList& field) override;

  /// Opens it once, with the season's layout when asked, and fills it.
  void OpenPlane(const std::string& title, const std::vector<GeneralRewardStruct>& rows,
                 std::function<void()> closeBack, bool isSeasonRewards);
  void SetData(const std::string& title, const std::vector<GeneralRewardStruct>& rows,
               std::function<void()> closeBack);

  bool is_open = false;
  /// The old season's line, shown in the season's layout.
  Ref<Text> season_text;

 protected:
  void FlyAway() override;

 private:
  std::vector<GeneralRewardStruct> rows_;
  std::function<void()> closeBack_;
};

/// The picture, amount and flight of one reward of a task, an achievement or a popup.
RewardItemView ViewOfProgressReward(const RewardData& reward);
RewardItemView ViewOfIcon(AllResouresIcon type, int id, int64_t number);
/// An entry of a gift pack; `chestId` is the chest or role that a box or a role entry names.
RewardItemView ViewOfGift(GiftType type, int64_t amount, int chestId);

}  // namespace muster
