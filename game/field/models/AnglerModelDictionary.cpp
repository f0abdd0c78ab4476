/*
 * Resolves the settings' level-to-path list into templates up front, so that later lookups need
 * only the level.
 */
#include "game/field/models/AnglerModelDictionary.h"

#include "engine/base/Log.h"

AnglerModelDictionary AnglerModelDictionary::fromSettings(const GameSettings::AnglerModel& models) {
  AnglerModelDictionary dictionary;
  for (const auto& [level, path] : models.models) {
    std::shared_ptr<const engine::Template> model = engine::Templates::find(path);
    if (!model) {
      engine::Log::error("The angler model of level " + std::to_string(level) + " has no template at " + path);
      // One bad path costs only its own level; the remaining levels are still loaded.
      continue;
    }
    dictionary.m_models.tryAdd(level, std::move(model));
  }
  return dictionary;
}

// Null covers a level that was not listed as well as one whose path failed to resolve.
std::shared_ptr<const engine::Template> AnglerModelDictionary::find(int level) const {
  const auto* model = m_models.find(level);
  return model ? *model : nullptr;
}

std::optional<std::string> AnglerModelDictionary::getModelName(int level) const {
  std::shared_ptr<const engine::Template> model = find(level);
  if (!model) return std::nullopt;
  return model->name();
}
