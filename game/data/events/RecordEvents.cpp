/*
 * Turns changes in the records into events for the interface and the field. The public methods
 * pick the keys and payloads, and the file-local helpers do the same three steps for them:
 * allocate an argument object, configure it, invoke it. No state is kept here and the old and new
 * amounts are not compared, so calling goldChanged with equal values still raises its whole group.
 */
#include "game/data/events/RecordEvents.h"

#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/events/UIEventArgs.h"

using Tamlib::Events::EventManager;
using Tamlib::Events::EventManagerEx;

namespace {
// Args cannot be deduced and is named at the call, while Key follows from the argument. It suits
// classes whose Config takes the key alone; events with a payload are written out in full.
template <class Args, class Key>
void raise(Key key) {
  EventManagerEx::Invoke(EventManager::Allocate<Args>()->Config(key));
}

// Passes nullptr as the sender, since a static record event has no game object behind it.
void textLerp(eTextEvent key, const BigInteger& from, const BigInteger& to) {
  EventManagerEx::Invoke(EventManager::Allocate<UITextLerpEventArgs>()->Config(key, nullptr, from, to));
}

void linearQuest(eQuestType type) {
  EventManagerEx::Invoke(
      EventManager::Allocate<UIRefreshLinearQuestEvent>()->Config(eUIEvent::RefreshLinearQuest, type));
}
}  // namespace

// A change from 100 to 250 sends both amounts with the text event only; the four events after it
// carry no amount, so their handlers must get the current gold elsewhere.
void RecordEvents::goldChanged(const BigInteger& from, const BigInteger& to) {
  textLerp(eTextEvent::Gold, from, to);
  raise<RefreshQuickUpgradeButtonEventArgs>(eUIEvent::RefreshQuickUpgradeButton);
  linearQuest(eQuestType::GoldGet);
  notifyMark(eUINotifyMarkEvent::All);
  raise<RefreshGoldCostButtonEventArgs>(eUIEvent::RefreshGoldCostButton);
}

// Follows the gold sequence without a quick upgrade refresh.
void RecordEvents::heartChanged(const BigInteger& from, const BigInteger& to) {
  textLerp(eTextEvent::Heart, from, to);
  linearQuest(eQuestType::HeartGet);
  notifyMark(eUINotifyMarkEvent::All);
  raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
}

// Gems are counted in int, so both amounts are widened to BigInteger for the shared text event. No
// quest or cost button event follows.
void RecordEvents::gemChanged(int from, int to) {
  textLerp(eTextEvent::Gem, BigInteger(from), BigInteger(to));
  notifyMark(eUINotifyMarkEvent::Deco);
}

void RecordEvents::notifyMark(eUINotifyMarkEvent kind) {
  EventManagerEx::Invoke(EventManager::Allocate<UINotifyMarkEventArgs>()->Config(eUIEvent::RefreshNotifyMark, kind));
}

void RecordEvents::refreshCollectHeart() {
  raise<UIRefreshCollectHeartEventArgs>(eUIEvent::RefreshCollectHeart);
}

void RecordEvents::refreshAllContentStatus() {
  raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
}

void RecordEvents::refreshProfitPerMinute() {
  raise<UIRefreshProfitPerMinuteEventArgs>(eUIEvent::RefreshProfitPerMinute);
}

void RecordEvents::setActiveStallBoostEffect(bool active) {
  EventManagerEx::Invoke(EventManager::Allocate<SetActiveStallBoostEffectEventArgs>()->Config(
      eFieldEvent::SetActiveStallBoostEffect, active));
}

void RecordEvents::refreshBoosterAnimation() {
  raise<RefreshBoosterAnimationEventArgs>(eUIEvent::RefreshBoosterAnimation);
}

void RecordEvents::dockAmount() { raise<RefreshFieldAmountEventArgs>(eFieldUIEvent::DockAmount); }

void RecordEvents::refreshFishStorage() {
  raise<UIRefreshFishStorageEventArgs>(eUIEvent::RefreshFishStorage);
}
