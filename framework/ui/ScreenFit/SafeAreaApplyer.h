#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

// Fits its rectangle's anchors to the screen's safe area on the chosen axes, each time it
// is enabled; the offsets stay as they are.
class SafeAreaApplyer : public engine::MonoBehaviour {
 public:
  explicit SafeAreaApplyer(bool isWidth = true, bool isHeight = true) : m_isWidth(isWidth), m_isHeight(isHeight) {}
  void awake() override;
  void onEnable() override { apply(); }
  void apply();

 private:
  bool m_isWidth = true;
  bool m_isHeight = true;
  engine::RectTransform* m_rectTransform = nullptr;
};
