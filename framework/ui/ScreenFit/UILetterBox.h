#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

// A letter-box bar at the top or the bottom of its parent: stretched over the parent when
// created, and each time it is enabled cut to the share of the root canvas's height that
// lies beyond 55/64 of it. A box marked both top and bottom (or neither) stays stretched.
class UILetterBox : public engine::MonoBehaviour {
 public:
  static constexpr float BarFactor = 0.859375f;  // 55/64

  UILetterBox(bool top = false, bool bottom = false, engine::RectTransform* rootCanvasRectTransform = nullptr)
      : m_top(top), m_bottom(bottom), m_rootCanvasRectTransform(rootCanvasRectTransform) {}
  void awake() override;
  void onEnable() override;

 private:
  bool m_top = false;
  bool m_bottom = false;
  engine::RectTransform* m_rootCanvasRectTransform = nullptr;
  engine::RectTransform* m_cachedRectTransform = nullptr;
};
