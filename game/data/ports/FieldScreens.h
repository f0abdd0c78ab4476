#pragma once

#include <string_view>

#include "engine/base/BigInteger.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eReward.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class FieldNotifyMark;
enum class eFieldMark;

// What the harbour asks of the game's screens: the windows it opens, the window manager's
// state it reads, the main and field interfaces it hides and shows, the canvases its
// overlays live on, and the notify marks of its overlays. The screens implement it and the
// app installs it; until then (and in a harbour started without screens) this base answers
// as a device without them: nothing opens, no window is open, there are no canvases.
class FieldScreens {
 public:
  // Names of the windows the harbour asks about, as the window manager keeps them.
  static constexpr std::string_view MainWindow = "UIMainWindow";
  static constexpr std::string_view AttendanceWindow = "UIAttendanceWindow";
  static constexpr std::string_view ToastWindow = "UIToastWindow";
  static constexpr std::string_view OfflineRewardWindow = "UIOfflineRewardWindow";

  virtual ~FieldScreens() = default;

  // The installed screens, or this base's answers when none are installed.
  static FieldScreens& current();
  // Installs the screens (not owned; they outlive their use). Null goes back to the base.
  static void install(FieldScreens* screens);

  // Window openers, each with the create data its window expects.
  virtual void openMainWindow() {}
  virtual void openAttendanceWindow() {}
  virtual void openOfflineRewardWindow() {}
  virtual void openDockWindow(int dockId) { (void)dockId; }
  virtual void openStallWindow(int stallId, int deliveryId) { (void)stallId, (void)deliveryId; }
  virtual void openFishingSpotWindow(int fishingSpotId) { (void)fishingSpotId; }
  virtual void openBuildSkipWindow(eFieldContent type, int typeId) { (void)type, (void)typeId; }
  virtual void openReviewWindow() {}
  virtual void openAdRewardWindow(eAdsSystem adsType, const BigInteger& reward, eReward rewardType) {
    (void)adsType, (void)reward, (void)rewardType;
  }

  // The window manager: whether a window of that name is open, how many are open, and the
  // screen block that takes every touch while it is on.
  virtual bool existWindow(std::string_view windowName) const {
    (void)windowName;
    return false;
  }
  virtual int windowCount() const { return 0; }
  virtual void setActiveScreenBlock(bool active) { (void)active; }

  // The main screen's canvas and the field overlays' canvas, shown or hidden at once or
  // with a fade.
  virtual void showMainUIs(bool immediately) { (void)immediately; }
  virtual void hideMainUIs(bool immediately) { (void)immediately; }
  virtual void showFieldUIs(bool immediately) { (void)immediately; }
  virtual void hideFieldUIs(bool immediately) { (void)immediately; }

  // The root canvas, whose size maps screen positions to overlay positions; the play
  // scene's field canvas, under which overlays float; its view-point canvas, under which the
  // view-point markers sit. Null when there is none.
  virtual engine::Canvas* rootCanvas() const { return nullptr; }
  virtual engine::Canvas* fieldCanvas() const { return nullptr; }
  virtual engine::Canvas* viewPointCanvas() const { return nullptr; }

  // Puts a notify mark of that kind on `host`, as an overlay template is built, and returns
  // it; null when the screens have no such mark.
  virtual FieldNotifyMark* attachNotifyMark(engine::GameObject& host, eFieldMark kind) {
    (void)host, (void)kind;
    return nullptr;
  }
};
