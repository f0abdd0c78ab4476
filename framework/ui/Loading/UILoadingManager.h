#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Canvas.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/ui/Loading/UILoading.h"

namespace Tamlib::Loading {

// Creates loading screens by name from the templates in its folder, keeps them while they
// run and forgets them when they are released. A scene-object singleton of T.
template <class T>
class UILoadingManager : public MonoSingleton<T> {
 public:
  // The overlay started, as L; none when one of that name is open, or (logged) when its
  // template is missing or holds no L.
  template <class L>
  L* start(const std::string& name, UILoadingCreateData& createData) {
    if (contains(name)) return nullptr;
    const std::string folder = getPath();
    const std::string path = folder.empty() ? name : folder + "/" + name;
    std::shared_ptr<const engine::Template> source = engine::Templates::find(path);
    if (!source) {
      engine::Log::error("UILoadingManager: no loading template at " + path);
      return nullptr;
    }
    engine::GameObject* copy = source->instantiate(m_canvas ? m_canvas->transform() : nullptr);
    L* loading = copy ? copy->getComponent<L>() : nullptr;
    if (!loading) {
      engine::Log::error("UILoadingManager: the template " + path + " holds no loading screen of the requested class");
      if (copy) engine::Object::destroyImmediate(copy);
      return nullptr;
    }
    engine::Ref<T> self(static_cast<T*>(this));
    createData.disposeCallback = [self](const std::string& released) {
      if (self) self->disposeCallback(released);
    };
    m_uiLoadings[name] = loading;
    loading->start(name, createData);
    return loading;
  }

  void forceDone(const std::string& name, bool immediate, std::function<void()> doneCallback = nullptr) {
    if (UILoading* loading = find(name)) loading->forceDone(immediate, std::move(doneCallback));
  }
  bool contains(const std::string& name) { return find(name) != nullptr; }
  int loadingCount() {
    std::erase_if(m_uiLoadings, [](const auto& entry) { return !entry.second; });
    return static_cast<int>(m_uiLoadings.size());
  }
  engine::Canvas* getCanvas() const { return m_canvas.get(); }
  void setCanvas(engine::Canvas* canvas) { m_canvas = canvas; }

 protected:
  // The folder of the templates in the resources; empty here.
  virtual std::string getPath() const { return {}; }

 private:
  // An overlay destroyed with its scene counts as released.
  UILoading* find(const std::string& name) {
    auto found = m_uiLoadings.find(name);
    if (found == m_uiLoadings.end()) return nullptr;
    if (!found->second) {
      m_uiLoadings.erase(found);
      return nullptr;
    }
    return found->second.get();
  }
  void disposeCallback(const std::string& name) { m_uiLoadings.erase(name); }

  engine::Ref<engine::Canvas> m_canvas;
  std::map<std::string, engine::Ref<UILoading>> m_uiLoadings;
};

}  // namespace Tamlib::Loading
