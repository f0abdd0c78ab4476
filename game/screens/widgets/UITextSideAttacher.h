#pragma once

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Keeps two widgets (either may be absent) beside the text of the label on its object: each
// time the label is rebuilt or the attacher is enabled, with w the text's preferred width
// (at most the label's rectangle's width) and x the label's anchored x, the left widget moves
// to x - (w / 2 + spacing) and the right one to x + w / 2 + spacing, both keeping their y.
// Nothing moves while w stays what it was.
class UITextSideAttacher : public engine::MonoBehaviour {
 public:
  // The resource's values.
  void setLayout(engine::RectTransform* left, engine::RectTransform* right, float spacing);

  // Finds the label and listens to its rebuild notice.
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  void run();

 private:
  engine::Ref<engine::Text> m_text;
  float m_prevPreferrdWidth = 0.0f;
  engine::Ref<engine::RectTransform> m_left;
  engine::Ref<engine::RectTransform> m_right;
  float m_spacing = 0.0f;
};
