/*
 * Checks choosing, equipping and unequipping a manager in the select window, reached by tapping a
 * slot panel in a content window. SetUp() registers a template for SlotTestWindow, which plays
 * that content window and reads its slot from a static that openSelect() fills before opening it.
 * A placement is recorded twice, in the spot's slot and in the manager's slotLocation, so the
 * tests prepare and check both sides. Event lists are compared whole, which is why they are
 * cleared just before the tap under test.
 */
#include "game/screens/managers/UIManagerSelectWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/FishingSpotData.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/managers/UIManagerSlotPanel.h"
#include "tests/game/screens/managers/ManagerScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view Select = "UIManagerSelectWindow";
constexpr std::string_view SlotWindowPath = "UI/TestWindow/UISlotTestWindow";

// A content window's stand-in: a window carrying a clickable slot panel for the slot in
// `shownSlot`, set up as the content windows set theirs up.
class SlotTestWindow : public UIGameWindow {
 public:
  void initialize(Tamlib::UIWindowCreateData& createData) override {
    UIGameWindow::initialize(createData);
    panel->initialize(shownSlot, eManager::FishingSpot, true);
  }

  // Static because the window is built from its template inside openWindow(): a test has no
  // instance to set before initialize() reads the slot.
  static inline SlotLocationData shownSlot;
  // Filled in by the template's builder in SetUp(); initialize() uses it without a check, so the
  // builder has to run first.
  UIManagerSlotPanel* panel = nullptr;
};

// Fishing spots 101 and 102 with their slots; managers 1001 (A) and 1004 (B) of the
// fishing-spot kind.
class UIManagerSelectWindowTest : public ManagerScreenFixture {
 protected:
  void SetUp() override {
    ManagerScreenFixture::SetUp();
    // Registered under the path that openSelect() passes to openWindow(). The builder captures
    // nothing, so it does not depend on the fixture's lifetime.
    engine::Templates::add(std::string(SlotWindowPath), [](engine::GameObject& root) {
      auto* window = WindowLayout::window<SlotTestWindow>(root);
      UIWindowBlock* backBlock = WindowLayout::backBlock(root);
      engine::Image* content = WindowLayout::panel(root, "Content", {880.0f, 600.0f}, {0.0f, 0.0f});
      window->panel = UIManagerSlotPanel::build(*content->gameObject(), "SlotTestPanel", {0.0f, 0.0f});
      window->setLayout(backBlock, WindowLayout::screenBlock(root), content->gameObject());
    });
    spot(101);
    spot(102);
    openMain();
  }
  void TearDown() override {
    // The template registry is static, so an entry left here would still be there for later tests.
    engine::Templates::remove(SlotWindowPath);
    ManagerScreenFixture::TearDown();
  }

  // Builds the full address, with the field the player is in now, so that it can be compared
  // directly with a manager's slotLocation.
  SlotLocationData at(int spotId) {
    return {eFieldContent::FishingSpot, db<CorePlayDB>(eDB::CorePlay).playFieldId, spotId};
  }

  // Places the held manager in the spot's slot, as an earlier equip left it.
  void place(ManagerData& held, int managerId, int spotId) {
    // Both sides are written. With one alone, the slot would name a manager that counts as free,
    // or the manager would point to a slot that does not hold him.
    spot(spotId).slot.equip(db<CorePlayDB>(eDB::CorePlay).playFieldId, managerId);
    held.slotLocation = at(spotId);
  }

  // Opens the content window of the spot, then taps its slot panel.
  void openSelect(int spotId) {
    SlotTestWindow::shownSlot = at(spotId);
    UIGameWindowCreateData data;
    GameUIManager::instance()->openWindow<SlotTestWindow>(SlotWindowPath, data);
    frames(8);
    // Clears before the tap, not after the window is up, so the sound and events of the select
    // window's own opening stay readable.
    clearCaptures();
    clearEvents();
    ASSERT_TRUE(tapButton("SlotTestPanel"));
    frames(8);
    ASSERT_NE(manager->getWindow<UIManagerSelectWindow>(Select), nullptr);
  }

  // The card of the window's list (the select panel shows one too).
  UIManagerLayoutGroupItem* listed(int managerId) const {
    return card(Select, managerId, UIManagerLayoutGroupItem::eItemType::Select);
  }

  ManagerData& managerA() { return *db<ManagerDB>(eDB::Manager).getManager(1001); }
};

TEST_F(UIManagerSelectWindowTest, OnAnEmptySlotNothingIsSelectedAndAManagerNotHeldOffersTheShop) {
  // Zero spare cards still count as holding the manager: 1004 gets the equip button below, while
  // 1001, which was not given, leads to the shop.
  own(1004, 0);
  openSelect(101);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  EXPECT_EQ(text("TextTitleName", Select), "Fishing Spot");
  // Id 0 stands for no manager, which is what an empty slot selects on opening.
  EXPECT_EQ(events(), (Lines{"SelectManagerCard(0)", "SetActiveManagerCardOutline(0 false)",
                             "SetActiveManagerCardOutline(0 true)"}));
  EXPECT_TRUE(shown("ObjEmpty", Select));
  EXPECT_FALSE(shown("ManagerSelectEquipButton", Select));
  EXPECT_FALSE(shown("ManagerSelectUnequipButton", Select));
  EXPECT_TRUE(shown("ManagerSelectShop", Select));
  ASSERT_EQ(cards(Select).size(), 2u) << "the select panel's card is hidden";
  EXPECT_TRUE(cardShows(*listed(1001), "ObjNotOpenPanel")) << "Select mode";

  clearCaptures();
  tapCard(*listed(1004));
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_sub", "fx_ui_btn_main"}));
  EXPECT_TRUE(cardShows(*listed(1004), "ObjOutline"));
  EXPECT_FALSE(shown("ObjEmpty", Select));
  EXPECT_TRUE(shown("ManagerSelectEquipButton", Select));
  EXPECT_TRUE(interactable("ManagerSelectEquipButton", Select));
  EXPECT_FALSE(shown("ManagerSelectShop", Select));
  // The selection moves: 1001 gains the outline, 1004 has to lose it, and the buttons follow the
  // newly chosen manager.
  tapCard(*listed(1001));
  EXPECT_FALSE(cardShows(*listed(1004), "ObjOutline"));
  EXPECT_TRUE(cardShows(*listed(1001), "ObjOutline"));
  EXPECT_TRUE(shown("ManagerSelectShop", Select));
  EXPECT_FALSE(shown("ManagerSelectEquipButton", Select));
  clearCaptures();
  ASSERT_TRUE(tapButton("ManagerSelectShop"));
  frames(8);
  EXPECT_NE(manager->getWindow<Tamlib::UIWindow>("UIShopWindow"), nullptr);
  EXPECT_EQ(sounds(), (Lines{"fx_ui_btn_shop", "fx_ui_btn_main"}));  // the shop opens inside the tap
}

TEST_F(UIManagerSelectWindowTest, EquippingOnAnOccupiedSlotFirstTakesItsManagerOut) {
  ManagerData& a = own(1001, 0);
  ManagerData& b = own(1004, 0);
  // Has to come before the window opens, since the opening selects the manager it finds in the
  // slot.
  place(a, 1001, 101);
  openSelect(101);
  EXPECT_TRUE(cardShows(*listed(1001), "ObjOutline")) << "the slot's manager comes selected";
  EXPECT_TRUE(cardShows(*listed(1001), "ObjEquipped"));
  EXPECT_TRUE(shown("ManagerSelectUnequipButton", Select));
  EXPECT_FALSE(shown("ManagerSelectEquipButton", Select));

  tapCard(*listed(1004));
  clearCaptures();
  clearEvents();
  ASSERT_TRUE(tapButton("ManagerSelectEquipButton"));
  // Two groups of four raises: 1001 leaves with model 0 and false, then 1004 enters with 1004 and
  // true. With the groups swapped, the last word on the spot would be that no model stands there.
  EXPECT_EQ(events(), (Lines{"RefreshSlotPanel", "RefreshManagerCard(1001)", "RefreshContentStatus(FishingSpot 101)",
                             "SetActiveManagerModel(FishingSpot 101 0 false)", "RefreshSlotPanel",
                             "RefreshManagerCard(1004)", "RefreshContentStatus(FishingSpot 101)",
                             "SetActiveManagerModel(FishingSpot 101 1004 true)"}));
  // A default-built location means placed nowhere.
  EXPECT_EQ(a.slotLocation, SlotLocationData{});
  EXPECT_EQ(b.slotLocation, at(101));
  EXPECT_EQ(spot(101).slot.managerId(), 1004);
  EXPECT_EQ(sounds(), Lines{"fx_cat_meow_01"});
  EXPECT_TRUE(shown("ManagerSelectUnequipButton", Select));
  EXPECT_FALSE(cardShows(*listed(1001), "ObjEquipped"));
  EXPECT_TRUE(cardShows(*listed(1004), "ObjEquipped"));

  pressBack();
  frames(8);
  // The content window stayed open beneath, so its panel shows the new manager without having been
  // opened again.
  ASSERT_EQ(cards("UISlotTestWindow").size(), 1u);
  EXPECT_EQ(cards("UISlotTestWindow")[0]->managerId(), 1004) << "the content window's slot panel redrew";
  EXPECT_TRUE(shown("TextAbility", "UISlotTestWindow"));
  EXPECT_FALSE(shown("TextNextAbilityValue", "UISlotTestWindow")) << "the compact lines show no next value";
}

TEST_F(UIManagerSelectWindowTest, UnequippingAManagerPlacedElsewhereClearsThatSlot) {
  ManagerData& a = own(1001, 0);
  // The manager sits in spot 102 while the window is opened for 101, so unequipping has to follow
  // the manager's own slotLocation and not the window's slot.
  place(a, 1001, 102);
  openSelect(101);
  EXPECT_TRUE(shown("ObjEmpty", Select)) << "spot 101's slot is empty";
  tapCard(*listed(1001));
  ASSERT_TRUE(shown("ManagerSelectUnequipButton", Select));
  clearEvents();
  ASSERT_TRUE(tapButton("ManagerSelectUnequipButton"));
  EXPECT_EQ(spot(102).slot.managerId(), 0);
  EXPECT_EQ(a.slotLocation, SlotLocationData{});
  // The events name spot 102, the slot that was cleared, though the window belongs to 101.
  EXPECT_EQ(events(), (Lines{"RefreshSlotPanel", "RefreshManagerCard(1001)", "RefreshContentStatus(FishingSpot 102)",
                             "SetActiveManagerModel(FishingSpot 102 0 false)"}));
  EXPECT_TRUE(shown("ManagerSelectEquipButton", Select));

  // Equipping it now places it in this window's slot.
  ASSERT_TRUE(tapButton("ManagerSelectEquipButton"));
  EXPECT_EQ(spot(101).slot.managerId(), 1001);
  EXPECT_EQ(a.slotLocation, at(101));
  // Looked up again in the database, so the placement is shown to be in the player's record and
  // not just behind the earlier reference.
  EXPECT_EQ(managerA().slotLocation, at(101));
}

}  // namespace
}  // namespace screens_test
