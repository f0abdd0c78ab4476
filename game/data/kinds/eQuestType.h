/*
 * Numbers the kinds of quest goal and pairs each with its text in a constant table, which
 * `enumEntries` returns as a span when given a value of the type.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// What a quest asks of the player.
enum class eQuestType {
  // Values are explicit, so moving a line changes no number. A new kind needs an unused one, as
  // the language accepts two names for the same value.
  FishingSpotBuyByType = 0,
  StallBuyByType = 1,
  FishingSpotVolumeLevelByType = 2,
  FishingSpotMoveLevelByType = 3,
  FishingSpotProcessLevelByType = 4,
  FishingSpotHireLevelByType = 5,
  StallPriceLevelByType = 6,
  StallProcessLevelByType = 7,
  DeliveryVolumeLevelByType = 8,
  DeliveryMoveLevelByType = 9,
  DeliveryProcessLevelByType = 10,
  DecoBuyByType = 11,
  // The small t of `type` recurs in the name table, so the identifier and its text agree.
  PrestigeOpenBytype = 12,
  GoldGet = 13,
  HeartGet = 14,
};

inline constexpr engine::EnumEntry<eQuestType> eQuestTypeNames[] = {
    {eQuestType::FishingSpotBuyByType, "FishingSpotBuyByType"},
    {eQuestType::StallBuyByType, "StallBuyByType"},
    {eQuestType::FishingSpotVolumeLevelByType, "FishingSpotVolumeLevelByType"},
    {eQuestType::FishingSpotMoveLevelByType, "FishingSpotMoveLevelByType"},
    {eQuestType::FishingSpotProcessLevelByType, "FishingSpotProcessLevelByType"},
    {eQuestType::FishingSpotHireLevelByType, "FishingSpotHireLevelByType"},
    {eQuestType::StallPriceLevelByType, "StallPriceLevelByType"},
    {eQuestType::StallProcessLevelByType, "StallProcessLevelByType"},
    {eQuestType::DeliveryVolumeLevelByType, "DeliveryVolumeLevelByType"},
    {eQuestType::DeliveryMoveLevelByType, "DeliveryMoveLevelByType"},
    {eQuestType::DeliveryProcessLevelByType, "DeliveryProcessLevelByType"},
    {eQuestType::DecoBuyByType, "DecoBuyByType"},
    {eQuestType::PrestigeOpenBytype, "PrestigeOpenBytype"},
    {eQuestType::GoldGet, "GoldGet"},
    {eQuestType::HeartGet, "HeartGet"},
};
// The parameter is unnamed because overload resolution needs the type only.
constexpr std::span<const engine::EnumEntry<eQuestType>> enumEntries(eQuestType) { return eQuestTypeNames; }
