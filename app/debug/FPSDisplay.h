#pragma once

#include "app/debug/BaseDisplay.h"
#include "engine/ui/ImmediateGui.h"

// The smoothed frame time and rate, as "16.7 ms (60 fps)".
class FPSDisplay : public BaseDisplay, public engine::GuiDrawer {
 public:
  // The smoothed real frame time in seconds: each frame moves it a tenth of the way to the
  // frame's real duration.
  float deltaTime = 0.0f;

  void onEnable() override { engine::ImmediateGui::addDrawer(this); }
  void onDisable() override { engine::ImmediateGui::removeDrawer(this); }
  void update() override;
  void onGUI() override;
};
