#pragma once

#include "framework/ui/UIWindow.h"

// The base of the game's windows: on every opening it registers its transition events, the
// fade "Alpha" and the zoom "Scale", after the framework window has taken the create data.
class UIGameWindow : public Tamlib::UIWindow {
 public:
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void initializeEvent() override;
};
