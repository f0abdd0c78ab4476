#pragma once

#include "game/screens/manager/UIGameWindow.h"

// The one-time prompt to rate the game: opening it records in the user record (saved at
// once) that it was shown, so it never opens again; its button opens the app's store page,
// its close button closes it without the link.
//
// Buttons of its template: "ReviewButton", "ReviewCloseButton".
class UIReviewWindow : public UIGameWindow {
 public:
  static constexpr std::string_view StoreLink = "market://details?id=";

  // The template at eWindow::path(eWindow::ReviewWindow).
  static void buildTemplate(engine::GameObject& root);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void onClick();
};
