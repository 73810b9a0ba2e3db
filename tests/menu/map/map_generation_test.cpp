#include "menu/map/map_generation.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/scenes/scene_names.h"
#include "engine/data/resources.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "menu/map/chapter_data_manager.h"
#include "menu/map/map_item.h"
#include "profile/player_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// Nearer than this to a point's middle, a thing of the sea would stand on its hexagon.
constexpr float kClearOfPoints = 25;

// Where the things of the sea stand under the map, in build order.
std::vector<Vec3> SeaThings(const MapGeneration& map) {
  std::vector<Vec3> at;
  for (const Ref<Object>& child : map.object().children()) {
    const Ref<MeshRenderer> mesh = child->GetComponent<MeshRenderer>();
    if (mesh && mesh->mesh() && resources::PathOf(mesh->mesh().get()).starts_with("Model/Map/Sea/"))
      at.push_back(child->local_position());
  }
  return at;
}

// The sea between the points holds its things only off the chapter's points, and the chapter
// built again holds the same ones, once.
TEST_F(EngineTest, TheMapsSeaThingsKeepOffThePointsAndComeBackTheSame) {
  InstallDesktopServices();
  scenes::Load(std::string(kMenuScene));
  StepSeconds(3);
  const Ref<MapGeneration> map = MapGeneration::Find();
  ASSERT_TRUE(map && !map->stageData.empty());
  const std::vector<Vec3> first = SeaThings(*map);
  ASSERT_FALSE(first.empty());
  for (const StageStruct& record : map->stageData) {
    const Vec3 point = map->RelativePosition(record.Coordinate);
    for (const Vec3& thing : first)
      EXPECT_GT(glm::distance(Vec2(point.x, point.z), Vec2(thing.x, thing.z)), kClearOfPoints)
          << "stage " << record.ID;
  }
  map->RecoveryMapItem();
  StepFrames();
  EXPECT_TRUE(SeaThings(*map).empty()) << "the pool takes the tiles, the sea's things go";
  map->SetData();
  StepFrames();
  EXPECT_EQ(SeaThings(*map), first);
}

// The menu scene on the first chapter, built again on the stages a test names as passed.
class FirstChapterMapTest : public EngineTest {
 protected:
  FirstChapterMapTest() {
    InstallDesktopServices();
    scenes::Load(std::string(kStartScene));
    StepFrames(2);
    scenes::Load(std::string(kMenuScene));
    StepSeconds(3);
    map_ = MapGeneration::Find();
  }

  void Rebuild(std::vector<int> passed) {
    PlayerDataManage::Find()->_save_data._past_stage_list = std::move(passed);
    ChapterDataManager::Find()->UpdateChapterData();
    map_->RecoveryMapItem();
    StepFrames();
    map_->SetData();
    StepFrames();
  }

  const StageStruct& Record(int id) const {
    const StageStruct* record = map_->GetMapData(id);
    if (!record) throw std::runtime_error("no record of stage " + std::to_string(id));
    return *record;
  }

  Ref<MapGeneration> map_;
};

TEST_F(FirstChapterMapTest, PointsStandOnTheStaggeredGrid) {
  ASSERT_TRUE(map_);
  struct Case {
    std::vector<int> point;
    Vec3 at;
  };
  for (const Case& c : {Case{{3, 7}, {-150, 0, 119}}, Case{{3, 6}, {-180, 0, 102}},
                        Case{{0, 0}, {0, 0, 0}}, Case{{1, 1}, {-30, 0, 17}}})
    EXPECT_EQ(map_->RelativePosition(c.point), c.at) << c.point[0] << "_" << c.point[1];
}

// The boss line of the first chapter stands on one point: one tile at a time, the first stage of
// the line not yet passed, or the last one once all are.
TEST_F(FirstChapterMapTest, ALineShowsOneStageAtATime) {
  ASSERT_TRUE(map_);
  constexpr int kA = 10011, kB = 10012, kC = 10013;
  const std::vector<int> line{kA, kB, kC};
  struct Case {
    std::vector<int> passed;
    int shown;
  };
  for (const Case& c : {Case{{}, kA}, Case{{kA}, kB}, Case{{kA, kB}, kC}, Case{line, kC}}) {
    Rebuild(c.passed);
    for (const int id : line)
      EXPECT_EQ(static_cast<bool>(map_->GetFristMap(id)), id == c.shown)
          << "stage " << id << " with " << c.passed.size() << " of the line passed";
    EXPECT_EQ(Record(kA)._line_id, line);
    EXPECT_EQ(Record(kC)._line_id, line);
    EXPECT_TRUE(Record(kA).is_firstline);
    EXPECT_FALSE(Record(kB).is_firstline);
    EXPECT_FALSE(Record(kC).is_firstline);
    EXPECT_EQ(Record(kC).Last_ID, kB);
  }
  const Ref<Object> last = map_->GetFristMap(kC);
  ASSERT_TRUE(last);
  EXPECT_TRUE(last->Require<MapItem>().is_clearance) << "the whole line passed";
}

// The numbers count the stage and survival points row by row from the bottom and pass the boss
// points by; rebuilding gives the same numbers.
TEST_F(FirstChapterMapTest, StreetSignsNumberThePointsRowByRow) {
  ASSERT_TRUE(map_);
  const auto numbers = [this] {
    std::vector<std::pair<int, int>> rowAndNumber;
    for (const Ref<Object>& tile : map_->mapItem_List) {
      const MapItem& item = tile->Require<MapItem>();
      if (item.map_BossPoint > 0) {
        EXPECT_GE(item._road_index, 1) << "a boss point counts its line";
        EXPECT_LE(item._road_index, 3);
        continue;
      }
      rowAndNumber.emplace_back(item.Coordinate[1], item._road_index);
    }
    std::sort(rowAndNumber.begin(), rowAndNumber.end(),
              [](auto a, auto b) { return a.second < b.second; });
    return rowAndNumber;
  };
  const std::vector<std::pair<int, int>> first = numbers();
  ASSERT_GT(first.size(), 3u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].second, static_cast<int>(i) + 1) << "numbers run on without a gap";
    if (i > 0) EXPECT_GE(first[i].first, first[i - 1].first) << "a higher number, no lower row";
  }
  Rebuild({});
  EXPECT_EQ(numbers(), first);
}

// A point keeps its look while its kind of tile stays; a look of another kind is drawn anew.
TEST_F(FirstChapterMapTest, ASavedLookIsKeptUnlessTheTileKindChanged) {
  ASSERT_TRUE(map_ && !map_->mapPreferStructs.empty());
  const Ref<ChapterDataManager> chapters = ChapterDataManager::Find();
  const MapPreferStruct& city = map_->mapPreferStructs.front();
  const StagePoint point{9, 40};
  StageMode kept;
  kept._type = city._type;
  kept._type_index = 5;  // past the end of the list: the tile takes the last template
  kept._up_mode = 1;
  chapters->SetStagePointMode(1001, point, kept);
  EXPECT_EQ(map_->GetMapModelData(1001, city, {9, 40})._type_index, 5);

  StageMode other = kept;
  other._type = city._type + 50;
  chapters->ChangeStagePointMode(1001, point, other);
  const StageMode drawn = map_->GetMapModelData(1001, city, {9, 40});
  EXPECT_EQ(drawn._type, city._type);
  EXPECT_LT(drawn._type_index, static_cast<int>(city._Obj.size()));
  StageMode none;
  none._type = -1;
  EXPECT_EQ(chapters->GetStagePointMode(1001, point).value_or(none)._type, city._type)
      << "the new draw replaces the old look";
}

}  // namespace
}  // namespace muster
