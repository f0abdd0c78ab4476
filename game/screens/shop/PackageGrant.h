#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/runtime/Routine.h"
#include "game/data/kinds/ePay.h"
#include "game/data/rules/RewardResults.h"
#include "game/screens/manager/UIGameWindowCreateData.h"

class GoodsRow;

// The grant of package goods (pay type 3 with a reward package) shared by the shop's package
// panels, the event package panels and the package purchase window, and the windows that show
// what was gained, one at a time.
//
// A grant: the wait screen "UILoadingWait" opens (not hideable), the goods are granted through
// RewardHelper::applyGoods, and the answer closes the wait screen at once. A failed grant shows
// nothing more; a granted one hands the caller its result windows:
// - a Gold, Heart or Gem reward: a toast of 1.5 s that ignores taps ("+{0} gold" and so on
//   with the amount in unit form; other kinds a toast without text), queued at the END;
// - a manager box: the box opening with its cards, a manager: the new-manager window with
//   its first card, each put at the FRONT;
// none of them fades the window below.
// So gold, box A, gem, manager B give: new manager B, box A, gold toast, gem toast.
class PackageGrant {
 public:
  using Queue = std::deque<std::shared_ptr<UIGameWindowCreateData>>;
  using GrantedCallback = std::function<void(Queue)>;

  // Goods granted outright when taken; ePay has no name for it.
  static constexpr ePay PayGranted = static_cast<ePay>(3);
  static constexpr float ResultToastSeconds = 1.5f;

  // The goods are at their purchase limit: pay type 3 grants outright, so only the limit
  // keeps a one-time package from repeating; every purchase path refuses such goods.
  static bool isLimited(int goodsId);
  // How many more the player may take: the limit minus the count taken, never below 0.
  static int remaining(const GoodsRow& goods);
  // Without an internet connection: the toast "no connection" and false.
  static bool checkInternet();

  // The grant described above; `granted` runs only on success, after the wait screen closed.
  static void grant(int goodsId, GrantedCallback granted);
  static Queue queueOf(const RewardResults& results);
  // Opens each queued window, and the next only once the last window of the manager is no
  // longer the one opened (it closed, or another came on top). Runs on the caller's object,
  // so it ends with it.
  static engine::Routine coRewardWindowSequance(Queue queue);
  // The analytics event of a granted goods item.
  static void logShopBuy(int goodsId);
};
