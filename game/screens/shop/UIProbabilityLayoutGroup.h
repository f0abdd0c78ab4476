#pragma once

#include <string_view>

#include "game/screens/widgets/UIGameLayoutGroup.h"

// The lines of the draw chances window, one UIProbabilityLayoutGroupItem each.
class UIProbabilityLayoutGroup : public UIGameLayoutGroup {
 public:
  static constexpr std::string_view ItemPath = "UI/List/UIProbabilityLayoutGroupItem";
  // Registers the line template.
  static void registerItemTemplate();
};
