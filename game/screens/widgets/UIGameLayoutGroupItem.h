#pragma once

#include "framework/ui/UILayoutGroupItem.h"

// The base of the game's list items: a pooled item goes back to the game pool manager when
// its list disposes it.
class UIGameLayoutGroupItem : public Tamlib::UILayoutGroupItem {
 protected:
  void pushPool() override;
};
