/*
 * Fills one line of the draw chances, turning the grade into its name and the fraction into a
 * percent text.
 */
#include "game/screens/shop/UIProbabilityLayoutGroupItem.h"

#include "engine/base/Format.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"

void UIProbabilityLayoutGroupItem::setLineLayout(engine::Text* desc, engine::Text* probability) {
  m_textDesc = desc;
  m_textProbability = probability;
}

void UIProbabilityLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  const auto* line = dynamic_cast<const UIProbabilityLayoutGroupItemCreateData*>(data);
  // Data of another type leaves both labels as they are.
  if (!line) return;
  if (m_textDesc) m_textDesc->setText(StringHelper::get(line->grade));
  // In single precision, as the table holds it: 0.1 reads 10, not 10.000000149.
  const float percent = line->probability * 100.0f;
  // Trailing zeros are dropped: 0.125 reads 12.5 and 0.00125 reads 0.125 before the percent text
  // is put around it.
  if (m_textProbability) m_textProbability->setText(StringHelper::get(eString::Percent, engine::format("{0:0.###}", percent)));
}
