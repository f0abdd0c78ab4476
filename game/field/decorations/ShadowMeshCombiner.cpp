#include "game/field/decorations/ShadowMeshCombiner.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/motion/Mesh.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Material.h"
#include "game/data/settings/GameSettings.h"

namespace {

constexpr const char* kCombinedName = "CombinedMesh";

// One material object for every merged shadow, named by the game settings.
std::shared_ptr<engine::Material> shadowMaterial() {
  static std::shared_ptr<engine::Material> shared;
  const std::string& name = GameSettings::instance()->materials().shadowMeshMateral;
  if (!shared || shared->name() != name) {
    shared = std::make_shared<engine::Material>(name);
    shared->setName(name);
  }
  return shared;
}

}  // namespace

void ShadowMeshCombiner::awake() {
  if (m_autoCombined) {
    combine();
  } else {
    setActiveMeshes(true);
  }
}

void ShadowMeshCombiner::combine() {
  if (m_combinedMesh || m_shadowMeshes.empty()) return;
  std::vector<engine::CombineInstance> instances;
  instances.reserve(m_shadowMeshes.size());
  for (const auto& ref : m_shadowMeshes) {
    ShadowMesh* source = ref.get();
    engine::MeshFilter* filter = source ? source->filter() : nullptr;
    if (!filter || !filter->sharedMesh()) continue;
    instances.push_back({filter->sharedMesh(), source->transform()->localToWorldMatrix()});
  }
  auto mesh = std::make_shared<engine::Mesh>(kCombinedName);
  mesh->combineMeshes(instances);

  engine::GameObject* combined = engine::GameObject::create(kCombinedName, transform());
  combined->transform()->setPosition(engine::Vector3::zero());
  combined->transform()->setRotation(engine::Quaternion::identity());
  combined->setStatic(true);
  auto* filter = combined->addComponent<engine::MeshFilter>();
  filter->setSharedMesh(std::move(mesh));
  auto* renderer = combined->addComponent<engine::MeshRenderer>();
  renderer->shadowCastingMode = engine::ShadowCastingMode::ShadowsOnly;
  renderer->staticShadowCaster = true;
  renderer->lightProbeUsage = engine::LightProbeUsage::Off;
  renderer->setMaterial(shadowMaterial());
  m_combinedMesh = filter;
  setActiveMeshes(false);
}

void ShadowMeshCombiner::setActiveMeshes(bool active) {
  for (const auto& source : m_shadowMeshes) {
    if (source) source->gameObject()->setActive(active);
  }
}

void ShadowMeshCombiner::registerMesh(ShadowMesh* mesh) {
  if (!mesh) return;
  if (std::find(m_shadowMeshes.begin(), m_shadowMeshes.end(), engine::Ref<ShadowMesh>(mesh)) != m_shadowMeshes.end()) {
    return;
  }
  m_shadowMeshes.emplace_back(mesh);
}

void ShadowMeshCombiner::unregister(ShadowMesh* mesh) {
  std::erase(m_shadowMeshes, engine::Ref<ShadowMesh>(mesh));
}

void ShadowMeshCombiner::clear() {
  if (engine::MeshFilter* combined = m_combinedMesh.get()) engine::Object::destroyImmediate(combined->gameObject());
  m_combinedMesh = nullptr;
}
