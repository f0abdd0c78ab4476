#pragma once

#include <functional>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

// A press-and-hold upgrade button, on the object of an engine button. Held down, it upgrades
// RepeatDelaySeconds after the press and then every RepeatIntervalSeconds of game time
// until released; the engine button's click (a press released over it) upgrades once more.
// A hold of 0.45 s thus upgrades at 0.2, 0.3 and 0.4 s and at the release. A press while the
// repeat runs only stops it. The repeat also stops with the time scale at 0 (it counts game
// time) and when its host (owner, or the button itself) is deactivated or destroyed.
//
// The repeat does not look at the engine button's interactable state: an owner that switches
// the button off checks in its callback whether the upgrade can be made.
class UIUpgradeButton : public engine::MonoBehaviour,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler {
 public:
  static constexpr float RepeatDelaySeconds = 0.2f;
  static constexpr float RepeatIntervalSeconds = 0.1f;

  // Set by the owner of the button.
  std::function<void()> upgradeCallback;
  // The component the repeat runs on; the button itself when unset.
  engine::Ref<engine::MonoBehaviour> owner;

  engine::Button* button() const { return m_button.get(); }
  void setButton(engine::Button* button) { m_button = button; }
  bool isRepeating() const { return m_coRepeat.isRunning(); }

  // Finds the engine button and binds its click to onClick.
  void awake() override;
  void onDestroy() override;

  void onPointerDown(const engine::PointerEventData& eventData) override;
  void onPointerUp(const engine::PointerEventData& eventData) override;
  virtual void onClick();
  // Runs upgradeCallback when set.
  virtual void onUpgrade();

 private:
  engine::Routine coRepeat();
  void stopRepeat();
  engine::MonoBehaviour* host();

  engine::Ref<engine::MonoBehaviour> m_repeatHost;
  engine::Coroutine m_coRepeat;
  engine::Ref<engine::Button> m_button;
};
