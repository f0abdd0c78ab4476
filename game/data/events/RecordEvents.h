#pragma once

#include "engine/base/BigInteger.h"
#include "game/data/events/EventKeys.h"

// The events that the records raise when they change, each group in its fixed order. Every
// raise allocates a pooled argument object, configures it and dispatches it at once.
class RecordEvents {
 public:
  // Gold: Gold (from, to), RefreshQuickUpgradeButton, RefreshLinearQuest (GoldGet),
  // RefreshNotifyMark (All), RefreshGoldCostButton.
  static void goldChanged(const BigInteger& from, const BigInteger& to);
  // Hearts: Heart (from, to), RefreshLinearQuest (HeartGet), RefreshNotifyMark (All),
  // RefreshHeartCostButton.
  static void heartChanged(const BigInteger& from, const BigInteger& to);
  // Gems: Gem (from, to), RefreshNotifyMark (Deco).
  static void gemChanged(int from, int to);

  static void notifyMark(eUINotifyMarkEvent kind);
  static void refreshCollectHeart();
  static void refreshAllContentStatus();
  static void refreshProfitPerMinute();
  static void setActiveStallBoostEffect(bool active);
  static void refreshBoosterAnimation();
  static void dockAmount();
  static void refreshFishStorage();
};
