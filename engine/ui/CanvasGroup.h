#pragma once

#include "engine/objects/GameObject.h"

namespace engine {

// Alpha and input switches for a UI subtree. Groups combine down the hierarchy (alpha
// multiplies, a false switch wins) until a group that ignores its parent groups.
class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return m_alpha; }
  // Clamped to 0..1.
  void setAlpha(float alpha);
  bool interactable() const { return m_interactable; }
  void setInteractable(bool value) { m_interactable = value; }
  bool blocksRaycasts() const { return m_blocksRaycasts; }
  void setBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
  bool ignoreParentGroups() const { return m_ignoreParentGroups; }
  void setIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

  // What the enabled groups at and above `object` allow.
  static bool allowsRaycasts(const GameObject& object);
  static bool allowsInteraction(const GameObject& object);
  static float combinedAlpha(const GameObject& object);

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParentGroups = false;
};

}  // namespace engine
