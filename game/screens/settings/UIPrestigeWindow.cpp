/*
 * Pages through the prestige tiers and carries out the purchase of one. m_prestigeId is the page
 * shown: initialize and the paging methods set it, then call refresh, which redraws the page and
 * lets stateOf choose the purchase panel. A tap runs onUpgrade, which asks, and the confirm calls
 * buy, which writes the records, resets the field and closes the window. The cut scene and the
 * result window follow from callbacks that hold no pointer to this window.
 */
#include "game/screens/settings/UIPrestigeWindow.h"

#include <memory>
#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/LinearQuestData.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/cutscenes/PrestigeCutSceneCreateData.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UIGameWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"

namespace {

const PrestigeRow* prestigeRow(int prestigeId) {
  return GameTableManager::instance()->getRow<PrestigeRow>(eTable::Prestige, prestigeId);
}

// Does nothing for an object the template left unset, so refresh can go through its widgets
// without testing each one.
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->setText(value);
}

}  // namespace

void UIPrestigeWindow::setPrestigeLayout(const Layout& layout) {
  m_imgIcon = layout.icon;
  m_textPrestigeName = layout.prestigeName;
  m_textAbility = layout.ability;
  m_objAbility = layout.abilityObject;
  m_textPageCount = layout.pageCount;
  m_textNeedPrestige = layout.needPrestige;
  m_textEnableCost = layout.enableCost;
  m_textDisableCost = layout.disableCost;
  m_objUpgradeEnable = layout.upgradeEnable;
  m_objUpgradeDisable = layout.upgradeDisable;
  m_objUpgradeDone = layout.upgradeDone;
  m_prevButton = layout.prevButton;
  m_nextButton = layout.nextButton;
}

void UIPrestigeWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  m_prestigeId = play ? play->curPrestigeId : 0;
  refresh();
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::OpenPrestigeWindow));
}

// Tests run from strongest to weakest: a missing row, then a tier already opened, then the
// previous tier together with the gold. If tier 3 follows tier 2, it is Enable once 2 is recorded
// and the gold covers its cost; with 2 not recorded it stays Disable however much gold there is.
UIPrestigeWindow::eState UIPrestigeWindow::stateOf(int prestigeId) {
  const PrestigeRow* row = prestigeRow(prestigeId);
  if (!row) return eState::Disable;
  const PrestigeDB& opened = *DBHelper::get<PrestigeDB>();
  // Comes before the gold test so that an opened tier stays Done even when its cost could be paid
  // again.
  if (opened.contains(prestigeId)) return eState::Done;
  const CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  const bool affordable = play && play->canDecreaseGold(row->cost());
  return opened.contains(row->prevId()) && affordable ? eState::Enable : eState::Disable;
}

std::string UIPrestigeWindow::abilityText(const PrestigeRow& row) {
  // The rate is a multiple of one, so a rate of 2 is passed to the format text as 200.
  return StringHelper::get(row.descStringId(), row.goldRateValue() * 100);
}

void UIPrestigeWindow::refresh() {
  const PrestigeRow* row = prestigeRow(m_prestigeId);
  HARBOUR_FAIL_IF(!row, , "The prestige window has no Prestige row {0}", m_prestigeId);
  // An id of 0 or less means there is no neighbour; the paging methods use the same test, so a
  // hidden button and a refused page turn agree.
  show(m_prevButton, row->prevId() > 0);
  show(m_nextButton, row->nextId() > 0);
  if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(row->iconName()));
  const std::string cost = BigIntHelper::valueToUnit(row->cost());
  // Both panels get the cost because the choice between them is made further down.
  setText(m_textEnableCost, cost);
  setText(m_textDisableCost, cost);
  const int rows = GameTableManager::instance()->getRowCount(static_cast<int>(eTable::Prestige));
  // Shows the tier's id, not a counted position, so "3/10" reads as the third of ten pages only
  // while the ids run from 1 without gaps.
  setText(m_textPageCount, std::to_string(m_prestigeId) + "/" + std::to_string(rows));
  setText(m_textAbility, abilityText(*row));
  show(m_objAbility, row->goldRateValue() > 0);
  setText(m_textPrestigeName, StringHelper::get(row->nameId()));

  // All three are switched off before one is switched on, so the panel of the last page or state
  // can't stay visible beside the new one.
  show(m_objUpgradeEnable, false);
  show(m_objUpgradeDisable, false);
  show(m_objUpgradeDone, false);
  const eState state = stateOf(m_prestigeId);
  show(state == eState::Done ? m_objUpgradeDone
                                  : (state == eState::Enable ? m_objUpgradeEnable : m_objUpgradeDisable),
            true);
  if (m_textNeedPrestige) {
    // A Done page has no requirement left to name; Enable and Disable pages both show the previous
    // tier's name.
    m_textNeedPrestige->gameObject()->setActive(state != eState::Done);
    const PrestigeRow* previous = row->prevId() > 0 ? prestigeRow(row->prevId()) : nullptr;
    if (previous) m_textNeedPrestige->setText(StringHelper::get(eString::NeedPrestige, StringHelper::get(previous->nameId())));
  }
}

void UIPrestigeWindow::onUpgrade() {
  // A tier opened already, or one whose previous tier is not, must never reset the harbour:
  // only an Enable page buys, whatever the gold.
  if (stateOf(m_prestigeId) != eState::Enable) return;
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.desc = StringHelper::get(eString::MsgResetField);
  // The confirm may come after this window is gone, so the callback holds a Ref it can test
  // instead of a bare this.
  engine::Ref<UIPrestigeWindow> self(this);
  // Copied so that the confirm buys the tier the question was about, even if m_prestigeId has
  // changed since.
  const int prestigeId = m_prestigeId;
  message.confirmCallback = [self, prestigeId] {
    // The question may have stayed open while the records changed.
    if (self && stateOf(prestigeId) == eState::Enable) self->buy(prestigeId);
  };
  WindowHelper::openMsgWindow(message);
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// Call only after stateOf has returned Enable for this id: that proves the row and play data exist
// and the gold covers the cost, which is why neither pointer is tested here.
void UIPrestigeWindow::buy(int prestigeId) {
  const PrestigeRow& row = *prestigeRow(prestigeId);
  DBHelper::get<PrestigeDB>()->add(prestigeId);
  CorePlayDB& plays = *DBHelper::get<CorePlayDB>();
  CorePlayData& play = *plays.getPlayData();
  play.decreaseGold(row.cost());
  play.curPrestigeId = prestigeId;
  // The quest line is looked up by the field being played and moved on to the new tier; a field
  // without quest data skips this.
  if (LinearQuestData* quest = DBHelper::get<LinearQuestDB>()->getData(plays.playFieldId)) {
    quest->updateNextQuest(prestigeId);
  }
  // Runs after the tier is recorded, so stateOf now finds it in PrestigeDB and the page turns to
  // Done.
  refresh();
  // With no field running, the purchase still stands in the records and only the scenery change
  // and the reset are skipped.
  if (CoreGame* game = CoreGame::current()) {
    game->activatePrestige(prestigeId);
    game->resetForPrestige();
  }
  // This and the quest event go out after the records and the harbour have changed, so whoever
  // reacts reads the new tier.
  RecordEvents::refreshAllContentStatus();
  Tamlib::Events::EventManagerEx::Invoke(Tamlib::Events::EventManager::Allocate<UIRefreshLinearQuestEvent>()->Config(
      eUIEvent::RefreshLinearQuest, eQuestType::PrestigeOpenBytype));
  // Taken as a string of its own because the callback below must not rely on this window.
  const std::string name = StringHelper::get(row.nameId());
  // Each step starts from the callback of the one before: the close queues and plays the cut
  // scene, and its end opens the result window. That window reads curPrestigeId itself, so its
  // create data carries nothing.
  closeImmediately([name] {
    auto data = std::make_shared<PrestigeCutSceneCreateData>();
    data->prestigeName = name;
    data->doneCallback = [] {
      UIGameWindowCreateData result;
      WindowHelper::openPrestigeResultWindow(result);
    };
    GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
    cutScenes->addPlayList(CutSceneName, data);
    cutScenes->play();
  });
}

void UIPrestigeWindow::onNextPage() {
  // On the last tier, or without a row, the id stays as it is and refresh draws the same page
  // again.
  if (const PrestigeRow* row = prestigeRow(m_prestigeId); row && row->nextId() > 0) m_prestigeId = row->nextId();
  refresh();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}

void UIPrestigeWindow::onPrevPage() {
  if (const PrestigeRow* row = prestigeRow(m_prestigeId); row && row->prevId() > 0) m_prestigeId = row->prevId();
  refresh();
  engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
}
