#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Tamlib {

// A scene-object singleton that loads assets by resource path and keeps them: a path is
// read from the resources once, as the type first asked for. Sprites come from the sprite
// atlases first (by file name, not kept), then from the resources.
template <class TSelf>
class ResourceManager : public MonoSingleton<TSelf> {
 public:
  // The atlases searched by getSprite, in order (set up like an editor field).
  std::vector<std::shared_ptr<engine::SpriteAtlas>>& spriteAtlas() { return m_spriteAtlas; }

  // The kept asset, else the one loaded now (kept when found). Null when nothing is there,
  // when the path is kept as another type, or while its background load is pending.
  template <class T>
  std::shared_ptr<T> getResource(const std::string& resPath) {
    if (auto found = m_resources.find(resPath); found != m_resources.end()) return as<T>(found->second);
    std::shared_ptr<T> asset = engine::Assets::load<T>(resPath);
    if (asset) m_resources.emplace(resPath, Entry{typeid(T), asset});
    return asset;
  }

  // Calls back with the asset: at once when it is kept, else after a background load
  // (never when that finds nothing). While a background load of the path is pending,
  // another request for it is not served.
  template <class T>
  void getResourceAsync(const std::string& resPath, std::function<void(std::shared_ptr<T>)> callback) {
    if (auto found = m_resources.find(resPath); found != m_resources.end()) {
      if (!found->second.asset) return;
      if (callback) callback(as<T>(found->second));
      return;
    }
    m_resources.emplace(resPath, Entry{typeid(T), nullptr});
    std::shared_ptr<engine::AssetRequest> request = engine::Assets::loadAsync<T>(resPath);
    engine::Ref<TSelf> self(static_cast<TSelf*>(this));
    request->addCompletion([self, resPath, callback](engine::AsyncOperation& done) {
      TSelf* manager = self.get();
      if (!manager) return;
      std::shared_ptr<T> asset = static_cast<engine::AssetRequest&>(done).asset<T>();
      if (!asset) {
        manager->m_resources.erase(resPath);
        return;
      }
      manager->m_resources.insert_or_assign(resPath, Entry{typeid(T), asset});
      if (callback) callback(asset);
    });
  }

  // A new copy of the template at resPath, under parent keeping the template's local
  // placement, else at the top of the scene; its T component, or null.
  template <class T>
  T* instantiate(const std::string& resPath, engine::Transform* parent = nullptr) {
    std::shared_ptr<engine::Template> original = getResource<engine::Template>(resPath);
    if (!original) return nullptr;
    engine::GameObject* copy = original->instantiate(parent, false);
    if (!copy) return nullptr;
    copy->setName(original->name());
    return copy->getComponent<T>();
  }

  std::shared_ptr<engine::Sprite> getSprite(const std::string& resPath) {
    if (std::shared_ptr<engine::Sprite> sprite = getSpriteInAtlas(engine::resourceFileName(resPath))) return sprite;
    return getResource<engine::Sprite>(resPath);
  }

  // Forgets every kept asset and starts unloading unused assets without waiting.
  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    m_resources.clear();
    engine::Assets::unloadUnusedAssets();
  }

 private:
  // A kept asset; a null asset marks a pending background load.
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
  };

  template <class T>
  static std::shared_ptr<T> as(const Entry& entry) {
    if (!entry.asset || entry.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(entry.asset);
  }

  std::shared_ptr<engine::Sprite> getSpriteInAtlas(std::string_view spriteName) const {
    for (const std::shared_ptr<engine::SpriteAtlas>& atlas : m_spriteAtlas) {
      if (!atlas) continue;
      if (std::shared_ptr<engine::Sprite> sprite = atlas->getSprite(spriteName)) return sprite;
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<engine::SpriteAtlas>> m_spriteAtlas;
  std::unordered_map<std::string, Entry> m_resources;
};

}  // namespace Tamlib
