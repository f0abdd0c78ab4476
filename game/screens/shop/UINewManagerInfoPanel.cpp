/*
 * Walks a queue of drawn managers. Opening shows the head and keeps the rest queued, a tap takes
 * the next one, and a tap on an empty queue closes the panel. With three managers, two taps show
 * the second and third and the third tap closes. Both fades run on one canvas group, and their
 * completions hold a Ref to the panel that is tested before use. The card comes from GachaCards
 * and is given back on closing, on disposal or before another is taken.
 */
#include "game/screens/shop/UINewManagerInfoPanel.h"

#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/motion/Tween.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/text/StringHelper.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/managers/UIAbilityLayoutGroup.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/shop/GachaCards.h"

void UINewManagerInfoPanel::setInfoLayout(const Layout& layout) {
  m_textName = layout.name;
  m_textType = layout.type;
  m_textGrade = layout.grade;
  m_abilityLayoutGroup = layout.abilityLayoutGroup;
  m_cardPoint = layout.cardPoint;
  m_cvInfoPanel = layout.infoPanel;
}

void UINewManagerInfoPanel::initialize() {
  if (m_cvInfoPanel) m_cvInfoPanel->setAlpha(0.0f);
  gameObject()->setActive(false);
}

// Without a canvas group there is nothing to animate, so the completion runs at once; close
// depends on this to give the card back and deactivate the panel.
void UINewManagerInfoPanel::fade(float from, float to, std::function<void()> done) {
  engine::CanvasGroup* group = m_cvInfoPanel.get();
  if (!group) {
    if (done) done();
    return;
  }
  group->setAlpha(from);
  engine::Tween::fade(group, to, FadeSeconds).onComplete(std::move(done));
}

void UINewManagerInfoPanel::open(std::deque<GachaData> gachaDatas, bool createItem) {
  gameObject()->setActive(true);
  engine::Ref<UINewManagerInfoPanel> self(this);
  // Taps are held off until the fade-in completes, since one arriving earlier would already
  // advance the queue.
  if (m_cvInfoPanel) m_cvInfoPanel->setInteractable(false);
  fade(0.0f, 1.0f, [self] {
    if (self && self->m_cvInfoPanel) self->m_cvInfoPanel->setInteractable(true);
  });
  m_gachaDatas = std::move(gachaDatas);
  // An empty queue leaves the panel shown with its texts unchanged, and the next tap closes it.
  if (m_gachaDatas.empty()) return;
  // Copied before the pop, which destroys the element at the front.
  const GachaData head = m_gachaDatas.front();
  m_gachaDatas.pop_front();
  refresh(head.managerId);
  if (!createItem) return;
  // A card left from an earlier open goes back first, because the assignment below drops the
  // panel's reference to it.
  GachaCards::giveBack(m_managerItem.get());
  UIManagerLayoutGroupItem* card = GachaCards::take(transform(), head.managerId, UIManagerLayoutGroupItem::eItemType::None);
  m_managerItem = card;
  if (!card) return;
  if (m_cardPoint) card->transform()->setPosition(m_cardPoint->position());
  if (engine::ParticleSystem* light = card->backlightParticle()) light->gameObject()->setActive(true);
  if (engine::GameObject* mark = card->objNew()) mark->setActive(true);
  engine::AudioMiddleware::playSound(eSound::Se_GachaOpen);
}

void UINewManagerInfoPanel::refresh(int managerId) {
  const auto* row = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId);
  // An unknown id leaves the texts and abilities of the previous manager in place.
  if (!row) return;
  const GameSettings* settings = GameSettings::instance();
  if (m_textName) m_textName->setText(StringHelper::get(row->nameId()));
  if (m_textGrade) {
    m_textGrade->setText(StringHelper::get(row->grade()));
    m_textGrade->setColor(settings->managerGradeTextColor().getColor(row->grade()));
  }
  if (m_textType) {
    m_textType->setText(StringHelper::get(row->typeNameId()));
    m_textType->setColor(settings->managerTypeTextColor().getColor(row->managerType()));
  }
  if (UIAbilityLayoutGroup* abilities = m_abilityLayoutGroup.get()) {
    UIAbilityLayoutGroupCreateData lines;
    lines.itemType = UIAbilityLayoutGroupItem::eItemType::Catalog;
    lines.abilityId = row->abilityId();
    abilities->initialize(&lines);
  }
}

void UINewManagerInfoPanel::onTouch() {
  if (m_gachaDatas.empty()) {
    close();
    return;
  }
  const GachaData head = m_gachaDatas.front();
  m_gachaDatas.pop_front();
  refresh(head.managerId);
  if (UIManagerLayoutGroupItem* card = m_managerItem.get()) {
    UIManagerLayoutGroupItemCreateData data;
    data.managerId = head.managerId;
    data.itemType = UIManagerLayoutGroupItem::eItemType::Catalog;
    // The card is reused for the next manager, so its own pool flag is passed through unchanged.
    data.isPoolObject = card->isPoolObject();
    card->initialize(&data);
    if (engine::GameObject* mark = card->objNew()) mark->setActive(true);
  }
}

// The close callback, sound and tutorial start right after the fade begins, not when it ends. The
// card stays until the fade completes, so it fades out with the panel.
void UINewManagerInfoPanel::close() {
  engine::Ref<UINewManagerInfoPanel> self(this);
  if (m_cvInfoPanel) m_cvInfoPanel->setInteractable(false);
  fade(1.0f, 0.0f, [self] {
    if (!self) return;
    GachaCards::giveBack(self->m_managerItem.get());
    self->m_managerItem = nullptr;
    self->gameObject()->setActive(false);
  });
  // Moved out and cleared before the call, so it runs once and the callback may set a new
  // closeCallback without destroying the function being run.
  std::function<void()> callback = std::move(closeCallback);
  closeCallback = nullptr;
  if (callback) callback();
  engine::AudioMiddleware::playSound(eSound::Se_BtnClose);
  GameScreenServices::startTutorial(CloseShopTutorial);
}

void UINewManagerInfoPanel::Dispose(bool disposing) {
  if (disposing) {
    // The ended fade will not run its completion, so the card is given back here instead. The
    // close callback is dropped without being called.
    if (m_cvInfoPanel) engine::Tween::kill(m_cvInfoPanel.get());
    GachaCards::giveBack(m_managerItem.get());
    m_managerItem = nullptr;
    closeCallback = nullptr;
  }
  UIPanel::Dispose(disposing);
}
