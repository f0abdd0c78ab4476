#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "framework/core/singletons/NonMonoSingleton.h"

class Tutorial;
class TutorialObjectListener;
class UIFocusPanel;

// Runs the tutorial's chains of steps: run(id) makes the step of that Tutorial row from the
// template "Tutorial/<prefabName>" on the tutorial canvas and starts it; each step that has
// closed is disposed and its row's nextId runs. The focus panel that dims the screen is
// shared by the steps, made on first need and kept across steps that hold it.
//
// A step started while another runs becomes the current one; the other finishes by itself
// (a button's tap that opens a window whose opening starts a new chain). The manager keeps
// every step that is alive, so Dispose (the game scene's switch) leaves none behind.
class TutorialManager : public Tamlib::NonMonoSingleton<TutorialManager> {
 public:
  static constexpr std::string_view ResourceFolder = "Tutorial";

  Tutorial* current() const { return m_current.get(); }
  bool isRunning() const { return current() != nullptr; }

  // Disposes every live step, forgets the current one and removes the focus panel; when a
  // step was disposed, the screen block is released too.
  virtual void Dispose();
  // Starts the chain at row `id`. Nothing happens for an id of 0 or less, a row the
  // tutorial record holds (unless forceRun), while the debug settings skip the tutorial, and
  // (logged) for a row or a template that is missing or without a tutorial canvas.
  virtual void run(int id, bool forceRun);
  // Closes the current step, if any, then calls the callback (may be null).
  void close(std::function<void()> callback);
  // A step has closed: it is disposed and its row's nextId runs.
  void closeManaged(Tutorial* step);
  // Records the current step's group and then every group as completed, disposes the
  // current step and reloads the game, whose save keeps the record.
  void skip();

  void addTagListener(TutorialObjectListener* listener);
  void removeTagListener(TutorialObjectListener* listener);
  TutorialObjectListener* getTagListener(std::string_view tagName) const;

  // The shared focus panel, made from UIFocusPanel::FocusPanelPath on the tutorial canvas
  // with its placement reset when there is none; none without a tutorial canvas.
  UIFocusPanel* getOrCreateFoucsPanel();
  void removeFocusPanel();

 private:
  void forget(Tutorial* step);

  engine::Ref<Tutorial> m_current;
  std::vector<engine::Ref<Tutorial>> m_steps;
  engine::Ref<UIFocusPanel> m_focusPanel;
};
