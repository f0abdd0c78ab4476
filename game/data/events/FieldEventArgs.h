/*
 * Carries the details of field events from the code that raises them to the code that handles
 * them. Config writes the event key into the base's m_eventType, fills the payload fields and
 * returns the same object, so the call can be passed straight on to a dispatch. Handlers then read
 * the payload through const getters. Config has to run first, because until then the fields hold
 * only their defaults, such as 0, None or false.
 */
#pragma once

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/KeyOnlyEventArgs.h"
#include "game/data/kinds/eFieldContent.h"

// An angler was hired at a fishing spot (eFieldEvent HireAngler). `fishingspotId` is
// spelled as the payload has always been named.
class HireAnglerEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  // Accepts whichever eFieldEvent value it is given, so the caller must pass the key that belongs
  // to this class. Config(type, 7) makes fishingspotId() return 7.
  HireAnglerEventArgs& Config(eFieldEvent type, int spotId) {
    m_eventType = type;
    m_fishingspotId = spotId;
    return *this;
  }
  int fishingspotId() const { return m_fishingspotId; }

 private:
  int m_fishingspotId = 0;
};

// One content's status changed (eFieldEvent RefreshContentStatus).
class RefreshContentStatusEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  RefreshContentStatusEventArgs& Config(eFieldEvent type, eFieldContent contentType, int contentId) {
    m_eventType = type;
    m_contentType = contentType;
    m_contentId = contentId;
    return *this;
  }
  eFieldContent contentType() const { return m_contentType; }
  int contentId() const { return m_contentId; }

 private:
  eFieldContent m_contentType = eFieldContent::None;
  int m_contentId = 0;
};

// Has no content type or id, so a handler cannot tell from it which content changed and has to
// treat them all as changed.
class RefreshAllContentStatusEventArgs
    : public KeyOnlyEventArgs<RefreshAllContentStatusEventArgs, eFieldEvent> {};

// The state travels in the payload, so one key serves for both switching on and switching off.
class SetActiveStallBoostEffectEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  SetActiveStallBoostEffectEventArgs& Config(eFieldEvent type, bool active) {
    m_eventType = type;
    m_active = active;
    return *this;
  }
  bool active() const { return m_active; }

 private:
  bool m_active = false;
};

// A manager's model appears at or leaves a content (eFieldEvent SetActiveManagerModel).
class SetActiveManagerModelEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  // Sets every field on each call; on a reused argument object, a field skipped here would still
  // hold the previous event's value.
  SetActiveManagerModelEventArgs& Config(eFieldEvent type, eFieldContent contentType, int contentId,
                                         int managerId, bool active) {
    m_eventType = type;
    m_contentType = contentType;
    m_contentId = contentId;
    m_managerId = managerId;
    m_active = active;
    return *this;
  }
  eFieldContent contentType() const { return m_contentType; }
  int contentId() const { return m_contentId; }
  int managerId() const { return m_managerId; }
  bool active() const { return m_active; }

 private:
  eFieldContent m_contentType = eFieldContent::None;
  int m_contentId = 0;
  int m_managerId = 0;
  bool m_active = false;
};

// Same payload as RefreshContentStatusEventArgs, but an unrelated class: the two share only
// BaseEventArgs, so one cannot stand in for the other.
class ShowLevelUpFieldEffectEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  ShowLevelUpFieldEffectEventArgs& Config(eFieldEvent type, eFieldContent contentType, int contentId) {
    m_eventType = type;
    m_contentType = contentType;
    m_contentId = contentId;
    return *this;
  }
  eFieldContent contentType() const { return m_contentType; }
  int contentId() const { return m_contentId; }

 private:
  eFieldContent m_contentType = eFieldContent::None;
  int m_contentId = 0;
};

class LeaveAdCustomerEventArgs : public KeyOnlyEventArgs<LeaveAdCustomerEventArgs, eFieldEvent> {};
