#pragma once

#include <cstdint>

#include "game/data/kinds/eFieldContent.h"

namespace engine {
class Transform;
}
class Schedule;
class UIFieldBuild;
class UIFieldBuildComplete;

// The overlays of a content under construction, shared by fishing spots and stalls: the
// build timer while the build runs, then the build-complete button. Each is taken from its
// pool, put under the field canvas, set up for the content over its sign and opened (at once
// when asked); null when the pool gives none (logged).
class FieldBuildOverlays {
 public:
  static UIFieldBuild* openBuild(eFieldContent type, int contentId, engine::Transform* sign, bool immediately);
  static UIFieldBuildComplete* openBuildComplete(eFieldContent type, int contentId, engine::Transform* sign,
                                                 bool immediately);

  // Shows the build's remaining time as H:MM:SS. The text is built only when the whole
  // seconds shown change: `shownSeconds` keeps the last ones (start it at -1).
  static void showRemainingTime(UIFieldBuild& overlay, const Schedule& schedule, std::int64_t& shownSeconds);
};
