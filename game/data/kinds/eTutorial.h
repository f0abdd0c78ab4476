/*
 * Gives names to certain tutorial row ids and pairs each with its text, handed out as a span by
 * `enumEntries`.
 */
#pragma once

#include <span>

#include "engine/base/EnumNames.h"

// Tutorial steps that code names; each value is a Tutorial row id.
enum class eTutorial {
  // Since these are row ids, they have gaps and must change together with the rows they point to.
  Start = 1,
  CreateFishingSpot = 101,
  CreateFishingSpotConfirm = 201,
  BuildFishingSpotComplete = 301,
  MoveToBuildStall = 401,
  CreateStall = 501,
  CreateStallConfirm = 601,
  BuildStallComplete = 701,
  OpenShop = 801,
  OpenFreeManagerBox = 901,
  CloseShop = 1001,
  OpenDecoWindow = 2001,
  OpenManagerWindow = 3001,
  OpenPrestigeWindow = 4001,
};

// An entry is found by its value, not its position: `CreateFishingSpot` is 101 but sits at index
// 1, and `OpenDecoWindow` is 2001 at index 11.
inline constexpr engine::EnumEntry<eTutorial> eTutorialNames[] = {
    {eTutorial::Start, "Start"},
    {eTutorial::CreateFishingSpot, "CreateFishingSpot"},
    {eTutorial::CreateFishingSpotConfirm, "CreateFishingSpotConfirm"},
    {eTutorial::BuildFishingSpotComplete, "BuildFishingSpotComplete"},
    {eTutorial::MoveToBuildStall, "MoveToBuildStall"},
    {eTutorial::CreateStall, "CreateStall"},
    {eTutorial::CreateStallConfirm, "CreateStallConfirm"},
    {eTutorial::BuildStallComplete, "BuildStallComplete"},
    {eTutorial::OpenShop, "OpenShop"},
    {eTutorial::OpenFreeManagerBox, "OpenFreeManagerBox"},
    {eTutorial::CloseShop, "CloseShop"},
    {eTutorial::OpenDecoWindow, "OpenDecoWindow"},
    {eTutorial::OpenManagerWindow, "OpenManagerWindow"},
    {eTutorial::OpenPrestigeWindow, "OpenPrestigeWindow"},
};
constexpr std::span<const engine::EnumEntry<eTutorial>> enumEntries(eTutorial) { return eTutorialNames; }
