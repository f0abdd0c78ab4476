#pragma once

#include "framework/ui/UIPanel.h"

namespace GameDebug {

// The panel of currency cheats; nothing of its own yet.
class UICurrencyCheatPanel : public Tamlib::UIPanel {};

}  // namespace GameDebug
