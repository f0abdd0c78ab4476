#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Which curve an upgrade-curve row gives: the gold of the next level or the amount.
enum class eUpgradeValue { Cost = 0, Volume = 1 };

inline constexpr engine::EnumEntry<eUpgradeValue> eUpgradeValueNames[] = {
    {eUpgradeValue::Cost, "Cost"},
    {eUpgradeValue::Volume, "Volume"},
};
constexpr std::span<const engine::EnumEntry<eUpgradeValue>> enumEntries(eUpgradeValue) { return eUpgradeValueNames; }
