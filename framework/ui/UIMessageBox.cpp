/*
 * Fills a message box from its create data and turns its two button handlers into window closes.
 * Each part is optional: a template without a title, label or button simply skips that step. The
 * callbacks are stored at initialisation and handed to UIWindow::close when a button is pressed,
 * so the box never calls them itself.
 */
#include "framework/ui/UIMessageBox.h"

#include "framework/core/helpers/CanvasHelper.h"

namespace Tamlib {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void labelOf(const engine::Ref<engine::GameObject>& button, std::string text) {
  if (!button) return;
  if (auto* label = button->getComponentInChildren<engine::Text>(true)) label->setText(std::move(text));
}

}  // namespace

void UIMessageBox::setParts(engine::GameObject* bg, engine::GameObject* okCenter, engine::GameObject* ok,
                            engine::GameObject* cancel, engine::Text* title, engine::Text* body) {
  m_bg = bg;
  m_okCenter = okCenter;
  m_ok = ok;
  m_cancel = cancel;
  m_title = title;
  m_body = body;
}

void UIMessageBox::initialize(UIWindowCreateData& createData) {
  UIWindow::initialize(createData);
  // The base part has already been initialised when this cast throws, so a wrong create data type
  // leaves the window half set up.
  auto& data = dynamic_cast<UIMessageBoxCreateData&>(createData);
  // Overwrites both callbacks even when the new ones are empty, so a reused box cannot run those
  // of its previous opening.
  m_okCallback = data.okCallback;
  m_cancelCallback = data.cancelCallback;
  setType(data.type);
  if (m_title) m_title->setText(data.title);
  if (m_body) m_body->setText(data.body);
  if (m_bg) CanvasHelper::setFullScreen(m_bg->transform());
}

void UIMessageBox::setType(eType type) {
  // Starts from no buttons, since a reused box may still show OK and Cancel from an earlier type.
  show(m_okCenter, false);
  show(m_ok, false);
  show(m_cancel, false);
  m_type = type;
  if (type == eType::OkCancel) {
    show(m_ok, true);
    show(m_cancel, true);
  } else if (type == eType::OkCenter) {
    show(m_okCenter, true);
  }
}

void UIMessageBox::onOk() { UIWindow::close(m_okCallback); }
void UIMessageBox::onCancel() { UIWindow::close(m_cancelCallback); }
void UIMessageBox::setOk(std::string text) { labelOf(m_ok, std::move(text)); }
void UIMessageBox::setCancel(std::string text) { labelOf(m_cancel, std::move(text)); }

}  // namespace Tamlib
