/*
 * Plays the opening of a box, draw by draw or all at once. A tap takes the front of m_gachaDatas
 * and enters a state, whose begin function hooks the box's card event and starts the animation;
 * the event then reveals the card, which flies by tweens to its place. The draws left in the queue
 * decide the count text, the buttons and the escape key. Cards are borrowed from GachaCards:
 * m_flyingCards holds those on their way to a cell, m_centerManagerItem the one of a single draw,
 * and both are given back on close or Dispose.
 */
#include "game/screens/shop/UIManagerGachaWindow.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/motion/Tween.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/shop/GachaCards.h"
#include "game/screens/shop/ManagerBox.h"
#include "game/screens/shop/UIManagerGachaLayoutGroup.h"
#include "game/screens/shop/UIManagerGachaLayoutGroupItem.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerInfoPanel.h"

namespace {

void show(engine::GameObject* object, bool active) {
  if (object) object->setActive(active);
}

// A missing card or mark counts as not shown, so the cell of a manager not yet revealed can be
// asked too.
bool newMarkShown(const UIManagerLayoutGroupItem* card) {
  engine::GameObject* mark = card ? card->objNew() : nullptr;
  return mark && mark->activeSelf();
}

void showNewMark(UIManagerLayoutGroupItem* card) {
  if (engine::GameObject* mark = card ? card->objNew() : nullptr) mark->setActive(true);
}

void enableAnimator(UIManagerLayoutGroupItem* card) {
  if (engine::Animator* animator = card ? card->animator() : nullptr) animator->setEnabled(true);
}

}  // namespace

void UIManagerGachaWindow::setGachaLayout(const Layout& layout) {
  m_textCount = layout.count;
  m_objConfirmButton = layout.confirmButton;
  m_objSkipButton = layout.skipButton;
  m_objGachaButton = layout.gachaButton;
  m_objEffect = layout.effect;
  m_cardStartPoint = layout.cardStartPoint;
  m_cardEndPoint = layout.cardEndPoint;
  m_layoutGroup = layout.layoutGroup;
  m_infoPanel = layout.infoPanel;
}

void UIManagerGachaWindow::awake() {
  UIGameWindow::awake();
  // None has no begin function, so entering it starts nothing; the other two states do their work
  // on entry.
  m_state.addCase(static_cast<int>(eState::None), {});
  m_state.addCase(static_cast<int>(eState::Gacha),
                  Tamlib::StateFunctionCase().setBegin({this, &UIManagerGachaWindow::beginGacha}));
  m_state.addCase(static_cast<int>(eState::OneGacha),
                  Tamlib::StateFunctionCase().setBegin({this, &UIManagerGachaWindow::beginOneGacha}));
  m_state.setCase(static_cast<int>(eState::None));
}

void UIManagerGachaWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Locked while draws are waiting; onGacha unlocks it with the last one and onSkip at once.
  setLockEscapeKey(true);
  const UIManagerGachaWindowCreateData defaults;
  const auto* data = dynamic_cast<const UIManagerGachaWindowCreateData*>(&createData);
  if (!data) data = &defaults;
  if (UIManagerGachaLayoutGroup* list = m_layoutGroup.get()) {
    Tamlib::UILayoutGroupCreateData empty;
    list->initialize(&empty);
  }
  if (m_infoPanel) m_infoPanel->initialize();
  m_gachaDatas.assign(data->gachaDatas.begin(), data->gachaDatas.end());
  // Taken from the starting size, because the queue of a longer opening also shrinks to 1 and its
  // last card must still fly to a cell.
  isOneGacha = m_gachaDatas.size() == 1;
  setCountText(m_gachaDatas.size());
  // The cells for the whole queue are made up front, so that each card has a target to fly to when
  // it is revealed.
  if (m_layoutGroup) m_layoutGroup->addItems(m_gachaDatas);
  show(m_objConfirmButton.get(), false);
  if (isOneGacha) show(m_objSkipButton.get(), false);
  createManagerBox(data->managerboxId);
  engine::AudioMiddleware::playSound(eSound::Se_GachaReady);
}

void UIManagerGachaWindow::setCountText(std::size_t count) {
  if (m_textCount) m_textCount->setText(std::to_string(count));
}

void UIManagerGachaWindow::createManagerBox(int managerboxId) {
  GameTableManager* tables = GameTableManager::instance();
  const auto* box = tables->getRow<ManagerBoxRow>(eTable::ManagerBox, managerboxId);
  if (!box) return;
  UI3DController* anchor = GameUIManager::instance()->ui3DController();
  // The box hangs under the 3D controller's dummy, not under this window, which is why close and
  // Dispose destroy it themselves.
  m_managerBox = GameResourceManager::instance()->instantiate<ManagerBox>(tables->getResourceFullPath(box->prefabResId()),
                                                                          anchor ? anchor->boxDummy() : nullptr);
  ManagerBoxAnimEvent* event = m_managerBox ? m_managerBox->managerBoxAnimEvent() : nullptr;
  if (!event) return;
  // The callback is stored on the box's event, so it holds a Ref and checks it instead of relying
  // on the window being there.
  engine::Ref<UIManagerGachaWindow> self(this);
  event->boxOpenEffectCallback = [self] {
    if (!self) return;
    if (engine::GameObject* effect = self->m_objEffect.get()) {
      // Switched off first, since activating an object that is still active from the last opening
      // would not start it over.
      effect->setActive(false);
      effect->setActive(true);
    }
    engine::AudioMiddleware::playSound(eSound::Se_GachaFast);
  };
}

void UIManagerGachaWindow::playManagerBoxAnimation() {
  engine::Animator* animator = m_managerBox ? m_managerBox->animator() : nullptr;
  if (!animator) return;
  animator->setTrigger(eAniTrigger::Open);
  // Start time 0 plays the opening from its beginning, even when the previous draw left the
  // animator in this same state.
  animator->play(eBoxAni::Open, 0, 0.0f);
}

UIManagerLayoutGroupItem* UIManagerGachaWindow::createManagerItem(int managerId) {
  engine::Transform* parent = content() ? content()->transform() : transform();
  UIManagerLayoutGroupItem* card = GachaCards::take(parent, managerId, UIManagerLayoutGroupItem::eItemType::None);
  // Under the new-manager panel, which lies over everything of the window.
  if (card && m_infoPanel && m_infoPanel->transform()->parent() == parent) {
    // With the panel at index 5 and the card added behind it, the card takes 5 and the panel moves
    // to 6. An index counts among siblings, hence the test for a common parent.
    card->transform()->setSiblingIndex(m_infoPanel->transform()->getSiblingIndex());
  }
  return card;
}

void UIManagerGachaWindow::onGacha() {
  if (!m_gachaDatas.empty()) {
    const GachaData draw = m_gachaDatas.front();
    // Removed before the buttons are set, so the tests below see what is left after this draw.
    // With three draws, the first tap leaves 2, the second leaves 1 and hides the skip button, and
    // the third leaves 0, unlocks the escape key and swaps the draw button for the confirm.
    m_gachaDatas.pop_front();
    setCountText(m_gachaDatas.size());
    if (m_gachaDatas.empty()) {
      setLockEscapeKey(false);
      show(m_objConfirmButton.get(), true);
      show(m_objGachaButton.get(), false);
    }
    // With one draw left, skipping would save nothing over drawing it.
    if (m_gachaDatas.size() == 1) show(m_objSkipButton.get(), false);
    m_state.setCase(static_cast<int>(isOneGacha ? eState::OneGacha : eState::Gacha), {draw});
  }
  engine::AudioMiddleware::stopAllOfSound(eSound::Se_GachaReady);
}

// Hides both buttons, so no other draw or skip starts while this card is under way; landCard
// brings them back according to the queue.
void UIManagerGachaWindow::beginGacha(const Tamlib::StateArgs& args) {
  if (args.empty()) return;
  // any_cast throws on another type, so whoever enters this state must pass a GachaData as the
  // first argument, as onGacha does.
  const GachaData draw = std::any_cast<GachaData>(args.front());
  show(m_objGachaButton.get(), false);
  show(m_objSkipButton.get(), false);
  if (ManagerBoxAnimEvent* event = m_managerBox ? m_managerBox->managerBoxAnimEvent() : nullptr) {
    engine::Ref<UIManagerGachaWindow> self(this);
    // Set before the animation starts, and in place of the previous draw's callback. The draw is
    // captured by value because it has already left the queue.
    event->boxOpenCardCallback = [self, draw] {
      if (self) self->revealCard(draw);
    };
  }
  playManagerBoxAnimation();
}

// Touches no buttons: initialize has hidden the skip button, and onGacha has already swapped the
// draw button for the confirm.
void UIManagerGachaWindow::beginOneGacha(const Tamlib::StateArgs& args) {
  if (args.empty()) return;
  const GachaData draw = std::any_cast<GachaData>(args.front());
  if (ManagerBoxAnimEvent* event = m_managerBox ? m_managerBox->managerBoxAnimEvent() : nullptr) {
    engine::Ref<UIManagerGachaWindow> self(this);
    event->boxOpenCardCallback = [self, draw] {
      if (self) self->revealSingleCard(draw);
    };
  }
  playManagerBoxAnimation();
}

void UIManagerGachaWindow::revealCard(GachaData draw) {
  UIManagerLayoutGroupItem* card = createManagerItem(draw.managerId);
  UIManagerGachaLayoutGroupItem* cell = m_layoutGroup ? m_layoutGroup->findCell(draw.managerId) : nullptr;
  if (!card || !cell) {
    GachaCards::giveBack(card);
    return;
  }
  // No cell owns the card during the flight, so it is listed here for close and Dispose to stop
  // and give back.
  m_flyingCards.emplace_back(card);
  show(card->objBack(), true);
  engine::Transform* flying = card->transform();
  if (m_cardStartPoint) flying->setPosition(m_cardStartPoint->position());
  flying->setLocalScale({StartScale, StartScale, StartScale});
  // Growing and moving run side by side for the same time. After the pause, the card shrinks to
  // the cell's scale and lands.
  engine::Tween::scale(flying, 1.0f, FlySeconds).setEase(engine::Ease::Linear);
  engine::Ref<UIManagerGachaWindow> self(this);
  engine::Ref<UIManagerLayoutGroupItem> held(card);
  // The target is read once, at the start; a cell that moves during the flight is not followed.
  engine::Tween::move(flying, cell->transform()->position(), FlySeconds)
      .setEase(engine::Ease::Linear)
      .onComplete([self, held, draw] {
        if (!self || !held) return;
        // Ends at the very scale that setManagerItem applies, so the card does not jump in size
        // when it becomes the cell's child.
        engine::Tween::scale(held->transform(), UIManagerGachaLayoutGroupItem::CardScale, SettleSeconds)
            .setDelay(PauseSeconds)
            .setEase(engine::Ease::OutQuad)
            .onComplete([self, held, draw] {
              if (self && held) self->landCard(held.get(), draw);
            });
      });
}

void UIManagerGachaWindow::landCard(UIManagerLayoutGroupItem* card, GachaData draw) {
  // The card leaves the list before the cell or the pool takes it, or close would give it back a
  // second time. Refs that have gone empty are dropped along with it.
  std::erase_if(m_flyingCards, [card](const auto& flying) { return !flying || flying.get() == card; });
  UIManagerGachaLayoutGroupItem* cell = m_layoutGroup ? m_layoutGroup->findCell(draw.managerId) : nullptr;
  if (!cell) {
    GachaCards::giveBack(card);
    return;
  }
  // Must be read before setManagerItem, which gives the former card back. This way a manager first
  // drawn as new keeps the mark when a repeat covers that card.
  if (newMarkShown(cell->managerItem())) showNewMark(card);
  cell->setCount(cell->count() + 1);
  cell->setManagerItem(card);
  enableAnimator(card);
  if (!m_gachaDatas.empty()) show(m_objGachaButton.get(), true);
  if (draw.isNewer) {
    showNewMark(card);
    if (m_infoPanel) m_infoPanel->open(std::deque<GachaData>{draw}, true);
  }
  // Offered again from two waiting draws on, in line with onGacha, which hides it at one.
  if (m_gachaDatas.size() > 1) show(m_objSkipButton.get(), true);
}

// The lone card flies to the end point, grows to 1.2, settles at 1 and stays there; it never goes
// into a cell or changes a count.
void UIManagerGachaWindow::revealSingleCard(GachaData draw) {
  GachaCards::giveBack(m_centerManagerItem.get());
  UIManagerLayoutGroupItem* card = createManagerItem(draw.managerId);
  m_centerManagerItem = card;
  // Opened before the card is tested, so a new manager is presented even when no card could be
  // made.
  if (draw.isNewer && m_infoPanel) m_infoPanel->open(std::deque<GachaData>{draw}, false);
  if (!card) return;
  show(card->objBack(), true);
  engine::Transform* flying = card->transform();
  if (m_cardStartPoint) flying->setPosition(m_cardStartPoint->position());
  flying->setLocalScale({StartScale, StartScale, StartScale});
  engine::Tween::scale(flying, 1.2f, FlySeconds).setEase(engine::Ease::Linear);
  // Without an end point the card stays where it is and just runs through the scaling.
  const engine::Vector3 end = m_cardEndPoint ? m_cardEndPoint->position() : flying->position();
  // The steps that follow touch nothing but the card, so the window needs no Ref here.
  engine::Ref<UIManagerLayoutGroupItem> held(card);
  engine::Tween::move(flying, end, FlySeconds).setEase(engine::Ease::Linear).onComplete([held, draw] {
    if (!held) return;
    engine::Tween::scale(held->transform(), 1.0f, SettleSeconds)
        .setDelay(PauseSeconds)
        .setEase(engine::Ease::OutQuad)
        .onComplete([held, draw] {
          if (!held) return;
          enableAnimator(held.get());
          if (draw.isNewer) showNewMark(held.get());
        });
  });
}

void UIManagerGachaWindow::onSkip() {
  // The waiting draws are copied out for the callback before the queue is cleared. After three of
  // ten draws, the remaining seven are opened together.
  std::vector<GachaData> draws(m_gachaDatas.begin(), m_gachaDatas.end());
  m_gachaDatas.clear();
  setCountText(0);
  setLockEscapeKey(false);
  show(m_objSkipButton.get(), false);
  show(m_objGachaButton.get(), false);
  if (ManagerBoxAnimEvent* event = m_managerBox ? m_managerBox->managerBoxAnimEvent() : nullptr) {
    engine::Ref<UIManagerGachaWindow> self(this);
    // Replaces the callback of the last single draw, so the opening that starts below reveals the
    // whole rest.
    event->boxOpenCardCallback = [self, draws] {
      if (!self) return;
      const ManagerDB* managers = DBHelper::get<ManagerDB>();
      std::deque<GachaData> fresh;
      for (const GachaData& draw : draws) {
        ManagerData* owned = nullptr;
        // Introduces just those new managers that the player's records hold; the looked-up data
        // itself is not used.
        if (draw.isNewer && managers && managers->tryGetManager(draw.managerId, owned)) fresh.push_back(draw);
      }
      if (fresh.empty() || !self->m_infoPanel) {
        self->placeAll(draws);
      } else {
        // The cards wait until the info panel closes, and the callback must be set before the
        // panel opens. With nobody to introduce they are placed right away.
        self->m_infoPanel->closeCallback = [self, draws] {
          if (self) self->placeAll(draws);
        };
        self->m_infoPanel->open(std::move(fresh), true);
      }
      // Shown when the box opens, not at the tap as for the last draw in onGacha.
      show(self->m_objConfirmButton.get(), true);
    };
  }
  playManagerBoxAnimation();
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  engine::AudioMiddleware::stopAllOfSound(eSound::Se_GachaReady);
}

// Places cards without flight or pause, adding to the counts that earlier draws left. Managers 7,
// 7 and 9 on empty cells end as x2 and x1, with the first card of 7 given back when the second
// replaces it.
void UIManagerGachaWindow::placeAll(const std::vector<GachaData>& draws) {
  for (const GachaData& draw : draws) {
    UIManagerGachaLayoutGroupItem* cell = m_layoutGroup ? m_layoutGroup->findCell(draw.managerId) : nullptr;
    if (!cell) continue;
    UIManagerLayoutGroupItem* card = createManagerItem(draw.managerId);
    if (!card) continue;
    // Asked before the former card is replaced, as in landCard, so the mark survives repeats.
    if (newMarkShown(cell->managerItem()) || draw.isNewer) showNewMark(card);
    cell->setManagerItem(card);
    cell->setCount(cell->count() + 1);
  }
}

// Must run before the cards are given back: a card in the pool still exists, so its tweens would
// go on moving it and their callbacks could still land it.
void UIManagerGachaWindow::killTweens() {
  for (const auto& card : m_flyingCards) {
    if (card) engine::Tween::kill(card->transform());
  }
  if (m_centerManagerItem) engine::Tween::kill(m_centerManagerItem->transform());
}

// Cleans up what lies outside the cells, in order: tweens, flying cards, box, centre card. Cards
// already in cells stay there until the list is disposed. The base gets the caller's callback
// last.
void UIManagerGachaWindow::close(std::function<void()> closeCallback) {
  killTweens();
  for (const auto& card : m_flyingCards) GachaCards::giveBack(card.get());
  m_flyingCards.clear();
  if (m_managerBox) engine::Object::destroy(m_managerBox->gameObject());
  m_managerBox = nullptr;
  GachaCards::giveBack(m_centerManagerItem.get());
  m_centerManagerItem = nullptr;
  engine::AudioMiddleware::playSound(eSound::Se_BtnClose);
  UIGameWindow::close(std::move(closeCallback));
}

void UIManagerGachaWindow::Dispose(bool disposing) {
  // Repeats the clean-up of close for a window disposed without it; after a close, the cleared
  // fields leave these steps nothing to give back. The panel and the list go before the base.
  if (disposing) {
    killTweens();
    for (const auto& card : m_flyingCards) GachaCards::giveBack(card.get());
    m_flyingCards.clear();
    GachaCards::giveBack(m_centerManagerItem.get());
    m_centerManagerItem = nullptr;
    if (m_infoPanel) m_infoPanel->Dispose();
    if (m_layoutGroup) m_layoutGroup->Dispose();
    if (m_managerBox) engine::Object::destroy(m_managerBox->gameObject());
    m_managerBox = nullptr;
  }
  UIGameWindow::Dispose(disposing);
}
