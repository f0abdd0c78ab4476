/*
 * Fixes the number of each manager bonus kind and pairs it with its text in a table that
 * `enumEntries` hands out as a span.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The kinds of manager bonus (the same kinds as the decoration bonuses).
enum class eManagerAbility {
  ShipAmountUp = 0,
  ShipSpeedUp = 1,
  ShipTimeDown = 2,
  StallSellAmountUp = 3,
  StallSellTimeDown = 4,
  TransportAmountUp = 5,
  TransportSpeedUp = 6,
  TransportTimeDown = 7,
};

// Written by hand beside the enum: a new kind needs its own row here, or the span lacks it.
inline constexpr engine::EnumEntry<eManagerAbility> eManagerAbilityNames[] = {
    {eManagerAbility::ShipAmountUp, "ShipAmountUp"},
    {eManagerAbility::ShipSpeedUp, "ShipSpeedUp"},
    {eManagerAbility::ShipTimeDown, "ShipTimeDown"},
    {eManagerAbility::StallSellAmountUp, "StallSellAmountUp"},
    {eManagerAbility::StallSellTimeDown, "StallSellTimeDown"},
    {eManagerAbility::TransportAmountUp, "TransportAmountUp"},
    {eManagerAbility::TransportSpeedUp, "TransportSpeedUp"},
    {eManagerAbility::TransportTimeDown, "TransportTimeDown"},
};
// The argument's value is unused; its type alone picks this overload.
constexpr std::span<const engine::EnumEntry<eManagerAbility>> enumEntries(eManagerAbility) {
  return eManagerAbilityNames;
}
