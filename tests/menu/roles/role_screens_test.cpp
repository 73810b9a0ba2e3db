/*
 * Checks the texts, pictures and buttons of the role screens, together with the message popup and
 * the language list. The first tests call static functions that turn kinds, levels and ranks into
 * strings or indexes, without the engine fixture. The later ones build bare objects, fill in the
 * components' fields and step frames so that timed steps can finish. The details window also needs
 * the start scene: its tests write a role's state and the balances into the shared stores, call
 * SetData and then read the window's objects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/scenes/scene_names.h"
#include "core/tables/sub_records.h"
#include "core/text/text_table.h"
#include "engine/data/storage.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/interface_events.h"
#include "menu/map/map_item.h"
#include "menu/roles/role_control.h"
#include "menu/roles/role_details.h"
#include "menu/roles/role_equip.h"
#include "menu/roles/role_level_item.h"
#include "menu/roles/role_model.h"
#include "menu/settings/reset_data.h"
#include "menu/settings/set_up.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The gain is signed, and a cooldown's gain is a minus because it shortens the wait. The base
// value of a time, cooldown or number is rounded up to a whole: 2.3 reads "3s", 0.5 reads "1s" and
// 2.2 reads "3". Attack and range read the same in both forms.
TEST(RoleScreenTexts, SkillValuesReadAsTheirKindAsks) {
  struct Case {
    EqSkill_Type kind;
    float value;
    RoleType role;
    const char* gain;
    const char* base;
  };
  const Case cases[] = {
      {EqSkill_Type::Attack, 12.5f, RoleType::Role_MachineGun, "+12.5%", "+12.5%"},
      {EqSkill_Type::Time, 2.3f, RoleType::Role_Medic, "+2.3s", "3s"},
      {EqSkill_Type::CD, 0.5f, RoleType::Role_Ninja, "-0.5s", "1s"},
      {EqSkill_Type::Range, 4, RoleType::Role_Shotgun, "+4", "+4"},
      // Missiles, mines and air strikes grow by one a level whatever the table says.
      {EqSkill_Type::Number, 3, RoleType::Role_Rocketeer, "+1", "3"},
      {EqSkill_Type::Number, 3, RoleType::Role_Engineer, "+1", "3"},
      {EqSkill_Type::Number, 2.2f, RoleType::Role_Player, "+2.2", "3"},
  };
  for (const Case& c : cases) {
    const EqSkillData data{c.kind, c.value};
    EXPECT_EQ(RoleEquip::GetSkillNumberStr(data, c.role), c.gain) << ToInt(c.kind);
    EXPECT_EQ(RoleEquip::GetSkillNumberStr2(data), c.base) << ToInt(c.kind);
  }
  // A kind outside the enum gives a fixed error text, so the function has an answer for a bad
  // table value.
  EXPECT_EQ(RoleEquip::GetSkillNumberStr({static_cast<EqSkill_Type>(42), 1}, RoleType::Role_Cook),
            "文本错误");
}

TEST(RoleScreenTexts, TheEquipmentBracketShowsOnlyAGain) {
  EXPECT_EQ(RoleDetails::BonusText(0), "");
  // The bracket shows the total and not the gain: 100 + 15 = 115.
  EXPECT_EQ(RoleDetails::BonusText(15), "[115%]");
}

TEST(RoleScreenTexts, WeaponPicturesAndNamesFollowKindLevelAndRank) {
  // The path holds the kind in three digits, then the level and a picture number in two each. The
  // picture number is not the rank itself: rank 0 gives 01 and rank 3 gives 02.
  EXPECT_EQ(RoleLevelItem::WeaponIconPath(RoleType::Role_MachineGun, 1, 0), "UI/Weapon/001_01_01");
  EXPECT_EQ(RoleLevelItem::WeaponIconPath(RoleType::Role_Doc, 10, 3), "UI/Weapon/013_10_02");
  EXPECT_EQ(RoleLevelItem::WeaponNameKey(RoleType::Role_Shotgun, 4), "霰弹兵武器4名称");
  // With no role the key loses its role part and starts at the level.
  EXPECT_EQ(RoleLevelItem::WeaponNameKey(RoleType::No_Role, 4), "4名称");
}

TEST(RoleScreenTexts, EachKindHasItsOwnPortraitAndAKindNoRoleHasTheMineLayers) {
  const std::pair<RoleType, std::string_view> cases[] = {
      {RoleType::Role_MachineGun, "士兵"},  {RoleType::Role_Medic, "护士"},
      {RoleType::Role_Sniper, "狙击手"},    {RoleType::Role_Rocketeer, "火箭筒兵"},
      {RoleType::Role_Shotgun, "霰弹枪"},   {RoleType::Role_Engineer, "地雷兵"},
      {RoleType::Role_Cook, "厨师"},        {RoleType::Role_Scout, "望远镜"},
      {RoleType::Role_Hunter, "猎人"},      {RoleType::Role_Signalman, "通讯兵"},
      {RoleType::Role_Ninja, "忍者"},       {RoleType::Role_Player, "无人机"},
      {RoleType::Role_Doc, "冰冻兵"},       {RoleType::No_Role, "地雷兵"},
      {static_cast<RoleType>(99), "地雷兵"}};
  for (const auto& [kind, name] : cases)
    EXPECT_EQ(RoleIcon::PortraitName(kind), name) << static_cast<int>(kind);
}

TEST(RoleScreenTexts, TheGunnersSecondGunHasAChangeOfItsOwn) {
  // The first argument picks the animation: 3 is a weapon change, 2 a level-up and 0 idle. The
  // level matters for the gunner's change, where 4 gives the second one and 5 the first.
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_MachineGun, 4), "changeWeapon2");
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_MachineGun, 5), "changeWeapon1");
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_Sniper, 8), "changeWeapon1");
  EXPECT_EQ(RoleModelControl::StateFor(2, RoleType::Role_Sniper, 8), "levelup");
  EXPECT_EQ(RoleModelControl::StateFor(0, RoleType::Role_Sniper, 8), "idle");
}

TEST(SettingsLanguages, ASavedLanguageFindsItsButton) {
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::German), 7);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::Italian), 6);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::ChineseSimplified), 4);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::Spanish), 10);
  // A value with no button gives an empty optional, so a caller has to test the result before
  // using it as an index.
  EXPECT_EQ(SetUp::IndexOfLanguage(static_cast<SystemLanguage>(9)), std::nullopt);
}

// The message popup on a bare object, as its template builds it.
class MessagePopupTest : public EngineTest {
 protected:
  MessagePopupTest() {
    const Ref<Object> root = Object::Create("ICloudPop");
    // The root is inactive while the fields are filled, so the popup wakes with its body and texts
    // in place. The body is hidden as well, so the popup starts closed.
    root->SetActive(false);
    const Ref<Object> body = Object::Create("Window", root);
    body->SetActive(false);
    popup_ = root->AddComponent<ICloudPop>();
    popup_->showHidLayer = body;
    popup_->des = Object::Create("Message", body)->AddComponent<Text>();
    popup_->OKdes = Object::Create("Confirm", body)->AddComponent<Text>();
    root->SetActive(true);
    StepFrames();
  }

  Ref<ICloudPop> popup_;
};

TEST_F(MessagePopupTest, ASecondRequestLeavesTheMessageButTakesItsKind) {
  popup_->OpenLayer_New_KVT(3);
  StepSeconds(0.5f);
  ASSERT_TRUE(popup_->is_open());
  EXPECT_EQ(popup_->des->text(), "已签到");
  // This request comes while the popup is still open. It replaces inputCode, which goes from 3 to
  // 1, but the text on screen stays that of the first request.
  popup_->OpenLayer_New_KVT(1);
  EXPECT_EQ(popup_->des->text(), "已签到");
  EXPECT_EQ(popup_->inputCode, 1);
  popup_->CloseLayer();
  StepSeconds(0.5f);
  EXPECT_FALSE(popup_->is_open());
}

TEST_F(MessagePopupTest, WithNoChatGroupSetAChineseReaderStillSeesTheBackupHint) {
  ReadTextConfig& texts = ReadTextConfig::Instance();
  // The text table is one shared instance, so the language is noted here and put back at the end.
  // An ASSERT between the two would return early and leave Chinese set for later tests.
  const SystemLanguage before = texts.language();
  texts.UseLanguage(SystemLanguage::Chinese);
  popup_->OpenLayer_New_KVT(0);
  StepSeconds(0.5f);
  EXPECT_FALSE(popup_->des->text().empty());
  EXPECT_EQ(popup_->des->text(), UiText("ICloudPop"));
  popup_->CloseLayer();
  texts.UseLanguage(before);
}

TEST_F(MessagePopupTest, AMapTileOffersTheBackupHintOnceAnInstallation) {
  const auto tap = [](int stage) {
    const Ref<MapItem> tile =
        Object::Create(fmt::format("Tile_{}", stage))->AddComponent<MapItem>();
    tile->map_ID = stage;
    tile->Click();
  };
  // Opening and closing take time, so the state is read half a second after the tap or the close.
  const auto shown = [&] {
    StepSeconds(0.5f);
    return popup_->is_open();
  };
  // The first chapter's early stages and the listed camps never show it, nor spend it.
  for (int stage : {1001, 1011, 10001, 10002, 10011}) {
    tap(stage);
    EXPECT_FALSE(shown()) << stage;
  }
  // The flag is written when the hint is shown, so the taps above must leave it empty. Otherwise
  // stage 1012, the first that may show the hint, would find it spent.
  EXPECT_EQ(preferences::GetString("ICloudTips"), "");
  tap(1012);
  ASSERT_TRUE(shown());
  EXPECT_EQ(popup_->des->text(), UiText("ICloudPop"));
  EXPECT_EQ(popup_->OKdes->text(), UiText("comfirm"));
  EXPECT_EQ(preferences::GetString("ICloudTips"), "1");
  popup_->CloseLayer();
  EXPECT_FALSE(shown());
  tap(1012);
  tap(2005);
  EXPECT_FALSE(shown()) << "shown once, never again";
}

// The turning model of the details window.
class RoleModelViewTest : public EngineTest {};

TEST_F(RoleModelViewTest, AFingerTurnsTheModelHalfADegreeAPixelAndANewDragNeverJumps) {
  const Ref<RoleModelRotate> rotate = Object::Create("Stage")->AddComponent<RoleModelRotate>();
  const Ref<Object> model = Object::Create("Model");
  const auto yaw = [&] {
    const Vec3 facing = model->forward();
    // atan2 gives -180 to 180, with 0 along positive z. Negative angles are lifted by 360, so that
    // a turn past 180 reads 190 and not -170.
    const float degrees = std::atan2(facing.x, facing.z) * 180 / 3.14159265f;
    return degrees < 0 ? degrees + 360 : degrees;
  };
  // Events go straight to the component, so no canvas or hit test is needed. PointerEnter and
  // PointerExit are called by hand for the same reason.
  const auto send = [&](InterfaceEventType type, float x) {
    InterfaceEvent event;
    event.type = type;
    event.position = {x, 300};
    rotate->OnInterfaceEvent(event);
  };
  // Nothing has been handed over yet: a drag and the reset reach no model.
  rotate->PointerEnter();
  send(InterfaceEventType::Drag, 100);
  send(InterfaceEventType::Drag, 50);
  rotate->InitRoleRotateValue();
  EXPECT_NEAR(yaw(), 0, 0.01f);

  rotate->InitRoleRotate(model);
  EXPECT_FALSE(rotate->IsAutomaticRotate) << "showing a model stops the slow turn";
  rotate->InitRoleRotateValue();
  EXPECT_NEAR(yaw(), 180, 0.01f) << "it faces the viewer";
  send(InterfaceEventType::Drag, 200);
  EXPECT_NEAR(yaw(), 180, 0.01f) << "the first drag of a gesture only takes the place";
  // The turn is minus half the pixels moved: (180 - 200) * -0.5 = 10, so 180 becomes 190. The move
  // from 300 to 310 further down gives -5.
  send(InterfaceEventType::Drag, 180);
  EXPECT_NEAR(yaw(), 190, 0.01f) << "20 pixels to the left";
  // The release drops the stored place. Without that, the next drag from 180 to 300 would count as
  // 120 pixels and turn the model by 60 degrees.
  send(InterfaceEventType::Release, 180);
  send(InterfaceEventType::Drag, 300);
  EXPECT_NEAR(yaw(), 190, 0.01f) << "a new gesture starts from where it is";
  send(InterfaceEventType::Drag, 310);
  EXPECT_NEAR(yaw(), 185, 0.01f) << "10 pixels to the right";

  // Off the area the drag is forgotten; the slow turn, once switched on, goes 0.3 a call.
  rotate->PointerExit();
  send(InterfaceEventType::Layout, 0);
  EXPECT_NEAR(yaw(), 185, 0.01f);
  rotate->OpenAutomaticRotate();
  // Each event handled while the slow turn is on adds a step, whether Layout or Repaint: 185 + 2 *
  // 0.3 = 185.6.
  send(InterfaceEventType::Layout, 0);
  send(InterfaceEventType::Repaint, 0);
  EXPECT_NEAR(yaw(), 185.6f, 0.01f);
  rotate->PointerEnter();
  // The place 310 was forgotten on leaving the area, so this drag takes 500 as its start and turns
  // nothing. The slow turn adds no step here either.
  send(InterfaceEventType::Drag, 500);
  EXPECT_NEAR(yaw(), 185.6f, 0.01f);
}

// The details window's upgrade button and values, over the stores of the start scene.
class RoleDetailsTest : public EngineTest {
 protected:
  RoleDetailsTest() {
    // The services go in before the start scene loads. The scene in turn has to run before Show,
    // which reaches into the role and profile stores.
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
    const Ref<Object> root = Object::Create("Details");
    root->SetActive(false);
    details_ = root->AddComponent<RoleDetails>();
    details_->up_button = Button("LevelUp", root);
    details_->upquality_button = Button("RankUp", root);
    details_->advanced_button = Object::Create("Advance", root);
    details_->arrow_Tip = Object::Create("Arrow", root);
    details_->blood_text = Object::Create("Hp", root)->AddComponent<Text>();
    details_->attack_text = Object::Create("Power", root)->AddComponent<Text>();
    details_->roledetails_level_parent = Object::Create("Rows", Object::Create("Track", root));
    details_->roledetails_level_obj = Object::Create("Level", root);
    details_->diamond_Sprite = Load<Sprite>("UI/公用/icon-dimond");
    details_->coin_Sprite = Load<Sprite>("UI/公用/icon-gold");
    details_->tactical_Sprite = Load<Sprite>("UI/公用/icon_战术指南");
    root->SetActive(true);
    StepFrames();
  }

  // The window and the tests find these parts by name and nesting, so the tree must keep both. The
  // Image sits on the inner of the two objects that share a name.
  static Ref<Object> Button(const std::string& name, const Ref<Object>& parent) {
    const Ref<Object> button = Object::Create(name, parent);
    const Ref<Object> inner = Object::Create("升级按钮", button);
    Object::Create("数量", inner)->AddComponent<Text>();
    Object::Create("升级文本", inner)->AddComponent<Text>();
    Object::Create("图标", Object::Create("图标", inner))->AddComponent<Image>();
    return button;
  }

  // The gunner at a rank and level, with these balances; then the window's refresh.
  void Show(int rank, int level, int64_t gold, int64_t diamonds, int64_t guides, int fragments) {
    // The record is changed in place through a reference into the store, so SetData at the end
    // sees the new rank, level and cards. It must come last, as the window is not refreshed by
    // these writes.
    RolesDataSave& gunner =
        *RolesDataManage::Instance().GetRoleDataByType(RoleType::Role_MachineGun);
    gunner._role_rank = rank;
    gunner._role_level = level;
    gunner._role_fragment = fragments;
    PlayerDataManage& profile = PlayerDataManage::Instance();
    // The balance is changed by a difference, so the target minus the present amount is passed.
    // Going from 500 to 0 passes -500, and each case starts from exact balances whatever the one
    // before left.
    profile.ChangeGold(gold - profile.GetGoldNumber(), false, false);
    profile.ChangeDiamond(diamonds - profile.GetDiamondNumber(), false, false);
    profile.ChangeTacticalGuide(guides - profile.GetTacticalGuideNumber(), false);
    details_->SetData();
  }

  Ref<RoleDetails> details_;
};

TEST_F(RoleDetailsTest, OneButtonForTheNextStepAndItsArrowWhenThatStepIsPaidFor) {
  constexpr int64_t kRich = 1'000'000'000;
  struct Case {
    const char* what;
    int rank, level;
    int64_t gold, diamonds, guides;
    int fragments;
    bool levelUp, rankUp, arrow;
  };
  // Level 50 ends a rank: at 49 the next step is a level-up, at 50 a promotion, and at 50 of rank
  // 4 nothing is left. The arrow asks for gold on a level-up but just for manuals on a promotion,
  // where 5 are enough at rank 0 and 4 are not.
  const Case cases[] = {
      {"a level-up paid for", 0, 20, kRich, kRich, 0, 100, true, false, true},
      {"a level-up short of gold, whatever the manuals", 0, 20, 0, kRich, kRich, 100, true, false,
       false},
      {"a level-up of a higher rank, which asks for no cards", 1, 49, kRich, kRich, 0, 0, true,
       false, true},
      {"a promotion with the manuals, though short of gold", 0, 50, 0, 0, 5, 0, false, true, true},
      {"a promotion short of manuals, though rich", 0, 50, kRich, kRich, 4, 100, false, true,
       false},
      {"the last level of the last rank", 4, 50, kRich, kRich, kRich, 100, false, false, false},
  };
  for (const Case& c : cases) {
    Show(c.rank, c.level, c.gold, c.diamonds, c.guides, c.fragments);
    EXPECT_EQ(details_->up_button->active_self(), c.levelUp) << c.what;
    EXPECT_EQ(details_->upquality_button->active_self(), c.rankUp) << c.what;
    EXPECT_FALSE(details_->advanced_button->active_self()) << c.what;
    EXPECT_EQ(details_->arrow_Tip->active_self(), c.arrow) << c.what;
    // The button's inner part moves 28 aside for the arrow and must return to 0 without it. The
    // same window serves all the cases, so a shift left over from an earlier one would show here.
    if (c.levelUp)
      EXPECT_EQ(details_->up_button->Find("升级按钮")->local_position().x, c.arrow ? 28 : 0)
          << c.what;
  }
}

TEST_F(RoleDetailsTest, TheRoleTabsPointShowsWhileAnyHeroCanTrainThoughAnotherIsAtTheTop) {
  const Ref<RoleControl> roster = Object::Create("Roster")->AddComponent<RoleControl>();
  // The list is emptied so that its entries cannot light the point. What the cases vary is the
  // gold and the medic's level, where 0 means not owned.
  PlayerDataManage::Instance()._save_data._no_see_eq.clear();
  RolesDataManage& roles = RolesDataManage::Instance();
  RolesDataSave& medic = *roles.GetRoleDataByType(RoleType::Role_Medic);
  struct Case {
    const char* what;
    int medicLevel;
    int64_t gold;
    bool shown;
  };
  const Case cases[] = {
      {"the medic can train", 10, 1'000'000'000, true},
      {"nobody can pay for a step", 10, 0, false},
      {"the medic is not owned", 0, 1'000'000'000, false},
  };
  for (const Case& c : cases) {
    medic._role_level = c.medicLevel;
    // The gunner comes first and stands at the last level of his last rank.
    Show(4, 50, c.gold, 0, 0, 0);
    // A search that stopped at the gunner, who has no step left, would miss the medic in the first
    // case.
    EXPECT_EQ(roster->RoleUpgradable(), c.shown) << c.what;
  }
}

TEST_F(RoleDetailsTest, TheButtonShowsOneCostAndTheValuesOnlyAGainOfOwnedGear) {
  // A promotion costs diamonds, gold, cards and manuals; only the diamonds show.
  Show(0, 50, 0, 0, 0, 0);
  // The balances are all 0 here, yet the cost still reads 50: the button shows the price whether
  // or not it can be paid.
  const Object& rankUp = *details_->upquality_button;
  EXPECT_EQ(rankUp.Find("升级按钮/数量")->GetComponent<Text>()->text(), "50");
  EXPECT_TRUE(rankUp.Find("升级按钮/图标/图标")->active_self());
  EXPECT_EQ(rankUp.Find("升级按钮/图标/图标")->GetComponent<Image>()->sprite(),
            details_->diamond_Sprite);
  // With no piece of gear, each value ends with an empty green bracket.
  EXPECT_TRUE(details_->blood_text->text().ends_with(" <color=#4fc837></color>"))
      << details_->blood_text->text();
  EXPECT_TRUE(details_->attack_text->text().ends_with(" <color=#4fc837></color>"))
      << details_->attack_text->text();
  // The cook's skill piece lifts every hero's HP by 15 %.
  RolesDataManage& roles = RolesDataManage::Instance();
  roles.UnlockRoleByType(RoleType::Role_Cook);
  // The piece is looked up through the cook's static data, so no ID is fixed here. The gunner
  // stays the role on show, so the 100 + 15 in his bracket comes from another hero's gear, and it
  // appears after the next SetData.
  roles.UnlockEqByID(roles.GetRoleStaticData(RoleType::Role_Cook).Skill_Eq);
  details_->SetData();
  EXPECT_TRUE(details_->blood_text->text().ends_with(" <color=#4fc837>[115%]</color>"))
      << details_->blood_text->text();
}

}  // namespace
}  // namespace muster
