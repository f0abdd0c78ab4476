#pragma once

#include "game/screens/widgets/UIGameLayoutGroup.h"

// The dock window's list of the fish in a dock's storage: one item per fish kind the dock
// record keeps, in the record's order.
class UIFishStorageLayoutGroup : public UIGameLayoutGroup {
 public:
  // The item template, registered with the window templates.
  static constexpr std::string_view ItemPath = "UI/Item/UIFishStorageLayoutGroupItem";

  // Fills the list from the dock record of the create data's dockId (a
  // UIFishStorageLayoutGroupCreateData) and reloads it; a dock without a record lists
  // nothing.
  void initialize(Tamlib::UILayoutGroupCreateData* createData) override;
};
