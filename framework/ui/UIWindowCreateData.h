#pragma once

#include <functional>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace Tamlib {

// What a window hands its manager when it closes: its window name, its navigation and the
// callbacks to run once it is closed.
using WindowCloseCallback =
    std::function<void(const std::string& windowName, const std::string& navigationName,
                       const std::function<void()>& lastCallback)>;

// The arguments of one opening; the game's window create data derive from it.
class UIWindowCreateData {
 public:
  virtual ~UIWindowCreateData() = default;

  // Set by the manager: the file name of the resource path.
  std::string resourceName;
  // Hide the window that was on top of the navigation when this one is pushed.
  bool lastWindowDeactive = false;
  // Always create a new copy, under a numbered name.
  bool forceInstantiate = false;
  // Parent to place the window under instead of a canvas of the manager.
  engine::Ref<engine::GameObject> customParent;
  // Runs after the window has been closed.
  std::function<void()> closeLastCallback;
  // Set by the manager: its close operation.
  WindowCloseCallback managedCloseCallback;
  // Never hidden or shown by setActive.
  bool isAlwaysActive = false;
  // A closed window is hidden and kept for the next opening of the same name.
  bool isRecycleWindow = false;
  // Placed on the message-box canvas instead of the root canvas.
  bool isMessageBox = false;
  // Empty means "Default".
  std::string navigationName;
};

}  // namespace Tamlib
