/*
 * Carries the stall or customer that an entrance event is about, as a plain pointer next to the
 * event key.
 */
#pragma once

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"

// Forward declarations are enough, since only pointers are stored here.
class Customer;
class Stall;

// A stall became free (eEntranceEvent PushEmptyStall).
class PushEmptyStallEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  PushEmptyStallEventArgs& Config(eEntranceEvent type, Stall* stall) {
    m_eventType = type;
    // Stored as given and not owned: this class does not delete it.
    m_stall = stall;
    return *this;
  }
  Stall* stall() const { return m_stall; }

 private:
  Stall* m_stall = nullptr;
};

// A customer was spawned (eEntranceEvent PushVisitor).
class PushVisitorEventArgs : public Tamlib::Events::BaseEventArgs {
 public:
  PushVisitorEventArgs& Config(eEntranceEvent type, Customer* customer) {
    m_eventType = type;
    m_customer = customer;
    return *this;
  }
  Customer* customer() const { return m_customer; }

 private:
  Customer* m_customer = nullptr;
};
