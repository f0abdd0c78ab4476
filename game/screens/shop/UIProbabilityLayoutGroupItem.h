#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/data/kinds/eGrade.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// One line of the draw chances: a grade and its chance (a fraction: 0.25 is 25 %).
class UIProbabilityLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  eGrade grade = eGrade::Common;
  float probability = 0.0f;
};

// A line: the grade's name and "<chance>%", the chance with up to three decimals.
class UIProbabilityLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  // Set by the template.
  void setLineLayout(engine::Text* desc, engine::Text* probability);

  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;

 private:
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<engine::Text> m_textProbability;
};
