#pragma once

namespace engine {

// The shapes a tween can take between its start and end values: the standard easing
// equations. In eases start slowly, Out eases end slowly, InOut eases do both; Back eases
// overshoot (an InBack first moves back, an OutBack passes its end and returns), Elastic
// ones spring and Bounce ones bounce.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased fraction of the way at time fraction t (0 at the start, 1 at the end). Every
// ease gives 0 at 0 and 1 at 1; between them Back and Elastic eases leave 0..1. Computed in
// single precision; the framework's easing functions (Tamlib::Ease::Easer) are these
// curves, so tweens and the framework's movers give the same bits.
float evaluateEase(Ease ease, float t);

}  // namespace engine
