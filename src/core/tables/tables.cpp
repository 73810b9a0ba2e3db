/*
 * Touches each table reader once, since asking for the instance is what loads its table. A new
 * reader needs a line here, or its table loads in the middle of whatever first uses it.
 */
#include "core/tables/tables.h"

namespace muster {

void LoadAllTables() {
  ReadGiftPackage::Instance();
  ReadDefenseRelateData::Instance();
  ReadAirdropData::Instance();
  ReadChestData::Instance();
  ReadItemLibraryData::Instance();
  ReadMonsterTable::Instance();
  ReadBossSkillTable::Instance();
  ReadAchievementData::Instance();
  ReadTaskData::Instance();
  ReadTaskLibraryData::Instance();
  ReadUserData::Instance();
  ReadRolesData::Instance();
  ReadRoleSkillData::Instance();
  ReadRoleEqData::Instance();
  ReadStageStaticData::Instance();
  ReadChapterData::Instance();
  ReadSurviveStageData::Instance();
  ReadCavernStageData::Instance();
}

}  // namespace muster
