#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/base/OrderedMap.h"
#include "game/data/settings/GameSettings.h"

// The angler model templates by hire level, as the game settings list them by resource path.
// A level's model name is its template's object name, which is also the angler pool's name.
class AnglerModelDictionary {
 public:
  // The templates of the settings' list; a path with no template is logged and left out.
  static AnglerModelDictionary fromSettings(const GameSettings::AnglerModel& models);

  // The template of that hire level, or null.
  std::shared_ptr<const engine::Template> find(int level) const;
  // The object name of that level's template; none for a level without one.
  std::optional<std::string> getModelName(int level) const;

 private:
  engine::OrderedMap<int, std::shared_ptr<const engine::Template>> m_models;
};
