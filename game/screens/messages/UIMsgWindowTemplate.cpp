#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/messages/UIMsgWindow.h"

// A dimmed screen with a panel in the middle: the message above, and under it either the
// one-button panel or the two-button panel (confirm left, cancel right; the confirm carries
// the tutorial's tag).
void UIMsgWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIMsgWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);

  engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 600.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  engine::Text* desc = WindowLayout::label(box, "TextDesc", {800.0f, 340.0f}, {0.0f, 90.0f}, 44);

  engine::GameObject* confirmPanel =
      WindowLayout::rect(box, "ConfirmPanel", {800.0f, 140.0f}, {0.0f, -190.0f})->gameObject();
  engine::Button* confirm = WindowLayout::button(*confirmPanel, "MsgConfirmButton", {360.0f, 120.0f}, {0.0f, 0.0f},
                                                 {window, &UIMsgWindow::onConfirm});

  engine::GameObject* pairPanel =
      WindowLayout::rect(box, "ConfirmAndCanclePanel", {800.0f, 140.0f}, {0.0f, -190.0f})->gameObject();
  engine::Button* pairConfirm = WindowLayout::button(*pairPanel, "MsgPairConfirmButton", {360.0f, 120.0f},
                                                     {-200.0f, 0.0f}, {window, &UIMsgWindow::onConfirm});
  engine::Button* cancel = WindowLayout::button(*pairPanel, "MsgCancelButton", {360.0f, 120.0f}, {200.0f, 0.0f},
                                                {window, &UIMsgWindow::onCancel});
  // A purchase's question: the tutorial has the player confirm the first builds.
  pairConfirm->gameObject()->addComponent<TutorialObjectListener>()->setTutorialTagName(eTutorialTag::MsgConfirmButton);

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setMsgLayout(desc, confirmPanel, pairPanel,
                       {WindowLayout::buttonLabel(*confirm), WindowLayout::buttonLabel(*pairConfirm)},
                       WindowLayout::buttonLabel(*cancel));
}
