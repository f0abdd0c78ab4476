/*
 * Fills a pool from one template and moves its copies between the parked stack and the handed-out
 * slots. The first fill and later refills both run through instantiatePool, which parks each new
 * copy with push, so popCopy takes from the stack alone. A copy's id links the two sides: popCopy
 * fills slot id - 1 and push empties it. After an asynchronous initialize, popCopy gives null
 * until the fill routine has released the request.
 */
#include "framework/data/ObjectPool.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/state/CoroutineHelper.h"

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
  // The request must be stored first, because the routine dereferences it in its opening check.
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
  // Releasing the request ends isAsyncLoading even when the load gave no template; popCopy then
  // still finds nothing to hand out.
  m_resourceRequest.reset();
  instantiatePool(count);
}

void ObjectPool::instantiatePool(int count) {
  if (!m_object) return;
  // Destroyed copies must leave the count first, or they would use up room under the maximum. With
  // a maximum of 10, 6 parked and 3 handed out, a request for 2 makes only 1.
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
    // The id and name come before push, which reads the id to clear the copy's slot.
    basePool->initializePool(m_uuid.make(), m_poolName);
    push(basePool);
  }
}

void ObjectPool::reallocatePool() { instantiatePool(reallocatedPoolCount()); }

void ObjectPool::dropDestroyedCopies() {
  std::erase_if(m_instance, [](const engine::Ref<BasePool>& copy) { return !copy; });
  m_popCount = 0;
  // Dead slots are emptied but not erased, since a slot's index is its copy's id minus 1.
  for (engine::Ref<BasePool>& slot : m_pops) {
    if (slot) {
      ++m_popCount;
    } else {
      slot.reset();
    }
  }
}

void ObjectPool::forgetHandedOut(int uuid) {
  std::size_t slot = static_cast<std::size_t>(uuid - 1);
  // A new or already parked copy has an empty slot and stops here, so the count drops once per
  // handed-out copy.
  if (uuid < 1 || slot >= m_pops.size() || !m_pops[slot]) return;
  m_pops[slot].reset();
  --m_popCount;
}

bool ObjectPool::isMaxCount() const {
  if (m_maxCount < 0) return false;
  return static_cast<int>(m_instance.size()) + m_popCount >= m_maxCount;
}

BasePool* ObjectPool::popCopy() {
  if (isAsyncLoading()) return nullptr;
  while (!m_instance.empty() && !m_instance.back()) m_instance.pop_back();
  // The refill parks its copies on this same stack; at the maximum it adds none and the caller
  // gets null.
  if (m_instance.empty()) reallocatePool();
  if (m_instance.empty()) return nullptr;
  BasePool* copy = m_instance.back().get();
  m_instance.pop_back();
  engine::GameObject* object = copy->gameObject();
  if (m_isUi) setCanvasGroup(*object, true);
  object->setActive(true);
  std::size_t slot = static_cast<std::size_t>(copy->poolUuid() - 1);
  // Ids start at 1, so id 5 uses slot 4 and needs at least 5 slots.
  if (slot >= m_pops.size()) m_pops.resize(slot + 1);
  if (!m_pops[slot]) ++m_popCount;
  m_pops[slot] = copy;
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
  // The search keeps a copy pushed twice from being handed to two users; its cost grows with the
  // number parked.
  if (std::find(m_instance.begin(), m_instance.end(), basePool) == m_instance.end()) {
    m_instance.emplace_back(basePool);
  }
  forgetHandedOut(basePool->poolUuid());
}

std::vector<BasePool*> ObjectPool::getPopsList() const {
  std::vector<BasePool*> copies;
  copies.reserve(static_cast<std::size_t>(m_popCount));
  for (const engine::Ref<BasePool>& copy : m_pops) {
    if (copy) copies.push_back(copy.get());
  }
  return copies;
}

void ObjectPool::Dispose(bool disposing) {
  if (!disposing) return;
  // Pushing only clears slots, so walking them in id order is walking a snapshot.
  for (std::size_t slot = 0; slot < m_pops.size(); ++slot) {
    if (BasePool* copy = m_pops[slot].get()) push(copy);
  }
  // Copies destroyed while handed out were skipped by the loop, so the count is rebuilt from the
  // live slots.
  dropDestroyedCopies();
}

}  // namespace Tamlib
