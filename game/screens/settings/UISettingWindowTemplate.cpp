/*
 * Builds the object tree of the settings window in code and wires its buttons to the window's
 * methods. The toggle helper makes one labelled switch; buildTemplate stacks the switches and
 * buttons in a single panel, collects the parts that change at run time in a Layout and hands it
 * to the window last. Positions are offsets from the panel's centre, with y falling towards the
 * bottom. Saved values are not read here; they appear once the window is initialized.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eResolution.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/settings/UISettingWindow.h"
#include "game/screens/widgets/UISlideToggle.h"

namespace {

const engine::Color ToggleOnColor{0.3f, 0.75f, 0.35f, 1.0f};
const engine::Color ToggleOffColor{0.45f, 0.45f, 0.45f, 1.0f};

// A switch with its name label on the left: a frame that takes the taps and a knob that
// slides between its two points.
UISlideToggle* toggle(engine::GameObject& box, const std::string& name, const char* label, float y) {
  engine::Text* text = WindowLayout::label(box, name + "Label", {400.0f, 80.0f}, {-200.0f, y}, 40);
  text->setText(label);
  // Starts in the off colour whatever is saved; the real state arrives with initializeToggles.
  engine::Image* frame = WindowLayout::panel(box, name, {200.0f, 80.0f}, {220.0f, y}, ToggleOffColor);
  engine::GameObject& object = *frame->gameObject();
  engine::RectTransform* knob = WindowLayout::rect(object, name + "Knob", {70.0f, 70.0f}, {0.0f, 0.0f});
  // The knob lies over the frame, so it must not catch taps, or they would miss the frame's
  // button.
  knob->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
  // The end points are 60 either side of the centre. With half the knob's width, 35, the knob
  // reaches 95 of the frame's 100, which leaves a margin of 5.
  engine::RectTransform* on = WindowLayout::rect(object, name + "On", {1.0f, 1.0f}, {60.0f, 0.0f});
  engine::RectTransform* off = WindowLayout::rect(object, name + "Off", {1.0f, 1.0f}, {-60.0f, 0.0f});
  auto* slide = object.addComponent<UISlideToggle>();
  // The tap goes to the slide, not to the window; the window's handler is attached later by
  // initializeToggles.
  object.addComponent<engine::Button>()->onClick() += {slide, &UISlideToggle::onClick};
  slide->setLayout(frame, ToggleOnColor, ToggleOffColor, knob, on, off);
  return slide;
}

}  // namespace

// A dimmed screen with a tall panel: the four switches, the three resolution buttons in a row,
// the language button with the language's name, the privacy, cloud save and cloud load
// buttons, and the version at the bottom. A close button sits in the corner.
void UISettingWindow::buildTemplate(engine::GameObject& root) {
  // Created first because the button handlers below bind to this pointer.
  auto* window = WindowLayout::window<UISettingWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {900.0f, 1500.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  // Sits flush in the top right corner: 390 + 60 is half of 900, and 690 + 60 is half of 1500. The
  // cast matches the pointer to the class that onClose is taken from.
  WindowLayout::button(box, "SettingCloseButton", {120.0f, 120.0f}, {390.0f, 690.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  Layout layout;
  // The rows step down by 120 from 540 to 180; at a height of 80 each, that leaves gaps of 40.
  layout.bgmToggle = toggle(box, "SettingBgmToggle", "Music", 540.0f);
  layout.seToggle = toggle(box, "SettingSeToggle", "Sound", 420.0f);
  layout.shadowToggle = toggle(box, "SettingShadowToggle", "Shadow", 300.0f);
  layout.antialiasToggle = toggle(box, "SettingAntialiasToggle", "Antialiasing", 180.0f);

  // The position in this list is passed to onChangeResolution as the eResolution value, so names,
  // images and enum have to keep the same order.
  const char* resolutions[] = {"SettingLowResolutionButton", "SettingMidiumResolutionButton",
                               "SettingHighResolutionButton"};
  engine::Image** images[] = {&layout.lowResolution, &layout.midiumResolution, &layout.highResolution};
  for (int index = 0; index < 3; ++index) {
    // The x positions come out as -280, 0 and 280, with gaps of 40 between buttons 240 wide. The
    // index is captured by value, so each button keeps its own.
    engine::Button* button = WindowLayout::button(box, resolutions[index], {240.0f, 120.0f},
                                                  {-280.0f + 280.0f * static_cast<float>(index), 30.0f},
                                                  [window, index] { window->onChangeResolution(index); });
    *images[index] = button->gameObject()->getComponent<engine::Image>();
  }
  layout.enableColor = WindowLayout::ButtonColor;
  layout.disableColor = {0.6f, 0.6f, 0.6f, 1.0f};

  engine::Button* language = WindowLayout::button(box, "SettingLanguageButton", {600.0f, 120.0f}, {0.0f, -120.0f},
                                                  {window, &UISettingWindow::onLanguage});
  // Left without text here; refresh writes the language's name into it.
  layout.language = WindowLayout::buttonLabel(*language);
  WindowLayout::button(box, "SettingPrivacyButton", {600.0f, 120.0f}, {0.0f, -270.0f},
                       {window, &UISettingWindow::onPrivacy});
  WindowLayout::button(box, "SettingSaveButton", {280.0f, 120.0f}, {-160.0f, -420.0f},
                       {window, &UISettingWindow::onSave});
  WindowLayout::button(box, "SettingLoadButton", {280.0f, 120.0f}, {160.0f, -420.0f},
                       {window, &UISettingWindow::onLoad});
  layout.version = WindowLayout::label(box, "TextVersion", {600.0f, 60.0f}, {0.0f, -640.0f}, 32);

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  // The window copies the pointers out of this local Layout, so every field has to be filled by
  // now.
  window->setSettingLayout(layout);
}
