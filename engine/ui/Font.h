#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {

// A font asset: a name only, as nothing is rasterised (labels measure text with a fixed
// metric). Labels share fonts, so they are handed around as shared pointers.
class Font {
 public:
  explicit Font(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }

  // The engine's built-in font, "Arial": what a new label uses.
  static const std::shared_ptr<Font>& builtIn();

 private:
  std::string m_name;
};

// The fonts that resource loads find, registered by resource path ("Font/<name>") by the
// app's start-up or by tests. A path nothing was registered under loads as none.
class Fonts {
 public:
  static void registerFont(std::string resourcePath, std::shared_ptr<Font> font);
  static void clear();
  static std::shared_ptr<Font> find(std::string_view resourcePath);
};

template <>
struct AssetLoader<Font> {
  static std::shared_ptr<Font> load(std::string_view resourcePath) { return Fonts::find(resourcePath); }
};

}  // namespace engine
