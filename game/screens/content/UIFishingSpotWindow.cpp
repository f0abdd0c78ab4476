/*
 * Binds a window to one fishing spot id and lets the player walk along the chain of spots. Opening
 * and paging both end in changeData, which stores the id, rebuilds the manager slot, rebinds the
 * upgrade rows and redraws the texts and buttons; refresh redraws the same spot and leaves the
 * slot alone. The id is all the window remembers about the spot: table rows and ownership are
 * looked up at each use, so a refresh picks up changes made elsewhere.
 */
#include "game/screens/content/UIFishingSpotWindow.h"

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eManager.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/content/UIFishingSpotWindowCreateData.h"
#include "game/screens/content/UIUpgradePanel.h"
#include "game/screens/managers/UIManagerSlotPanel.h"

namespace {

const FishingSpotRow* spotRow(int id) {
  return GameTableManager::instance()->getRow<FishingSpotRow>(eTable::FishingSpot, id);
}

bool owned(int id) {
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  // Owning a spot means having a record for it. Ids of zero or below are turned down before the
  // lookup, so a chain end given as 0 counts as not owned.
  return id > 0 && spots && spots->get(id);
}

void showButton(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.get()) target->gameObject()->setActive(shown);
}

}  // namespace

void UIFishingSpotWindow::setFishingSpotLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_imgFishIcon = layout.fishIcon;
  m_textFishPrice = layout.fishPrice;
  m_textGrade = layout.grade;
  m_prevButton = layout.prevButton;
  m_nextButton = layout.nextButton;
  m_managerSlotPanel = layout.managerSlotPanel;
  m_upgradePanels.assign(layout.upgradePanels.begin(), layout.upgradePanels.end());
}

void UIFishingSpotWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const auto* spotData = dynamic_cast<const UIFishingSpotWindowCreateData*>(&createData);
  changeData(spotData ? spotData->fishingSpotId : 0);
  // Played here and not in changeData, which paging also calls, so turning a page does not repeat
  // the opening sound.
  engine::AudioMiddleware::playSound(eSound::Se_BtnFishing);
}

void UIFishingSpotWindow::changeData(int fishingSpotId) {
  // Stored first, because refreshPageButtons and refreshFishInfo read the field and take no
  // argument.
  m_fishingSpotId = fishingSpotId;
  if (UIManagerSlotPanel* slot = m_managerSlotPanel.get()) {
    const CorePlayDB* play = DBHelper::get<CorePlayDB>();
    // The same slot object serves spot after spot, so what it held for the previous one is
    // disposed before it is set up again.
    slot->Dispose();
    slot->initialize({eFieldContent::FishingSpot, play ? play->playFieldId : 0, fishingSpotId}, eManager::FishingSpot,
                     true);
  }
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->setData(fishingSpotId);
  }
  refreshPageButtons();
  refreshFishInfo();
}

void UIFishingSpotWindow::refresh() {
  refreshPanels();
  refreshPageButtons();
  refreshFishInfo();
}

void UIFishingSpotWindow::refreshPanels() {
  for (const auto& row : m_upgradePanels) {
    if (UIUpgradePanel* panel = row.get()) panel->refresh();
  }
}

void UIFishingSpotWindow::refreshPageButtons() {
  const FishingSpotRow* spot = spotRow(m_fishingSpotId);
  // Without a table row both buttons are hidden and the title keeps its text.
  showButton(m_prevButton, spot && owned(spot->prevId()));
  showButton(m_nextButton, spot && owned(spot->nextId()));
  if (engine::Text* title = m_textTitle.get(); title && spot) title->setText(StringHelper::get(spot->nameId()));
}

void UIFishingSpotWindow::refreshFishInfo() {
  const FishingSpotRow* spot = spotRow(m_fishingSpotId);
  if (!spot) return;
  if (const FishRow* fish = GameTableManager::instance()->getRow<FishRow>(eTable::Fish, spot->fishId())) {
    if (engine::Text* price = m_textFishPrice.get()) price->setText(BigIntHelper::valueToUnit(fish->price()));
    if (engine::Image* icon = m_imgFishIcon.get()) icon->setSprite(GameResourceManager::instance()->getSprite(fish->iconName()));
  }
  // The grade comes from the spot's row, so it is set even when the fish row is missing.
  if (engine::Text* grade = m_textGrade.get()) grade->setText(StringHelper::get(spot->gradeNameId()));
}

void UIFishingSpotWindow::onNextPage() { page(true); }

void UIFishingSpotWindow::onPrevPage() { page(false); }

void UIFishingSpotWindow::page(bool next) {
  if (const FishingSpotRow* spot = spotRow(m_fishingSpotId)) {
    const int target = next ? spot->nextId() : spot->prevId();
    // Ownership is tested again at the tap and does not rest on the button having been hidden; a
    // target that fails leaves the window on its current spot.
    if (owned(target)) changeData(target);
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}

void UIFishingSpotWindow::Dispose(bool disposing) {
  if (disposing) {
    // The slot and rows are disposed before the window base; references that no longer resolve are
    // skipped.
    if (UIManagerSlotPanel* slot = m_managerSlotPanel.get()) slot->Dispose();
    for (const auto& row : m_upgradePanels) {
      if (UIUpgradePanel* panel = row.get()) panel->Dispose();
    }
  }
  UIGameWindow::Dispose(disposing);
}
