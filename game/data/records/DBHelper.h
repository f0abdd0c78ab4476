#pragma once

#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/SlotLocationData.h"
#include "game/data/kinds/eDB.h"

class ManagerSlotData;

// The way the game reaches a save record: by its eDB value.
class DBHelper {
 public:
  // The record of class T, which names its own kind (`static constexpr eDB key`); null when
  // it is not loaded.
  template <class T>
    requires requires { T::key; }
  static T* get() {
    return getDB<T>(T::key);
  }
  // The record as a T; null when it is not loaded, or not a T.
  template <class T>
  static T* getDB(eDB key) {
    std::string_view name = engine::enumName(key);
    if (name.empty()) return nullptr;
    return GameDatabaseManager::instance()->getDB<T>(name);
  }
  static bool hasFile(eDB key);
  // Reads the record again from storage; its done step runs once.
  static void loadDB(eDB key);
  // The manager slot of the fishing spot, stall or delivery at `location`; null for other
  // kinds and (logged) for a content that has no entry.
  static ManagerSlotData* getManagerSlot(const SlotLocationData& location);
};
