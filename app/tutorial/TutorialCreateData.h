#pragma once

#include <functional>

class Tutorial;
class TutorialRow;

// What a step is started with: its row and the manager's callback for when it has closed.
struct TutorialCreateData {
  const TutorialRow* tutorialRow = nullptr;
  std::function<void(Tutorial*)> closeManagedCallback;
};
