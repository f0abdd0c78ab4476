/*
 * Gathers the labels that drawers emit during one pass per frame, in a single static state. The
 * first drawer added hooks the pass into the late-update phase; each pass drops the previous
 * labels, then calls the drawers in the order they were added.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

struct GuiState {
  std::vector<GuiDrawer*> drawers;
  std::vector<GuiLabel> labels;
  bool inPass = false;
  bool installed = false;
};

GuiState& state() {
  static GuiState gui;
  return gui;
}

void runPass() {
  GuiState& gui = state();
  gui.labels.clear();
  gui.inPass = true;
  // A copy: a drawer may disable itself (or another) while drawing.
  std::vector<GuiDrawer*> drawers = gui.drawers;
  for (GuiDrawer* drawer : drawers) {
    // The copy may hold a drawer that was removed during this pass, so only those still listed are
    // called.
    if (std::find(gui.drawers.begin(), gui.drawers.end(), drawer) != gui.drawers.end()) drawer->onGUI();
  }
  gui.inPass = false;
}

}  // namespace

void ImmediateGui::label(const Rect& position, std::string_view text, const GuiStyle& style) {
  GuiState& gui = state();
  if (!gui.inPass) return;
  // The text is copied into the label, because the caller's view may not outlive the pass.
  gui.labels.push_back({position, std::string(text), style});
}

const std::vector<GuiLabel>& ImmediateGui::labels() { return state().labels; }

void ImmediateGui::addDrawer(GuiDrawer* drawer) {
  GuiState& gui = state();
  if (!gui.installed) {
    gui.installed = true;
    Runtime::addHook(FramePhase::LateUpdate, runPass);
  }
  if (std::find(gui.drawers.begin(), gui.drawers.end(), drawer) == gui.drawers.end()) gui.drawers.push_back(drawer);
}

void ImmediateGui::removeDrawer(GuiDrawer* drawer) { std::erase(state().drawers, drawer); }

}  // namespace engine
