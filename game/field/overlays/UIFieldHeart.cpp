/*
 * Shows a decoration's heart and collects its hearts on a tap. The path runs from the decoration's
 * record through its level row, which gives the number of hearts, to the play data, which receives
 * them. After that the timer restarts, the refresh events go out and a text floats up from the
 * target.
 */
#include "game/field/overlays/UIFieldHeart.h"

#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/tables/DecoLevelsTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldPools.h"

void UIFieldHeart::initialize(int decoId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_decoId = decoId;
}

engine::Transform* UIFieldHeart::animatedPart() const { return m_rtContent.get(); }

void UIFieldHeart::open(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 0.0f, 1.0f, 0.25f, engine::Ease::OutBack);
}

void UIFieldHeart::close(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 1.0f, 0.0f, 0.25f, engine::Ease::InBack);
}

void UIFieldHeart::onClick() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnHeart, 1.0f);
  collect();
  // Closes even when collect has returned early, so a tap always ends with the heart shrinking
  // away.
  close(false);
}

void UIFieldHeart::collect() {
  DecoDB* decos = DBHelper::get<DecoDB>();
  DecoData* record = decos ? decos->get(m_decoId) : nullptr;
  // Without a record or before the timer has ended nothing is collected. This also stops a second
  // tap during the closing animation, as long as the restarted timer is still running.
  if (!record || !record->isScheduleDone()) return;
  // A missing level row is logged by the table manager.
  const DecoLevelsRow* level = GameTableManager::instance()->getRow<DecoLevelsRow>(eTable::DecoLevels, record->levelId);
  if (!level) return;
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  CorePlayData* playData = play ? play->getPlayData() : nullptr;
  // The last check before anything changes: a failure up to here leaves both the hearts and the
  // timer as they were.
  HARBOUR_FAIL_IF(!playData, , "Record CorePlay has no entry for the field played");

  // One value serves both the balance and the floating text, so the two can't differ.
  const BigInteger hearts = level->heart();
  playData->increaseHeart(hearts);
  record->startHeartSchedule();
  // The events follow the new balance and the restarted timer, so that what they refresh can read
  // the new state.
  FieldEvents::raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
  FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, m_decoId);
  FieldEvents::raise<UIRefreshCollectHeartEventArgs>(eUIEvent::RefreshCollectHeart);

  engine::Transform* target = worldTarget();
  // The hearts are already credited here; a missing target or an empty pool costs only the
  // floating text.
  if (!target) return;
  if (UITextEffect* text = FieldPools::popOverlay<UITextEffect>(ePool::UIHeartTextEffect)) {
    // The text gets the target's position at this moment, not the target itself.
    text->initialize("+" + BigIntHelper::valueToUnit(hearts), target->position(), rootCanvas());
  }
}
