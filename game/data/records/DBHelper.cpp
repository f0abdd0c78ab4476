/*
 * Turns an eDB value into a record name and passes the request to GameDatabaseManager. A value
 * without a name is dropped before it reaches the manager.
 */
#include "game/data/records/DBHelper.h"

#include "engine/base/Log.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"

bool DBHelper::hasFile(eDB key) {
  std::string_view name = engine::enumName(key);
  return !name.empty() && GameDatabaseManager::instance()->hasFile(name);
}

void DBHelper::loadDB(eDB key) {
  std::string_view name = engine::enumName(key);
  if (!name.empty()) GameDatabaseManager::instance()->load(std::string(name));
}

namespace {
// One warning covers two cases, a record that is not loaded and a record without this entry. The
// result points into the entry itself, so it must not be kept longer than the entry lives.
template <class Record>
ManagerSlotData* slotOf(eDB key, int contentId) {
  Record* record = DBHelper::getDB<Record>(key);
  auto* data = record ? record->get(contentId) : nullptr;
  if (!data) {
    engine::Log::warning("No " + std::string(engine::enumName(key)) + " entry " + std::to_string(contentId) +
                         " holds a manager slot");
    return nullptr;
  }
  return &data->slot;
}
}  // namespace

ManagerSlotData* DBHelper::getManagerSlot(const SlotLocationData& location) {
  switch (location.contentType) {
    case eFieldContent::FishingSpot:
      return slotOf<FishingSpotDB>(eDB::FishingSpot, location.contentId);
    case eFieldContent::Stall:
      return slotOf<StallDB>(eDB::Stall, location.contentId);
    case eFieldContent::Delivery:
      return slotOf<DeliveryDB>(eDB::Delivery, location.contentId);
    // This path is silent, unlike a missing entry, which slotOf logs.
    default:
      return nullptr;
  }
}
