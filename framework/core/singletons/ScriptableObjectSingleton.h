#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

// A settings asset of which the app has one, found among the resources by its type. T
// derives from ScriptableObjectSingleton<T>, declares `static constexpr std::string_view
// assetTypeName` and describe(), and sets m_resourcePath (the folder searched, "" = all
// resources) in its constructor; the game's settings use "Settings".
template <class T>
class ScriptableObjectSingleton {
 public:
  // The cached asset, else the first asset of T under m_resourcePath (a warning when there
  // are several). Throws std::runtime_error when there is none; nothing is cached then.
  static T* instance() {
    if (m_instance) return m_instance;
    // The class names its folder in its constructor; make sure that has run once, so the
    // first lookup already searches there.
    if (m_resourcePath.empty()) T();
    std::vector<T*> assets = engine::Resources::loadAll<T>(m_resourcePath);
    if (assets.empty()) {
      throw std::runtime_error("Could not find any singleton scriptable object instance in the resource");
    }
    if (assets.size() > 1) {
      engine::Log::warning("Multiple instance of the singleton scriptable object found in the resource");
    }
    m_instance = assets.front();
    return m_instance;
  }

  virtual ~ScriptableObjectSingleton() = default;

 protected:
  ScriptableObjectSingleton() = default;
  static inline std::string m_resourcePath;

 private:
  // The resources keep their assets for the life of the process, so a cached one stays alive.
  static inline T* m_instance = nullptr;
};
