#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"

class TutorialObjectListener;

// The tutorial's objects by tag name. A listener registered under a tag that is taken
// replaces the one there; removing a listener drops its tag's entry only while the entry is
// that listener, so a window that opens again before the old copy is gone keeps its tag. An
// empty tag is never registered.
class TutorialTagRegistry {
 public:
  TutorialTagRegistry() = delete;

  static void add(TutorialObjectListener* listener);
  static void remove(TutorialObjectListener* listener);
  // The listener under that tag; none when the tag is free or its object is gone.
  static TutorialObjectListener* find(std::string_view tagName);
  // Forgets every entry (a new run of the app in the same process).
  static void clear();

 private:
  static std::map<std::string, engine::Ref<TutorialObjectListener>, std::less<>>& listeners();
};
