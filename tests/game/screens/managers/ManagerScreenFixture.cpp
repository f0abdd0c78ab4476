/*
 * Adds the manager screens' needs to MainScreenFixture: a log of the events they send, and helpers
 * to find, read and tap manager cards. Between SetUp and TearDown one listener per key turns each
 * event into a line of text in m_events, so a test can compare a whole sequence at once. The card
 * helpers start from an open window found by name and search its objects, so they see what is on
 * the screen at the time of the call.
 */
#include "tests/game/screens/managers/ManagerScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/records/player/ManagerDB.h"

namespace screens_test {

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Searches depth first, starting with the root itself, and gives the first match or null. Inactive
// objects are not passed over, so finding a part doesn't mean that it shows.
engine::GameObject* findUnder(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform()->children()) {
    if (engine::GameObject* found = findUnder(*child->gameObject(), name)) return found;
  }
  return nullptr;
}

}  // namespace

// SetUp and TearDown both walk this list, so a key added here is both listened to and released
// again.
std::vector<Tamlib::Events::EventKey> ManagerScreenFixture::keys() {
  return {eUIEvent::RefreshSlotPanel,           eUIEvent::SelectManagerCard,
          eUIEvent::RefreshManagerCard,         eUIEvent::SetActiveManagerCardOutline,
          eFieldEvent::RefreshContentStatus,    eFieldEvent::RefreshAllContentStatus,
          eFieldEvent::SetActiveManagerModel};
}

void ManagerScreenFixture::SetUp() {
  // The base fixture goes first here and last in TearDown, so the listeners exist only while its
  // set-up stands.
  MainScreenFixture::SetUp();
  for (const auto& key : keys()) {
    Tamlib::Events::EventManager::AddListener(key, Listener(this, &ManagerScreenFixture::onEvent));
  }
}

void ManagerScreenFixture::TearDown() {
  for (const auto& key : keys()) {
    // A new Listener for the same object and method stands for the one added in SetUp. One left
    // behind would point to a destroyed fixture when the next test sends events.
    Tamlib::Events::EventManager::RemoveListener(key, Listener(this, &ManagerScreenFixture::onEvent));
  }
  MainScreenFixture::TearDown();
}

void ManagerScreenFixture::onEvent(Tamlib::Events::BaseEventArgs* args) {
  // The event's value name alone is the line for events that match none of the classes below, such
  // as those without arguments to show.
  std::string line(args->eventType().valueName());
  if (auto* select = dynamic_cast<SelectManagerCardEventArgs*>(args)) {
    line += "(" + std::to_string(select->managerId()) + ")";
  } else if (auto* card = dynamic_cast<RefreshManagerCardEventArgs*>(args)) {
    line += "(" + std::to_string(card->managerId()) + ")";
  } else if (auto* outline = dynamic_cast<SetActiveManagerCardOutline*>(args)) {
    // Manager 7 with its outline on adds "(7 true)" to the name.
    line += "(" + std::to_string(outline->managerId()) + (outline->active() ? " true)" : " false)");
  } else if (auto* status = dynamic_cast<RefreshContentStatusEventArgs*>(args)) {
    line += "(" + engine::enumToString(status->contentType()) + " " + std::to_string(status->contentId()) + ")";
  } else if (auto* model = dynamic_cast<SetActiveManagerModelEventArgs*>(args)) {
    // Content type, content id, manager id and state, in that order: the line for content 101 and
    // manager 7 switched on ends in "101 7 true)".
    line += "(" + engine::enumToString(model->contentType()) + " " + std::to_string(model->contentId()) + " " +
            std::to_string(model->managerId()) + (model->active() ? " true)" : " false)");
  }
  m_events.push_back(std::move(line));
}

// Gives the player the manager with this many cards. The result refers to the database's own
// entry, so a test that changes it changes what the screens read.
ManagerData& ManagerScreenFixture::own(int managerId, int cards) {
  auto& managers = db<ManagerDB>(eDB::Manager);
  managers.addManager(managerId, cards);
  return *managers.getManager(managerId);
}

std::vector<UIManagerLayoutGroupItem*> ManagerScreenFixture::cards(std::string_view windowName) const {
  std::vector<UIManagerLayoutGroupItem*> found;
  Tamlib::UIWindow* window = manager->getWindow<Tamlib::UIWindow>(windowName);
  // A window that isn't open gives an empty list, so card() then gives null instead of failing.
  if (!window) return found;
  for (auto* card : window->gameObject()->getComponentsInChildren<UIManagerLayoutGroupItem>(false)) {
    found.push_back(card);
  }
  return found;
}

// Gives the first card of this manager in the window, or null. One manager can have several cards
// of different item types there; mode picks among them, and without it any type will do.
UIManagerLayoutGroupItem* ManagerScreenFixture::card(std::string_view windowName, int managerId,
                                                     std::optional<UIManagerLayoutGroupItem::eItemType> mode) const {
  for (UIManagerLayoutGroupItem* item : cards(windowName)) {
    if (item->managerId() == managerId && (!mode || item->itemType() == *mode)) return item;
  }
  return nullptr;
}

void ManagerScreenFixture::tapCard(const UIManagerLayoutGroupItem& card) {
  // A real tap at the card's centre, not a direct call: anything lying over the card takes it
  // instead.
  tapAt(engine::EventSystem::screenRect(*card.rectTransform()).center());
}

std::string ManagerScreenFixture::cardText(const UIManagerLayoutGroupItem& card, std::string_view label) {
  engine::GameObject* object = findUnder(*card.gameObject(), label);
  auto* text = object ? object->getComponent<engine::Text>() : nullptr;
  // A missing label and a label without text component both read as this marker, which keeps them
  // apart from a label that is there but empty.
  return text ? text->text() : "<none>";
}

bool ManagerScreenFixture::cardShows(const UIManagerLayoutGroupItem& card, std::string_view part) {
  engine::GameObject* object = findUnder(*card.gameObject(), part);
  // Asks for the whole chain of parents, so a part that is active itself but sits in a hidden
  // group counts as not shown.
  return object && object->activeInHierarchy();
}

// The card must have an ImgGauge object with an image on it; neither is checked here.
float ManagerScreenFixture::gauge(const UIManagerLayoutGroupItem& card) {
  return findUnder(*card.gameObject(), "ImgGauge")->getComponent<engine::Image>()->fillAmount();
}

bool ManagerScreenFixture::interactable(std::string_view buttonName, std::string_view windowName) const {
  engine::GameObject* object = find(buttonName, windowName);
  auto* button = object ? object->getComponent<engine::Button>() : nullptr;
  // False also when the button isn't found or the object is no button, so a test expecting false
  // should know that the button is there.
  return button && button->interactable();
}

}  // namespace screens_test
