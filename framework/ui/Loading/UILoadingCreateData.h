#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/Loading/LoadingContainer.h"

namespace Tamlib::Loading {

// The arguments of one start of a loading screen.
class UILoadingCreateData {
 public:
  virtual ~UILoadingCreateData() = default;

  // After the last step, hide and remove the overlay; when false it stays until forceDone.
  bool allowHide = true;
  std::shared_ptr<LoadingContainer> container = std::make_shared<LoadingContainer>();
  // Runs once when the overlay has finished, before it is removed.
  std::function<void()> doneCallback;
  // Set by the manager; runs with the overlay's name when it is released.
  std::function<void(const std::string& name)> disposeCallback;
};

}  // namespace Tamlib::Loading
