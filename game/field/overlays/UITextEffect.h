#pragma once

#include <string>

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/services/GameBasePool.h"


// A floating text ("+" amounts, "Level Up") over a point of the field: placed once at the
// point's canvas position, it rises by 50 over 1 s while fading out after 0.3 s, both in
// real time (so also while the game's time scale is 0), and then returns to its pool.
class UITextEffect : public GameBasePool {
 public:
  engine::Text* text() const { return m_text.get(); }
  engine::RectTransform* content() const { return m_content.get(); }

  // The editor's values.
  void setParts(engine::RectTransform* content, engine::Text* text) {
    m_content = content;
    m_text = text;
  }

  void initialize(std::string text, engine::Vector3 worldPosition, engine::Canvas* rootCanvas);

  void awake() override;

 protected:
  // Ends the rise and the fade, so a late completion never touches a copy taken out again.
  void pushPool() override;

 private:
  engine::Ref<engine::RectTransform> m_rectTransform;
  engine::Ref<engine::RectTransform> m_content;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::RectTransform> m_rectCanvas;
  engine::Ref<engine::CanvasGroup> m_cgContent;
  engine::Ref<engine::Camera> m_mainCamera;
};
