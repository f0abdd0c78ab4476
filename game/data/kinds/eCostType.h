/*
 * Numbers the price currencies and pairs them with their names.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The currency of a price.
enum class eCostType { Gold = 0, Heart = 1, Gem = 2 };

// There is no None, so a zero-initialised eCostType reads as Gold.
inline constexpr engine::EnumEntry<eCostType> eCostTypeNames[] = {
    {eCostType::Gold, "Gold"},
    {eCostType::Heart, "Heart"},
    {eCostType::Gem, "Gem"},
};
constexpr std::span<const engine::EnumEntry<eCostType>> enumEntries(eCostType) { return eCostTypeNames; }
