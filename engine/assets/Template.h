#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// A reusable object as an editor would have saved it: a builder that fills a fresh game object
// (components, children, local placement), registered under its resource path
// ("UI/Field/UIFieldStall"). The template's name is the path's file name.
class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;

  Template(std::string resourcePath, Builder builder);

  const std::string& path() const { return m_path; }
  const std::string& name() const { return m_name; }

  // Builds a new copy named after the template. Without a parent it is a root of the
  // active scene. With one it becomes the parent's last child, keeping the placement the
  // builder gave it as its local placement, or as its world placement when
  // worldPositionStays. A builder that throws is logged, its half-built object destroyed,
  // and the result is null.
  GameObject* instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;

 private:
  std::string m_path;
  std::string m_name;
  Builder m_builder;
};

// The templates of the app by resource path. Registration happens before the first
// lookup (at start-up, in tests in their set-up); a template stays until removed.
class Templates {
 public:
  // Registers a builder; a path already registered keeps its first template (an error is
  // logged) and false is returned.
  static bool add(std::string resourcePath, Template::Builder builder);
  static bool remove(std::string_view resourcePath);
  // The template at that path, or null.
  static std::shared_ptr<const Template> find(std::string_view resourcePath);
  // A copy of an object built from a template, made by building that template again and
  // giving it the source's name; null (logged) for an object made in code.
  static GameObject* copy(const GameObject& source, Transform* parent = nullptr, bool worldPositionStays = false);
};

// The part of a resource path after its last '/': the whole path when it has none.
std::string_view resourceFileName(std::string_view resourcePath);

}  // namespace engine
