/*
 * Ties the settings controls to the SettingDB record: the switches, resolution images and language
 * name are filled from it, and the switch and resolution handlers write their change straight
 * back. The template passes the controls in through setSettingLayout, which has to come before
 * initialize, because an unset control is silently skipped. Cloud save and load are asynchronous:
 * the request starts the wait screen, the answer arrives in a callback that holds a Ref to the
 * window, and the result methods end the wait and pick the message.
 */
#include "game/screens/settings/UISettingWindow.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/runtime/Application.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eResolution.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingWait.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/SettingDB.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/LanguageTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/widgets/UISlideToggle.h"

void UISettingWindow::setSettingLayout(const Layout& layout) {
  m_bgmToggle = layout.bgmToggle;
  m_seToggle = layout.seToggle;
  m_shadowToggle = layout.shadowToggle;
  m_antialiasToggle = layout.antialiasToggle;
  m_imgLowResolution = layout.lowResolution;
  m_imgMidiumResolution = layout.midiumResolution;
  m_imgHighResolution = layout.highResolution;
  m_enableColor = layout.enableColor;
  m_disableColor = layout.disableColor;
  m_textLanguage = layout.language;
  m_textVersion = layout.version;
}

void UISettingWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  initializeToggles();
  refresh();
  // Set once here, since refresh does not touch the version text.
  if (m_textVersion) m_textVersion->setText("ver " + engine::Application::version());
}

void UISettingWindow::initializeToggles() {
  // Dereferenced without a check, here and in the handlers, so the SettingDB record has to exist
  // before this window is opened.
  const SettingDB& setting = *DBHelper::get<SettingDB>();
  // The switches are parts of this window and never outlive it.
  auto bind = [this](const engine::Ref<UISlideToggle>& toggle, bool state, bool (UISettingWindow::*handler)()) {
    // The callback returns the state read back from the record after the flip: for a setting saved
    // as true, a tap yields false.
    if (toggle) toggle->initialize(state, [this, handler] { return (this->*handler)(); });
  };
  bind(m_bgmToggle, setting.activeBgm(), &UISettingWindow::onBgmOnOff);
  bind(m_seToggle, setting.activeSE(), &UISettingWindow::onSeOnOff);
  bind(m_shadowToggle, setting.activeShadow(), &UISettingWindow::onShadowOnOff);
  bind(m_antialiasToggle, setting.activeAntialias(), &UISettingWindow::onAntialiasOnOff);
}

void UISettingWindow::refresh() {
  const SettingDB& setting = *DBHelper::get<SettingDB>();
  const int resolution = static_cast<int>(setting.resolution());
  // The value serves as an index below, so anything outside 0 to 2 skips the colouring and the
  // images keep the colours they had.
  if (resolution >= 0 && resolution <= 2) {
    // The order has to follow the numbering of eResolution. With 1 saved, the second image gets
    // the enable colour, the first and third the disable colour.
    const engine::Ref<engine::Image>* images[] = {&m_imgLowResolution, &m_imgMidiumResolution, &m_imgHighResolution};
    for (int index = 0; index < 3; ++index) {
      if (*images[index]) (*images[index])->setColor(index == resolution ? m_enableColor : m_disableColor);
    }
  }
  const auto* languages = GameTableManager::instance()->getTable<LanguageTable>(eTable::Language);
  // A missing table or an unknown language gives no row, and the label then keeps its previous
  // text.
  const LanguageRow* row = languages ? languages->getRow(setting.language()) : nullptr;
  if (row && m_textLanguage) m_textLanguage->setText(StringHelper::get(row->stringLinkId()));
}

bool UISettingWindow::onBgmOnOff() {
  SettingDB& setting = *DBHelper::get<SettingDB>();
  setting.setActiveBgm(!setting.activeBgm());
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  // Read back after the flip, so the volume follows the new state: music that was on is stored as
  // false and set to 0.0. The play list is muted here, not stopped.
  engine::AudioMiddleware::setPlayListMasterVolume(setting.activeBgm() ? 1.0f : 0.0f);
  return setting.activeBgm();
}

bool UISettingWindow::onSeOnOff() {
  SettingDB& setting = *DBHelper::get<SettingDB>();
  setting.setActiveSE(!setting.activeSE());
  // The click is requested while the old master volume still applies. Below the volume change it
  // would be requested at 0.0 whenever effects are switched off.
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  engine::AudioMiddleware::setMasterVolume(setting.activeSE() ? 1.0f : 0.0f);
  return setting.activeSE();
}

bool UISettingWindow::onShadowOnOff() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  SettingDB& setting = *DBHelper::get<SettingDB>();
  // This handler and the antialias one change only the record and make no rendering call of their
  // own, unlike the two sound handlers, which also set a volume.
  setting.setActiveShadow(!setting.activeShadow());
  return setting.activeShadow();
}

bool UISettingWindow::onAntialiasOnOff() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  SettingDB& setting = *DBHelper::get<SettingDB>();
  setting.setActiveAntialias(!setting.activeAntialias());
  return setting.activeAntialias();
}

void UISettingWindow::onChangeResolution(int resolution) {
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  DBHelper::get<SettingDB>()->setResolution(static_cast<eResolution>(resolution));
  // The highlight is worked out from the record just written, so the write has to come first.
  refresh();
}

// Neither writes the language nor refreshes this window; the language label changes at the next
// refresh.
void UISettingWindow::onLanguage() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
  UIGameWindowCreateData data;
  WindowHelper::openLanguageWindow(data);
}

void UISettingWindow::onPrivacy() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  const std::string& url = GameSettings::instance()->app().privacyUrl;
  HARBOUR_FAIL_IF(url.empty(), , "The privacy address of the app settings is empty");
  engine::Application::openURL(url);
}

void UISettingWindow::onSave() {
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.desc = StringHelper::get(eString::MsgAskSave);
  // The window may be gone by the time the player confirms or the upload answers, so the callbacks
  // test this Ref before they use it.
  engine::Ref<UISettingWindow> self(this);
  message.confirmCallback = [self] {
    // Started only on confirmation, so a cancelled question leaves no wait screen behind.
    startWaitScreen();
    // Records that cannot be packed are never uploaded: an empty or partial copy would
    // replace the player's good one in the cloud.
    std::optional<std::vector<std::uint8_t>> blob = GameDatabaseManager::instance()->getCloudData();
    // Shared by the packing failure and the upload, so both paths end the wait screen. If the
    // window is gone, the wait still ends but no toast is shown.
    auto answer = [self](eSocialResult result) {
      if (self) {
        self->saveResultProcess(result);
      } else {
        endWaitScreen();
      }
    };
    // Goes through the same answer as the upload, so the player sees the save-failed toast.
    if (!blob) return answer(eSocialResult::Fail);
    GameScreenServices::saveCloudData(std::move(answer), std::move(*blob));
  };
  WindowHelper::openMsgWindow(message);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UISettingWindow::onLoad() {
  // Started before the request, so even an immediate answer finds a wait screen to end.
  startWaitScreen();
  engine::Ref<UISettingWindow> self(this);
  GameScreenServices::loadCloudData([self](eSocialResult result, std::vector<std::uint8_t> data) {
    if (self) {
      self->loadResultProcess(result, std::move(data));
    } else {
      endWaitScreen();
    }
  });
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UISettingWindow::saveResultProcess(eSocialResult result) {
  // Ended before the result is looked at, so results that fall to the default, such as
  // NoCloudData, also release the screen although they show nothing.
  endWaitScreen();
  switch (result) {
    case eSocialResult::Fail:
      return toast(static_cast<int>(eString::ToastSaveFail));
    case eSocialResult::Success:
      return toast(static_cast<int>(eString::ToastSaveSuccess));
    // Despite its name, this result leads to the no-connection toast, here and in
    // loadResultProcess.
    case eSocialResult::InternetReachable:
      return toast(static_cast<int>(eString::ToastNoConnectInternet));
    case eSocialResult::NotLogin:
      return toast(static_cast<int>(eString::ToastNoLoginGoogle));
    default:
      return;
  }
}

void UISettingWindow::loadResultProcess(eSocialResult result, std::vector<std::uint8_t> data) {
  endWaitScreen();
  switch (result) {
    case eSocialResult::Success: {
      UIMsgWindowCreateData message;
      message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
      message.desc = StringHelper::get(eString::MsgAskLoad);
      // The downloaded bytes move into the callback, which keeps them while the question is open.
      // The reload runs only on confirmation, so cancelling leaves the current records in use.
      message.confirmCallback = [data = std::move(data)] { GameScreenServices::reload(eLoadData::Cloud, data); };
      return WindowHelper::openMsgWindow(message);
    }
    case eSocialResult::Fail:
      return toast(static_cast<int>(eString::ToastLoadFail));
    case eSocialResult::InternetReachable:
      return toast(static_cast<int>(eString::ToastNoConnectInternet));
    case eSocialResult::NotLogin:
      return toast(static_cast<int>(eString::ToastNoLoginGoogle));
    case eSocialResult::NoCloudData:
      return toast(static_cast<int>(eString::ToastNoCloudData));
  }
}

void UISettingWindow::startWaitScreen() {
  Tamlib::Loading::UILoadingCreateData createData;
  createData.allowHide = false;
  // endWaitScreen finishes the wait by this same name, so the two have to stay equal.
  GameUILoadingManager::instance()->start<UILoadingWait>(std::string(eUILoading::UILoadingWait), createData);
}

void UISettingWindow::endWaitScreen() {
  // An answer can arrive after the loading manager is gone; instance() is then not called.
  if (!GameUILoadingManager::isInstantiated()) return;
  GameUILoadingManager::instance()->forceDone(std::string(eUILoading::UILoadingWait), true);
}

// Takes an eString value cast to int, which keeps that type out of the header.
void UISettingWindow::toast(int stringId) {
  UIToastWindowCreateData data;
  data.desc = StringHelper::get(stringId);
  WindowHelper::openToastWindow(data);
}
