#pragma once

#include <utility>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/field/cutscenes/GameCutScene.h"

// The opening cartoon: pages turned by a timeline signal and a skip button.
// - onNextTimeIndex (a signal at the end of each page): moves to the next page time and
//   jumps there when the timeline is still before it. The last page time is never jumped
//   to: the cartoon plays on into it.
// - onSkip hides the skip button whether or not the skip takes effect.
class CartoonCutScene : public GameCutScene {
 public:
  // The editor's values.
  void setObjSkipButton(engine::GameObject* button) { m_objSkipButton = button; }
  void setNextTimes(std::vector<float> seconds) { m_nextTimes = std::move(seconds); }
  engine::GameObject* objSkipButton() const { return m_objSkipButton.get(); }
  int nextTimeIndex() const { return m_nextTimeIndex; }

  void onNextTimeIndex();
  void onSkip() override;

 private:
  engine::Ref<engine::GameObject> m_objSkipButton;
  std::vector<float> m_nextTimes;
  int m_nextTimeIndex = -1;
};
