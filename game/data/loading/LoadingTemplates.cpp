/*
 * Builds the object trees of the five loading screens in code and registers each builder under a
 * template path. A builder switches the root off, adds the screen component and its child parts,
 * hands the screen references to those parts, and switches the root on again as it returns. The
 * small helpers above the builders add one component or child each and return it, so that the
 * calls can be nested.
 */
#include "game/data/loading/LoadingTemplates.h"

#include <string>

#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/loading/UILoadingCircleFade.h"
#include "game/data/loading/UILoadingFade.h"
#include "game/data/loading/UILoadingLogo.h"
#include "game/data/loading/UILoadingScene.h"
#include "game/data/loading/UILoadingWait.h"

namespace {

// Sizes are canvas units of a 1080 x 1920 screen.
constexpr engine::Color kBackground{0.05f, 0.18f, 0.30f, 1.0f};
constexpr engine::Color kBarBack{0.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color kBar{0.98f, 0.76f, 0.20f, 1.0f};

// Anchors on the parent's opposite corners with a size delta of zero make the rect match the
// parent at any screen size. An existing rect is reused, so a root that already has one does not
// get a second.
engine::RectTransform& stretch(engine::GameObject& object) {
  auto* rect = object.getComponent<engine::RectTransform>();
  if (!rect) rect = object.addComponent<engine::RectTransform>();
  rect->setAnchorMin({0.0f, 0.0f});
  rect->setAnchorMax({1.0f, 1.0f});
  rect->setSizeDelta({0.0f, 0.0f});
  rect->setAnchoredPosition({0.0f, 0.0f});
  return *rect;
}

// The parent's transform is passed at creation, so the object hangs in the tree before any
// component is added to it.
engine::GameObject& child(engine::GameObject& parent, std::string name) {
  return *engine::GameObject::create(std::move(name), parent.transform());
}

// A child of that size, centred on its parent and moved by `position`.
engine::RectTransform& placed(engine::GameObject& object, engine::Vector2 size, engine::Vector2 position) {
  auto* rect = object.addComponent<engine::RectTransform>();
  rect->setSizeDelta(size);
  rect->setAnchoredPosition(position);
  return *rect;
}

engine::Image& image(engine::GameObject& object, engine::Color color) {
  auto* picture = object.addComponent<engine::Image>();
  picture->setColor(color);
  return *picture;
}

engine::Text& label(engine::GameObject& object, std::string text, int fontSize) {
  auto* words = object.addComponent<engine::Text>();
  words->setText(std::move(text));
  words->setFontSize(fontSize);
  return *words;
}

// A full-screen panel with its own fade group.
engine::CanvasGroup& fullScreenGroup(engine::GameObject& parent, std::string name, engine::Color color) {
  // The fade group sits on the panel itself, so its alpha covers the panel's image and whatever is
  // placed under it.
  engine::GameObject& panel = child(parent, std::move(name));
  stretch(panel);
  image(panel, color);
  return *panel.addComponent<engine::CanvasGroup>();
}

// The loading panel: a "Loading" label in the lower part of the screen.
engine::CanvasGroup& loadingPanel(engine::GameObject& root) {
  engine::GameObject& panel = child(root, "LoadingPanel");
  stretch(panel);
  engine::GameObject& text = child(panel, "LoadingText");
  // Measured from the centre of a 1920-high screen, whose bottom edge is at -960, so the label's
  // middle lies 260 units above that edge.
  placed(text, {600.0f, 80.0f}, {0.0f, -700.0f});
  label(text, "Loading...", 48);
  return *panel.addComponent<engine::CanvasGroup>();
}

// Holds the root inactive while it is built, so that the screen wakes (and reads its parts)
// with every reference set, as a saved object does.
class Building {
 public:
  // The destructor switches the root back on, so a `Building` must be the first local of a builder
  // and live to its end. A temporary would wake the screen before its references are set.
  explicit Building(engine::GameObject& root) : m_root(root) { m_root.setActive(false); }
  ~Building() { m_root.setActive(true); }
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;

 private:
  engine::GameObject& m_root;
};

// The root gets its rect before the screen component is added. `Screen` cannot be deduced from the
// arguments, so callers name it.
template <class Screen>
Screen& screenRoot(engine::GameObject& root) {
  stretch(root);
  return *root.addComponent<Screen>();
}

// The logo, bar and texts all hang under `Content`, whose group is the one the screen fades on
// hiding, so they vanish together.
void buildLogo(engine::GameObject& root) {
  Building building(root);
  auto& screen = screenRoot<UILoadingLogo>(root);
  engine::GameObject& content = child(root, "Content");
  stretch(content);
  image(content, kBackground);
  screen.setContent(content.addComponent<engine::CanvasGroup>());

  engine::GameObject& logo = child(content, "Logo");
  placed(logo, {800.0f, 200.0f}, {0.0f, 300.0f});
  label(logo, "Harbour", 120);

  engine::GameObject& barBack = child(content, "ProgressBack");
  placed(barBack, {800.0f, 40.0f}, {0.0f, -600.0f});
  image(barBack, kBarBack);
  // Stretched over its 800 x 40 back, so the bar needs no size of its own and follows any change
  // to the back.
  engine::GameObject& bar = child(barBack, "Progress");
  stretch(bar);
  engine::Image& fill = image(bar, kBar);
  // The screen reports progress through the fill amount, which counts only for a filled image; it
  // starts empty at 0.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillAmount(0.0f);
  screen.setProgressImage(&fill);

  engine::GameObject& process = child(content, "ProcessText");
  // Just under the bar: the back spans -620 to -580 and this text -690 to -630, which leaves a gap
  // of 10 units.
  placed(process, {800.0f, 60.0f}, {0.0f, -660.0f});
  // Left empty here, as `UILoadingLogo` writes the step's name later.
  screen.setProcessText(&label(process, "", 36));

  engine::GameObject& version = child(content, "VersionText");
  // Near the lower right corner: the box spans 210 to 510 across, 30 units short of the right edge
  // at 540.
  placed(version, {300.0f, 50.0f}, {360.0f, -900.0f});
  screen.setVersionText(&label(version, "", 30));
}

void buildScene(engine::GameObject& root) {
  Building building(root);
  auto& screen = screenRoot<UILoadingScene>(root);
  // The black panel is created before the loading panel, so as the earlier sibling it is drawn
  // behind the label.
  screen.setBlackPanel(&fullScreenGroup(root, "BlackPanel", engine::Color::black()));
  screen.setLoadingPanel(&loadingPanel(root));
}

// The same parts as `buildScene`; the two screens differ by their class alone.
void buildWait(engine::GameObject& root) {
  Building building(root);
  auto& screen = screenRoot<UILoadingWait>(root);
  screen.setBlackPanel(&fullScreenGroup(root, "BlackPanel", engine::Color::black()));
  screen.setLoadingPanel(&loadingPanel(root));
}

void buildFade(engine::GameObject& root) {
  Building building(root);
  auto& screen = screenRoot<UILoadingFade>(root);
  // No loading panel here: the black panel is the single part this screen fades.
  screen.setBlackPanel(&fullScreenGroup(root, "BlackPanel", engine::Color::black()));
}

void buildCircleFade(engine::GameObject& root) {
  Building building(root);
  auto& screen = screenRoot<UILoadingCircleFade>(root);
  engine::GameObject& circle = child(root, "CirclePanel");
  // Tiny on purpose, since the screen scales it: 2 units at an `OpenScale` of 3000 make 6000, well
  // beyond the 1920-unit height, and at scale 1 a dot of 2 units is left.
  engine::RectTransform& rect = placed(circle, {2.0f, 2.0f}, {0.0f, 0.0f});
  image(circle, engine::Color::black());
  screen.setCirclePanel(&rect);
  screen.setCircleGroup(circle.addComponent<engine::CanvasGroup>());
}

}  // namespace

void LoadingTemplates::registerAll() {
  // The initialiser of a function's static runs once, on the first call, so later calls register
  // nothing again.
  static const bool registered = [] {
    // The part before the last slash must stay equal to what `GameUILoadingManager::getPath`
    // returns.
    engine::Templates::add("UI/Loading/UILoadingLogo", buildLogo);
    engine::Templates::add("UI/Loading/UILoadingScene", buildScene);
    engine::Templates::add("UI/Loading/UILoadingWait", buildWait);
    engine::Templates::add("UI/Loading/UILoadingFade", buildFade);
    engine::Templates::add("UI/Loading/UILoadingCircleFade", buildCircleFade);
    return true;
  }();
  (void)registered;
}
