/*
 * Checks what opening a chest from its cell does to the saved chests and to the layer that shows
 * the cards. The fixture sets up small data tables, the data managers, the layer and one cell.
 * Each test then adds a chest, hands its record to the cell and presses the cell's buy handler
 * directly, without a touch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "menu/chest/chest_cells.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "shop/chest_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// A card cell over small tables, with a chest whose fragment count can come out as none.
class ChestCellDrawsTest : public EngineTest {
 protected:
  ChestCellDrawsTest() {
    // The text table is the real one, copied from the resource folder, while the tables below are
    // written by hand.
    std::ifstream texts(options_.resourceFolder / "Xml" / "文本表.xml", std::ios::binary);
    std::stringstream bytes;
    bytes << texts.rdbuf();
    AddResource("Xml/文本表.xml", bytes.str());
    // The two chests differ only in ID and Number. The tests count on "0|1" giving 0 and "3|4"
    // giving 3 on every run.
    AddResource("Json/chestData.json", R"({"chestData":[
      {"ID":3001,"Type":3,"Open_Type":1,"Number":"0|1","PeopleNumber":1,"Content":"1|10","Time":0},
      {"ID":3011,"Type":3,"Open_Type":1,"Number":"3|4","PeopleNumber":1,"Content":"1|10","Time":0}]})");
    AddResource("Json/role.json", R"({"role":[
      {"ID":1,"Type":1,"Rank":0,"Level":1,"Common_Eq":"1","PieceNumber":10,"LevelState":1}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    // A fixed clock keeps the run independent of the day it happens on.
    device_clock::Set(DateTime(2027, 1, 4, 10, 0, 0));
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerDataManage>();
    holder->AddComponent<RolesDataManage>();
    chests_ = holder->AddComponent<ChestDataManage>();
    const Ref<Object> show = Object::Create("Show");
    // The object is off while the layer is added, so BgButton is already set when it turns active.
    show->SetActive(false);
    layer_ = show->AddComponent<OpenChestLayer>();
    layer_->BgButton = Object::Create("Back", show)->AddComponent<Button>();
    show->SetActive(true);
    cell_ = Object::Create("Cell")->AddComponent<CarChestUnit>();
    StepFrames();
  }

  void OpenAt(int chestId) {
    // The new chest is looked up by the value that adding it returns, not by its table ID.
    const int64_t once = chests_->AddChestByID(chestId);
    cell_->SetData(*chests_->GetChestByData(once), 0);
    StepFrames();
    cell_->OnBuyButton();
  }

  Ref<ChestDataManage> chests_;
  Ref<OpenChestLayer> layer_;
  Ref<CarChestUnit> cell_;
};

TEST_F(ChestCellDrawsTest, ADrawOfNoFragmentsShowsNothingAndTheChestIsGone) {
  OpenAt(3001);
  // The chest is used up even though there is nothing to show.
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_FALSE(layer_->is_showing());
  cell_->OnBuyButton();
  EXPECT_FALSE(layer_->is_showing()) << "a second press on the emptied cell does nothing";
}

TEST_F(ChestCellDrawsTest, ADrawOfFragmentsShowsThemCardByCard) {
  OpenAt(3011);
  EXPECT_TRUE(chests_->_save_data.empty());
  EXPECT_TRUE(layer_->is_showing());
  // One card is to be opened, and it stands for three fragments.
  EXPECT_EQ(layer_->needOpenNumber, 1);
  EXPECT_EQ(layer_->cardNumber[1], 3);
}

}  // namespace
}  // namespace muster
