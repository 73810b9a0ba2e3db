#pragma once

#include <optional>
#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/component.h"
#include "modes/cavern/cavern_stage_data_manage.h"

namespace muster {

class Button;
class Image;
class Sprite;
class Text;

/// One cell of the cavern's exchange shelf: its goods, their price in medals and whether the
/// offer was taken; its buy button makes the exchange. It keeps nothing of its own beyond what
/// it shows: the lobby fills it again from the store whenever it refreshes.
class ChllengeChangeUnit : public Component {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void SetDataByDimonds(int key);
  void SetData(const CavernRewardRole& offer);
  void SetDataByTacticalGuide(int key);
  void OnBuyDimonds();
  void Recive();
  void NoRecive();
  void CanRecive();
  void GetText();

  int64_t dimonds = 0;
  int64_t chanllengeGold = 0;
  Ref<Image> bgImage;
  Asset<Sprite> bgGree;
  Asset<Sprite> bgBlue;
  Ref<Object> gogoImage;
  Ref<Text> dimondsNumber;
  Ref<Object> dimondsObj;
  Ref<Image> dimondsImage;
  std::vector<Asset<Sprite>> dimondsSpList;
  Ref<Object> rolesObj;
  Ref<Image> rolesImage;
  std::optional<CavernRewardRole> data;
  Ref<Image> noMoney;
  Ref<Text> noMonneyText;
  Ref<Object> buyDimondsButton;
  Ref<Text> chanllengeNumber;
  Ref<Object> tomorroyNode;
  Ref<Text> tomory;
  int reardKey = 0;
  int type = 0;

 private:
  void Start() override;
  void ShowPrice();
  void ShowLook(bool taken);
  void Refuse(std::string_view key);
  /// Whether the store still holds the offer that this cell shows.
  bool StillOffered() const;
  void Grant();
};

/// Fills the lobby and, while it is open, the exchange popup again from the store.
void RefreshCavernViews();

}  // namespace muster
