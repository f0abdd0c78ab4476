/*
 * Passes the field code's screen requests on to the window manager, WindowHelper and
 * GameScreenServices, and keeps no state of its own. An opener first checks that the manager
 * exists, then fills a create data object on the stack and gives it to the matching WindowHelper
 * call. The manager is looked up afresh on each request, so one created between two calls is
 * picked up by the second. The field and view-point canvases come from GameScreenServices and do
 * not depend on the manager.
 */
#include "game/screens/manager/GameFieldScreens.h"

#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/content/UIDockWindowCreateData.h"
#include "game/screens/content/UIFishingSpotWindowCreateData.h"
#include "game/screens/content/UIStallWindowCreateData.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/rewards/UIAdRewardWindowCreateData.h"
#include "game/screens/widgets/UIDockNotifyMark.h"
#include "game/screens/widgets/UIFishingSpotNotifyMark.h"
#include "game/screens/widgets/UIStallNotifyMark.h"

namespace {

// The check comes before instance(), so a request made too early gets null here instead of
// reaching for a manager that does not exist. Callers must test the result.
GameUIManager* manager() { return GameUIManager::isInstantiated() ? GameUIManager::instance() : nullptr; }

// Sets the event type before the mark is handed back, so callers get one that is already
// configured. Mark must derive from FieldNotifyMark for the return to convert. It does not look
// for a mark already on the host, so each call asks for another component.
template <class Mark>
FieldNotifyMark* attach(engine::GameObject& host, eUINotifyMarkEvent kind) {
  auto* mark = host.addComponent<Mark>();
  mark->setEventType(kind);
  return mark;
}

}  // namespace

void GameFieldScreens::openMainWindow() {
  if (!manager()) return;
  // Left at its defaults: back block shown, back key unlocked, previous window faded out.
  UIGameWindowCreateData data;
  WindowHelper::openMainWindow(data);
}

void GameFieldScreens::openBuildSkipWindow(eFieldContent type, int typeId) {
  if (!manager()) return;
  UIBuildSkipWindowCreateData data;
  data.type = type;
  data.typeId = typeId;
  WindowHelper::openBuildSkipWindow(data);
}

void GameFieldScreens::openDockWindow(int dockId) {
  if (!manager()) return;
  UIDockWindowCreateData data;
  data.dockId = dockId;
  WindowHelper::openDockWindow(data);
}

void GameFieldScreens::openStallWindow(int stallId, int deliveryId) {
  if (!manager()) return;
  UIStallWindowCreateData data;
  data.stallId = stallId;
  data.deliveryId = deliveryId;
  WindowHelper::openStallWindow(data);
}

void GameFieldScreens::openFishingSpotWindow(int fishingSpotId) {
  if (!manager()) return;
  UIFishingSpotWindowCreateData data;
  data.fishingSpotId = fishingSpotId;
  WindowHelper::openFishingSpotWindow(data);
}

void GameFieldScreens::openOfflineRewardWindow() {
  if (!manager()) return;
  UIGameWindowCreateData data;
  WindowHelper::openOfflineRewardWindow(data);
}

void GameFieldScreens::openReviewWindow() {
  if (!manager()) return;
  UIGameWindowCreateData data;
  WindowHelper::openReviewWindow(data);
}

void GameFieldScreens::openAdRewardWindow(eAdsSystem adsType, const BigInteger& reward, eReward rewardType) {
  if (!manager()) return;
  UIAdRewardWindowCreateData data;
  data.adsType = adsType;
  data.reward = reward;
  data.rewardType = rewardType;
  WindowHelper::openAdRewardWindow(data);
}

bool GameFieldScreens::existWindow(std::string_view windowName) const {
  GameUIManager* ui = manager();
  return ui && ui->existWindow(windowName);
}

// A missing manager reads as 0, so a caller cannot tell it from a manager that reports no windows.
int GameFieldScreens::windowCount() const {
  GameUIManager* ui = manager();
  return ui ? ui->windowCount() : 0;
}

void GameFieldScreens::setActiveScreenBlock(bool active) {
  if (GameUIManager* ui = manager()) ui->setActiveScreenBlock(active);
}

void GameFieldScreens::showMainUIs(bool immediately) {
  if (GameUIManager* ui = manager()) ui->showMainUIs(immediately);
}

void GameFieldScreens::hideMainUIs(bool immediately) {
  if (GameUIManager* ui = manager()) ui->hideMainUIs(immediately);
}

void GameFieldScreens::showFieldUIs(bool immediately) {
  if (GameUIManager* ui = manager()) ui->showFieldUIs(immediately);
}

void GameFieldScreens::hideFieldUIs(bool immediately) {
  if (GameUIManager* ui = manager()) ui->hideFieldUIs(immediately);
}

engine::Canvas* GameFieldScreens::rootCanvas() const {
  GameUIManager* ui = manager();
  return ui ? ui->getRootCanvas() : nullptr;
}

// Null while the app has not set the fieldCanvas function, whether or not the manager exists.
engine::Canvas* GameFieldScreens::fieldCanvas() const { return GameScreenServices::getFieldCanvas(); }

engine::Canvas* GameFieldScreens::viewPointCanvas() const { return GameScreenServices::getViewPointCanvas(); }

// The kind picks both the component class and the event type, and the two must stay paired: Stall
// adds a UIStallNotifyMark set to eUINotifyMarkEvent::Stall. A new kind needs its own case here.
FieldNotifyMark* GameFieldScreens::attachNotifyMark(engine::GameObject& host, eFieldMark kind) {
  switch (kind) {
    case eFieldMark::Dock:
      return attach<UIDockNotifyMark>(host, eUINotifyMarkEvent::Dock);
    case eFieldMark::Stall:
      return attach<UIStallNotifyMark>(host, eUINotifyMarkEvent::Stall);
    case eFieldMark::FishingSpot:
      return attach<UIFishingSpotNotifyMark>(host, eUINotifyMarkEvent::FishingSpot);
  }
  // Reached only with a value outside the cases above; the host then gets no component.
  return nullptr;
}
