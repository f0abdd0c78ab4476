/*
 * Draws one manager card and turns taps on it into events or a window. A card needs its parts from
 * setCardLayout first, then initialize gives it an id and mode, and refresh fills the parts from
 * the manager's table row, its held record and the ability row that record names. After that the
 * card is driven by events: one makes it read the records again, the other switches its selection
 * frame. The m_listening flag ties initialize, onDestroy and Dispose together, so that listeners
 * are added and removed in pairs.
 */
#include "game/screens/managers/UIManagerLayoutGroupItem.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/CorePlayData.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerAbilityTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/managers/UIManagerInfoWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// A part that was not handed over in the Layout is skipped, so a card can be built with fewer
// parts.
void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

void setText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* target = text.get()) target->setText(value);
}

}  // namespace

void UIManagerLayoutGroupItem::setCardLayout(const Layout& layout) {
  m_imgIcon = layout.icon;
  m_imgTypeIcon = layout.typeIcon;
  m_textLevel = layout.level;
  m_textAmount = layout.amount;
  m_imgGauge = layout.gauge;
  m_imgPanel = layout.panel;
  m_imgGrade = layout.grade;
  m_objEquipped = layout.equipped;
  m_objUpgradeArrow = layout.upgradeArrow;
  m_objNotOpenPanel = layout.notOpenPanel;
  m_objOutline = layout.outline;
  m_objNew = layout.newMark;
  m_objBack = layout.back;
  m_backlightParticle = layout.backlightParticle;
  m_animator = layout.animator;
  // The template adds the animator after this component, so an awake that ran on adding it had no
  // animator to disable yet.
  disableAnimator();
}

void UIManagerLayoutGroupItem::awake() {
  UIGameLayoutGroupItem::awake();
  m_rectTransform = gameObject()->getComponent<engine::RectTransform>();
  disableAnimator();
}

void UIManagerLayoutGroupItem::disableAnimator() {
  if (engine::Animator* animator = m_animator.get()) animator->setEnabled(false);
}

// The flag makes repeated calls harmless. The same card can be initialized many times, as the
// select panel does for each chosen manager, and both onDestroy and Dispose ask for removal;
// without the check a second initialize would add both listeners again.
void UIManagerLayoutGroupItem::listen(bool add) {
  if (add == m_listening) return;
  m_listening = add;
  // Both listeners are built anew on each call, so removal relies on listeners with the same
  // object and method matching each other.
  const Listener refresh(this, &UIManagerLayoutGroupItem::onRefreshManagerCardEvent);
  const Listener outline(this, &UIManagerLayoutGroupItem::onSetActiveManagerCardOutlineEvent);
  if (add) {
    Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshManagerCard, refresh);
    Tamlib::Events::EventManager::AddListener(eUIEvent::SetActiveManagerCardOutline, outline);
  } else {
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshManagerCard, refresh);
    Tamlib::Events::EventManager::RemoveListener(eUIEvent::SetActiveManagerCardOutline, outline);
  }
}

void UIManagerLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  // Data of another type leaves the former id and mode in place, and the card is redrawn with
  // those.
  if (const auto* card = dynamic_cast<const UIManagerLayoutGroupItemCreateData*>(data)) {
    m_managerId = card->managerId;
    m_itemType = card->itemType;
  }
  listen(true);
  // A reused card may still show the marks of its former manager. They are reset here and not in
  // refresh, so a redraw after a RefreshManagerCard event keeps the selection frame.
  show(m_objOutline, false);
  show(m_objNew, false);
  disableAnimator();
  refresh();
}

void UIManagerLayoutGroupItem::refresh() {
  // The row supplies what does not depend on holding the manager: pictures, kind and grade. It is
  // checked before a part is touched.
  const ManagerRow* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, m_managerId);
  HARBOUR_FAIL_IF(!row, , "Manager row {0} is missing", m_managerId);
  GameResourceManager* resources = GameResourceManager::instance();
  const GameSettings* settings = GameSettings::instance();
  if (engine::Image* icon = m_imgIcon.get()) icon->setSprite(resources->getSprite(row->iconName()));
  if (engine::Image* typeIcon = m_imgTypeIcon.get()) typeIcon->setSprite(resources->getSprite(row->typeIconName()));
  if (engine::Image* panel = m_imgPanel.get()) panel->setSprite(settings->managerGradeBg().getBg(row->grade()));
  if (engine::Image* grade = m_imgGrade.get()) grade->setSprite(settings->managerGradeIcon().getIcon(row->grade()));

  const ManagerData* owned = DBHelper::get<ManagerDB>()->getManager(m_managerId);
  // The level lives in the ability row named by the held record, not in the manager row. A manager
  // not held and a held one without an ability row both give null and take the branch below.
  const ManagerAbilityRow* ability =
      owned ? GameTableManager::instance()->getRow<ManagerAbilityRow>(eTable::ManagerAbility, owned->managerAbilityId)
            : nullptr;
  if (!ability) {
    setText(m_textLevel, "1");
    setText(m_textAmount, "0/0");
    if (engine::Image* gauge = m_imgGauge.get()) gauge->setFillAmount(0.0f);
    show(m_objEquipped, false);
    show(m_objUpgradeArrow, false);
    // The not-owned cover belongs to Catalog and Select cards; a bare None card stays uncovered.
    show(m_objNotOpenPanel, m_itemType != eItemType::None);
    return;
  }
  const int amount = owned->amount();
  const int need = ability->needCardCount();
  setText(m_textLevel, std::to_string(ability->level()));
  setText(m_textAmount, StringHelper::get(eString::Progress, amount, need));
  // A level that needs no cards (the last one) has nothing left to fill: a full gauge, not
  // the NaN of 0 / 0.
  if (engine::Image* gauge = m_imgGauge.get()) {
    // With 3 cards of 10 the gauge is 0.3; the casts matter, because 3 / 10 in integers would give
    // 0.
    gauge->setFillAmount(need <= 0 ? 1.0f : static_cast<float>(amount) / static_cast<float>(need));
  }
  show(m_objNotOpenPanel, false);
  const CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
  // Without play data the hearts count as too few, which hides the arrow.
  const bool hearts = play && play->heart() >= ability->needHeartCount();
  // The arrow needs a next level (nextId other than 0), enough cards and enough hearts together.
  // With 10 of 10 cards and 400 hearts needed, it shows at 400 hearts and stays hidden at 399.
  show(m_objUpgradeArrow, ability->nextId() != 0 && amount >= need && hearts);
  show(m_objEquipped, m_itemType != eItemType::None && owned->slotLocation.contentType != eFieldContent::None);
}

void UIManagerLayoutGroupItem::onClick() {
  switch (m_itemType) {
    case eItemType::Select:
      engine::AudioMiddleware::playSound(eSound::Se_BtnSub);
      // The card does not frame itself. The select window hears this event, takes the frame off
      // the former card and sends the outline event back to this one.
      Tamlib::Events::EventManagerEx::Invoke(
          Tamlib::Events::EventManager::Allocate<SelectManagerCardEventArgs>()->Config(eUIEvent::SelectManagerCard,
                                                                                       m_managerId));
      break;
    case eItemType::Catalog: {
      UIManagerInfoWindowCreateData info;
      info.managerId = m_managerId;
      WindowHelper::openManagerInfoWindow(info);
      break;
    }
    case eItemType::None:
      break;
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

void UIManagerLayoutGroupItem::onRefreshManagerCardEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* card = dynamic_cast<const RefreshManagerCardEventArgs*>(args);
  // The event reaches each listening card, so the id decides which of them redraw; several cards
  // may show the same manager.
  if (card && card->managerId() == m_managerId) refresh();
}

void UIManagerLayoutGroupItem::onSetActiveManagerCardOutlineEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* outline = dynamic_cast<const SetActiveManagerCardOutline*>(args);
  // The select panel's own card shows the same manager in Catalog mode, and the mode check keeps
  // the frame off it.
  if (!outline || m_itemType != eItemType::Select || outline->managerId() != m_managerId) return;
  show(m_objOutline, outline->active());
}

void UIManagerLayoutGroupItem::onDestroy() { listen(false); }

void UIManagerLayoutGroupItem::Dispose(bool disposing) {
  // The listeners go before the base is disposed, so that no event reaches a half-disposed card. A
  // later onDestroy then finds nothing left to remove.
  if (disposing) listen(false);
  UIGameLayoutGroupItem::Dispose(disposing);
}
