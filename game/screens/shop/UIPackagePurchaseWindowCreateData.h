#pragma once

#include <functional>
#include <string>

#include "game/screens/manager/UIGameWindowCreateData.h"

// The arguments of the package purchase window: its title, the goods sold, and what to run
// after a grant (may be absent).
class UIPackagePurchaseWindowCreateData : public UIGameWindowCreateData {
 public:
  std::string title;
  int goodsId = 0;
  std::function<void()> purchaseCallback;
};
