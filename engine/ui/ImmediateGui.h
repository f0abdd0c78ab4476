#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

// How an immediate-mode label is drawn.
struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;  // 0: the default size
  Color textColor = Color::black();
  bool operator==(const GuiStyle&) const = default;
};

// One label drawn by a pass, in screen units from the top-left corner.
struct GuiLabel {
  Rect position;
  std::string text;
  GuiStyle style;
};

// A component that draws in the immediate-mode pass implements this beside its component
// base and adds itself while it is enabled (ImmediateGui::addDrawer in onEnable,
// removeDrawer in onDisable).
class GuiDrawer {
 public:
  virtual ~GuiDrawer() = default;
  virtual void onGUI() = 0;
};

// The immediate-mode UI: once a frame, after the late updates, every added drawer's onGUI
// runs and what it draws is kept until the next pass, so tests read what a frame drew.
// Nothing is rasterised. Main thread only.
class ImmediateGui {
 public:
  // Draws a label in the running pass; outside a pass it draws nothing.
  static void label(const Rect& position, std::string_view text, const GuiStyle& style);
  // The labels of the last pass, in the order drawn.
  static const std::vector<GuiLabel>& labels();

  static void addDrawer(GuiDrawer* drawer);
  static void removeDrawer(GuiDrawer* drawer);
};

}  // namespace engine
