#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eSocialResult.h"
#include "game/screens/manager/UIGameWindow.h"

#include "game/screens/widgets/UISlideToggle.h"

// The settings: music, sound effects, shadows and antialiasing as slide switches, one of
// three render resolutions, the language (through the language window), the privacy page,
// the app's version, and the cloud copy of the save records. Every change is saved to the
// setting record at once; nothing is applied on close.
//
// A cloud save or load shows the wait screen, which the player cannot hide, from the request
// until its one answer; the answer ends it at once and becomes a toast (or, for a downloaded
// copy, the question whether to load it). A save whose records cannot be packed uploads
// nothing and reports the failure.
//
// Buttons of its template: "SettingBgmToggle", "SettingSeToggle", "SettingShadowToggle",
// "SettingAntialiasToggle", "SettingLowResolutionButton", "SettingMidiumResolutionButton",
// "SettingHighResolutionButton", "SettingLanguageButton", "SettingPrivacyButton",
// "SettingSaveButton", "SettingLoadButton", "SettingCloseButton".
class UISettingWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::SettingWindow_AOS).
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    UISlideToggle* bgmToggle = nullptr;
    UISlideToggle* seToggle = nullptr;
    UISlideToggle* shadowToggle = nullptr;
    UISlideToggle* antialiasToggle = nullptr;
    engine::Image* lowResolution = nullptr;
    engine::Image* midiumResolution = nullptr;
    engine::Image* highResolution = nullptr;
    engine::Color enableColor;
    engine::Color disableColor;
    engine::Text* language = nullptr;
    engine::Text* version = nullptr;
  };
  // Set by the template.
  void setSettingLayout(const Layout& layout);

  // The window set-up, the switches, a refresh, then "ver " and the app's version.
  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void initializeToggles();
  // The saved resolution's image in the enable colour, the others in the disable colour; the
  // saved language's own name.
  void refresh() override;

  // The switches' handlers: each flips its setting and answers the new state.
  bool onBgmOnOff();
  bool onSeOnOff();
  bool onShadowOnOff();
  bool onAntialiasOnOff();
  // An eResolution value; one outside it is stored as it is and leaves the images.
  void onChangeResolution(int resolution);
  void onLanguage();
  void onPrivacy();
  // The question, then the upload.
  void onSave();
  // The download at once; a copy found asks whether to load it.
  void onLoad();

  void saveResultProcess(eSocialResult result);
  void loadResultProcess(eSocialResult result, std::vector<std::uint8_t> data);

 private:
  static void startWaitScreen();
  static void endWaitScreen();
  static void toast(int stringId);

  engine::Ref<UISlideToggle> m_bgmToggle;
  engine::Ref<UISlideToggle> m_seToggle;
  engine::Ref<UISlideToggle> m_shadowToggle;
  engine::Ref<UISlideToggle> m_antialiasToggle;
  engine::Ref<engine::Image> m_imgLowResolution;
  engine::Ref<engine::Image> m_imgMidiumResolution;
  engine::Ref<engine::Image> m_imgHighResolution;
  engine::Color m_enableColor;
  engine::Color m_disableColor;
  engine::Ref<engine::Text> m_textLanguage;
  engine::Ref<engine::Text> m_textVersion;
};
