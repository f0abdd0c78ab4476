/*
 * Gives ad placements fixed numbers and pairs each with its text name for generic enum code.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Ad placements that code names; each value is an AdsSystem row id.
enum class eAdsSystem {
  None = 0,
  ProfitBoost = 1,
  FreeManagerBox = 2,
  OfflineReward = 3,
  FishingSpotBuildReduceTime = 4,
  StallBuildReduceTime = 5,
  DecoBuildReduceTime = 6,
  // The numbering jumps from 6 to 11. Because the values are row ids, the gap must stay; closing
  // it would point these placements at other rows.
  HeartCollectAll = 11,
  HeartManagerBox = 12,
  Interstitial = 13,
  AdGoldReward = 14,
  AdCustomerReward = 15,
};

// Positions differ from values after the gap: HeartCollectAll is at index 7 but has value 11, so
// search by value instead of indexing.
inline constexpr engine::EnumEntry<eAdsSystem> eAdsSystemNames[] = {
    {eAdsSystem::None, "None"},
    {eAdsSystem::ProfitBoost, "ProfitBoost"},
    {eAdsSystem::FreeManagerBox, "FreeManagerBox"},
    {eAdsSystem::OfflineReward, "OfflineReward"},
    {eAdsSystem::FishingSpotBuildReduceTime, "FishingSpotBuildReduceTime"},
    {eAdsSystem::StallBuildReduceTime, "StallBuildReduceTime"},
    {eAdsSystem::DecoBuildReduceTime, "DecoBuildReduceTime"},
    {eAdsSystem::HeartCollectAll, "HeartCollectAll"},
    {eAdsSystem::HeartManagerBox, "HeartManagerBox"},
    {eAdsSystem::Interstitial, "Interstitial"},
    {eAdsSystem::AdGoldReward, "AdGoldReward"},
    {eAdsSystem::AdCustomerReward, "AdCustomerReward"},
};
constexpr std::span<const engine::EnumEntry<eAdsSystem>> enumEntries(eAdsSystem) { return eAdsSystemNames; }
