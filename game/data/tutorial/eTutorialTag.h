#pragma once

#include <string_view>

#include "game/data/kinds/eFieldContent.h"

// The tags of the objects that tutorial steps point at (a Tutorial row's tagName), each
// carried by a TutorialObjectListener on the object it names.
struct eTutorialTag {
  static constexpr std::string_view Dock = "Tutorial_Dock";                  // the dock field object
  static constexpr std::string_view DockButton = "Tutorial_DockButton";      // the dock's overlay
  static constexpr std::string_view CreateFishingSpotButton = "Tutorial_CreateFishingSpotButton";
  static constexpr std::string_view CreateStallButton = "Tutorial_CreateStallButton";
  static constexpr std::string_view MsgConfirmButton = "Tutorial_MsgConfirmButton";  // a question's confirm
  // The overlay of the fishing spot or stall being built (its build or build-complete overlay).
  static constexpr std::string_view FishingSpotBuild = "Tutorial_FishingSpotBuild";
  static constexpr std::string_view StallBuild = "Tutorial_StallBuild";
  static constexpr std::string_view ShopButton = "Tutorial_ShopButton";
  static constexpr std::string_view FreeManagerBoxButton = "Tutorial_FreeManagerBoxButton";
  static constexpr std::string_view ShopCloseButton = "Tutorial_ShopCloseButton";

  // The tag of a build overlay over that content: none for what the tutorial never names.
  static constexpr std::string_view buildTag(eFieldContent type) {
    if (type == eFieldContent::FishingSpot) return FishingSpotBuild;
    if (type == eFieldContent::Stall) return StallBuild;
    return {};
  }
};
