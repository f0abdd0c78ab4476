#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"

namespace engine {

class Texture2D;

// A material: the name of its shader and a bag of named shader properties. Nothing is drawn;
// the properties are kept so callers and tests can read what was set.
class Material {
 public:
  explicit Material(std::string shaderName) : m_shaderName(std::move(shaderName)) {}

  const std::string& shaderName() const { return m_shaderName; }
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }

  bool hasProperty(std::string_view property) const;

  void setFloat(std::string_view property, float value);
  // 0 when the property is missing or holds another kind of value.
  float getFloat(std::string_view property) const;

  void setColor(std::string_view property, Color value);
  // Transparent black when missing or of another kind.
  Color getColor(std::string_view property) const;

  void setTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
  std::shared_ptr<Texture2D> getTexture(std::string_view property) const;

 private:
  using Value = std::variant<float, Color, std::shared_ptr<Texture2D>>;
  template <class T>
  const T* find(std::string_view property) const;

  std::string m_shaderName;
  std::string m_name;
  std::map<std::string, Value, std::less<>> m_properties;
};

}  // namespace engine
