/*
 * Registers the rotation's store and names the two fields that its record saves.
 */
#include "offers/loop_roll_gift_manager.h"

namespace muster {

REGISTER_COMPONENT(LoopRoolGiftManager);

void LoopRollGiftDataManager::Fields(FieldList& field) {
  field("index", index)("beginTime", beginTime);
}

}  // namespace muster
