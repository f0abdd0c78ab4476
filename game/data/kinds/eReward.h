/*
 * Numbers what a reward can give and pairs each kind with its text, handed out through
 * `enumEntries`.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// What a reward gives.
enum class eReward { Gold = 0, Heart = 1, Gem = 2, ManagerBox = 3, Manager = 4, NoAds = 5 };

// Entries run two to a line, in enum order.
inline constexpr engine::EnumEntry<eReward> eRewardNames[] = {
    {eReward::Gold, "Gold"},       {eReward::Heart, "Heart"},
    {eReward::Gem, "Gem"},         {eReward::ManagerBox, "ManagerBox"},
    {eReward::Manager, "Manager"}, {eReward::NoAds, "NoAds"},
};
constexpr std::span<const engine::EnumEntry<eReward>> enumEntries(eReward) { return eRewardNames; }
