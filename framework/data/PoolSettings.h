#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singletons/ScriptableObjectSingleton.h"

// The pools the game pool manager creates before those of the ObjectPool table, as a settings
// asset in the "Settings" folder.
class PoolSettings : public ScriptableObjectSingleton<PoolSettings> {
 public:
  static constexpr std::string_view assetTypeName = "PoolSettings";

  struct Pool {
    std::string resPath;  // the template's resource path; its file name names the pool
    int initCount = 0;    // copies made when the pool is created
    int maxCount = -1;    // most copies parked plus handed out; negative: no limit
    bool isUI = false;    // the copies are UI elements

    template <class Visitor>
    void describe(Visitor& v) {
      v("resPath", resPath);
      v("initCount", initCount);
      v("maxCount", maxCount);
      v("isUI", isUI);
    }
  };

  PoolSettings() { m_resourcePath = "Settings"; }

  // In creation order.
  std::vector<Pool> gamePools;

  template <class Visitor>
  void describe(Visitor& v) {
    v("gamePools", gamePools);
  }
};
