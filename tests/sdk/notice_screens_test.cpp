/*
 * Drives the announcement list and its pop-up through the real profile and checks which gifts are
 * kept, what a claim pays, and when the button and the red point show. Notices go into the profile
 * first and the two prefabs are instantiated after that, so the screens find their data when they
 * start. A claim made in the pop-up must show up in three places: the balances, the profile's
 * record of claimed ids and the list's own copy of the notice. The first and last tests call the
 * reading rules directly and open no screen.
 */
#include "sdk/screens/notice_control.h"

#include "core/scenes/scene_names.h"
#include "core/static_helper.h"
#include "core/tables/loot_tables.h"
#include "core/tables/role_tables.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "profile/player_data_manage.h"
#include "sdk/result.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

GameItem Gift(const std::string& goodType, const std::string& goodId, int num) {
  return GameItem{
      .itemid = "i", .num = num, .itemIdAndType = {.goodId = goodId, .goodType = goodType}};
}

class NoticeScreensTest : public EngineTest {
 protected:
  NoticeScreensTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  /// The menu's announcements with these notices kept by the profile, for a player who has or
  /// has not passed the stage that opens them.
  void OpenMenuWith(std::vector<Anoncement> notices, bool passedStage = true) {
    PlayerDataManage& profile = PlayerDataManage::Instance();
    // False skips adding the stage but takes none away, so a profile that already holds the stage
    // keeps it.
    if (passedStage) profile.AddPastStage(UINoticeControl::kStageBeforeNotices);
    profile.SetanoncementRps(AnoncementRps{std::move(notices)});
    Instantiate("UI/Notice/Notices");
    Instantiate("UI/Notice/NoticePopUp");
    // The screens need frames to start and fill themselves before a test may look at their
    // objects.
    StepFrames(2);
  }

  static UINoticeControl& List() { return UINoticeControl::Instance(); }
  static UINoticePopUp& Popup() { return UINoticePopUp::Instance(); }
  // A null reference counts as not shown, so a check for "not shown" also passes when the object
  // is absent.
  static bool Shown(const Ref<Object>& object) { return object && object->active_in_hierarchy(); }
  static bool Shown(const Ref<Button>& button) { return button && Shown(button->object()); }
};

TEST_F(NoticeScreensTest, AGiftIsKeptOnlyWhenItsKindAndIdNameSomething) {
  // The valid ids come from the loaded tables, so the cases still hold when rows are renumbered.
  // Both tables must have at least one entry.
  const int chest = ReadChestData::Instance().ChestDataList.begin()->ID;
  const int role = ToInt(ReadRolesData::Instance().GetAllTypeRole().front());
  struct Case {
    std::string type, id;
    bool kept;
  } cases[] = {
      {"0", "", true},     // diamonds need no id: empty is 0
      {" 1 ", "0", true},  // gold, padded
      {"8", "", true},     // VIP
      {"4", std::to_string(chest), true},
      {"4", "", false},        // a chest needs its id
      {"4", "987654", false},  // a chest that no row names
      {"5", std::to_string(role), true},
      {"6", "987654", false},  // fragments of no role
      {"7", "987654", false},  // equipment that no row names
      {"1", "12x", false},     // an id that is not a number
      {"x", "", false},        // a kind that is not a number
      {"10", "", false},       // a kind beyond the last
      {"-1", "", false},
      {"", "", false},
  };
  for (const Case& test : cases) {
    // The amount is 3 in each case, so a refusal can come from the kind or the id alone.
    const std::optional<UIRewardStruct> gift = notice_rules::ReadGift(Gift(test.type, test.id, 3));
    EXPECT_EQ(gift.has_value(), test.kept)
        << "kind \"" << test.type << "\" id \"" << test.id << "\"";
  }
}

TEST_F(NoticeScreensTest, EveryGiftIsGrantedOnceAlsoBeyondThePopupsSlots) {
  PlayerDataManage& profile = PlayerDataManage::Instance();
  // Balances are read before the claim because the checks below compare differences, not absolute
  // amounts.
  const int64_t diamonds = profile.GetDiamondNumber();
  const int64_t gold = profile.GetGoldNumber();
  // Five good gifts for four slots, and two that name nothing, which are left out.
  OpenMenuWith(
      {{.anoncementid = "n-1",
        .title = "Supplies",
        .anoncementinfo = "Take these.",
        .gameitems = {Gift("0", "", 10), Gift("1", "", 100), Gift("x", "", 500), Gift("0", "", 5),
                      Gift("4", "987654", 1), Gift("1", "", 7), Gift("0", "", 1)}}});
  ASSERT_EQ(List().notices().size(), 1u);
  // Seven gifts go in; the one of kind "x" and the chest 987654 drop out, which leaves five.
  EXPECT_EQ(List().notices()[0]._notice_reward_list.size(), 5u);
  EXPECT_TRUE(Shown(List().notice_redpoint));

  Popup().OpenPlane(List().notices()[0]);
  StepFrames(2);
  EXPECT_TRUE(Shown(Popup().have_receive_button));
  Popup().ReceiveOnClick();
  StepFrames(2);
  // Diamonds are 10 + 5 + 1 = 16 and gold is 100 + 7 = 107. The last diamond is the fifth good
  // gift, so a claim that paid just the four visible slots would stop at 15.
  EXPECT_EQ(profile.GetDiamondNumber(), diamonds + 16);
  EXPECT_EQ(profile.GetGoldNumber(), gold + 107);
  EXPECT_TRUE(profile.CheckHasAnoncementID("n-1"));
  EXPECT_FALSE(Shown(Popup().have_receive_button));
  EXPECT_FALSE(Shown(List().notice_redpoint));
  // The list's entry must change as well as the profile, since the row's claimed mask and the red
  // point belong to the list.
  EXPECT_TRUE(List().notices()[0]._is_receive_reward);
  const Ref<Object> row = List().notices()[0]._obj;
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->Find("Gifts/Slot0/以领取遮罩")->active_self());

  // A second claim, and the same announcement opened again after a restart, pay nothing.
  Popup().ReceiveOnClick();
  EXPECT_EQ(profile.GetDiamondNumber(), diamonds + 16);
  Restart();
  InstallDesktopServices();
  scenes::Load(kStartScene);
  StepFrames(2);
  // The notice comes back under the same id with a gift of 10 diamonds, so paying it again would
  // show as 26 above the starting balance instead of 16. The stage is not added this time.
  OpenMenuWith({{.anoncementid = "n-1", .gameitems = {Gift("0", "", 10)}}}, false);
  ASSERT_EQ(List().notices().size(), 1u);
  EXPECT_TRUE(List().notices()[0]._is_receive_reward);
  EXPECT_FALSE(Shown(List().notice_redpoint));
  Popup().OpenPlane(List().notices()[0]);
  StepFrames(2);
  EXPECT_FALSE(Shown(Popup().have_receive_button));
  Popup().ReceiveOnClick();
  // The profile is fetched anew because the reference above was bound before the restart.
  EXPECT_EQ(PlayerDataManage::Instance().GetDiamondNumber(), diamonds + 16);
}

TEST_F(NoticeScreensTest, NoticesWithoutGiftsShowTheirTextAndNeverTheRedPoint) {
  std::vector<Anoncement> notices;
  for (int i = 0; i < 23; ++i) {
    notices.push_back({.anoncementid = fmt::format("plain-{}", i),
                       .title = fmt::format("T{}", i),
                       .anoncementinfo = "Servers rest on Monday."});
  }
  OpenMenuWith(notices);
  EXPECT_TRUE(Shown(List().notice_button));
  EXPECT_FALSE(Shown(List().notice_redpoint));
  // More than one batch of rows, each shown in the server's order.
  const Ref<Object> rows = List().notice_item_parent;
  int shown = 0;
  // Spare rows stay in the parent but inactive, so the active ones have to be counted apart from
  // the children.
  for (const Ref<Object>& row : rows->children()) shown += row->active_self() ? 1 : 0;
  EXPECT_EQ(shown, 23);
  // Rows outnumber notices: 40 exist for 23, which leaves 17 hidden.
  EXPECT_EQ(rows->children().size(), 40u);
  // Row names count from zero, so the 23rd notice sits in "Notice22".
  EXPECT_EQ(List().notices()[22]._obj->name(), "Notice22");
  Popup().OpenPlane(List().notices()[3]);
  StepFrames(2);
  EXPECT_FALSE(Shown(Popup().have_reward_plane));
  EXPECT_TRUE(Shown(Popup().nohave_reward_plane));
  EXPECT_EQ(Popup().nohave_notice_des_text->text(), "Servers rest on Monday.");
}

TEST_F(NoticeScreensTest, TheButtonWaitsForTheThirdStageAndForAnnouncements) {
  // Each half of this test leaves out one condition: here there is a notice but no passed stage,
  // and further down the stage is passed but the list is empty.
  OpenMenuWith({{.anoncementid = "n-1", .gameitems = {Gift("0", "", 10)}}}, false);
  EXPECT_FALSE(Shown(List().notice_button));
  // The first list has to be gone before the second is instantiated, or Instance() might still
  // give the old one; the frames let the destruction finish.
  Destroy(UINoticeControl::Find()->object());
  StepFrames(2);
  OpenMenuWith({});
  EXPECT_FALSE(Shown(List().notice_button));
}

TEST_F(NoticeScreensTest, AGiftLineTheServerWroteBadlyLeavesNoListButANumberedKindReads) {
  // The inserted text lands inside a JSON string, so its quotes must arrive already escaped. The
  // second gift is well formed in each reply, which shows that one bad line costs the whole list
  // and not just itself.
  const auto reply = [](std::string_view info) {
    return fmt::format(R"([{{"anoncementid": "a1", "title": "One", "gameitems": [
      {{"itemid": "1", "iteminfo": "{}", "num": 6}},
      {{"itemid": "2", "iteminfo": "{{\"goodId\": \"\", \"goodType\": \"0\"}}", "num": 4}}]}}])",
                       info);
  };
  // A kind or id that is neither text nor a number, or a description that is no JSON object.
  for (const std::string_view bad : {R"({\"goodId\": \"\", \"goodType\": true})",
                                     R"({\"goodId\": [7], \"goodType\": \"1\"})", "not json"}) {
    EXPECT_FALSE(StaticHelper::UnSerialAnoncement(kResultOk, reply(bad))) << bad;
  }
  // Here the kind is the bare number 1, which must read like the text "1" and give gold.
  const std::optional<AnoncementRps> read =
      StaticHelper::UnSerialAnoncement(kResultOk, reply(R"({\"goodId\": \"\", \"goodType\": 1})"));
  ASSERT_TRUE(read);
  const NoticeDataStruct notice = notice_rules::ReadNotice(read->listAnoncement[0], false);
  ASSERT_EQ(notice._notice_reward_list.size(), 2u);
  EXPECT_EQ(notice._notice_reward_list[0]._reward_type, AllResouresIcon::Gold);
  EXPECT_EQ(notice._notice_reward_list[0]._reward_number, 6);
  EXPECT_EQ(notice._notice_reward_list[1]._reward_type, AllResouresIcon::Diamond);
}

}  // namespace
}  // namespace muster
