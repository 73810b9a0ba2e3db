/*
 * Arranges an object's children in a row, a column or a grid. Arrange() gathers the children that
 * take part, sizes the object to them if it fits its content, then lets the derived class place
 * them in the padded rectangle. Derived classes supply two steps, measuring and placing, and the
 * axis of growth. Placing measures again, to align the whole block within the area.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/ui_system.h"

namespace muster {

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Fields(FieldList& field) {
  field("padding", padding_)("align", alignment_)("fit", fits_);
}

void LayoutGroup::ArrangeTree(const Object& root) { UiSystem::LayOut(root); }

void LayoutGroup::Arrange() {
  Items items;
  for (const Object* child : object().raw_children()) {
    // Children on their way out are left aside at once, so the others close the gap without
    // waiting for the destruction.
    if (!child->active_self() || child->awaiting_destruction()) continue;
    const Ref<RectTransform> rect = child->GetComponent<RectTransform>();
    if (rect && !rect->ignores_layout()) items.push_back(rect.get());
  }
  RectTransform& own = Require<RectTransform>();
  // Must come before Place, because inner_rect() reads the size set here. Only the growth axis
  // changes; the other side keeps its size.
  if (fits_) {
    const int axis = growth_axis();
    Vec2 size = own.size();
    size[axis] = Measure(items)[axis] + padding_.total()[axis];
    own.SetSize(size);
  }
  Place(items, inner_rect());
}

void LayoutGroup::PutAt(RectTransform& item, Vec2 bottomLeft) {
  // An item's position is that of its pivot: with the corner at 10, a width of 40 and a pivot of
  // 0.5, it stands at 30. Depth is kept, and an item already in place isn't written to.
  const Vec2 place = bottomLeft + item.pivot() * item.size();
  const Vec3 now = item.object().local_position();
  if (Vec2(now) != place) item.object().SetLocalPosition({place, now.z});
}

void LayoutGroup::OnEnable() { UiSystem::Instance(); }

void LayoutGroup::OnDisable() {}

void LinearLayout::Fields(FieldList& field) {
  LayoutGroup::Fields(field);
  field("spacing", spacing_)("stretch", stretches_)("share", shares_);
}

Vec2 LinearLayout::Measure(const Items& items) const {
  const int along = growth_axis(), across = 1 - along;
  Vec2 need{0};
  for (const RectTransform* item : items) {
    need[along] += item->size()[along];
    need[across] = std::max(need[across], item->size()[across]);
  }
  // Gaps lie between items only: three items of 50 with a spacing of 10 need 170.
  if (!items.empty()) need[along] += spacing_ * float(items.size() - 1);
  return need;
}

void LinearLayout::Place(const Items& items, const Rect& area) const {
  if (items.empty()) return;
  const int along = growth_axis(), across = 1 - along;
  const float gaps = spacing_ * float(items.size() - 1);
  for (RectTransform* item : items) {
    Vec2 size = item->size();
    // Three items in a length of 320 with gaps of 10 get (320 - 20) / 3 = 100 each. Gaps larger
    // than the area leave 0, not a negative size.
    if (shares_) size[along] = std::max(0.0f, (area.size()[along] - gaps) / float(items.size()));
    if (stretches_) size[across] = area.size()[across];
    if (size != item->size()) item->SetSize(size);
  }
  // Measured after the resizing above, since the alignment depends on the final sizes.
  const float total = Measure(items)[along];
  const Vec2 align = alignment();
  // Rows run left to right, columns top to bottom.
  float pen = along == 0 ? area.min.x + (area.width() - total) * align.x
                         : area.max.y - (area.height() - total) * (1 - align.y);
  for (RectTransform* item : items) {
    const Vec2 size = item->size();
    Vec2 corner;
    corner[across] = area.min[across] + (area.size()[across] - size[across]) * align[across];
    if (along == 0) {
      corner.x = pen;
      pen += size.x + spacing_;
    } else {
      corner.y = pen - size.y;
      pen -= size.y + spacing_;
    }
    PutAt(*item, corner);
  }
}

void GridLayout::Fields(FieldList& field) {
  LayoutGroup::Fields(field);
  field("cell", cell_)("spacing", spacing_)("columns", columns_)("alignRows", alignsRows_);
}

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  // The last column has no gap after it, so one is added to the room: a width of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3 columns. The small addition below keeps rounding errors
  // from losing a column that just fits.
  const float room = inner_rect().width() + spacing_.x;
  const float step = cell_.x + spacing_.x;
  return step > 0 ? std::max(1, int(std::floor(room / step + 1e-4f))) : 1;
}

Vec2 GridLayout::Measure(const Items& items) const {
  if (items.empty()) return Vec2(0);
  // Fewer items than columns make a narrower block, which is then aligned as such.
  const int columns = std::min(ColumnCount(), int(items.size()));
  // Rounds up: 7 items in 3 columns take 3 rows.
  const int rows = (int(items.size()) + columns - 1) / columns;
  return {columns * cell_.x + (columns - 1) * spacing_.x, rows * cell_.y + (rows - 1) * spacing_.y};
}

void GridLayout::Place(const Items& items, const Rect& area) const {
  if (items.empty()) return;
  const int columns = ColumnCount();
  const int count = int(items.size());
  const Vec2 block = Measure(items);
  const Vec2 align = alignment();
  const float left = area.min.x + (area.width() - block.x) * align.x;
  const float top = area.max.y - (area.height() - block.y) * (1 - align.y);
  const Vec2 step = cell_ + spacing_;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns, column = i % columns;
    float shift = 0;
    const int inRow = std::min(columns, count - row * columns);
    if (alignsRows_ && inRow < std::min(columns, count)) {
      // Moves a short row by its share of the empty cells: one item of three, centred, shifts by 2
      // * 0.5 = 1 step.
      shift = float(std::min(columns, count) - inRow) * step.x * align.x;
    }
    const Vec2 cell{left + shift + column * step.x, top - row * step.y - cell_.y};
    // An item larger than its cell hangs over equally on both sides.
    PutAt(*items[i], cell + (cell_ - items[i]->size()) / 2.0f);
  }
}

}  // namespace muster
