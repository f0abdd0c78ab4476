#pragma once

#include <string>

#include "engine/base/BigInteger.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"

// The gold, gem and heart counters of a screen (the main window, a currency panel), which
// count up to each new balance. The screen listens to the three text events and hands them
// over; the counters' routines run on the screen.
//
// A change shows values from its `from` to its `to` over CountSeconds of real time (so a
// time scale of 0 does not hold it): each frame the real time passed so far is added up and
// the counter shows the fixed-point lerp at that share, ending in the frame that reaches
// CountSeconds on `to` exactly. A change during a count-up starts again from its own `from`.
// A screen that is not active and enabled shows `to` at once. Gold and hearts show as unit
// text, gems with thousands separators.
class CurrencyCounters {
 public:
  static constexpr float CountSeconds = 0.3f;

  // The screen's labels; any may be absent.
  void setLabels(engine::Text* gold, engine::Text* gem, engine::Text* heart);

  // The balances of the records, at once.
  void refresh();
  // A Gold, Heart or Gem text event; any other is ignored.
  void onTextLerpEvent(engine::MonoBehaviour& host, Tamlib::Events::BaseEventArgs* args);
  // Adds (or, with `add` false, removes) the host's listener of the three text events.
  template <class Host>
  static void listen(Host* host, bool add);

  static std::string goldText(const BigInteger& value);
  static std::string gemText(const BigInteger& value);

 private:
  struct Counter {
    engine::Ref<engine::Text> label;
    engine::Coroutine routine;
    bool isGem = false;
  };

  static engine::Routine coLerp(engine::Ref<engine::Text> label, BigInteger from, BigInteger to, bool isGem);
  static void show(engine::Text* label, const BigInteger& value, bool isGem);
  Counter* counterOf(eTextEvent kind);

  Counter m_gold;
  Counter m_gem{{}, {}, true};
  Counter m_heart;
};

template <class Host>
void CurrencyCounters::listen(Host* host, bool add) {
  using Listener = Tamlib::Events::EventManager::Listener;
  for (eTextEvent kind : {eTextEvent::Gold, eTextEvent::Heart, eTextEvent::Gem}) {
    if (add) {
      Tamlib::Events::EventManager::AddListener(kind, Listener(host, &Host::onTextLerpEvent));
    } else {
      Tamlib::Events::EventManager::RemoveListener(kind, Listener(host, &Host::onTextLerpEvent));
    }
  }
}
