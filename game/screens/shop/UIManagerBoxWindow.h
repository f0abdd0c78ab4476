#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"

class UIProbabilityLayoutGroup;

// The draw chances of a box: its name and icon, and one line per grade it gives, in the
// row's order, with the chance as a percentage of up to three decimals (0.125 reads 12.5%).
//
// Buttons of its template: "ManagerBoxCloseButton".
class UIManagerBoxWindow : public UIGameWindow {
 public:
  using UIGameWindow::Dispose;

  // The template at eWindow::path(eWindow::ManagerBoxWindow).
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setBoxLayout(engine::Text* name, engine::Image* icon, UIProbabilityLayoutGroup* layoutGroup);

  void initialize(Tamlib::UIWindowCreateData& createData) override;

 protected:
  // With disposing: the list first.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<UIProbabilityLayoutGroup> m_layoutGroup;
};
