/*
 * Shows a box's name, icon and draw chances from its table row. initialize resolves the row, turns
 * its two parallel columns of grades and chances into list data and reloads the list; Dispose
 * releases that list before the window base.
 */
#include "game/screens/shop/UIManagerBoxWindow.h"

#include <algorithm>
#include <memory>

#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/shop/UIManagerBoxWindowCreateData.h"
#include "game/screens/shop/UIProbabilityLayoutGroup.h"
#include "game/screens/shop/UIProbabilityLayoutGroupItem.h"

void UIManagerBoxWindow::setBoxLayout(engine::Text* name, engine::Image* icon, UIProbabilityLayoutGroup* layoutGroup) {
  m_textName = name;
  m_imgIcon = icon;
  m_layoutGroup = layoutGroup;
}

void UIManagerBoxWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const UIManagerBoxWindowCreateData defaults;
  const auto* data = dynamic_cast<const UIManagerBoxWindowCreateData*>(&createData);
  if (!data) data = &defaults;
  const auto* box = GameTableManager::instance()->getRow<ManagerBoxRow>(eTable::ManagerBox, data->managerboxId);
  // Without a row the name, the icon and the list keep what they had.
  if (!box) return;
  if (m_textName) m_textName->setText(StringHelper::get(box->nameId()));
  if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(box->iconName()));
  UIProbabilityLayoutGroup* list = m_layoutGroup.get();
  if (!list) return;
  // Emptied first, so that a repeated set-up does not append to the former lines.
  list->clearDatas();
  // A grade without a chance has no line.
  const std::size_t lines = std::min(box->gradeTypes().size(), box->probabilities().size());
  for (std::size_t i = 0; i < lines; ++i) {
    auto line = std::make_shared<UIProbabilityLayoutGroupItemCreateData>();
    line->grade = box->gradeTypes()[i];
    line->probability = box->probabilities()[i];
    list->addData(line);
  }
  // One reload after the whole data is in, not one per line.
  list->reload();
}

void UIManagerBoxWindow::Dispose(bool disposing) {
  if (disposing && m_layoutGroup) m_layoutGroup->Dispose();
  UIGameWindow::Dispose(disposing);
}
