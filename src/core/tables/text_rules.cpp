/*
 * Checks the text table against what the game asks of it. One pass over the rows reports empty
 * language columns and gathers the sheet and key pairs that exist; then the keys named by the
 * code, the role kinds and the tasks are looked up among those pairs. The keys named by the code
 * come from a fixed list that is built once. Role kinds and tasks come from their readers, so just
 * the rows that loaded are checked.
 */
#include "core/tables/table_rules.h"

#include <set>

#include "core/tables/tables.h"
#include "core/text/text_columns.h"
#include "engine/data/resources.h"
#include "engine/data/xml.h"

namespace muster {

const std::vector<std::string>& UiTextKeys() {
  // Built at the first call and kept until the program ends, so callers may hold the reference.
  static const std::vector<std::string> kKeys = [] {
    std::vector<std::string> keys = {"SysTeamTip",
                                     "SysTeamTipContent1",
                                     "SysTeamTipContent2",
                                     "comfirm",
                                     "CommentPopTitle",
                                     "CommentPopDes",
                                     "RateUs",
                                     "Text_VIPADDSpeed",
                                     "textRestDesc",
                                     "GetBack",
                                     "ThisGiftTitleText",
                                     "ResetGift",
                                     "Gems",
                                     "GemsCount",
                                     "CloudText",
                                     "CloudChoose",
                                     "CloudUp",
                                     "CloudDown",
                                     "Restart",
                                     "CloudConfirmTextUP",
                                     "CloudConfirmTextDown",
                                     "CloudFinish",
                                     "CloudFail",
                                     "CloudUpFinish",
                                     "CloudUpFail",
                                     "LOADING"};
    // Adds LoadTip1 to LoadTip15, both included. A further tip needs a higher bound here, or its
    // text goes unchecked.
    for (int tip = 1; tip <= 15; ++tip) keys.push_back(fmt::format("LoadTip{}", tip));
    // The survival window, its quick clear and the begin-game panel's survival button.
    for (const char* key : {"FIGHTFROM",
                            "STAGE_ST",
                            "EveryDayFreeTip",
                            "CLEANINGLEVEL",
                            "SWEEPING",
                            "BestRecord",
                            "Stages",
                            "SurvivalDescribe",
                            "SurvivalUnlockTip",
                            "SurvivalPayTip",
                            "SurvivalPayTip2",
                            "SweepUpdataTip",
                            "GemInadequate",
                            "TimeInadequate",
                            "DailyFree",
                            "Time",
                            "CONGRATULATIONS",
                            "RECEIVEAWARD",
                            "SURVIVALSTAGES",
                            "SurvivalStages",
                            "SURVIVE",
                            "CitySurvival",
                            "ForestSurvival",
                            "DesertSurvival",
                            "JungleSurvival",
                            "CorpseSurvival",
                            "DesperateSurvival",
                            "CrisisSurvival",
                            "DarkSurvival",
                            "DawnSurvival",
                            "EndSurvival",
                            "Nightsurvival",
                            "Newsurvival",
                            "Pathogensurvival",
                            "Maximumsurvival"})
      keys.emplace_back(key);
    // Keys that differ only in case, such as SURVIVALSTAGES and SurvivalStages, are separate
    // entries, and the table needs both.
    return keys;
  }();
  return kKeys;
}

std::vector<std::string> FindTextTableFaults() {
  std::vector<std::string> faults;
  const std::optional<std::string> file = resources::ReadBytes(kTextTablePath, ".xml");
  // Without the file each key would be reported as missing, so this one fault is the whole answer.
  if (!file) return {fmt::format("{}: there is no text table", kTextTablePath)};
  // The sheet is part of the entry: a key that exists in another sheet does not satisfy a need for
  // it in "UI".
  std::set<std::pair<std::string, std::string>, std::less<>> keys;
  for (const XmlElement& row : XmlElement::Parse(*file).children) {
    const std::string& sheet = row.Attribute("Type");
    const std::string& key = row.Attribute("KEY");
    // The pair is recorded even if its columns turn out empty, so such a row is reported for the
    // columns and not also as a missing text.
    keys.emplace(sheet, key);
    for (const std::string_view column : kTextColumns) {
      // Each empty column is a fault of its own: a row that lacks its French and German texts
      // gives two lines, for Fre and Ger.
      if (row.Attribute(column).empty()) {
        faults.push_back(
            fmt::format("{} {}:{}: the column {} is empty", kTextTablePath, sheet, key, column));
      }
    }
  }
  // Compares with the pairs gathered above, so it may be called only after that loop. The last
  // argument names who needs the text and serves the message alone.
  const auto need = [&](const std::string& sheet, const std::string& key, std::string_view user) {
    if (!keys.contains({sheet, key})) {
      faults.push_back(
          fmt::format("{}: {} needs the text {}:{}", kTextTablePath, user, sheet, key));
    }
  };
  for (const std::string& key : UiTextKeys()) need("UI", key, "the game");
  // Each role kind needs two texts in two sheets: kind 3 needs 角色3名称 in 角色名 and 角色3职业 in 职业. The
  // names must match the table exactly.
  for (const RoleType kind : ReadRolesData::Instance().GetAllTypeRole()) {
    const std::string role = fmt::format("role kind {}", ToInt(kind));
    need("角色名", fmt::format("角色{}名称", ToInt(kind)), role);
    need("职业", fmt::format("角色{}职业", ToInt(kind)), role);
  }
  // Task 12 needs 任务12描述 in the sheet 任务描述.
  for (const TaskStaticStruct& task : ReadTaskData::Instance().TaskDataList) {
    need("任务描述", fmt::format("任务{}描述", task.ID), fmt::format("task {}", task.ID));
  }
  return faults;
}

}  // namespace muster
