#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "shop/chest_data_manage.h"

namespace muster {

class Button;
class CarChestUnit;
class GoldGemChestUnit;
class Image;
class ScrollView;
class Sprite;
class Text;
class VerticalLayout;

/// The chest tab of the main menu: one scrolling page with the equipment chests, the gold, the
/// diamond and the card chests the player holds, and the one-key openings of VIP players.
class ChestControler : public Singleton<ChestControler> {
 public:
  void Fields(FieldList& field) override;
  /// "OnPropButton", "OpenAllGoldChaet", "OpenAllGemChaet", "Open8CarChast", "ShowTipWindow",
  /// "BtnLisener", "CloseTipWindow", "CloseNoDimonsTipWindow", "CutADButton", "PropChestAnim".
  void Actions(ActionList& action) override;

  /// `comeDirection`: 1 from a tab to the left, 2 from the shop, 0 when it was already shown.
  void ShowThisLayer(int comeDirection);
  /// Whether the chest tab shows its red point.
  bool RefreshRedPoint() const;

  void SetData();
  void SetPropData();
  void SetGoldData();
  void SetGemData();
  void SetCarData();

  void OnPropButton();
  /// The presentation closed after an equipment chest, or the diamonds that replaced one.
  void OpenEquipChestQuit();
  void OpenAllGoldChaet();
  void OpenAllGemChaet();
  void Open8CarChast();
  bool IsVIP() const;
  void ShowTipWindow(const std::string& goldORgem);
  void BtnLisener(const std::string& goldORgem);
  void CloseTipWindow();
  void OpenNoDimonsTipWindow();
  void CloseNoDimonsTipWindow();
  void CutADButton();
  void EquipBoxNoDimonds();
  void PropChestAnim();
  void OnOffOpenButton();
  void GetPlayerfabCount();
  void GetText();
  void TextFontSize();
  static Asset<Sprite> GetSpriteByChestID(int id);
  /// Whether some held gold, and some held diamond chest, started on another day than it ends.
  std::array<bool, 2> ChestBoxHavaNextDay() const;
  static std::string GetCoutTime();
  /// The card chests with the due ones first by id, then the rest by time left; nothing uses it.
  static std::vector<ChestSaveData> SetCardSort(std::vector<ChestSaveData> list);

  int running_count() const;
  const std::vector<Ref<CarChestUnit>>& card_cells() const { return carUnitList; }
  const std::vector<Ref<GoldGemChestUnit>>& gold_cells() const { return goldUnitList; }
  const std::vector<Ref<GoldGemChestUnit>>& gem_cells() const { return gemUnitList; }

  // The page.
  Ref<ScrollView> layerBar;
  Ref<VerticalLayout> _verticalLayerGroup;
  // The equipment chests.
  Ref<Object> propBG;
  Ref<Image> propBgImage;
  Ref<Text> propText;
  Ref<Button> propOpenButton;
  Ref<Text> OpenNumberText;
  Ref<Object> noDimons;
  Ref<Text> noDimondsText;
  Ref<Object> propNumberBG;
  Ref<Text> propNumberText;
  // The gold chests.
  Ref<Object> goldObj;
  Ref<Image> goldBG;
  Ref<Text> goldTitle;
  Ref<Text> goldDes;
  Ref<Object> goldListParent;
  Ref<Object> goldUnit;
  Ref<Object> goldNoneText;
  // The diamond chests.
  Ref<Object> gemObj;
  Ref<Image> gemBG;
  Ref<Text> gemTitle;
  Ref<Text> gemDes;
  Ref<Object> gemListParent;
  Ref<Object> gemNoneText;
  // The card chests.
  Ref<Object> cardObj;
  Ref<Image> cardBG;
  Ref<Text> cardTitle;
  Ref<Text> cardDes;
  Ref<Object> cardListParent;
  Ref<Object> cardUnit;
  Ref<Object> cardNoneText;
  // The one-key openings.
  Ref<Button> GoldBtn;
  Ref<Button> GemBtn;
  Ref<Button> CarBtn;
  Ref<Text> openTextGold;
  Ref<Text> openTextGem;
  Ref<Text> openTextCar;
  Ref<Object> vipTipText;
  Ref<Button> ADButton;
  // The explanation of the one-key openings, and the shortage window of the multi-open.
  Ref<Object> tipWindow;
  Ref<Text> tipTitle;
  Ref<Text> tipText;
  Ref<Text> btnText;
  Ref<Button> closeTipWindowBtn;
  Ref<Button> goldRedPoint;
  Ref<Button> gemRedPoint;
  Ref<Object> noDimonsTipWindow;
  Ref<Text> noDimonsTipTitle;
  Ref<Text> noDimonsTipText;
  Ref<Text> noDimonsBtnText;
  Ref<Button> closeNoDimonsTipWindowBtn;

  std::vector<ChestSaveData> propDataList;
  std::vector<Ref<GoldGemChestUnit>> goldUnitList;
  std::vector<Ref<GoldGemChestUnit>> gemUnitList;
  std::vector<Ref<CarChestUnit>> carUnitList;
  std::vector<Ref<Image>> fourLayerAnimList;
  bool is_haveEquipe = false;
  int GoldClickCount = 0;
  int GemClickCount = 0;

 private:
  void Start() override;
  void Update() override;
  void FitTallScreen();
  void UpdateDescriptions();
  /// The held chests of one kind, in store order.
  std::vector<ChestSaveData> HeldOfType(ChestType type) const;
  /// Shows `n` cells under `parent`, made from `unit` when there are too few; answers them.
  template <class Cell>
  std::vector<Ref<Cell>> FitCells(const Ref<Object>& parent, const Ref<Object>& unit, size_t n);
  void OpenAllOfType(ChestType type);
  void SlideSectionsIn();
  void RefreshAfterEquipment();

  /// The one-key openings are offered; decided once, when the page starts.
  bool oneKeyOffered_ = false;
};

}  // namespace muster
