#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A slide switch: a frame whose colour and a knob whose place show on or off. Its owner gives
// it the state and a callback that answers the new state when the switch is clicked; the
// knob then slides there over SlideSeconds.
class UISlideToggle : public engine::MonoBehaviour {
 public:
  static constexpr float SlideSeconds = 0.25f;

  // The resource's values: the frame with its two colours, the knob and its two places.
  void setLayout(engine::Image* frame, engine::Color enableColor, engine::Color disableColor,
                 engine::RectTransform* circle, engine::RectTransform* enablePoint,
                 engine::RectTransform* disablePoint);

  bool isEnable() const { return m_isEnable; }

  // Takes the state and the callback and shows the state at once.
  void initialize(bool enabled, std::function<bool()> onSlide);
  // The frame's colour and the knob's place of that state, at once or over SlideSeconds
  // (the tween library's default ease). A slide still running is cut off where it is.
  void slide(bool enabled, bool immediately);
  // Bound to the switch: the callback's answer becomes the state (without a callback the
  // state stays), then the knob slides to it.
  void onClick();

 private:
  engine::Ref<engine::Image> m_imgFrame;
  engine::Color m_frameEnableColor = engine::Color::white();
  engine::Color m_frameDisableColor = engine::Color::white();
  engine::Ref<engine::RectTransform> m_rectCircle;
  engine::Ref<engine::RectTransform> m_rectEnablePoint;
  engine::Ref<engine::RectTransform> m_rectDisablePoint;
  bool m_isEnable = false;
  std::function<bool()> m_onSlide;
};
