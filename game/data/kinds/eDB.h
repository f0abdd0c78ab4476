#pragma once

#include <cstddef>
#include <span>

#include "engine/base/EnumNames.h"

// The save records. A value's name is its record's name ("User" is kept in UserDB.sav), and
// the records are registered, loaded and packed in value order.
enum class eDB {
  User = 0,
  Setting = 1,
  CorePlay = 2,
  Manager = 3,
  Dock = 4,
  Stall = 5,
  FishingSpot = 6,
  Delivery = 7,
  Deco = 8,
  Prestige = 9,
  ProfitBoost = 10,
  AdsTimer = 11,
  Attendance = 12,
  OfflineReward = 13,
  LinearQuest = 14,
  Tutorial = 15,
  Booster = 16,
  Goods = 17,
};
inline constexpr engine::EnumEntry<eDB> eDBNames[] = {
    {eDB::User, "User"},
    {eDB::Setting, "Setting"},
    {eDB::CorePlay, "CorePlay"},
    {eDB::Manager, "Manager"},
    {eDB::Dock, "Dock"},
    {eDB::Stall, "Stall"},
    {eDB::FishingSpot, "FishingSpot"},
    {eDB::Delivery, "Delivery"},
    {eDB::Deco, "Deco"},
    {eDB::Prestige, "Prestige"},
    {eDB::ProfitBoost, "ProfitBoost"},
    {eDB::AdsTimer, "AdsTimer"},
    {eDB::Attendance, "Attendance"},
    {eDB::OfflineReward, "OfflineReward"},
    {eDB::LinearQuest, "LinearQuest"},
    {eDB::Tutorial, "Tutorial"},
    {eDB::Booster, "Booster"},
    {eDB::Goods, "Goods"},
};
constexpr std::span<const engine::EnumEntry<eDB>> enumEntries(eDB) { return eDBNames; }

inline constexpr std::size_t eDBCount = std::size(eDBNames);
