#pragma once

#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"

// Marks an object that tutorial steps may point at, under its tag name: a step's row names
// the tag and the step finds the object through TutorialTagRegistry.
//
// It registers its tag when its object wakes and unregisters when the object is destroyed. A
// pooled object that shows different things takes its tag by setTutorialTagName when it is
// set up and clears it (an empty tag) when it goes back to its pool.
class TutorialObjectListener : public engine::MonoBehaviour {
 public:
  const std::string& tutorialTagName() const { return m_tutorialTagName; }
  // Moves the registration to the new tag (none for an empty one); before the object wakes
  // it only sets the editor's value.
  void setTutorialTagName(std::string_view tagName);

  void awake() override;
  void onDestroy() override;

 private:
  std::string m_tutorialTagName;
  bool m_awake = false;
};
