/*
 * Takes build overlays from their pools, binds them to a content and its sign, and opens them. The
 * same code writes the countdown into an open timer, with the last shown second kept by the
 * caller, so nothing is stored here.
 */
#include "game/field/overlays/FieldBuildOverlays.h"

#include "engine/base/TimeSpan.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/text/TimeHelper.h"
#include "game/data/timers/Schedule.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/root/FieldPools.h"

UIFieldBuild* FieldBuildOverlays::openBuild(eFieldContent type, int contentId, engine::Transform* sign,
                                            bool immediately) {
  UIFieldBuild* overlay = FieldPools::popOverlay<UIFieldBuild>(ePool::UIFieldBuild);
  if (!overlay) return nullptr;
  // Binding comes before opening, so that the overlay already has its content and target when it
  // appears.
  overlay->initialize(type, contentId, sign);
  overlay->open(immediately);
  return overlay;
}

UIFieldBuildComplete* FieldBuildOverlays::openBuildComplete(eFieldContent type, int contentId,
                                                            engine::Transform* sign, bool immediately) {
  UIFieldBuildComplete* overlay = FieldPools::popOverlay<UIFieldBuildComplete>(ePool::UIFieldBuildComplete);
  if (!overlay) return nullptr;
  overlay->initialize(type, contentId, sign);
  overlay->open(immediately);
  return overlay;
}

void FieldBuildOverlays::showRemainingTime(UIFieldBuild& overlay, const Schedule& schedule,
                                           std::int64_t& shownSeconds) {
  const engine::TimeSpan remaining = schedule.remainingTime();
  // Whole seconds only: 61.9 s and 61.2 s left both give 61, so the second call returns without
  // building a text. A caller that moves on to a new overlay has to set its counter back to -1, or
  // an equal second would leave the new label unwritten.
  const std::int64_t seconds = remaining.ticks() / engine::TimeSpan::TicksPerSecond;
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  overlay.updateRemainTime(TimeHelper::timeSpan_HHMMSS(remaining));
}
