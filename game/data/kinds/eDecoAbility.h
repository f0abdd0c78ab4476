#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The kinds of decoration bonus. An "Up" value is a fraction added to the base amount or
// speed, a "Down" value a fraction taken from the base time.
enum class eDecoAbility {
  ShipAmountUp = 0,
  ShipSpeedUp = 1,
  ShipTimeDown = 2,
  StallSellAmountUp = 3,
  StallSellTimeDown = 4,
  TransportAmountUp = 5,
  TransportSpeedUp = 6,
  TransportTimeDown = 7,
};

inline constexpr engine::EnumEntry<eDecoAbility> eDecoAbilityNames[] = {
    {eDecoAbility::ShipAmountUp, "ShipAmountUp"},           {eDecoAbility::ShipSpeedUp, "ShipSpeedUp"},
    {eDecoAbility::ShipTimeDown, "ShipTimeDown"},           {eDecoAbility::StallSellAmountUp, "StallSellAmountUp"},
    {eDecoAbility::StallSellTimeDown, "StallSellTimeDown"}, {eDecoAbility::TransportAmountUp, "TransportAmountUp"},
    {eDecoAbility::TransportSpeedUp, "TransportSpeedUp"},   {eDecoAbility::TransportTimeDown, "TransportTimeDown"},
};
constexpr std::span<const engine::EnumEntry<eDecoAbility>> enumEntries(eDecoAbility) { return eDecoAbilityNames; }
