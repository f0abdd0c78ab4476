#include "framework/data/ObjectPool.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CoroutineHelper.h"

namespace Tamlib {

namespace {

void setCanvasGroup(engine::GameObject& object, bool visible) {
  auto* group = object.getComponent<engine::CanvasGroup>();
  if (!group) group = object.addComponent<engine::CanvasGroup>();
  group->setAlpha(visible ? 1.0f : 0.0f);
  group->setInteractable(visible);
  group->setBlocksRaycasts(visible);
}

}  // namespace

void ObjectPool::initialize(std::string resPath, int initCount, int maxCount, bool isUi, bool isAsync) {
  m_poolName = std::string(engine::resourceFileName(resPath));
  m_maxCount = maxCount;
  m_isUi = isUi;
  if (!isAsync) {
    loadResource(resPath);
    instantiatePool(initCount);
    return;
  }
  loadResourceAsync(resPath);
  CoroutineHelper::startCoroutine(this, m_fillRoutine, coInstantiatePoolAsync(initCount));
}

void ObjectPool::loadResource(const std::string& resPath) {
  m_object = engine::Assets::load<engine::Template>(resPath);
}

void ObjectPool::loadResourceAsync(const std::string& resPath) {
  m_resourceRequest = engine::Assets::loadAsync<engine::Template>(resPath);
}

engine::Routine ObjectPool::coInstantiatePoolAsync(int count) {
  while (!m_resourceRequest->isDone()) co_await engine::nextFrame();
  m_object = m_resourceRequest->asset<engine::Template>();
  m_resourceRequest.reset();
  instantiatePool(count);
}

void ObjectPool::instantiatePool(int count) {
  if (!m_object) return;
  dropDestroyedCopies();
  for (int made = 0; made < count && !isMaxCount(); ++made) {
    engine::GameObject* copy = m_object->instantiate();
    if (!copy) return;
    copy->setName(m_poolName);
    auto* basePool = copy->getComponent<BasePool>();
    if (!basePool) {
      // Such a copy could never come back to the pool.
      engine::Log::error("ObjectPool " + m_poolName + ": the template " + m_object->path() +
                         " has no pooled-object component");
      engine::Object::destroyImmediate(copy);
      return;
    }
    basePool->initializePool(m_uuid.make(), m_poolName);
    push(basePool);
  }
}

void ObjectPool::reallocatePool() { instantiatePool(reallocatedPoolCount()); }

void ObjectPool::dropDestroyedCopies() {
  std::erase_if(m_instance, [](const engine::Ref<BasePool>& copy) { return !copy; });
  std::erase_if(m_pops, [](const auto& entry) { return !entry.second; });
}

bool ObjectPool::isMaxCount() const {
  if (m_maxCount < 0) return false;
  return static_cast<int>(m_instance.size() + m_pops.size()) >= m_maxCount;
}

BasePool* ObjectPool::popCopy() {
  if (isAsyncLoading()) return nullptr;
  dropDestroyedCopies();
  if (m_instance.empty()) reallocatePool();
  if (m_instance.empty()) return nullptr;
  BasePool* copy = m_instance.back().get();
  m_instance.pop_back();
  engine::GameObject* object = copy->gameObject();
  if (m_isUi) setCanvasGroup(*object, true);
  object->setActive(true);
  m_pops[copy->poolUuid()] = copy;
  return copy;
}

void ObjectPool::push(BasePool* basePool) {
  if (!basePool) return;
  engine::GameObject* object = basePool->gameObject();
  object->transform()->setParent(transform(), true);
  if (m_isUi) setCanvasGroup(*object, false);
  object->setActive(false);
  object->transform()->setLocalPosition(engine::Vector3::zero());
  object->transform()->setLocalScale(engine::Vector3::one());
  if (std::find(m_instance.begin(), m_instance.end(), basePool) == m_instance.end()) {
    m_instance.emplace_back(basePool);
  }
  m_pops.erase(basePool->poolUuid());
}

std::vector<BasePool*> ObjectPool::getPopsList() const {
  std::vector<BasePool*> copies;
  copies.reserve(m_pops.size());
  for (const auto& [uuid, copy] : m_pops) {
    if (copy) copies.push_back(copy.get());
  }
  return copies;
}

void ObjectPool::Dispose(bool disposing) {
  if (!disposing) return;
  std::vector<int> handedOut;
  handedOut.reserve(m_pops.size());
  for (const auto& [uuid, copy] : m_pops) handedOut.push_back(uuid);
  for (int uuid : handedOut) {
    auto found = m_pops.find(uuid);
    if (found != m_pops.end() && found->second) push(found->second.get());
  }
  dropDestroyedCopies();
}

}  // namespace Tamlib
