/*
 * Supplies the builders behind the tutorial prefab names. registerAll stores each builder under
 * its path, and TutorialManager::run later finds the template by the same path and instantiates it
 * on the tutorial canvas. The three builders share the step helper, which puts the step component
 * on the root, adds the step's own parts, then the tap block and skip button, and finally hands
 * these to setLayout.
 */
#include "app/tutorial/TutorialTemplates.h"

#include "app/tutorial/ButtonTutorial.h"
#include "app/tutorial/DialogTutorial.h"
#include "app/tutorial/MoveCameraTutorial.h"
#include "app/tutorial/TutorialManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "game/field/root/FieldTemplates.h"
#include "game/screens/manager/WindowLayout.h"

namespace {

constexpr engine::Color DialogColor{0.1f, 0.12f, 0.2f, 0.92f};

// The step component on a full-screen root with its fade group, then the step's own parts
// (`content`), the clear block over them (a tap anywhere reaches it) and the skip button over
// the block.
template <class Step, class Content>
void step(engine::GameObject& root, Content content) {
  auto* tutorial = WindowLayout::window<Step>(root);
  content(*tutorial);
  engine::GameObject* blockObject = engine::GameObject::create("TutorialBlock", root.transform());
  auto* rect = blockObject->addComponent<engine::RectTransform>();
  // Anchors at opposite corners with zero offsets make the block follow its parent's size: under a
  // 1080 x 1920 root it is 1080 x 1920.
  rect->setAnchorMin({0.0f, 0.0f});
  rect->setAnchorMax({1.0f, 1.0f});
  rect->setOffsetMin({0.0f, 0.0f});
  rect->setOffsetMax({0.0f, 0.0f});
  // Fully transparent, so the block does not tint the dialog that lies under it.
  blockObject->addComponent<engine::Image>()->setColor(engine::Color::clear());
  auto* block = blockObject->addComponent<UIWindowBlock>();
  // onSkip is declared by Tutorial, so the cast gives the delegate an object pointer of that same
  // class.
  engine::Button* skip = WindowLayout::button(root, "TutorialSkipButton", {200.0f, 90.0f}, {400.0f, 860.0f},
                                              {static_cast<Tutorial*>(tutorial), &Tutorial::onSkip});
  // Comes last because it needs both objects made. The button is passed as its game object, since
  // the step shows or hides it whole.
  tutorial->setLayout(root.getComponent<engine::CanvasGroup>(), block, skip->gameObject());
}

}  // namespace

std::string TutorialTemplates::path(std::string_view prefabName) {
  // Must match the string TutorialManager::run builds from a row's prefabName, such as
  // "Tutorial/DialogTutorial"; otherwise run logs the resource as missing.
  return std::string(TutorialManager::ResourceFolder) + "/" + std::string(prefabName);
}

void TutorialTemplates::registerAll() {
  auto add = [](std::string_view prefabName, engine::Template::Builder builder) {
    if (!engine::Templates::find(path(prefabName))) engine::Templates::add(path(prefabName), std::move(builder));
  };
  add(DialogTutorial, &buildDialogTutorial);
  add(ButtonTutorial, &buildButtonTutorial);
  add(MoveCameraTutorial, &buildMoveCameraTutorial);
}

// The dialog sits low on the screen, so that what it talks about stays in sight.
void TutorialTemplates::buildDialogTutorial(engine::GameObject& root) {
  TemplateBuild build(root);
  // Inside this class the plain name DialogTutorial is the prefab string, so the leading :: is
  // needed to reach the step class.
  step<::DialogTutorial>(root, [&root](::DialogTutorial& dialog) {
    engine::GameObject& panel =
        *WindowLayout::panel(root, "TutorialDialog", {1000.0f, 360.0f}, {0.0f, -620.0f}, DialogColor)->gameObject();
    // Both labels are children of the panel and so move with it. Taken as offsets between centres,
    // the name covers 100 to 160 and the text -150 to 70, within the panel's -180 to 180.
    engine::Text* name = WindowLayout::label(panel, "TutorialTextName", {900.0f, 60.0f}, {0.0f, 130.0f}, 40);
    engine::Text* desc = WindowLayout::label(panel, "TutorialTextDesc", {900.0f, 220.0f}, {0.0f, -40.0f}, 36);
    dialog.setTexts(name, desc);
  });
}

void TutorialTemplates::buildButtonTutorial(engine::GameObject& root) {
  TemplateBuild build(root);
  // Adds no parts of its own: the step has just the shared block and skip button.
  step<::ButtonTutorial>(root, [](::ButtonTutorial&) {});
}

void TutorialTemplates::buildMoveCameraTutorial(engine::GameObject& root) {
  TemplateBuild build(root);
  step<::MoveCameraTutorial>(root, [](::MoveCameraTutorial&) {});
}
