#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GamePoolManager.h"
#include "framework/data/PoolSettings.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/root/FieldPools.h"
#include "game/field/root/FieldTemplates.h"

#include "engine/base/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {

// The main window over a harbour holding fishing spot 101 and stall 302 (with their signs),
// where the player opens the content windows the way the quest bar leads there: a quest not
// reached yet flies the camera to the place and its window opens on arrival. Quest 3 levels
// spot 101 up, quest 11 stall 302 (whose delivery is 202).
class ContentWindowFixture : public MainScreenFixture {
 protected:
  static constexpr engine::Vector3 kSpotSign{-30.0f, 0.0f, 5.0f};
  static constexpr engine::Vector3 kStallSign{40.0f, 0.0f, -5.0f};
  static constexpr int kSpotQuest = 3;
  static constexpr int kStallQuest = 11;

  void SetUp() override {
    MainScreenFixture::SetUp();
    addFishingSpot(101, kSpotSign);
    addStall(302, kStallSign);
  }

  // Taps the quest bar on that quest and steps through the flight and the window's opening;
  // the captures start at the tap.
  void openThroughQuest(int questId) {
    db<LinearQuestDB>(eDB::LinearQuest).getData(1)->questId = questId;
    if (!main) openMain();
    // A prestige change makes the bar read its quest again, as the bar has no other outside
    // refresh.
    Tamlib::Events::EventManagerEx::Invoke(Tamlib::Events::EventManager::Allocate<UIRefreshLinearQuestEvent>()->Config(
        eUIEvent::RefreshLinearQuest, eQuestType::PrestigeOpenBytype));
    clearCaptures();
    EXPECT_TRUE(tapButton("MainQuestInfoButton"));
    frames(48);
  }

  // Pops the field overlay of that pool as the content does once activated, floating over
  // `target`, has it initialised with `args`, then taps it and steps past the window's opening.
  template <class Overlay, class... Args>
  void openThroughOverlay(std::string_view pool, engine::Transform* target, Args... args) {
    const std::string path = "UI/Field/" + std::string(pool);
    if (!engine::Templates::find(path)) FieldTemplates::registerOverlays();
    Tamlib::GamePoolManager::setTablePools([path] { return std::vector<PoolSettings::Pool>{{path, 1, -1, true}}; });
    Tamlib::GamePoolManager::instance()->initialize();
    Overlay* overlay = FieldPools::popOverlay<Overlay>(pool);
    ASSERT_NE(overlay, nullptr);
    overlay->initialize(args..., target);
    if (!main) openMain();
    clearCaptures();
    tapAt(engine::EventSystem::screenRect(*overlay->template getComponent<engine::RectTransform>()).center());
    frames(8);
  }

  void TearDown() override {
    Tamlib::GamePoolManager::setTablePools(nullptr);
    MainScreenFixture::TearDown();
  }

  bool buttonInteractable(const std::string& name, const char* window) const {
    engine::GameObject* object = find(name, window);
    const auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    return button && button->interactable();
  }
};

}  // namespace screens_test
