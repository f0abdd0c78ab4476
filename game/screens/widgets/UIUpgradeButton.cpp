#include "game/screens/widgets/UIUpgradeButton.h"

#include "engine/runtime/Time.h"
#include "framework/core/state/CoroutineHelper.h"

void UIUpgradeButton::awake() {
  m_button = getComponent<engine::Button>();
  if (engine::Button* engineButton = m_button.get()) engineButton->onClick() += {this, &UIUpgradeButton::onClick};
}

void UIUpgradeButton::onDestroy() {
  if (engine::Button* engineButton = m_button.get()) engineButton->onClick() -= {this, &UIUpgradeButton::onClick};
}

engine::MonoBehaviour* UIUpgradeButton::host() {
  if (engine::MonoBehaviour* set = owner.get()) return set;
  return this;
}

void UIUpgradeButton::onPointerDown(const engine::PointerEventData& eventData) {
  (void)eventData;
  if (isRepeating()) {
    stopRepeat();
    return;
  }
  m_repeatHost = host();
  Tamlib::CoroutineHelper::startCoroutine(m_repeatHost.get(), m_coRepeat, coRepeat());
}

void UIUpgradeButton::onPointerUp(const engine::PointerEventData& eventData) {
  (void)eventData;
  stopRepeat();
}

void UIUpgradeButton::stopRepeat() {
  if (engine::MonoBehaviour* repeatHost = m_repeatHost.get()) {
    Tamlib::CoroutineHelper::stopCoroutine(repeatHost, m_coRepeat);
  }
  m_coRepeat.reset();
}

void UIUpgradeButton::onClick() { onUpgrade(); }

void UIUpgradeButton::onUpgrade() {
  if (upgradeCallback) upgradeCallback();
}

engine::Routine UIUpgradeButton::coRepeat() {
  // The times are counted from the press, so that frames that do not end on a repeat's time
  // do not push the later repeats back. At most one repeat a frame: after a long frame the
  // next one comes an interval later.
  float held = 0.0f;
  float next = RepeatDelaySeconds;
  for (;;) {
    co_await engine::nextFrame();
    held += engine::Time::deltaTime();
    if (held < next) continue;
    onUpgrade();
    next += RepeatIntervalSeconds;
    if (next <= held) next = held + RepeatIntervalSeconds;
  }
}
