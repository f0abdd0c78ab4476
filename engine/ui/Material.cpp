/*
 * Stores shader properties by name, each holding one value that is a float, a color or a texture.
 * Setting a name again replaces both value and kind, so getFloat returns 0 after setColor on the
 * same name.
 */
#include "engine/ui/Material.h"

#include "engine/ui/Texture2D.h"

namespace engine {

// Null means either a missing name or a value of another kind; the getters turn both into their
// default.
template <class T>
const T* Material::find(std::string_view property) const {
  auto found = m_properties.find(property);
  return found == m_properties.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Material::hasProperty(std::string_view property) const {
  return m_properties.find(property) != m_properties.end();
}

void Material::setFloat(std::string_view property, float value) {
  m_properties.insert_or_assign(std::string(property), value);
}

float Material::getFloat(std::string_view property) const {
  const float* value = find<float>(property);
  return value ? *value : 0.0f;
}

void Material::setColor(std::string_view property, Color value) {
  m_properties.insert_or_assign(std::string(property), value);
}

Color Material::getColor(std::string_view property) const {
  const Color* value = find<Color>(property);
  return value ? *value : Color::clear();
}

// A null texture is stored too: hasProperty is then true although getTexture returns null.
void Material::setTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
  m_properties.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture2D> Material::getTexture(std::string_view property) const {
  const auto* value = find<std::shared_ptr<Texture2D>>(property);
  return value ? *value : nullptr;
}

}  // namespace engine
