/*
 * Checks how StaticHelper turns server replies into notices and activities, and how it keeps
 * monster asset bytes by name. A reply passes a result code check and a marker check before its
 * JSON is read, and a failure at any stage gives an empty optional. The log tells the failures
 * apart: replies turned away early leave no "malformed" line, while those that break during
 * reading do.
 */
#include "core/static_helper.h"

#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "sdk/result.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class StaticHelperTest : public EngineTest {};

TEST_F(StaticHelperTest, ReadsEveryNoticeAndItsRewardLines) {
  // The iteminfo value is itself JSON inside a string, so it has to be parsed a second time. Its
  // goodId is separate from the outer itemid: the first line has itemid 1 but goodId 7. The second
  // notice leaves out num and must still be read.
  const std::string reply = R"([
    {"anoncementid": "a1", "gameitems": [
      {"itemid": "1", "iteminfo": "{\"goodId\": \"7\", \"goodType\": \"1\"}", "num": 3},
      {"itemid": "2", "iteminfo": "{\"goodId\": \"8\", \"goodType\": \"0\"}", "num": 1}]},
    {"anoncementid": "a2", "gameitems": [
      {"itemid": "3", "iteminfo": "{\"goodId\": \"9\", \"goodType\": \"5\"}"},
      {"itemid": "4", "iteminfo": "{\"goodId\": \"10\", \"goodType\": \"6\"}"}]}])";
  // A failed read becomes an empty list here, so the size assertion stops the test before any
  // element is touched.
  const AnoncementRps notices =
      StaticHelper::UnSerialAnoncement(kResultOk, reply).value_or(AnoncementRps{});
  ASSERT_EQ(notices.listAnoncement.size(), 2u);
  EXPECT_EQ(notices.listAnoncement[0].gameitems[1].itemIdAndType.goodId, "8");
  EXPECT_EQ(notices.listAnoncement[1].gameitems[1].itemIdAndType.goodType, "6");

  // The activity list reads the same way, by its own marker.
  EXPECT_FALSE(StaticHelper::UnSerialKestrowActivities(kResultOk, reply));
  const KestrowActivitiesRes activities =
      StaticHelper::UnSerialKestrowActivities(
          kResultOk, R"([{"activityid": "k1", "starttime": 5, "gameitems": [
            {"iteminfo": "{\"goodId\": \"3\", \"goodType\": \"4\"}"}]}])")
          .value_or(KestrowActivitiesRes{});
  ASSERT_EQ(activities.listKestrowActivity.size(), 1u);
  EXPECT_EQ(activities.listKestrowActivity[0].starttime, 5);
  EXPECT_EQ(activities.listKestrowActivity[0].gameitems[0].itemIdAndType.goodType, "4");
}

TEST_F(StaticHelperTest, ABadReplyIsNullAndAMalformedOneIsLogged) {
  struct Case {
    int code;
    const char* reply;
    bool logged;
  };
  // The first three cases are refused quietly: a wrong code with an otherwise acceptable reply, an
  // empty array and an empty text. The rest carry the marker and fail later, so they must be
  // logged.
  const Case cases[] = {
      {kResultOk + 1, R"([{"anoncementid": "a"}])", false},
      {kResultOk, "[]", false},
      {kResultOk, "", false},
      // The marker is there, but the text is no JSON array.
      {kResultOk, R"([{"anoncementid": "a", )", true},
      // A reward line that says nothing that can be given spoils the whole reply.
      {kResultOk, R"([{"anoncementid": "a", "gameitems": [{"iteminfo": "not json"}]}])", true},
      {kResultOk, R"([{"anoncementid": "a", "gameitems": [{"iteminfo": "[1, 2]"}]}])", true},
  };
  const std::filesystem::path logFile = scratch_ / "log.txt";
  for (const Case& test : cases) {
    SCOPED_TRACE(test.reply);
    // Each case gets a fresh log, removed at the end of the round; otherwise a "malformed" line
    // from one case would count for the next. Closing the file before reading it makes sure that
    // everything written has reached it.
    log::OpenFile(logFile);
    EXPECT_FALSE(StaticHelper::UnSerialAnoncement(test.code, test.reply));
    log::CloseFile();
    const std::string log = ReadFile(logFile).value_or("");
    EXPECT_EQ(log.find("malformed") != std::string::npos, test.logged) << log;
    std::filesystem::remove(logFile);
  }
}

TEST_F(StaticHelperTest, TheFirstBytesOfANameStay) {
  StaticHelper::DicMonsterAddAssetBytesNotContains("Monster_1", "first");
  StaticHelper::DicMonsterAddAssetBytesNotContains("Monster_1", "second");
  ASSERT_NE(StaticHelper::GetDicMonsterAssetBytesByPrefabName("Monster_1"), nullptr);
  EXPECT_EQ(*StaticHelper::GetDicMonsterAssetBytesByPrefabName("Monster_1"), "first");
  // An unknown name answers with a null pointer, so callers have to test the result before they
  // dereference it.
  EXPECT_EQ(StaticHelper::GetDicMonsterAssetBytesByPrefabName("Monster_2"), nullptr);
}

}  // namespace
}  // namespace muster
