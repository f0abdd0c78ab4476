#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/UIPanel.h"
#include "game/data/kinds/eFocusType.h"

// The tutorial's mask: a dark panel with a hole (a circle or a rectangle) over the object the
// player must tap. The tutorial creates it from FocusPanelPath on the tutorial canvas.
//
// The hole's rectangle is one unit square in the resource, so its scale is its size.
class UIFocusPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  static constexpr std::string_view FocusPanelPath = "UI/Panel/UIFocusPanel";
  static constexpr float FocusAlpha = 0.8f;

  // The template at FocusPanelPath.
  static void buildTemplate(engine::GameObject& root);

  // The resource's values: the hole's rectangle and image, and its two shapes.
  void setLayout(engine::RectTransform* circleMask, engine::Image* imgMask,
                 std::shared_ptr<engine::Sprite> circleSprite, std::shared_ptr<engine::Sprite> rectSprite);
  engine::RectTransform* circleMask() const { return m_circleMask.get(); }

  // Places the hole over the target (a UI object): its shape by focusType (None keeps it), at
  // once 2.25 times the target's size with the panel clear, then together the panel's alpha
  // to FocusAlpha over fadeDuration and the hole to 1.5 times the target's size over
  // scaleDuration, both out-quad; endCallback (may be null) when both are done. A target
  // without a rectangle leaves everything as it is and runs endCallback at once.
  void focus(engine::GameObject* target, eFocusType focusType, float fadeDuration, float scaleDuration,
             std::function<void()> endCallback);
  // Fades the panel out over the duration, then runs endCallback (may be null).
  void unfocus(float duration, std::function<void()> endCallback);

 protected:
  // Destroys the panel's object.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<engine::RectTransform> m_circleMask;
  engine::Ref<engine::Image> m_imgMask;
  std::shared_ptr<engine::Sprite> m_circleSprite;
  std::shared_ptr<engine::Sprite> m_rectSprite;
};
