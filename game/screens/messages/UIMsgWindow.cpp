/*
 * Fills a message window from its create data and runs the callback of the tapped button.
 * initialize copies the texts, mode and callbacks into the window, so the create data is not
 * needed afterwards. Both confirm buttons lead to onConfirm and the cancel button to onCancel.
 */
#include "game/screens/messages/UIMsgWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"

void UIMsgWindow::setMsgLayout(engine::Text* textDesc, engine::GameObject* confirmPanel,
                               engine::GameObject* confirmAndCanclePanel, std::vector<engine::Text*> textConfirms,
                               engine::Text* textCancle) {
  m_textDesc = textDesc;
  m_objConfirmPanel = confirmPanel;
  m_objConfirmAndCanclePanel = confirmAndCanclePanel;
  m_textConfirms.assign(textConfirms.begin(), textConfirms.end());
  m_textCancle = textCancle;
}

void UIMsgWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Declared outside the test below so that msgData can point to it until the end. Create data of
  // another type then gives a one-button message with no text and no callbacks.
  const UIMsgWindowCreateData defaults;
  const auto* msgData = dynamic_cast<const UIMsgWindowCreateData*>(&createData);
  if (!msgData) msgData = &defaults;
  m_mode = msgData->mode;
  if (m_textDesc) m_textDesc->setText(msgData->desc);
  m_confirmCallback = msgData->confirmCallback;
  m_cancelCallback = msgData->cancelCallback;
  const std::string confirmText =
      msgData->confirmText.empty() ? StringHelper::get(eString::Confirm) : msgData->confirmText;
  // Labels of both panels are filled, whichever one the mode shows.
  for (const engine::Ref<engine::Text>& label : m_textConfirms) {
    if (label) label->setText(confirmText);
  }
  if (m_textCancle) {
    m_textCancle->setText(msgData->cancleText.empty() ? StringHelper::get(eString::Cancle) : msgData->cancleText);
  }
  if (m_objConfirmPanel) m_objConfirmPanel->setActive(m_mode == eMode::Confirm);
  // Tests for "not Confirm", so one panel is on and the other off for any mode value.
  if (m_objConfirmAndCanclePanel) m_objConfirmAndCanclePanel->setActive(m_mode != eMode::Confirm);
}

void UIMsgWindow::onConfirm() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  if (m_confirmCallback) {
    std::function<void()> callback = m_confirmCallback;  // a copy: the callback may dispose this window
    callback();
  }
  close(nullptr);
}

void UIMsgWindow::onCancel() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnClose);
  if (m_cancelCallback) {
    // Runs a copy, as onConfirm does, so the function object outlives a change to the member.
    std::function<void()> callback = m_cancelCallback;
    callback();
  }
  close(nullptr);
}
