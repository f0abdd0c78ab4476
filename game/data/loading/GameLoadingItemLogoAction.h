#pragma once

#include <functional>
#include <string>

#include "framework/ui/Loading/LoadingItem.h"

// An action step of the logo screen: runs its action and finishes, and names what it does
// (the logo screen shows `processName` while the step runs).
class GameLoadingItemLogoAction : public Tamlib::Loading::LoadingItemAction {
 public:
  GameLoadingItemLogoAction(std::string processName, std::function<void()> runCallback)
      : LoadingItemAction(std::move(runCallback)), m_processName(std::move(processName)) {}

  const std::string& processName() const { return m_processName; }

 private:
  std::string m_processName;
};
