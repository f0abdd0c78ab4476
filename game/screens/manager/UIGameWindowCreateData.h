#pragma once

#include "framework/ui/UIWindowCreateData.h"

// The arguments of a game window's opening; every window's own create data derives from it
// and keeps these defaults.
class UIGameWindowCreateData : public Tamlib::UIWindowCreateData {
 public:
  // The back block is shown, so touches meant for what lies behind the window are caught.
  bool activeBackBlock = true;
  // The back key does nothing while this window is the last one.
  bool lockEscapeKey = false;
  // The previous window fades out while this one is open and fades back in when it closes;
  // without it the previous window stays visible but takes no touches.
  bool usePrevWindowEvent = true;
};
