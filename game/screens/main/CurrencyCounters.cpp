/*
 * Keeps three labels in step with the balances, either at once from the records or by a short
 * count-up when a text event arrives. Each counter owns its label and its routine, so a gold
 * change does not disturb a gem count-up. Both paths end in show, which picks the text form by the
 * counter's gem flag.
 */
#include "game/screens/main/CurrencyCounters.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/runtime/Time.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/maths/BigIntHelper.h"
#include "framework/core/maths/MathHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/events/TextEventArgs.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/UserDB.h"

void CurrencyCounters::setLabels(engine::Text* gold, engine::Text* gem, engine::Text* heart) {
  m_gold.label = gold;
  m_gem.label = gem;
  m_heart.label = heart;
}

std::string CurrencyCounters::goldText(const BigInteger& value) { return BigIntHelper::valueToUnit(value); }

std::string CurrencyCounters::gemText(const BigInteger& value) {
  // Gems are ints; a count-up between two of them stays in range.
  const std::int64_t gems = value.fits_slong_p() ? value.get_si() : std::numeric_limits<std::int64_t>::max();
  return Extension::toComma(gems);
}

void CurrencyCounters::show(engine::Text* label, const BigInteger& value, bool isGem) {
  if (label) label->setText(isGem ? gemText(value) : goldText(value));
}

void CurrencyCounters::refresh() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  if (const CorePlayData* data = play ? play->getPlayData() : nullptr) {
    show(m_gold.label.get(), data->gold(), false);
    show(m_heart.label.get(), data->heart(), false);
  }
  if (const UserDB* user = DBHelper::get<UserDB>()) show(m_gem.label.get(), BigInteger(user->gem()), true);
}

CurrencyCounters::Counter* CurrencyCounters::counterOf(eTextEvent kind) {
  switch (kind) {
    case eTextEvent::Gold:
      return &m_gold;
    case eTextEvent::Gem:
      return &m_gem;
    case eTextEvent::Heart:
      return &m_heart;
    default:
      return nullptr;
  }
}

void CurrencyCounters::onTextLerpEvent(engine::MonoBehaviour& host, Tamlib::Events::BaseEventArgs* args) {
  auto* lerp = dynamic_cast<UITextLerpEventArgs*>(args);
  if (!lerp) return;
  const std::optional<eTextEvent> kind = lerp->eventType().as<eTextEvent>();
  Counter* counter = kind ? counterOf(*kind) : nullptr;
  if (!counter) return;
  // The running count-up has to stop first, or two routines would write different values to the
  // same label in turn.
  Tamlib::CoroutineHelper::stopCoroutine(&host, counter->routine);
  if (host.gameObject()->activeInHierarchy()) {
    Tamlib::CoroutineHelper::startCoroutine(&host, counter->routine,
                                            coLerp(counter->label, lerp->from(), lerp->to(), counter->isGem));
  }
  // A host outside the active hierarchy got no routine above, so the final value is written here;
  // otherwise the label would keep the old balance.
  if (!host.isActiveAndEnabled()) show(counter->label.get(), lerp->to(), counter->isGem);
}

// The parameters are taken by value because the routine goes on in later frames, after the event
// that carried them has been handled.
engine::Routine CurrencyCounters::coLerp(engine::Ref<engine::Text> label, BigInteger from, BigInteger to, bool isGem) {
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::nextFrame();
    elapsed += engine::Time::unscaledDeltaTime();
    // Shown before the end test so that the last frame is written too. With frames of 0.2 s the
    // first shows two thirds of the way; the second stands at 0.4 s, a share of about 1.33, so
    // ending on `to` relies on lerp capping the share at one.
    show(label.get(), Tamlib::MathHelper::lerp(from, to, elapsed / CountSeconds), isGem);
    if (elapsed >= CountSeconds) break;
  }
}
