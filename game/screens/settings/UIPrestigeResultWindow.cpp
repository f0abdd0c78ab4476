/*
 * Shows the tier the player holds after a prestige. The template passes the icon, title and
 * ability widgets through setResultLayout, and initialize fills them from the Prestige row of the
 * play record's curPrestigeId. The opener passes no tier, so curPrestigeId must be written before
 * this window opens, as UIPrestigeWindow::buy does.
 */
#include "game/screens/settings/UIPrestigeResultWindow.h"

#include "engine/base/FailIf.h"
#include "engine/ui/Button.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/settings/UIPrestigeWindow.h"

void UIPrestigeResultWindow::setResultLayout(engine::Image* icon, engine::Text* title, engine::Text* ability) {
  m_imgIcon = icon;
  m_textTitle = title;
  m_textAbility = ability;
}

void UIPrestigeResultWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  // Without play data the id is 0 and takes the same path as a real one; a missing row is caught
  // by the check below before it is read.
  const int prestigeId = play ? play->curPrestigeId : 0;
  const auto* row = GameTableManager::instance()->getRow<PrestigeRow>(eTable::Prestige, prestigeId);
  HARBOUR_FAIL_IF(!row, , "The prestige result has no Prestige row {0}", prestigeId);
  if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(row->iconName()));
  if (m_textTitle) m_textTitle->setText(StringHelper::get(row->nameId()));
  // Uses the prestige page's own formatting, so both windows word the bonus alike.
  if (m_textAbility) m_textAbility->setText(UIPrestigeWindow::abilityText(*row));
}

// A dimmed screen with a panel: the new tier's icon, its name over it and its bonus under
// it, a close button in the corner.
void UIPrestigeResultWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIPrestigeResultWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 900.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "PrestigeResultCloseButton", {120.0f, 120.0f}, {380.0f, 390.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  engine::Text* title = WindowLayout::label(box, "TextTitle", {700.0f, 100.0f}, {0.0f, 300.0f}, 56);
  // The icon spans 190 to -110, between the title's lower edge at 250 and the ability text's upper
  // edge at -200.
  engine::Image* icon = WindowLayout::panel(box, "ImgIcon", {300.0f, 300.0f}, {0.0f, 40.0f});
  engine::Text* ability = WindowLayout::label(box, "TextAbility", {700.0f, 100.0f}, {0.0f, -250.0f}, 44);
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // Title and ability have the same type, so swapping them would still compile and show each text
  // in the other's place.
  window->setResultLayout(icon, title, ability);
}
