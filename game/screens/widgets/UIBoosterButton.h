#pragma once

#include <string_view>

#include "engine/motion/Animator.h"
#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/singletons/DisposableBehaviour.h"

// The profit-boost button of the main screen. While no booster of the booster record runs,
// it plays its TV shake from the start whenever it refreshes: when it first becomes active
// and on RefreshBoosterAnimation (a booster started through its ad, or one whose time ran
// out). While a booster runs it leaves the animation as it is.
class UIBoosterButton : public Tamlib::DisposableBehaviour {
 public:
  using DisposableBehaviour::Dispose;

  static constexpr std::string_view ShakeState = "ProfitBoostButton_TvShaking";

  // The resource's value.
  void setAnimator(engine::Animator* animator) { m_animator = animator; }

  void start() override;
  void onDestroy() override;

  void refresh();
  // Bound to the button: the profit boost window.
  void onClick();
  void onRefreshBoosterAnimationEvent(Tamlib::Events::BaseEventArgs* args);

 protected:
  void Dispose(bool disposing) override;

 private:
  void stopListening();

  engine::Ref<engine::Animator> m_animator;
};
