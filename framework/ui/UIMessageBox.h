#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIWindow.h"

namespace Tamlib {

// A message window with a title, a body and either one centred OK button or OK and Cancel.
class UIMessageBox : public UIWindow {
 public:
  enum class eType { OkCenter = 0, OkCancel = 1 };

  eType type() const { return m_type; }
  // The parts set on the template.
  void setParts(engine::GameObject* bg, engine::GameObject* okCenter, engine::GameObject* ok,
                engine::GameObject* cancel, engine::Text* title, engine::Text* body);

  // The create data must be a UIMessageBoxCreateData (std::bad_cast otherwise).
  void initialize(UIWindowCreateData& createData) override;
  // Close the box, then run the OK or the Cancel callback (after the close-last ones).
  virtual void onOk();
  virtual void onCancel();
  // The text of the first label under the OK or the Cancel button; nothing without one.
  virtual void setOk(std::string text);
  virtual void setCancel(std::string text);

 protected:
  // Hides every button, then shows those of the type (none for an unknown value).
  void setType(eType type);

 private:
  engine::Ref<engine::GameObject> m_bg;
  engine::Ref<engine::GameObject> m_okCenter;
  engine::Ref<engine::GameObject> m_ok;
  engine::Ref<engine::GameObject> m_cancel;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_body;
  std::function<void()> m_okCallback;
  std::function<void()> m_cancelCallback;
  eType m_type = eType::OkCenter;
};

inline constexpr engine::EnumEntry<UIMessageBox::eType> UIMessageBoxTypeNames[] = {
    {UIMessageBox::eType::OkCenter, "OkCenter"}, {UIMessageBox::eType::OkCancel, "OkCancel"}};
constexpr std::span<const engine::EnumEntry<UIMessageBox::eType>> enumEntries(UIMessageBox::eType) {
  return UIMessageBoxTypeNames;
}

// The arguments of a message box.
class UIMessageBoxCreateData : public UIWindowCreateData {
 public:
  std::string title;
  std::string body;
  std::function<void()> okCallback;
  std::function<void()> cancelCallback;
  UIMessageBox::eType type = UIMessageBox::eType::OkCenter;
};

}  // namespace Tamlib
