/*
 * Draws one decoration row and carries out its taps. initialize takes the id, finds the record,
 * starts the timer routine and draws the row; refresh then works out the visible parts from
 * m_decoData and the tables. Handlers that keep the row open therefore change the record first and
 * redraw afterwards. The routine writes the time left on each frame and calls refresh once the
 * timer is over. Opening or collecting in one row raises RefreshHeartCostButton, which makes the
 * listening rows test their price again.
 */
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/base/Format.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/maths/BigIntHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eCameraMode.h"
#include "game/data/kinds/eUpgrade.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/CorePlayData.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DecoData.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/DecoAbilityTable.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/data/text/eString.h"
#include "game/data/timers/Schedule.h"
#include "game/field/camera/CameraController.h"
#include "game/field/decorations/Deco.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/manager/eWindow.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/widgets/UIUpgradeButton.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

const DecoRow* decoRow(int decoId) { return GameTableManager::instance()->getRow<DecoRow>(eTable::Deco, decoId); }

// The argument is the key of a DecoLevels row, not the level number on screen; that number comes
// from the row's level().
const DecoLevelsRow* levelRow(int levelId) {
  return GameTableManager::instance()->getRow<DecoLevelsRow>(eTable::DecoLevels, levelId);
}

CorePlayData* playData() {
  CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->getPlayData() : nullptr;
}

// A gem price as the gem balance counts it; prices are expected to fit.
int gemPrice(const DecoRow& row) { return row.cost().fits_sint_p() ? static_cast<int>(row.cost().get_si()) : 0; }

// Whether the balance of the decoration's currency covers its price; never for hearts.
bool affordable(const DecoRow& row) {
  switch (row.costType()) {
    case eCostType::Gem: {
      const UserDB* user = DBHelper::get<UserDB>();
      // The fit is tested before the balance because gemPrice turns a price beyond int into 0.
      // With a 32-bit int, a price of 3,000,000,000 gems is refused here instead of passing as a
      // price of 0.
      return row.cost().fits_sint_p() && user && user->canDecreaseGem(gemPrice(row));
    }
    case eCostType::Gold: {
      const CorePlayData* play = playData();
      return play && play->canDecreaseGold(row.cost());
    }
    default:
      return false;
  }
}

// A reference that yields null is skipped, here and in setText, so a layout may leave parts out
// and refresh needs no test of its own for them.
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* target = text.get()) target->setText(value);
}

// Closes the decoration window with its fade when it is open.
void closeDecoWindow() {
  if (auto* window = GameUIManager::instance()->getWindow<UIGameWindow>(eWindow::DecoWindow)) window->close(nullptr);
}

}  // namespace

void UIDecoLayoutGroupItem::setRowLayout(const Layout& layout) {
  m_textLevel = layout.level;
  m_imgIcon = layout.icon;
  m_textName = layout.name;
  m_textAbility = layout.ability;
  m_imgBuyCostIcon = layout.buyCostIcon;
  m_textBuyCost = layout.buyCost;
  m_btnBuy = layout.buy;
  m_objBuyButton = layout.buyButton;
  m_objBuildButton = layout.buildButton;
  m_objAcquireButton = layout.acquireButton;
  m_textAcquireHeart = layout.acquireHeart;
  m_objBuildTimePanel = layout.buildTimePanel;
  m_textBuildTime = layout.buildTime;
  m_objHeartTimePanel = layout.heartTimePanel;
  m_textHeartTime = layout.heartTime;
  m_textHeartCount = layout.heartCount;
  m_objArrow = layout.arrow;
  m_textNextHeartCount = layout.nextHeartCount;
  m_textLevelUpCost = layout.levelUpCost;
  m_upgradeButton = layout.upgradeButton;
  m_objMaxPanel = layout.maxPanel;
}

// m_listening makes repeated calls harmless: a second initialize does not add the listener twice,
// and onDestroy followed by Dispose removes it once.
void UIDecoLayoutGroupItem::listen(bool add) {
  if (add == m_listening) return;
  m_listening = add;
  // The add and the remove are given the same object and method, so both name the same listener.
  const Listener listener(this, &UIDecoLayoutGroupItem::onRefreshHeartCostButtonEvent);
  if (add) {
    Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshHeartCostButton, listener);
  } else {
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshHeartCostButton, listener);
  }
}

void UIDecoLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  listen(true);
  // Data of another type leaves m_decoId as it was, which is 0 on a new row, and the rest of the
  // method runs with that id.
  if (const auto* row = dynamic_cast<const UIDecoLayoutGroupItemCreateData*>(data)) m_decoId = row->decoId;

  // With several abilities each replaces the text, so the last one shows.
  if (const DecoRow* deco = decoRow(m_decoId)) {
    const auto* abilities =
        GameTableManager::instance()->getRow<DecoAbilityRow>(eTable::DecoAbility, deco->abilityLinkId());
    if (abilities) {
      const std::vector<int>& descs = abilities->abilityDescIds();
      const std::vector<float>& values = abilities->abilityValues();
      // Stops at the shorter of the two lists, since a description needs its value. Values are
      // fractions: 0.05 becomes 5.0 before it goes into the Percent string.
      for (std::size_t i = 0; i < descs.size() && i < values.size(); ++i) {
        setText(m_textAbility, StringHelper::get(descs[i]) +
                                   StringHelper::get(eString::Percent, engine::format("{0:0.0}", values[i] * 100.0f)));
      }
    }
  }
  // Must come before refresh, which picks the row's state from m_decoData. Without a record there
  // is no timer to follow, so the routine is not started.
  m_decoData = DBHelper::get<DecoDB>()->get(m_decoId);
  if (m_decoData) restartSchedule();
  if (UIUpgradeButton* upgrade = m_upgradeButton.get()) {
    // The template adds the upgrade button without an owner or callback, so the row has to supply
    // both before a level-up can reach onClickUpgrade.
    upgrade->owner = this;
    upgrade->upgradeCallback = [this] { onClickUpgrade(); };
  }
  refresh();
}

// Stops the old routine first, so that two of them do not write the same row. Call it after a new
// timer has been started on the record, as the buy and collect handlers do.
void UIDecoLayoutGroupItem::restartSchedule() {
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coUpdateSchedule);
  Tamlib::CoroutineHelper::startCoroutine(this, m_coUpdateSchedule, coUpdateSchedule());
}

engine::Routine UIDecoLayoutGroupItem::coUpdateSchedule() {
  for (;;) {
    // Read again on each frame, so the routine follows a replaced record and ends when there is
    // none.
    DecoData* deco = m_decoData;
    if (!deco || deco->isScheduleDone()) break;
    const engine::TimeSpan left = deco->schedule()->remainingTime();
    // A time left below zero, such as -0.4 seconds, is written as zero time and not as a negative
    // clock.
    const std::string time = TimeHelper::timeSpan_HHMMSS(left.totalSeconds() < 0.0 ? engine::TimeSpan() : left);
    // One schedule on the record serves both waits: before activation it counts the build,
    // afterwards the hearts. The activated flag therefore picks the label.
    setText(deco->activated ? m_textHeartTime : m_textBuildTime, time);
    co_await engine::nextFrame();
  }
  // Swaps the time panel for the build or collect button. A routine started on a finished schedule
  // skips the loop and comes straight here.
  refresh();
  m_coUpdateSchedule.reset();
}

void UIDecoLayoutGroupItem::refresh() {
  // Hides the parts of the other states before showing those of the current one, so nothing stays
  // behind from the last draw. It also means that a missing table row, which ends the method
  // below, leaves no button to tap.
  for (const auto* part : {&m_objBuyButton, &m_objBuildButton, &m_objAcquireButton, &m_objBuildTimePanel,
                           &m_objHeartTimePanel, &m_objMaxPanel}) {
    show(*part, false);
  }
  if (UIUpgradeButton* upgrade = m_upgradeButton.get()) upgrade->gameObject()->setActive(false);

  const DecoRow* deco = decoRow(m_decoId);
  HARBOUR_FAIL_IF(!deco, , "Deco row {0} is missing", m_decoId);
  // Without a record the row previews the level the decoration would start at, so a decoration for
  // sale already shows its hearts and level-up cost.
  const DecoLevelsRow* level = levelRow(m_decoData ? m_decoData->levelId : deco->startLevelsId());
  HARBOUR_FAIL_IF(!level, , "DecoLevels row of deco {0} is missing", m_decoId);
  setText(m_textName, StringHelper::get(deco->nameId()));
  if (engine::Image* icon = m_imgIcon.get()) icon->setSprite(GameResourceManager::instance()->getSprite(deco->iconName()));
  setText(m_textLevel, std::to_string(level->level()));
  setText(m_textLevelUpCost, BigIntHelper::valueToUnit(level->nextLevelCost()));
  setText(m_textAcquireHeart, BigIntHelper::valueToUnit(level->heart()));

  // Used below while the decoration is not activated. Once activated, the row shows the bare
  // amount, as the next level's amount may stand beside it.
  const std::string getText = StringHelper::get(eString::Get, BigIntHelper::valueToUnit(level->heart()));
  if (m_decoData && m_decoData->activated) {
    setText(m_textHeartCount, BigIntHelper::valueToUnit(level->heart()));
    // A nextId of 0 marks the last level. An id whose row cannot be found also gives null here, so
    // it ends in the max marker too.
    const DecoLevelsRow* next = level->nextId() != 0 ? levelRow(level->nextId()) : nullptr;
    if (next) {
      if (UIUpgradeButton* upgrade = m_upgradeButton.get()) {
        upgrade->gameObject()->setActive(true);
        const CorePlayData* play = playData();
        if (engine::Button* button = upgrade->button()) {
          // The button stays visible when gold is short and is merely not interactable; without
          // play data it is not interactable either.
          button->setInteractable(play && play->canDecreaseGold(level->nextLevelCost()));
        }
      }
      // The arrow and the next amount are not among the parts hidden at the top, so each path
      // through the method has to set them itself.
      show(m_objArrow, true);
      setText(m_textNextHeartCount, BigIntHelper::valueToUnit(next->heart()));
      if (engine::Text* nextHeart = m_textNextHeartCount.get()) nextHeart->gameObject()->setActive(true);
    } else {
      show(m_objMaxPanel, true);
      show(m_objArrow, false);
      if (engine::Text* nextHeart = m_textNextHeartCount.get()) nextHeart->gameObject()->setActive(false);
    }
    // The same test separates waiting from finished in both owned states: here it picks between
    // collecting and the heart time, further down between opening and the build time.
    show(m_decoData->isScheduleDone() ? m_objAcquireButton : m_objHeartTimePanel, true);
    return;
  }
  show(m_objArrow, false);
  if (engine::Text* nextHeart = m_textNextHeartCount.get()) nextHeart->gameObject()->setActive(false);
  setText(m_textHeartCount, getText);
  if (m_decoData) {
    show(m_decoData->isScheduleDone() ? m_objBuildButton : m_objBuildTimePanel, true);
    return;
  }
  show(m_objBuyButton, true);
  switch (deco->costType()) {
    case eCostType::Gem:
      setText(m_textBuyCost, Extension::toComma(gemPrice(*deco)));
      if (engine::Image* icon = m_imgBuyCostIcon.get()) {
        icon->setSprite(GameResourceManager::instance()->getSprite(std::string(eSprite::Gem)));
      }
      break;
    case eCostType::Gold:
      setText(m_textBuyCost, BigIntHelper::valueToUnit(deco->cost()));
      if (engine::Image* icon = m_imgBuyCostIcon.get()) {
        icon->setSprite(GameResourceManager::instance()->getSprite(std::string(eSprite::Gold)));
      }
      break;
    default:
      break;  // heart prices are not sold: no price is written
  }
  // The price label says nothing about the balance, so the button is set separately at the end of
  // the sale state.
  refreshBuyButton();
}

// Kept apart from refresh so that the event can update the button without redrawing the row. It
// runs in whatever state the row is in; for an owned decoration it sets a button that is hidden.
void UIDecoLayoutGroupItem::refreshBuyButton() {
  const DecoRow* deco = decoRow(m_decoId);
  if (engine::Button* buy = m_btnBuy.get(); buy && deco) buy->setInteractable(affordable(*deco));
}

void UIDecoLayoutGroupItem::onRefreshHeartCostButtonEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshBuyButton();
}

void UIDecoLayoutGroupItem::onClickBuy() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  const DecoRow* deco = decoRow(m_decoId);
  // Asks the database and not m_decoData whether the decoration is owned. affordable also turns
  // away heart prices, so the question is not opened for them.
  if (!deco || DBHelper::get<DecoDB>()->get(m_decoId) || !affordable(*deco)) return;
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.desc = StringHelper::get(eString::MsgPurchase, StringHelper::get(deco->nameId()));
  // The question may still be open when the row is gone, so the callback holds a reference and
  // does nothing once it yields null.
  engine::Ref<UIDecoLayoutGroupItem> self(this);
  message.confirmCallback = [self] {
    UIDecoLayoutGroupItem* row = self.get();
    const DecoRow* bought = row ? decoRow(row->m_decoId) : nullptr;
    if (!bought) return;
    // Copied because the window is closed before the last use of the id, and the row may go with
    // it.
    const int id = row->m_decoId;
    // Gem and gold are the currencies affordable lets through, so whatever is not gem here is paid
    // in gold.
    if (bought->costType() == eCostType::Gem) {
      DBHelper::get<UserDB>()->decreaseGem(gemPrice(*bought));
    } else {
      playData()->decreaseGold(bought->cost());
    }
    DecoDB* decos = DBHelper::get<DecoDB>();
    // The order matters: the record has to exist before its build timer can start, and the timer
    // has to run before restartSchedule, whose routine ends as soon as isScheduleDone is true.
    decos->add(id);
    DecoData* record = decos->get(id);
    record->startBuildSchedule();
    row->m_decoData = record;
    row->restartSchedule();
    row->refresh();
    CoreGame* game = CoreGame::current();
    Deco* field = game ? game->getDeco(id) : nullptr;
    CameraController* camera = game ? game->cameraController() : nullptr;
    // Without the field object, its sign or a camera, the flight and the startbuild call are left
    // out; the purchase and its timer already stand by then.
    if (field && field->objSign() && camera) {
      // The decoration is held by reference because the camera calls back later, when it may no
      // longer exist.
      engine::Ref<Deco> target(field);
      const std::function<void()> startBuild = [target] {
        if (Deco* built = target.get()) built->startbuild(false);
      };
      camera->setCameraMode(eCameraMode::ForceMove, {field->objSign()->transform()->position(), startBuild});
    }
    closeDecoWindow();
    engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
    AnalyticsHelper::logEvent(AnalyticsEvent::DecoEvent::Deco, AnalyticsEvent::DecoEvent::DecoBuyParam::DecoBuy,
                              engine::format(AnalyticsEvent::DecoEvent::DecoBuyParam::Value::Deco_Id_, id));
  };
  WindowHelper::openMsgWindow(message);
}

void UIDecoLayoutGroupItem::onClickBuild() {
  DecoData* deco = DBHelper::get<DecoDB>()->get(m_decoId);
  // Needs a record that is not yet activated, so a second tap after the opening does nothing.
  if (!deco || deco->activated) return;
  // The decoration opens whether or not the ad shows.
  GameAdsManager::instance()->showAds(eAdsSystem::Interstitial, [](bool) {});
  if (CoreGame* game = CoreGame::current()) game->activateDeco(m_decoId, true);
  // The events follow activateDeco, so a listener that reads the decoration's state sees it after
  // the opening. The row itself is not redrawn here, as its window closes.
  FieldEvents::raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
  FieldEvents::raise<UIRefreshCollectHeartEventArgs>(eUIEvent::RefreshCollectHeart);
  FieldEvents::raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
  FieldEvents::raise<UIRefreshLinearQuestEvent>(eUIEvent::RefreshLinearQuest, eQuestType::DecoBuyByType);
  closeDecoWindow();
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIDecoLayoutGroupItem::onClickAcquireHeart() {
  DecoData* deco = DBHelper::get<DecoDB>()->get(m_decoId);
  if (!deco || !deco->activated || !deco->isScheduleDone()) return;
  const DecoLevelsRow* level = levelRow(deco->levelId);
  CorePlayData* play = playData();
  if (!level || !play) return;
  // Read once, so the toast names the same amount that was paid out.
  const BigInteger hearts = level->heart();
  play->increaseHeart(hearts);
  // Starting the next heart timer right after the payout makes a second tap fail the
  // isScheduleDone test above, so the same hearts are not paid twice.
  deco->startHeartSchedule();
  m_decoData = deco;
  restartSchedule();
  FieldEvents::raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
  FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, m_decoId);
  FieldEvents::raise<UIRefreshCollectHeartEventArgs>(eUIEvent::RefreshCollectHeart);
  refresh();
  UIToastWindowCreateData toast;
  toast.desc = StringHelper::get(eString::ToastGetHeart, BigIntHelper::valueToUnit(hearts));
  WindowHelper::openToastWindow(toast);
  engine::AudioMiddleware::playSound(eSound::Se_BtnHeart);
}

void UIDecoLayoutGroupItem::onClickUpgrade() {
  // A level-up that makes no step (the last level, or short of gold) changes nothing: no
  // redraw, no sound.
  if (UpgradeHelper::isMaxLevel(eUpgrade::DecoAmount, eFieldContent::Deco, m_decoId) ||
      !UpgradeHelper::canUpgrade(eUpgrade::DecoAmount, eFieldContent::Deco, m_decoId)) {
    return;
  }
  // The redraw has to follow the upgrade, because refresh takes the level from the record. The
  // timer routine is not restarted: a level-up leaves a running heart timer to this row's existing
  // routine.
  UpgradeHelper::upgrade(eUpgrade::DecoAmount, eFieldContent::Deco, m_decoId);
  refresh();
  engine::AudioMiddleware::playSound(eSound::Se_BtnUpgrade);
}

void UIDecoLayoutGroupItem::onDestroy() { listen(false); }

void UIDecoLayoutGroupItem::Dispose(bool disposing) {
  // The listener and the routine are released before the base class runs, so neither calls into a
  // row that is already disposed.
  if (disposing) {
    listen(false);
    Tamlib::CoroutineHelper::stopCoroutine(this, m_coUpdateSchedule);
  }
  UIGameLayoutGroupItem::Dispose(disposing);
}
