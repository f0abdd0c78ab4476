/*
 * Shows the rating prompt and leads to the app's store page. Opening it marks the user record,
 * whichever button is tapped afterwards. The review button opens the link, plays the click sound
 * and closes the window, while the close button goes straight to the base class's onClose.
 */
#include "game/screens/rewards/UIReviewWindow.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/UserDB.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

void UIReviewWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Marked on opening rather than on the review tap, so a player who closes the prompt without
  // rating counts as asked too.
  DBHelper::get<UserDB>()->setIsShowedReview(true);
}

void UIReviewWindow::onClick() {
  // The app's identifier is appended directly as the value of the link's query, so StoreLink has
  // to keep its "id=" ending.
  engine::Application::openURL(std::string(StoreLink) + engine::Application::identifier());
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  close(nullptr);
}

// A dimmed screen with a small panel: the review button in the middle, a close button in the
// corner.
void UIReviewWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIReviewWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {800.0f, 600.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "ReviewCloseButton", {120.0f, 120.0f}, {340.0f, 240.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
  WindowLayout::button(box, "ReviewButton", {400.0f, 160.0f}, {0.0f, -120.0f}, {window, &UIReviewWindow::onClick});
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
}
