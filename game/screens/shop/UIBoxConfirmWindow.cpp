/*
 * Fills the purchase question from its create data and holds the purchase until a confirm.
 * initialize looks up the box for its name and icon and stores the callback; onClick takes the
 * callback out of the member, runs it, then plays the sound and closes.
 */
#include "game/screens/shop/UIBoxConfirmWindow.h"

#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/shop/UIBoxConfirmWindowCreateData.h"

void UIBoxConfirmWindow::setConfirmLayout(engine::Text* title, engine::Image* icon, engine::Text* desc) {
  m_textTitle = title;
  m_imgIcon = icon;
  m_textDesc = desc;
}

void UIBoxConfirmWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const UIBoxConfirmWindowCreateData defaults;
  const auto* data = dynamic_cast<const UIBoxConfirmWindowCreateData*>(&createData);
  // Create data of another type falls back to box id 0, count 0 and an empty callback, so a
  // confirm then just sounds and closes.
  if (!data) data = &defaults;
  if (const auto* box = GameTableManager::instance()->getRow<ManagerBoxRow>(eTable::ManagerBox, data->managerboxId)) {
    if (m_textTitle) m_textTitle->setText(StringHelper::get(box->nameId()));
    if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(box->iconName()));
  }
  if (m_textDesc) m_textDesc->setText(StringHelper::get(eString::MsgPurchaseManagerBoxCount, data->count));
  m_confirmCallback = data->confirmCallback;
}

void UIBoxConfirmWindow::onClick() {
  // Taken first: the purchase may open windows, and this one must not run it twice.
  std::function<void()> purchase = std::move(m_confirmCallback);
  // A moved-from std::function has an unspecified value; this assignment is what guarantees that a
  // second click finds nothing to run.
  m_confirmCallback = nullptr;
  if (purchase) purchase();
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  close(nullptr);
}
