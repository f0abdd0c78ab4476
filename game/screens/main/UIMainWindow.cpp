/*
 * Drives the main screen from current state: a refresh reads the records and the running CoreGame,
 * then writes labels and shows or hides objects. The template hands the parts over through
 * setMainLayout, and initialize then registers the listeners, draws once and starts the countdown
 * coroutine. After that, events decide which part is redrawn, and button handlers open other
 * windows or collect hearts. The listeners are removed through listen(false) from both Dispose and
 * onDestroy, and m_listening keeps the two calls from clashing.
 */
#include "game/screens/main/UIMainWindow.h"

#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/services/AndroidBridge.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/services/GameManager.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/main/FieldCameraHelper.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/UIShopWindowCreateData.h"
#include "game/screens/rewards/UIAdRewardWindowCreateData.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// A part that is not set or no longer there is skipped, so callers need no check of their own.
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

// Folds two cases into one null, no current game and a game without the system, so callers test a
// single pointer.
const AdGoldRewardSystem* adGoldRewardSystem() {
  const CoreGame* game = CoreGame::current();
  return game ? game->adGoldRewardSystem() : nullptr;
}

// The hearts one collection of the decoration gives; none without its level row.
const BigInteger* heartsOf(const DecoData& deco) {
  // A null result means the level row is missing, which differs from a row that gives zero hearts:
  // onCollectHeart skips the first kind without restarting its schedule.
  const auto* level = GameTableManager::instance()->getRow<DecoLevelsRow>(eTable::DecoLevels, deco.levelId);
  return level ? &level->heart() : nullptr;
}

// The save has to come first, because System.exit ends the process and nothing after it runs. If
// the class is not found, the records are saved all the same and the app goes on.
void quit() {
  GameDatabaseManager::instance()->saveAll();
  if (std::optional<engine::AndroidBridge::JavaClass> system = engine::AndroidBridge::findClass("java.lang.System")) {
    system->callStatic("exit", 0);
  }
}

}  // namespace

// Has to run before initialize, whose refresh writes to these parts. The three currency labels go
// to m_counters, which draws them itself; the window keeps references to the rest.
void UIMainWindow::setMainLayout(const Layout& layout) {
  m_counters.setLabels(layout.gold, layout.gem, layout.heart);
  m_textProfitPerSec = layout.profitPerSec;
  m_questPanel = layout.questPanel;
  m_objCollectHeartButton = layout.collectHeartButton;
  m_textCollectHeart = layout.collectHeart;
  m_heartEffect = layout.heartEffect;
  m_objNoAdsButton = layout.noAdsButton;
  m_objAdGoldRewardIcon = layout.adGoldRewardIcon;
  m_textAdGoldRewardLimitTime = layout.adGoldRewardLimitTime;
  m_objEventPackageButton = layout.eventPackageButton;
}

void UIMainWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  if (UILinearQuestPanel* quest = m_questPanel.get()) quest->initialize();
  // Listening starts before the first refresh, so a change raised during or after that drawing
  // still reaches the window.
  listen(true);
  refresh();
  // Stopping the earlier coroutine first keeps a second initialize from leaving two countdown
  // loops running on one label.
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coAdGoldRewardLimitTime);
  // Minus one matches no count of seconds left, so the first pass writes the label even when zero
  // seconds remain.
  m_shownLimitSeconds = -1;
  Tamlib::CoroutineHelper::startCoroutine(this, m_coAdGoldRewardLimitTime, coAdGoldRewardLimitTime());
  // refresh() does not touch these two buttons; refreshNoAds is what brings them back.
  show(m_objEventPackageButton, false);
  show(m_objNoAdsButton, false);
}

void UIMainWindow::listen(bool add) {
  // A repeated call with the same value does nothing, so a second initialize adds no duplicate
  // listeners and a second removal is harmless.
  if (add == m_listening) return;
  m_listening = add;
  CurrencyCounters::listen(this, add);
  // The table is built anew on each call, so removal depends on a Listener being matched by its
  // object and method, not by identity. Keeping one table for both directions means that an event
  // added here is also removed.
  const std::pair<eUIEvent, Listener> listeners[] = {
      {eUIEvent::RefreshProfitPerMinute, Listener(this, &UIMainWindow::onRefreshProfitPerMinuteEvent)},
      {eUIEvent::RefreshCollectHeart, Listener(this, &UIMainWindow::onRefreshCollectHeartEvent)},
      {eUIEvent::SetActiveAdGoldRewardIcon, Listener(this, &UIMainWindow::onSetActiveAdGoldRewardIconEvent)},
      {eUIEvent::RefreshNoAds, Listener(this, &UIMainWindow::onRefreshNoAdsEvent)},
  };
  for (const auto& [key, listener] : listeners) {
    if (add) {
      Tamlib::Events::EventManager::AddListener(key, listener);
    } else {
      Tamlib::Events::EventManager::RemoveListener(key, listener);
    }
  }
}

void UIMainWindow::refresh() {
  m_counters.refresh();
  refreshProfitPerMinute();
  const AdGoldRewardSystem* offer = adGoldRewardSystem();
  // Without a running game there is no offer, and the icon is hidden.
  show(m_objAdGoldRewardIcon, offer && offer->isReady());
  refreshCollectHeart();
}

void UIMainWindow::refreshProfitPerMinute() {
  engine::Text* label = m_textProfitPerSec.get();
  if (!label) return;
  const CoreGame* game = CoreGame::current();
  // Without a running game the label shows zero instead of keeping an old figure.
  const BigInteger profit = game ? game->getTotalProfitPerMinute() : BigInteger(0);
  label->setText(StringHelper::get(eString::ProfitPerMinute, BigIntHelper::valueToUnit(profit)));
}

// Adds up the hearts that are due and redraws the button from the total. With three activated
// decorations, two of them done with 5 and 7 hearts and one still waiting, the button shows, the
// label reads 12 and the effect is off. If none is done, the button still shows, with 0 and the
// effect on.
void UIMainWindow::refreshCollectHeart() {
  const DecoDB* decos = DBHelper::get<DecoDB>();
  bool anyActivated = false;
  BigInteger ready = 0;
  if (decos) {
    for (const auto& [id, deco] : decos->datas()) {
      if (!deco || !deco->activated) continue;
      // Set before the schedule test, because the button's visibility depends on activation alone
      // and not on hearts being due.
      anyActivated = true;
      if (!deco->isScheduleDone()) continue;
      if (const BigInteger* hearts = heartsOf(*deco)) ready += *hearts;
    }
  }
  show(m_objCollectHeartButton, anyActivated);
  if (engine::Text* label = m_textCollectHeart.get()) label->setText(BigIntHelper::valueToUnit(ready));
  if (engine::VisualEffect* effect = m_heartEffect.get()) effect->setEnabled(ready <= 0);
}

// Without a user record the no-ads button stays hidden, while the event-package button is shown
// whatever the record says.
void UIMainWindow::refreshNoAds() {
  const UserDB* user = DBHelper::get<UserDB>();
  show(m_objNoAdsButton, user && !user->noAds());
  show(m_objEventPackageButton, true);
}

// The base class's back() is not called, so the key leads to the question and does not close this
// window.
void UIMainWindow::back() {
  UIMsgWindowCreateData question;
  question.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  question.desc = StringHelper::get(eString::MsgQuitApp);
  question.confirmCallback = &quit;
  WindowHelper::openMsgWindow(question);
}

void UIMainWindow::onMoveDock() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  FieldCameraHelper::flyToDock();
}

void UIMainWindow::onOpenLookAroundWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openLookAroundWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenSettingWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openSettingWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenPrestigeWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openPrestigeWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenAttendanceWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openAttendanceWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenAdRewardWindow() {
  UIAdRewardWindowCreateData data;
  data.adsType = eAdsSystem::AdGoldReward;
  data.rewardType = eReward::Gold;
  const CoreGame* game = CoreGame::current();
  // With no offer to read, the window still opens, with the reward left at its default.
  if (const AdGoldRewardSystem* offer = game ? game->adGoldRewardSystem() : nullptr) data.reward = offer->reward();
  WindowHelper::openAdRewardWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// Two independent steps: the ad request, then the collection. A tap with nothing to collect still
// asks for the ad once its cool-down is over.
void UIMainWindow::onCollectHeart() {
  if (AdsTimerDB* timers = DBHelper::get<AdsTimerDB>()) {
    const int placement = static_cast<int>(eAdsSystem::HeartCollectAll);
    AdsTimerData* timer = timers->getOrAdd(placement);
    if (timer && timer->isScheduleDone()) {
      // The callback captures nothing, so it stays valid if this window is gone when the ad ends.
      // An ad that was not watched to its reward leaves the cool-down alone, and the next tap can
      // ask again.
      GameAdsManager::instance()->showAds(eAdsSystem::HeartCollectAll, [](bool watched) {
        if (!watched) return;
        // Looked up again: the answer may come after the records were reloaded.
        AdsTimerDB* records = DBHelper::get<AdsTimerDB>();
        const int adsId = static_cast<int>(eAdsSystem::HeartCollectAll);
        if (AdsTimerData* cooldown = records ? records->getOrAdd(adsId) : nullptr) cooldown->startSchedule();
      });
    }
  }

  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  CorePlayData* playData = play ? play->getPlayData() : nullptr;
  const DecoDB* decos = DBHelper::get<DecoDB>();
  BigInteger sum = 0;
  if (playData && decos) {
    // The due decorations are listed first, so event handlers run by the second loop cannot
    // disturb a walk over datas(). The list only borrows the pointers: the records must stay in
    // place until that loop ends.
    std::vector<DecoData*> ready;
    for (const auto& [id, deco] : decos->datas()) {
      if (deco && deco->activated && deco->isScheduleDone()) ready.push_back(deco.get());
    }
    for (DecoData* deco : ready) {
      const BigInteger* hearts = heartsOf(*deco);
      // Without a level row the schedule is not restarted, so the decoration stays due and nothing
      // is lost.
      if (!hearts) continue;
      // Copied so that the amount credited and the amount added to the toast's total are the same
      // value.
      const BigInteger gained = *hearts;
      playData->increaseHeart(gained);
      // Must come before refreshCollectHeart below, which would otherwise count the hearts just
      // taken as still due. With 5 and 7 due, the button reads 7 after the first pass and 0 after
      // the second, and sum ends at 12.
      deco->startHeartSchedule();
      FieldEvents::raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
      FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, deco->decoId);
      refreshCollectHeart();
      sum += gained;
    }
  }
  // No toast appears when nothing was gained, though the sound below plays either way.
  if (sum > 0) {
    UIToastWindowCreateData toast;
    toast.desc = StringHelper::get(eString::ToastGetHeart, BigIntHelper::valueToUnit(sum));
    WindowHelper::openToastWindow(toast);
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnHeart);
}

void UIMainWindow::onOpenShopWindow(int type) {
  UIShopWindowCreateData data;
  data.tab = static_cast<UIShopWindow::eTab>(type);
  WindowHelper::openShopWindow(data);
}

void UIMainWindow::onOpenNoAdsWindow() {
  UIGameWindowCreateData data;
  // The callback may run after this window is gone, so it holds a Ref and tests it instead of
  // capturing the bare pointer.
  engine::Ref<UIMainWindow> self(this);
  data.closeLastCallback = [self] {
    if (self) self->refreshNoAds();
  };
  WindowHelper::openNoAdsWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenEventPackageWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openEventPackageWindow(data);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIMainWindow::onOpenManagerCatalogWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openManagerCatalogWindow(data);
}

void UIMainWindow::onOpenDecoWindow() {
  UIGameWindowCreateData data;
  WindowHelper::openDecoWindow(data);
}

void UIMainWindow::onRefreshProfitPerMinuteEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshProfitPerMinute();
}

void UIMainWindow::onRefreshCollectHeartEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshCollectHeart();
}

// Here the event itself carries the new state, so no record is read. Arguments of another type, or
// null, fail the cast and leave the icon as it is.
void UIMainWindow::onSetActiveAdGoldRewardIconEvent(Tamlib::Events::BaseEventArgs* args) {
  if (auto* icon = dynamic_cast<SetActiveAdGoldRewardIconEventArgs*>(args)) show(m_objAdGoldRewardIcon, icon->active());
}

void UIMainWindow::onRefreshNoAdsEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshNoAds();
}

// Loops without an end of its own, so it runs until the coroutine is stopped. Outside Core mode,
// or without an offer, the label keeps its last text.
engine::Routine UIMainWindow::coAdGoldRewardLimitTime() {
  for (;;) {
    // isInstantiated() is asked first, so the loop does not reach for a manager that is not there
    // yet.
    if (GameManager::isInstantiated() && GameManager::instance()->mode() == GameManager::eMode::Core) {
      if (const AdGoldRewardSystem* offer = adGoldRewardSystem()) showAdGoldRewardLimitTime(offer->remainTime());
    }
    // Kept outside the condition: every pass must give up the frame, or the loop would spin
    // without returning while the mode is not Core.
    co_await engine::nextFrame();
  }
}

// If wholeSeconds gives 90 on two frames running, the second returns early; at 89 the text is
// built again. A missing label returns before m_shownLimitSeconds changes, so a text never written
// is not recorded as shown.
void UIMainWindow::showAdGoldRewardLimitTime(float remainTime) {
  engine::Text* label = m_textAdGoldRewardLimitTime.get();
  if (!label) return;
  // The text depends on the whole seconds only, so it is built only when they change.
  const std::int64_t seconds = TimeHelper::wholeSeconds(remainTime);
  if (seconds == m_shownLimitSeconds) return;
  m_shownLimitSeconds = seconds;
  label->setText(TimeHelper::timeSpan_MMSS(remainTime));
}

// Covers an object destroyed without Dispose; after a Dispose, m_listening is already false and
// this does nothing.
void UIMainWindow::onDestroy() { listen(false); }

void UIMainWindow::Dispose(bool disposing) {
  // Without disposing, the quest panel and the listeners are left alone and only the base class
  // runs.
  if (disposing) {
    if (UILinearQuestPanel* quest = m_questPanel.get()) quest->Dispose();
    listen(false);
  }
  UIGameWindow::Dispose(disposing);
}
