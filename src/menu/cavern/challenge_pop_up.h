#pragma once

#include <vector>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "engine/time/routine.h"
#include "modes/cavern/cavern_stage_data_manage.h"

namespace muster {

class Button;
class ChallengePopRoleUnit;
class ChllengeChangeUnit;
class Image;
class Sprite;
class Text;

/// The cavern's exchange popup: the medal balance, the diamond and role-fragment offers of the
/// current set in exchange cells, and the time to the next set.
class ChallengePopUp : public Singleton<ChallengePopUp, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenLayer() override;
  void CloseLayer() override;
  void SetData();
  void GetText();

  Ref<Image> mask;
  Ref<Object> showLayer;
  Ref<Button> closeButton;
  Ref<Text> title;
  Ref<Text> chalengeNumber;
  Ref<Text> refreshTime;
  std::vector<Ref<ChllengeChangeUnit>> changeUnit;
  std::vector<Ref<ChallengePopRoleUnit>> roleUnit;

 private:
  void Awake() override;
  void Start() override;
  void ShowCountdown(double seconds);
  Routine RefreshTime();

  TaskHandle refresh_;
};

/// A cell of the popup for one role-fragment offer, sold at the popup's own price. The popup
/// gives its cells no offer, so a cell without one stays hidden and cannot be bought.
class ChallengePopRoleUnit : public Component {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void SetData(const CavernRewardRole& offer);
  void OnBuyRole();
  void GetText();
  void Recive();
  void NoRecive();
  void CanRecive();

  int64_t roleNumber = 0;
  int64_t chanllengeGold = 0;
  Ref<Image> bgImage;
  Asset<Sprite> bgGree;
  Asset<Sprite> bgBlue;
  Ref<Object> gogoImage;
  Ref<Text> roleNumberText;
  Ref<Image> roleImage;
  Ref<Object> noMoney;
  Ref<Text> noMonneyText;
  Ref<Object> buyRoleButton;
  Ref<Text> chanllengeNumber;
  Ref<Object> tomorroyNode;
  Ref<Text> tomory;
  std::optional<CavernRewardRole> data;

 private:
  void Start() override;
};

}  // namespace muster
