/*
 * Maps each tag to a weakly held listener in one shared table that the other methods reach through
 * listeners().
 */
#include "game/data/tutorial/TutorialTagRegistry.h"

#include "game/data/tutorial/TutorialObjectListener.h"

std::map<std::string, engine::Ref<TutorialObjectListener>, std::less<>>& TutorialTagRegistry::listeners() {
  // Built on first use, so a caller during static start-up still finds a ready map.
  static std::map<std::string, engine::Ref<TutorialObjectListener>, std::less<>> entries;
  return entries;
}

void TutorialTagRegistry::add(TutorialObjectListener* listener) {
  if (!listener || listener->tutorialTagName().empty()) return;
  listeners()[listener->tutorialTagName()] = listener;
}

void TutorialTagRegistry::remove(TutorialObjectListener* listener) {
  if (!listener) return;
  auto found = listeners().find(listener->tutorialTagName());
  if (found == listeners().end()) return;
  TutorialObjectListener* held = found->second.get();
  // An entry whose object is gone is dropped whoever asks; another live listener keeps the tag.
  if (!held || held == listener) listeners().erase(found);
}

TutorialObjectListener* TutorialTagRegistry::find(std::string_view tagName) {
  auto found = listeners().find(tagName);
  return found == listeners().end() ? nullptr : found->second.get();
}

void TutorialTagRegistry::clear() { listeners().clear(); }
