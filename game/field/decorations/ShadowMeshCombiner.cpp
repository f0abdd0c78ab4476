/*
 * Bakes a model's separate shadow sources into one shadow-only mesh. Sources are collected through
 * registerMesh; combine moves each mesh into the combiner's space, creates the merged child and
 * hides the sources. The reference to the merged filter doubles as the flag that a combine has
 * been done, and clear resets it.
 */
#include "game/field/decorations/ShadowMeshCombiner.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Matrix4x4.h"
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
  // The name is compared on each call, so a changed setting gives later combines a new material
  // instead of the old one.
  if (!shared || shared->name() != name) {
    shared = std::make_shared<engine::Material>(name);
    shared->setName(name);
  }
  return shared;
}

// The matrix that takes world points into the transform's own space (its world scale taken
// as a plain per-axis scale).
engine::Matrix4x4 worldToLocal(const engine::Transform& at) {
  const engine::Vector3 scale = at.lossyScale();
  // A flattened axis has no inverse; 0 stands in for it and avoids a division by zero.
  const auto inverse = [](float axis) { return axis != 0.0f ? 1.0f / axis : 0.0f; };
  const engine::Vector3 one{1.0f, 1.0f, 1.0f};
  // The product applies right to left: position, then rotation, then scale are undone. For an
  // unrotated combiner at x 10 with scale 2, world x 14 becomes 4 after the shift and 2 after the
  // scaling.
  return engine::Matrix4x4::trs(engine::Vector3::zero(), engine::Quaternion::identity(),
                                {inverse(scale.x), inverse(scale.y), inverse(scale.z)}) *
         engine::Matrix4x4::trs(engine::Vector3::zero(), engine::Quaternion::inverse(at.rotation()), one) *
         engine::Matrix4x4::trs(engine::Vector3::zero() - at.position(), engine::Quaternion::identity(), one);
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
  // An existing merged mesh blocks another combine, so sources registered later join the shadow
  // only after a clear.
  if (m_combinedMesh || m_shadowMeshes.empty()) return;
  // Each source is placed by its local-to-world transform, then brought into the space of
  // the merged object, which sits on the combiner.
  const engine::Matrix4x4 intoCombiner = worldToLocal(*transform());
  std::vector<engine::CombineInstance> instances;
  instances.reserve(m_shadowMeshes.size());
  for (const auto& ref : m_shadowMeshes) {
    ShadowMesh* source = ref.get();
    engine::MeshFilter* filter = source ? source->filter() : nullptr;
    // Covers entries whose object is gone as well as sources without a filter or mesh.
    if (!filter || !filter->sharedMesh()) continue;
    // Reads right to left too: source space to world, then world to combiner.
    instances.push_back({filter->sharedMesh(), intoCombiner * source->transform()->localToWorldMatrix()});
  }
  auto mesh = std::make_shared<engine::Mesh>(kCombinedName);
  mesh->combineMeshes(instances);

  // Parenting to the combiner makes its space the one the vertices were computed for, so the child
  // must keep a neutral local transform.
  engine::GameObject* combined = engine::GameObject::create(kCombinedName, transform());
  combined->setStatic(true);
  auto* filter = combined->addComponent<engine::MeshFilter>();
  filter->setSharedMesh(std::move(mesh));
  auto* renderer = combined->addComponent<engine::MeshRenderer>();
  renderer->shadowCastingMode = engine::ShadowCastingMode::ShadowsOnly;
  renderer->staticShadowCaster = true;
  renderer->lightProbeUsage = engine::LightProbeUsage::Off;
  renderer->setMaterial(shadowMaterial());
  m_combinedMesh = filter;
  // Hidden only once the merged mesh stands in for them; left visible, they would cast the same
  // shadow a second time.
  setActiveMeshes(false);
}

void ShadowMeshCombiner::setActiveMeshes(bool active) {
  for (const auto& source : m_shadowMeshes) {
    if (source) source->gameObject()->setActive(active);
  }
}

void ShadowMeshCombiner::registerMesh(ShadowMesh* mesh) {
  if (!mesh) return;
  // A source listed twice would be merged twice, doubling its triangles.
  if (std::find(m_shadowMeshes.begin(), m_shadowMeshes.end(), engine::Ref<ShadowMesh>(mesh)) != m_shadowMeshes.end()) {
    return;
  }
  m_shadowMeshes.emplace_back(mesh);
}

void ShadowMeshCombiner::unregister(ShadowMesh* mesh) {
  // Affects the next combine only; a mesh already merged keeps this source's shape.
  std::erase(m_shadowMeshes, engine::Ref<ShadowMesh>(mesh));
}

void ShadowMeshCombiner::clear() {
  if (engine::MeshFilter* combined = m_combinedMesh.get()) engine::Object::destroyImmediate(combined->gameObject());
  // Emptying the reference lets combine pass its first check again.
  m_combinedMesh = nullptr;
}
