#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/enums.h"
#include "core/tables/sub_records.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Material;
class ParticleSystem;
class Sprite;
class Text;

/// The show that follows the opening of a chest: the box bursts open, the reward counts up, and
/// cards turn one by one. It only presents what the chest screen has already granted; its one
/// grant of its own is the extra of the triple reward by ad. The bodies are in open_chest_*.cpp,
/// by subject.
class OpenChestLayer : public Singleton<OpenChestLayer> {
 public:
  void Fields(FieldList& field) override;
  /// The steps that its clips call, and the handlers of its buttons.
  void Actions(ActionList& action) override;

  /// Gold or diamonds: the amount won and the balance before it. Equipment: the piece's id,
  /// already given to its role, and 0.
  void OpenthisLayer(ChestType chestType, int64_t addNumber, int64_t localNumber, int chestid,
                     bool isEquipBox, bool isOneClickOpen);
  /// A card chest: one role type a fragment.
  void OpenThisLayer(const std::vector<int>& _rewardId, int chestId);
  void CloseThisLayer();
  bool is_showing() const;

  // Clip steps.
  void BoxChangeIcon();
  void RewardSoundOne();
  void RewardSoundTwo();
  void IconChage();
  void NumberChangeZero();
  void NumberChngeZeroCardBox();
  void NumberChange();
  void ChestInfoAlpha();
  void SetButtonTrue();
  void SetDoubleButtonTrue();
  void BeginAdButtonShow();
  void StartOverTime();
  void NewEquipEvent();
  void SetEquipLevelText();

  // Cards.
  void SetCarListLenth();
  void OnCarBg();
  void OpenCardNext(int index);

  // The triple reward.
  void DoubleRewardButton();
  void InvokeShowRewardButtonByAD();
  void AdButtonCloseByWatch();
  void AdButtonCloseTimeOver();

  // Equipment.
  void OnEquipBg();
  void OnEquipBgByNewLevelUp();
  static Asset<Sprite> GetEquipImage(int64_t m_ID);

  /// The countdown's next value, or -1 when it does not run.
  int countdown_value() const { return countdownRunning_ ? countdown_ : -1; }

  // State of the current opening.
  int upLayerAddTextOrige = 0;
  int upLayerAddTextNow = 0;
  int chestid = 0;
  bool is_adButton = false;
  int64_t rewardNumber = 0;
  int64_t localNumber = 0;
  int localOpenNumber = 0;
  int needOpenNumber = 0;
  int chestID = 0;
  ChestType chestType{};
  std::vector<int> _rewardIdList;
  int64_t equpId = 0;
  int equipLevel = 0;
  std::map<int, int> cardNumber;
  bool isEquipBox = false;

  // Root.
  Ref<Button> BgButton;
  Ref<Animator> anim;
  // Reward panel.
  Ref<CanvasGroup> rewardMode;
  Ref<Object> noHeadNode;
  Ref<Object> headNode;
  Ref<Image> headIcon;
  Ref<Image> icon;
  Ref<Image> rewardIconBg;
  Ref<Image> chestIcon;
  Ref<Object> grayfloor;
  Ref<Image> goldDimondIma;
  Ref<Text> goldText;
  Ref<Text> roleCardText;
  Ref<Text> goldDimondNumber;
  Ref<Text> nameText;
  Ref<Text> describText;
  Ref<Text> roleLevel;
  Ref<Image> progress;
  Ref<Image> bgProgress;
  Ref<CanvasGroup> rewarInfo;
  // Sprites and materials.
  Asset<Sprite> goldSprit;
  Asset<Sprite> dimondSprit;
  Asset<Sprite> bgBlue;
  Asset<Sprite> bgGree;
  Asset<Sprite> bgLock;
  Asset<Sprite> proBlue;
  Asset<Sprite> proGree;
  Asset<Material> liuguangMa;
  Asset<Material> liuguangDoubleReward;
  Asset<Material> cardMeterail;
  // Effects.
  Ref<ParticleSystem> openBoxPartic;
  Ref<ParticleSystem> goldDimondsPartic;
  Ref<ParticleSystem> equipLevelUpPartic;
  // Card summary.
  Ref<Object> cardRewardNode;
  Ref<Text> youGotText;
  std::vector<Ref<Image>> fourRewardList;
  Ref<Object> cardScrollList;
  Ref<Object> cardCellTemplate;
  // Buttons.
  Ref<Object> getRewrdButtonObj;
  Ref<Button> getRewardButton;
  Ref<Text> receiveText;
  Ref<Button> getRewardButtonByAD;
  Ref<Object> adImage;
  Ref<Text> betterRewardText;
  Ref<Text> recoverText;
  Ref<Text> CountDownText;
  Ref<Text> doubuleText;
  // Equipment pages.
  Ref<Object> equipNode;
  Ref<Text> equipDes;
  Ref<Image> equipImage;
  Ref<Object> equipLevelUpImage;
  Ref<Text> equipLevelUpText;
  Ref<Text> upLayerLevelUpText;
  Ref<Text> upLayerEquipName;
  Ref<Image> upLayerRoleIcon;
  Ref<Image> upLayerEquipSkillIcon;
  Ref<Text> upLayerLevelText;
  Ref<Image> upLayerEquipImage;
  Ref<Image> upLayerEquipImageAnim;
  Ref<Object> upLayerEquipSkillIconAnim;
  Ref<Object> upLayerEquipAddObj;
  Ref<Text> upLayerEquipSkillAddObj;
  Ref<Image> upLayerEquipAddImage;
  Ref<Text> upLayerEquipAddText;
  Ref<Image> upLayerEquipAddProgress;
  Ref<Button> upLayerComfirmButton;
  Ref<Text> upLayerComfirmText;

 private:
  /// What a tap on the background does now.
  enum class Background { Nothing, Close, NextCard, SkillPage, LevelUpPage };

  void Awake() override;
  void Start() override;
  void OnBackground();
  void SetBackground(Background handler);
  void SetBackgroundInteractable(bool on);
  void ShowLayer();
  void HideAtOpening();
  void SetButtonTexts();
  void SetUpGoldOrDiamond(int64_t addNumber);
  void PlayMain(std::string_view clip);
  void StopCountSounds();
  Routine FadeOutAndHide();

  // Cards.
  void IconChageCard();
  void StyleCard(int roleType);
  void ReadRoleProgress(int roleType, int& level, int& held, int& needed) const;
  bool IsLocked(int roleType) const;
  void StartStreamer();
  void StopStreamer();
  Routine Streamer();
  Routine CardSummary();
  Routine Dissolve(Ref<Image> cell);
  void TakeCardMaterials();

  // The triple reward.
  void DecideOffer(bool isOneClickOpen);
  void StopCountdown();
  Routine CountDownTime();
  Routine DoubleShine();

  // Equipment.
  void SetUpEquipment(int64_t id);
  void FillLevelUpPage();
  Asset<Sprite> BonusIcon(int addType) const;
  bool IsSkillEquipment() const;
  /// The first stat change of the skill at the saved level, if any.
  std::optional<EqSkillData> FirstSkillStat() const;

  Background background_ = Background::Nothing;
  TaskHandle liuguangIE;
  TaskHandle countdownTask_;
  TaskHandle closingTask_;
  int countdown_ = 0;
  bool countdownRunning_ = false;
  /// The triple reward was granted in this opening.
  bool tripled_ = false;
  /// A triple-reward video is under way.
  bool adPending_ = false;
  /// The opening's kind of reward panel has its one-key flag.
  bool oneClick_ = false;
  bool closing_ = false;
};

}  // namespace muster
