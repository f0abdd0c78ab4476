/*
 * Numbers the booster kinds and lists their names for lookup through enumEntries.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The kinds of booster.
enum class eBooster { Gold = 0, Fishing = 1, Courier = 2, Car = 3 };

// A kind added to the enum needs a row here too, or enumEntries will not list it.
inline constexpr engine::EnumEntry<eBooster> eBoosterNames[] = {
    {eBooster::Gold, "Gold"},
    {eBooster::Fishing, "Fishing"},
    {eBooster::Courier, "Courier"},
    {eBooster::Car, "Car"},
};
constexpr std::span<const engine::EnumEntry<eBooster>> enumEntries(eBooster) { return eBoosterNames; }
