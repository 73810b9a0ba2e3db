#include "engine/ui/layout/layout_group.h"

#include "engine/animation/tween/tweens.h"
#include "engine/ui/ui_test.h"

namespace muster {
namespace {

class LayoutTest : public UiTest {
 protected:
  /// A group of `T` on a box, with `count` items of the sizes given in turn.
  template <class T>
  Ref<T> MakeGroup(Vec2 size, const std::vector<Vec2>& items) {
    group_ = AddBox("Group", size);
    const Ref<T> layout = group_->AddComponent<T>();
    for (size_t i = 0; i < items.size(); ++i) {
      items_.push_back(AddBox(fmt::format("Item{}", i), items[i], Anchor::Center, Vec2(0), group_));
    }
    return layout;
  }

  Rect ItemRect(size_t index) { return RectOf(items_[index]).screen_rect(); }

  Ref<Object> group_;
  std::vector<Ref<Object>> items_;
};

TEST_F(LayoutTest, AVerticalGroupStacksFromTheTop) {
  // The group spans y 540..740, x 260..460.
  const Ref<VerticalLayout> layout = MakeGroup<VerticalLayout>({200, 200}, {{100, 40}, {60, 20}});
  layout->SetSpacing(10);
  layout->SetPadding({8, 8, 8, 8});
  FieldList fields;
  layout->Fields(fields);
  ReadContext context;
  fields.Read(Json::Parse(R"({"align": "Top"})"), context);
  StepFrames();
  EXPECT_EQ(ItemRect(0).max.y, 732);
  EXPECT_EQ(ItemRect(1).max.y, 732 - 40 - 10);
  // Centred across, as the group's alignment says.
  EXPECT_EQ(ItemRect(0).center().x, 360);
  EXPECT_EQ(ItemRect(1).center().x, 360);
}

TEST_F(LayoutTest, AHorizontalGroupFollowsATweenedSize) {
  const Ref<HorizontalLayout> layout =
      MakeGroup<HorizontalLayout>({400, 100}, {{100, 50}, {100, 50}, {100, 50}});
  layout->SetSpacing(20);
  StepFrames();
  // Three items and two gaps make 340, centred in 400.
  EXPECT_EQ(ItemRect(0).min.x, 160 + 30);
  EXPECT_EQ(ItemRect(2).max.x, 560 - 30);

  TweenSize(RectOf(items_[0]), {200, 50}, 0.5f);
  StepSeconds(0.25f);
  const float halfway = ItemRect(0).width();
  EXPECT_GT(halfway, 100);
  EXPECT_LT(halfway, 200);
  EXPECT_NEAR(ItemRect(1).min.x, ItemRect(0).max.x + 20, 1e-3f);
  StepSeconds(0.5f);
  EXPECT_EQ(ItemRect(0).width(), 200);
  EXPECT_NEAR(ItemRect(1).min.x, ItemRect(0).max.x + 20, 1e-3f);
  // Hidden items take no room.
  items_[1]->SetActive(false);
  StepFrames();
  EXPECT_NEAR(ItemRect(2).min.x, ItemRect(0).max.x + 20, 1e-3f);
}

TEST_F(LayoutTest, AFittingGroupGrowsToHoldItsItems) {
  const Ref<VerticalLayout> layout = MakeGroup<VerticalLayout>({300, 10}, {{100, 40}, {100, 60}});
  layout->SetSpacing(8);
  layout->SetPadding({0, 16, 0, 16});
  FieldList fields;
  layout->Fields(fields);
  ReadContext context;
  fields.Read(Json::Parse(R"({"fit": true})"), context);
  StepFrames();
  EXPECT_EQ(RectOf(group_).height(), 16 + 40 + 8 + 60 + 16);
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
  const Ref<GridLayout> grid =
      MakeGroup<GridLayout>({330, 400}, {{80, 80}, {80, 80}, {80, 80}, {80, 80}, {40, 40}});
  FieldList fields;
  grid->Fields(fields);
  ReadContext context;
  fields.Read(Json::Parse(R"({"cell": [100, 100], "spacing": [10, 10], "align": "TopLeft"})"),
              context);
  StepFrames();
  // Three columns of 100 with gaps of 10 fit into 330; the group's left edge is at 195.
  const Rect group = RectOf(group_).screen_rect();
  EXPECT_EQ(ItemRect(0).center(), Vec2(group.min.x + 50, group.max.y - 50));
  EXPECT_EQ(ItemRect(2).center(), Vec2(group.min.x + 270, group.max.y - 50));
  EXPECT_EQ(ItemRect(3).center(), Vec2(group.min.x + 50, group.max.y - 160));
  // An item keeps its own size, centred in its cell.
  EXPECT_EQ(ItemRect(4).center(), Vec2(group.min.x + 160, group.max.y - 160));
  EXPECT_EQ(ItemRect(4).size(), Vec2(40, 40));
}

}  // namespace
}  // namespace muster
