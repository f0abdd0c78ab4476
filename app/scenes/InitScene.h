#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/scenes/GameScene.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/data/loading/UILoadingLogo.h"

// The start-up scene: the logo screen stays up while the step list loads the design tables,
// asks the app store for an update, makes the object pools and the save records, asks for
// the consent information and starts the ads, moving the bar to 0, 0.2, 0.3, 0.7, 0.9 and
// 1.0 before the steps. Then "Play" follows, or "Cartoon" on the first run.
//
// Each wait on a platform's answer (the update check, consent, the ads) ends after the
// start-up's real-time limit of 10 s and goes on as if the answer held nothing: no update,
// the consent status as it is, the ads started without units (the consent and ads
// start-ups keep that limit themselves). A wait on the player (the update prompt, a consent
// form on screen) has no limit. The logo screen is never ended here: the cut scene or the
// harbour ends it.
class InitScene : public GameScene {
 public:
  // String 36, the process text at every step; string 34, the update prompt's question.
  static constexpr int ProcessTextId = 36;
  static constexpr int UpdatePromptTextId = 34;
  static constexpr float FirstWaitSeconds = 0.5f;
  // The build's test device for the consent information: its hashed id.
  static constexpr std::string_view TestDeviceHashedId = "5D1C2A9E7B3F4C8A9E0D6B2F1A7C3E45";

  void initialize() override;

  // Whether the update prompt was shown `maxCheckCount` times already for `key` (the app
  // version): with the count stored under `key` at `maxCheckCount` or more, true and nothing
  // stored; otherwise the count goes up by one (to 1 when missing) and false. So the prompt
  // opens maxCheckCount times per version, and once when the limit is 0 or less.
  static bool isAlreadyVersionChecked(int maxCheckCount, const std::string& key);

  bool isVersionChecked() const { return m_isVersionChecked; }
  UILoadingLogo* uiLoading() const { return m_uiLoading.get(); }

  void loadPlayScene();
  void loadCartoonScene();

 private:
  // The routines take the scene by reference handle: the step list runs on the scene
  // manager's object, which outlives the scene.
  static engine::Routine coInit(engine::Ref<InitScene> self);
  static engine::Routine coInitTable();
  static engine::Routine coCheckForUpdate(engine::Ref<InitScene> self);
  static engine::Routine coLoadData();
  static engine::Routine coInitUmp();
  static engine::Routine coWaitLoadScene(engine::Ref<InitScene> self);

  void setProgress(float progress);
  // An update is available: the prompt, unless it was shown often enough for this version.
  void askForUpdate();

  engine::Ref<UILoadingLogo> m_uiLoading;
  bool m_isVersionChecked = false;
};
