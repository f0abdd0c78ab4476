#pragma once

#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/field/overlays/UIFieldObject.h"


// The build timer over a fishing spot, stall or decoration under construction: its owner
// writes the remaining time; a tap opens the build-skip window.
class UIFieldBuild : public UIFieldObject {
 public:
  eFieldContent type() const { return m_type; }
  int typeId() const { return m_typeId; }
  engine::Text* textRemainTime() const { return m_textRemainTime.get(); }
  engine::RectTransform* content() const { return m_rtContent.get(); }

  // The editor's values.
  void setContent(engine::RectTransform* content) { m_rtContent = content; }
  void setTextRemainTime(engine::Text* text) { m_textRemainTime = text; }

  void initialize(eFieldContent type, int typeId, engine::Transform* target);
  void updateRemainTime(std::string text);
  // Animated: the content grows from 0 to 1 over 0.5 s (out-back) with the start sound.
  void open(bool immediately) override;
  // Animated: the content shrinks from 1 to 0 over 0.5 s (in-back).
  void close(bool immediately) override;
  void onClick();

 protected:
  engine::Transform* animatedPart() const override;

 private:
  engine::Ref<engine::RectTransform> m_rtContent;
  engine::Ref<engine::Text> m_textRemainTime;
  eFieldContent m_type = eFieldContent::None;
  int m_typeId = 0;
};
