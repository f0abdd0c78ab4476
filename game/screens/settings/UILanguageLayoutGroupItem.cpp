/*
 * Draws one language row and carries out the change of language. setItemLayout stores the widgets
 * and colours, and initialize takes the row from the create data, writes its name and picks the
 * colours by comparing it with the saved language. A tap opens a question, and its confirm stores
 * the choice and reloads the game.
 */
#include "game/screens/settings/UILanguageLayoutGroupItem.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/EnumNames.h"
#include "engine/base/FailIf.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/SettingDB.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/settings/UILanguageLayoutGroupItemCreateData.h"

void UILanguageLayoutGroupItem::setItemLayout(const Layout& layout) {
  m_textLanguage = layout.language;
  m_imgSelectBg = layout.selectBg;
  m_selectedBgColor = layout.selectedBgColor;
  m_unselecteBgColor = layout.unselectedBgColor;
  m_selectedTextColor = layout.selectedTextColor;
  m_unselecteTextColor = layout.unselectedTextColor;
}

void UILanguageLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  // The cast gives null for create data of another type, so that case and data without a row both
  // end at the check below, before the row is read.
  const auto* languageData = dynamic_cast<UILanguageLayoutGroupItemCreateData*>(data);
  m_languageRow = languageData ? languageData->languageRow : nullptr;
  HARBOUR_FAIL_IF(!m_languageRow, , "A language item has no Language row");
  gameObject()->setName(std::string(ObjectPrefix) + std::string(engine::enumName(m_languageRow->languageType())));
  if (m_textLanguage) m_textLanguage->setText(StringHelper::get(m_languageRow->stringLinkId()));
  if (m_languageRow->languageType() == DBHelper::get<SettingDB>()->language()) {
    select();
  } else {
    unselect();
  }
}

void UILanguageLayoutGroupItem::select() {
  if (m_imgSelectBg) m_imgSelectBg->setColor(m_selectedBgColor);
  if (m_textLanguage) m_textLanguage->setColor(m_selectedTextColor);
}

void UILanguageLayoutGroupItem::unselect() {
  if (m_imgSelectBg) m_imgSelectBg->setColor(m_unselecteBgColor);
  if (m_textLanguage) m_textLanguage->setColor(m_unselecteTextColor);
}

void UILanguageLayoutGroupItem::onClick() {
  if (!m_languageRow) return;
  const eLanguage language = m_languageRow->languageType();
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.desc = StringHelper::get(eString::MsgAskChangeLanguage);
  // Captures the language by value and not the item, because the callback runs after onClick has
  // returned and must not depend on this row still existing.
  message.confirmCallback = [language] {
    // Saved before the reload, since initialize reads SettingDB to decide which row gets the
    // selected colours.
    DBHelper::get<SettingDB>()->setLanguage(language);
    GameSettings::instance()->app().setLanguage(language);
    GameScreenServices::reload(eLoadData::Reload);
  };
  WindowHelper::openMsgWindow(message);
}
