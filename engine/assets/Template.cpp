/*
 * Stores object builders under their resource paths and makes game objects by running them.
 * Templates::add wraps a builder in a shared, immutable Template; instantiate runs it on a fresh
 * object stamped with the template's path. That stamp is what Templates::copy later uses to find
 * the template again.
 */
#include "engine/assets/Template.h"

#include <exception>
#include <map>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& registry() {
  static std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
  return templates;
}

}  // namespace

std::string_view resourceFileName(std::string_view resourcePath) {
  std::size_t slash = resourcePath.find_last_of('/');
  return slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1);
}

// The name is cut from m_path, not from the parameter, which has been moved from by then; this
// relies on m_path being declared before m_name.
Template::Template(std::string resourcePath, Builder builder)
    : m_path(std::move(resourcePath)), m_name(resourceFileName(m_path)), m_builder(std::move(builder)) {}

GameObject* Template::instantiate(Transform* parent, bool worldPositionStays) const {
  GameObject* copy = GameObject::create(m_name);
  copy->setTemplatePath(m_path);
  try {
    if (m_builder) m_builder(*copy);
  } catch (const std::exception& error) {
    Log::error("Template " + m_path + " failed to build: " + error.what());
    Object::destroyImmediate(copy);
    return nullptr;
  }
  // Parenting comes after the builder, so setParent sees the finished placement and a failed build
  // never touches the parent.
  if (parent) copy->transform()->setParent(parent, worldPositionStays);
  return copy;
}

bool Templates::add(std::string resourcePath, Template::Builder builder) {
  auto& templates = registry();
  if (templates.contains(resourcePath)) {
    Log::error("Template " + resourcePath + " is registered already");
    return false;
  }
  auto made = std::make_shared<const Template>(resourcePath, std::move(builder));
  templates.emplace(std::move(resourcePath), std::move(made));
  return true;
}

// Changes made to the source since it was built are not carried over, apart from its name.
GameObject* Templates::copy(const GameObject& source, Transform* parent, bool worldPositionStays) {
  std::shared_ptr<const Template> origin = find(source.templatePath());
  if (!origin) {
    Log::error("Can't copy " + source.name() + ": it was not built from a registered template");
    return nullptr;
  }
  GameObject* copy = origin->instantiate(parent, worldPositionStays);
  if (copy) copy->setName(source.name());
  return copy;
}

bool Templates::remove(std::string_view resourcePath) {
  auto& templates = registry();
  auto found = templates.find(resourcePath);
  if (found == templates.end()) return false;
  templates.erase(found);
  return true;
}

// The caller shares ownership, so a template removed while in use lives until the last holder lets
// go.
std::shared_ptr<const Template> Templates::find(std::string_view resourcePath) {
  auto& templates = registry();
  auto found = templates.find(resourcePath);
  return found == templates.end() ? nullptr : found->second;
}

}  // namespace engine
