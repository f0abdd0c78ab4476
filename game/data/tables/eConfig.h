/*
 * Gives the Config rows their numeric ids as an enum, and pairs the ids with their names for code
 * that converts enums to text. The enum and `eConfigNames` are separate lists that nothing here
 * keeps in step, so a new id needs an entry in both.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Config row ids. AdCustomerStopTime is a second name of 216: it reads the row of
// AdCustomerIntervalTime. DefaultDockId and BuildSkipCostPerTime have rows but no reader.
enum class eConfig {
  VersionCheckCount = 1,
  DefaultFieldId = 2,
  DefaultDockId = 3,
  // The ids jump from 3 to 201. Each value is written out, so adding an enumerator in between
  // moves none of the others.
  AdRewardGoldTime = 201,
  AdRewardGoldTimeAfterOfflineRewared = 202,
  AdRewardGoldRate = 203,
  StallCutSceneId = 204,
  FishingSpotCutSceneId = 205,
  DefaultPrestigeId = 206,
  MinOfflineRewardTime = 207,
  MaxOfflineRewardTime = 208,
  BuildSkipCostPerTime = 209,
  BuildSkipCostIntervalTime = 210,
  LimitMoveSpeed = 211,
  LimitProcessTime = 212,
  AdRewardGoldLimitTime = 213,
  AdCustomerGoldRate = 214,
  AdCustomerGem = 215,
  AdCustomerIntervalTime = 216,
  // Equal to the enumerator above, so the two compare equal, and a switch with a case for both
  // does not compile.
  AdCustomerStopTime = 216,
};

// AdCustomerStopTime is left out: the one row of 216 is named after its first name.
inline constexpr engine::EnumEntry<eConfig> eConfigNames[] = {
    {eConfig::VersionCheckCount, "VersionCheckCount"},
    {eConfig::DefaultFieldId, "DefaultFieldId"},
    {eConfig::DefaultDockId, "DefaultDockId"},
    {eConfig::AdRewardGoldTime, "AdRewardGoldTime"},
    {eConfig::AdRewardGoldTimeAfterOfflineRewared, "AdRewardGoldTimeAfterOfflineRewared"},
    {eConfig::AdRewardGoldRate, "AdRewardGoldRate"},
    {eConfig::StallCutSceneId, "StallCutSceneId"},
    {eConfig::FishingSpotCutSceneId, "FishingSpotCutSceneId"},
    {eConfig::DefaultPrestigeId, "DefaultPrestigeId"},
    {eConfig::MinOfflineRewardTime, "MinOfflineRewardTime"},
    {eConfig::MaxOfflineRewardTime, "MaxOfflineRewardTime"},
    {eConfig::BuildSkipCostPerTime, "BuildSkipCostPerTime"},
    {eConfig::BuildSkipCostIntervalTime, "BuildSkipCostIntervalTime"},
    {eConfig::LimitMoveSpeed, "LimitMoveSpeed"},
    {eConfig::LimitProcessTime, "LimitProcessTime"},
    {eConfig::AdRewardGoldLimitTime, "AdRewardGoldLimitTime"},
    {eConfig::AdCustomerGoldRate, "AdCustomerGoldRate"},
    {eConfig::AdCustomerGem, "AdCustomerGem"},
    {eConfig::AdCustomerIntervalTime, "AdCustomerIntervalTime"},
};
// The parameter has no name because only its type matters: it selects this overload among those of
// other enums. The span refers to the constant array, so it stays valid for the whole run.
constexpr std::span<const engine::EnumEntry<eConfig>> enumEntries(eConfig) { return eConfigNames; }
