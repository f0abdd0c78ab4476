/*
 * Keeps fonts in one map for the whole process, filled by registration and read by lookups; the
 * built-in font is created on first use and stays outside that map.
 */
#include "engine/ui/Font.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Font>, std::less<>>& catalogue() {
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
  return fonts;
}
}  // namespace

const std::shared_ptr<Font>& Font::builtIn() {
  static const std::shared_ptr<Font> font = std::make_shared<Font>("Arial");
  return font;
}

void Fonts::registerFont(std::string resourcePath, std::shared_ptr<Font> font) {
  // Registering a path again replaces its font; holders of the old pointer keep theirs.
  catalogue()[std::move(resourcePath)] = std::move(font);
}

void Fonts::clear() { catalogue().clear(); }

std::shared_ptr<Font> Fonts::find(std::string_view resourcePath) {
  auto it = catalogue().find(resourcePath);
  return it == catalogue().end() ? nullptr : it->second;
}

}  // namespace engine
