/*
 * Each late update matches the column's active flag to whether the map buttons show, writing only
 * on a change.
 */
#include "menu/daily/daily_menu_column.h"

#include "menu/layer_controler.h"

namespace muster {

REGISTER_COMPONENT(DailyMenuColumn);

void DailyMenuColumn::Fields(FieldList& field) { field("column", column); }

void DailyMenuColumn::LateUpdate() {
  const bool onMap = LayerControler::ShowsMapButtons();
  if (column && column->active_self() != onMap) column->SetActive(onMap);
}

}  // namespace muster
