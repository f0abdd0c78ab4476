#pragma once

#include "game/data/ports/FieldScreens.h"

// The screens as the harbour reaches them: the window manager's state and canvases, the main
// and field interfaces, the openers of the windows built so far (the main, build-skip, dock,
// stall and fishing-spot windows) and the overlays' notify marks. Every call that needs the
// window manager does nothing (or answers none) until it exists. The openers of the other windows come with
// those windows; until then the port's base answers for them.
class GameFieldScreens : public FieldScreens {
 public:
  void openMainWindow() override;
  void openBuildSkipWindow(eFieldContent type, int typeId) override;
  void openDockWindow(int dockId) override;
  void openStallWindow(int stallId, int deliveryId) override;
  void openFishingSpotWindow(int fishingSpotId) override;
  void openOfflineRewardWindow() override;
  void openReviewWindow() override;
  void openAdRewardWindow(eAdsSystem adsType, const BigInteger& reward, eReward rewardType) override;

  bool existWindow(std::string_view windowName) const override;
  int windowCount() const override;
  void setActiveScreenBlock(bool active) override;

  void showMainUIs(bool immediately) override;
  void hideMainUIs(bool immediately) override;
  void showFieldUIs(bool immediately) override;
  void hideFieldUIs(bool immediately) override;

  engine::Canvas* rootCanvas() const override;
  engine::Canvas* fieldCanvas() const override;
  engine::Canvas* viewPointCanvas() const override;

  // A UIDockNotifyMark, UIStallNotifyMark or UIFishingSpotNotifyMark of its kind.
  FieldNotifyMark* attachNotifyMark(engine::GameObject& host, eFieldMark kind) override;
};
