#pragma once

#include <functional>
#include <string>

#include "framework/ui/Loading/LoadingItem.h"

// A step of the logo screen that reports the value of its function, and names what it does
// (the logo screen shows `processName` while the step runs).
class GameLoadingItemLogoFunc : public Tamlib::Loading::LoadingItemFunc {
 public:
  GameLoadingItemLogoFunc(std::string processName, std::function<float()> runCallback)
      : LoadingItemFunc(std::move(runCallback)), m_processName(std::move(processName)) {}

  const std::string& processName() const { return m_processName; }

 private:
  std::string m_processName;
};
