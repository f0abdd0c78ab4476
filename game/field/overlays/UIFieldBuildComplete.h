#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/field/overlays/UIFieldObject.h"


// The button over a finished build. A tap reveals the content with its cut scene (a stall
// with its delivery), announces the purchase to the quest line and refreshes what depends
// on it; the revealed content then returns this overlay to its pool.
class UIFieldBuildComplete : public UIFieldObject {
 public:
  eFieldContent type() const { return m_type; }
  int typeId() const { return m_typeId; }
  engine::RectTransform* content() const { return m_rtContent.get(); }

  // The editor's value.
  void setContent(engine::RectTransform* content) { m_rtContent = content; }

  void initialize(eFieldContent type, int typeId, engine::Transform* target);
  // As the build overlay's, without the sound.
  void open(bool immediately) override;
  void close(bool immediately) override;
  void onClick();

 protected:
  engine::Transform* animatedPart() const override;

 private:
  engine::Ref<engine::RectTransform> m_rtContent;
  eFieldContent m_type = eFieldContent::None;
  int m_typeId = 0;
};
