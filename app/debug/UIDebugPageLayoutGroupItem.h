#pragma once

#include "framework/ui/UILayoutGroupItem.h"

namespace GameDebug {

// A row of a debug page's list; nothing of its own yet.
class UIDebugPageLayoutGroupItem : public Tamlib::UILayoutGroupItem {};

}  // namespace GameDebug
