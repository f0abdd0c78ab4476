#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The step templates under TutorialManager::ResourceFolder, by the prefab names the Tutorial
// rows use. Each is a full-screen step with its fade group, a clear block over the screen
// that catches every tap, and a skip button in the top corner (shown only for rows that
// allow skipping); the dialog adds a panel with the speaker's name and the text. The dispose
// action lists are empty.
class TutorialTemplates {
 public:
  TutorialTemplates() = delete;

  static constexpr std::string_view DialogTutorial = "DialogTutorial";
  static constexpr std::string_view ButtonTutorial = "ButtonTutorial";
  static constexpr std::string_view MoveCameraTutorial = "MoveCameraTutorial";

  // "Tutorial/<prefab name>".
  static std::string path(std::string_view prefabName);
  // Registers the three (a path registered already keeps its template).
  static void registerAll();

  static void buildDialogTutorial(engine::GameObject& root);
  static void buildButtonTutorial(engine::GameObject& root);
  static void buildMoveCameraTutorial(engine::GameObject& root);
};
