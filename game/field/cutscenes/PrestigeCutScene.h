#pragma once

#include <memory>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/field/cutscenes/GameCutScene.h"

// The move to the next harbour. While it plays, the new harbour's name is shown, the
// interfaces are hidden, the camera is in Prestige (which puts its pose back when it ends)
// and the music fades out over 1 s; when it ends the interfaces fade back in, the camera
// returns to Game and the music fades back to full volume over 1 s.
class PrestigeCutScene : public GameCutScene {
 public:
  static constexpr float kMusicFade = 1.0f;

  engine::Text* textPrestigeName() const { return m_textPrestigeName.get(); }
  // The editor's value.
  void setTextPrestigeName(engine::Text* text) { m_textPrestigeName = text; }

  void initialize(const std::shared_ptr<CutSceneCreateData>& createData) override;
  void onDone() override;

 private:
  engine::Ref<engine::Text> m_textPrestigeName;
};
