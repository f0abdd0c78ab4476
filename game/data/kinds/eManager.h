#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The content kind a manager card can be equipped on.
enum class eManager { FishingSpot = 0, Stall = 1, Delivery = 2 };

inline constexpr engine::EnumEntry<eManager> eManagerNames[] = {
    {eManager::FishingSpot, "FishingSpot"},
    {eManager::Stall, "Stall"},
    {eManager::Delivery, "Delivery"},
};
constexpr std::span<const engine::EnumEntry<eManager>> enumEntries(eManager) { return eManagerNames; }
