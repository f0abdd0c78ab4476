/*
 * Holds the payloads of interface events, from whole panels down to single manager cards. A raiser
 * allocates one of these objects, calls Config with an eUIEvent key and the details, and invokes
 * it; handlers read the details back through the getters. Classes without details inherit Config
 * from KeyOnlyEventArgs and pass themselves as its Self parameter, so the call returns their own
 * type instead of the base. Config does not check that the key fits the class, so the two must be
 * matched where the event is raised.
 */
#pragma once

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/KeyOnlyEventArgs.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eLookAroundState.h"
#include "game/data/kinds/eManager.h"
#include "game/data/kinds/eQuestType.h"

// Argument classes of the eUIEvent keys (screens, panels and list items).

// The quest line of a quest type may have moved (RefreshLinearQuest).
class UIRefreshLinearQuestEvent : public Tamlib::Events::BaseEventArgs {
 public:
  // RecordEvents passes GoldGet after a gold change and HeartGet after a heart change, which lets
  // a handler ignore quests of other types.
  UIRefreshLinearQuestEvent& Config(eUIEvent type, eQuestType questType) {
    m_eventType = type;
    m_questType = questType;
    return *this;
  }
  eQuestType questType() const { return m_questType; }

 private:
  // The default is a real quest type, not an empty marker, so an object that was never configured
  // cannot be recognised by this value.
  eQuestType m_questType = eQuestType::FishingSpotBuyByType;
};

class UIRefreshProfitPerMinuteEventArgs
    : public KeyOnlyEventArgs<UIRefreshProfitPerMinuteEventArgs, eUIEvent> {};

// Raised last by goldChanged, as the heart counterpart below is by heartChanged; gemChanged raises
// neither.
class RefreshGoldCostButtonEventArgs
    : public KeyOnlyEventArgs<RefreshGoldCostButtonEventArgs, eUIEvent> {};

class RefreshHeartCostButtonEventArgs
    : public KeyOnlyEventArgs<RefreshHeartCostButtonEventArgs, eUIEvent> {};

class RefreshQuickUpgradeButtonEventArgs
    : public KeyOnlyEventArgs<RefreshQuickUpgradeButtonEventArgs, eUIEvent> {};

class RefreshManagerSlotPanelArgs
    : public KeyOnlyEventArgs<RefreshManagerSlotPanelArgs, eUIEvent> {};

// Names the card by manager id only, so a handler has to compare it with the id of the card it
// shows.
class SelectManagerCardEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  SelectManagerCardEventArgs& Config(eUIEvent type, int managerId) {
    m_eventType = type;
    m_managerId = managerId;
    return *this;
  }
  int managerId() const { return m_managerId; }

 private:
  int m_managerId = 0;
};

class ShowCatalogManagerGroupEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  ShowCatalogManagerGroupEventArgs& Config(eUIEvent type, eManager managerType) {
    m_eventType = type;
    m_managerType = managerType;
    return *this;
  }
  eManager managerType() const { return m_managerType; }

 private:
  // As with the quest type above, the default names an actual manager kind and does not mean
  // "unset".
  eManager m_managerType = eManager::FishingSpot;
};

class ShowStallWindowTabContentArgs : public Tamlib::Events::BaseEventArgs {
 public:
  // The tab is chosen by content kind, and None is accepted like the other values, so a handler
  // should be ready for it.
  ShowStallWindowTabContentArgs& Config(eUIEvent type, eFieldContent contentType) {
    m_eventType = type;
    m_contentType = contentType;
    return *this;
  }
  eFieldContent contentType() const { return m_contentType; }

 private:
  eFieldContent m_contentType = eFieldContent::None;
};

// Identical in payload to SelectManagerCardEventArgs; only the class and the key passed to Config
// tell the two events apart.
class RefreshManagerCardEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  RefreshManagerCardEventArgs& Config(eUIEvent type, int managerId) {
    m_eventType = type;
    m_managerId = managerId;
    return *this;
  }
  int managerId() const { return m_managerId; }

 private:
  int m_managerId = 0;
};

class SetActiveManagerCardOutline : public Tamlib::Events::BaseEventArgs {
 public:
  // Mind the argument order: int and bool convert into each other silently, so Config(type, true,
  // 5) would compile and store manager id 1 with active true.
  SetActiveManagerCardOutline& Config(eUIEvent type, int managerId, bool active) {
    m_eventType = type;
    m_managerId = managerId;
    m_active = active;
    return *this;
  }
  int managerId() const { return m_managerId; }
  bool active() const { return m_active; }

 private:
  int m_managerId = 0;
  bool m_active = false;
};

class UIRefreshFishStorageEventArgs
    : public KeyOnlyEventArgs<UIRefreshFishStorageEventArgs, eUIEvent> {};

// Notify marks of a kind re-apply themselves; All reaches every mark (RefreshNotifyMark).
class UINotifyMarkEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  // Takes two keys of different enums: type selects the event itself, while notifyType narrows
  // which marks it concerns. Gold and heart changes pass All, gem changes pass Deco.
  UINotifyMarkEventArgs& Config(eUIEvent type, eUINotifyMarkEvent notifyType) {
    m_eventType = type;
    m_notifyType = notifyType;
    return *this;
  }
  eUINotifyMarkEvent notifyType() const { return m_notifyType; }

 private:
  // None, unlike All, keeps an unconfigured object from addressing every mark.
  eUINotifyMarkEvent m_notifyType = eUINotifyMarkEvent::None;
};

class UIRefreshCollectHeartEventArgs
    : public KeyOnlyEventArgs<UIRefreshCollectHeartEventArgs, eUIEvent> {};

// Carries the wanted state rather than a toggle, so raising it twice with the same value asks for
// the same result.
class SetActiveAdGoldRewardIconEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  SetActiveAdGoldRewardIconEventArgs& Config(eUIEvent type, bool active) {
    m_eventType = type;
    m_active = active;
    return *this;
  }
  bool active() const { return m_active; }

 private:
  bool m_active = false;
};

// The window's target state is sent whole; the previous state is not included.
class SetLookAroundWindowStateEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  SetLookAroundWindowStateEventArgs& Config(eUIEvent type, eLookAroundState state) {
    m_eventType = type;
    m_state = state;
    return *this;
  }
  eLookAroundState state() const { return m_state; }

 private:
  eLookAroundState m_state = eLookAroundState::None;
};

class RefreshBoosterAnimationEventArgs
    : public KeyOnlyEventArgs<RefreshBoosterAnimationEventArgs, eUIEvent> {};

class RefreshNoAdsEventArgs
    : public KeyOnlyEventArgs<RefreshNoAdsEventArgs, eUIEvent> {};
