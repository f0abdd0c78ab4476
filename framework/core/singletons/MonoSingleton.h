#pragma once

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/objects/GameObject.h"

namespace Tamlib {

// A scene-object manager of which the app has one: found in the loaded scenes, else made
// on first use, and kept across scene loads. T derives from MonoSingleton<T>.
//
// The first component of T to wake up becomes the instance; a later one is a duplicate
// that keeps running where it is but is never returned. Destroying any T (or quitting)
// clears the cache, and the next instance() searches again. Overrides of awake call the
// base first; overrides of onDestroy and onApplicationQuit call it last.
template <class T>
class MonoSingleton : public engine::MonoBehaviour {
 public:
  // Cached: one read. Otherwise, under the type's lock: the active T of the loaded
  // scenes, else a new object named after T with a T on it. Null (logged) only when
  // creating one yielded none.
  static T* instance() {
    if (T* cached = m_instance.load(std::memory_order_acquire)) return cached;
    std::lock_guard<std::recursive_mutex> lock(m_SyncRoot);
    m_instance.store(engine::Object::findObjectOfType<T>(), std::memory_order_release);
    if (!m_instance.load(std::memory_order_acquire)) {
      engine::GameObject* object = engine::GameObject::create(engine::typeName<T>());
      object->addComponent<T>();
      m_instance.store(object->getComponent<T>(), std::memory_order_release);
    }
    T* found = m_instance.load(std::memory_order_acquire);
    if (!found) engine::Log::error("MonoSingleton: Problem during the creation of " + engine::typeName<T>());
    return found;
  }

  static bool isInstantiated() { return m_instance.load(std::memory_order_acquire) != nullptr; }

  void awake() override {
    if (m_instance.load(std::memory_order_acquire)) return;  // a duplicate: left as it is
    m_instance.store(static_cast<T*>(this), std::memory_order_release);
    engine::Object::dontDestroyOnLoad(gameObject());
  }
  void onDestroy() override { m_instance.store(nullptr, std::memory_order_release); }
  void onApplicationQuit() override { m_instance.store(nullptr, std::memory_order_release); }

 protected:
  MonoSingleton() = default;

 private:
  static inline std::recursive_mutex m_SyncRoot;
  static inline std::atomic<T*> m_instance{nullptr};
};

// A scene-object singleton that never searches or creates: Instance() is the first T that
// woke up, until any T is destroyed.
template <class T>
class SimpleMonoSingleton : public engine::MonoBehaviour {
 public:
  static T* Instance() { return m_Instance; }

  void awake() override {
    if (m_Instance) return;
    m_Instance = static_cast<T*>(this);
    engine::Object::dontDestroyOnLoad(gameObject());
  }
  void onDestroy() override { m_Instance = nullptr; }
  void onApplicationQuit() override { m_Instance = nullptr; }

 protected:
  SimpleMonoSingleton() = default;

 private:
  static inline T* m_Instance = nullptr;
};

}  // namespace Tamlib
