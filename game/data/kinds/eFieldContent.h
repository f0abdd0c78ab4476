/*
 * Numbers the field content kinds and exposes their names through enumEntries.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// The kinds of content a harbour field holds.
enum class eFieldContent { None = 0, FishingSpot = 1, Stall = 2, Delivery = 3, Deco = 4 };
// None has a row as well, so code that walks the entries must skip it if it wants real contents
// only.
inline constexpr engine::EnumEntry<eFieldContent> eFieldContentNames[] = {
    {eFieldContent::None, "None"},         {eFieldContent::FishingSpot, "FishingSpot"},
    {eFieldContent::Stall, "Stall"},       {eFieldContent::Delivery, "Delivery"},
    {eFieldContent::Deco, "Deco"},
};
constexpr std::span<const engine::EnumEntry<eFieldContent>> enumEntries(eFieldContent) {
  return eFieldContentNames;
}
