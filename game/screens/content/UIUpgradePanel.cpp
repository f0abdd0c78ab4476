/*
 * Draws one level-up row and carries out its steps, with a table of kinds deciding the content,
 * title, sound and way of reading levels. The layout must be set before awake, which looks up the
 * kind; setData then binds an id, hooks up the button and the gold event, and draws. Each redraw
 * reads the records afresh, by one path for plain level counters and another for chains of level
 * rows, and both finish in showNextStep. A button press goes through UpgradeHelper and then
 * redraws the row, so no level is cached here.
 */
#include "game/screens/content/UIUpgradePanel.h"

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/ArgumentOutOfRangeError.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eUpgradeValue.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/widgets/UIUpgradeButton.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// What the row knows of each kind: the content it works on, its title and its step sound.
struct Kind {
  eUpgrade type;
  eFieldContent content;
  eString title;
  std::string_view sound;
  // True when the record holds a plain level number, false when it holds the id of a level row. It
  // must agree with the cases in counterOf and chainOf: a kind sent down the wrong path gets no
  // value there, and its row is no longer redrawn.
  bool counter;
};

// A further kind needs an entry here as well as a case in counterOf or chainOf; without the entry
// its row throws in awake.
constexpr Kind kKinds[] = {
    {eUpgrade::StallProduct, eFieldContent::Stall, eString::StallSellAmountUp, eSound::Se_BtnUpgrade, true},
    {eUpgrade::StallProcess, eFieldContent::Stall, eString::StallSellTimeDown, eSound::Se_BtnUpgrade, false},
    {eUpgrade::TransporterTransport, eFieldContent::Delivery, eString::TransportAmountUp, eSound::Se_BtnUpgrade, true},
    {eUpgrade::TransporterMove, eFieldContent::Delivery, eString::MoveSpeedUp, eSound::Se_BtnUpgrade, false},
    {eUpgrade::TransportertProcess, eFieldContent::Delivery, eString::ProcessUp, eSound::Se_BtnUpgrade, false},
    {eUpgrade::ShipTransport, eFieldContent::FishingSpot, eString::ShipAmountUp, eSound::Se_BtnMain, true},
    {eUpgrade::ShipMove, eFieldContent::FishingSpot, eString::MoveSpeedUp, eSound::Se_BtnMain, false},
    {eUpgrade::ShipProcess, eFieldContent::FishingSpot, eString::ProcessUp, eSound::Se_BtnMain, false},
    {eUpgrade::ShipHire, eFieldContent::FishingSpot, eString::HireAngler, eSound::Se_BtnMain, false},
};

// Null for a kind not in the table, which includes None. awake turns that into an error, while
// refresh and onUpgrade simply return.
const Kind* kindOf(eUpgrade type) {
  for (const Kind& kind : kKinds) {
    if (kind.type == type) return &kind;
  }
  return nullptr;
}

// Null for a missing store and for a missing entry alike, so callers need a single test.
template <class DB>
auto* recordOf(int id) {
  const DB* db = DBHelper::get<DB>();
  return db ? db->get(id) : nullptr;
}

// The level counter of a counter kind's record; none without the record.
std::optional<int> counterOf(eUpgrade type, int id) {
  // A missing record leaves the switch and yields no value rather than 0, so it can't be mistaken
  // for a real level.
  switch (type) {
    case eUpgrade::StallProduct:
      if (const StallData* stall = recordOf<StallDB>(id)) return stall->proudctLevel;
      break;
    case eUpgrade::TransporterTransport:
      if (const DeliveryData* delivery = recordOf<DeliveryDB>(id)) return delivery->transportLevel;
      break;
    case eUpgrade::ShipTransport:
      if (const FishingSpotData* spot = recordOf<FishingSpotDB>(id)) return spot->shipTransportLevel;
      break;
    default:
      break;
  }
  return std::nullopt;
}

// A chain kind's current level row as the row shows it.
struct ChainView {
  int level = 0;
  int nextId = 0;
  // Price of the step out of the current level, read from the current row and not from the next
  // one.
  BigInteger cost = 0;
  std::string curValue;
  // Set only when the next row was actually found, so it can be empty while nextId is above 0.
  std::optional<int> nextLevel;
  std::string nextValue;
};

std::string seconds(float value) { return StringHelper::get(eString::Sec, value); }
std::string plain(float value) { return engine::format("{0}", value); }

// The member pointers choose which next id and cost to read, which lets one function serve all the
// chain kinds; value formats the current and the next row alike. With levelId 7, a row 7 of level
// 3 and a next id of 8, the view gets level 3, the cost and current value from row 7, and the next
// level and value from row 8. A levelId without a row gives no view.
template <class Row, class Next, class Cost, class Value>
std::optional<ChainView> chainView(eTable table, int levelId, Next next, Cost cost, Value value) {
  GameTableManager* tables = GameTableManager::instance();
  const Row* row = tables->getRow<Row>(table, levelId);
  if (!row) return std::nullopt;
  ChainView view;
  view.level = row->level();
  view.nextId = (row->*next)();
  view.cost = (row->*cost)();
  view.curValue = value(*row);
  // A next id of 0 or less ends the chain, and the next level and value stay unset.
  if (view.nextId > 0) {
    if (const Row* nextRow = tables->getRow<Row>(table, view.nextId)) {
      view.nextLevel = nextRow->level();
      view.nextValue = value(*nextRow);
    }
  }
  return view;
}

std::optional<ChainView> chainOf(eUpgrade type, int id) {
  using Stall = StallLevelsRow;
  using Delivery = DeliveryLevelsRow;
  using Spot = FishingSpotLevelsRow;
  // The same id is looked up in all three stores, although it belongs to only one kind of content.
  // The other pointers may be null or point to an unrelated record with the same number, so each
  // case must use only its own.
  const StallData* stall = recordOf<StallDB>(id);
  const DeliveryData* delivery = recordOf<DeliveryDB>(id);
  const FishingSpotData* spot = recordOf<FishingSpotDB>(id);
  // Generic because the stall, delivery and fishing-spot rows are different types that each offer
  // processTime().
  auto time = [](const auto& row) { return seconds(row.processTime()); };
  switch (type) {
    case eUpgrade::StallProcess:
      if (!stall) return std::nullopt;
      return chainView<Stall>(eTable::StallLevels, stall->processLevelId, &Stall::nextProcessId,
                              &Stall::nextProcessLevelCost, time);
    case eUpgrade::TransporterMove:
      if (!delivery) return std::nullopt;
      return chainView<Delivery>(eTable::DeliveryLevels, delivery->moveLevelId, &Delivery::nextMoveId,
                                 &Delivery::nextMoveLevelCost, [](const Delivery& row) { return plain(row.moveSpeed()); });
    case eUpgrade::TransportertProcess:
      if (!delivery) return std::nullopt;
      return chainView<Delivery>(eTable::DeliveryLevels, delivery->processLevelId, &Delivery::nextProcessId,
                                 &Delivery::nextProcessLevelCost, time);
    case eUpgrade::ShipMove:
      if (!spot) return std::nullopt;
      return chainView<Spot>(eTable::FishingSpotLevels, spot->shipMoveLevelId, &Spot::nextShipMoveId,
                             &Spot::nextShipMoveLevelCost, [](const Spot& row) { return plain(row.shipMoveSpeed()); });
    case eUpgrade::ShipProcess:
      if (!spot) return std::nullopt;
      return chainView<Spot>(eTable::FishingSpotLevels, spot->shipProcessLevelId, &Spot::nextShipProcessId,
                             &Spot::nextShipProcessLevelCost, time);
    // The value of this kind is the row's own level, formatted as text, rather than a separate
    // column.
    case eUpgrade::ShipHire:
      if (!spot) return std::nullopt;
      return chainView<Spot>(eTable::FishingSpotLevels, spot->anglerHireLevelId, &Spot::nextAnglerHireId,
                             &Spot::nextAnglerHireLevelCost,
                             [](const Spot& row) { return StringHelper::get(eString::UpperX, row.level()); });
    default:
      return std::nullopt;
  }
}

// Only asks whether the gold would cover the cost and takes nothing. Missing play data counts as
// unable to pay, which leaves the button disabled.
bool canPay(const BigInteger& cost) {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const CorePlayData* data = play ? play->getPlayData() : nullptr;
  return data && data->canDecreaseGold(cost);
}

void setText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* target = label.get()) target->setText(text);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.get()) target->setActive(active);
}

}  // namespace

// Each part is tested when it is used, so one left null in the layout is skipped.
void UIUpgradePanel::setUpgradeLayout(eUpgrade upgradeType, const Layout& layout) {
  m_upgradeType = upgradeType;
  m_upgradeButton = layout.upgradeButton;
  m_textTitle = layout.title;
  m_imgIcon = layout.icon;
  m_textLevel = layout.level;
  m_textCost = layout.cost;
  m_textCurValue = layout.curValue;
  m_textNextValue = layout.nextValue;
  m_objArrow = layout.arrow;
  m_objMaxPanel = layout.maxPanel;
}

void UIUpgradePanel::awake() {
  UIPanel::awake();
  const Kind* kind = kindOf(m_upgradeType);
  // The kind starts as None, so a row that wakes before setUpgradeLayout has run ends up here.
  if (!kind) {
    throw ArgumentOutOfRangeError(
        "upgradeType", engine::format("Not expected direction value: {0}", static_cast<int>(m_upgradeType)));
  }
  setText(m_textTitle, StringHelper::get(kind->title));
  if (engine::Image* icon = m_imgIcon.get()) {
    icon->setSprite(GameSettings::instance()->upgradeContentIcon().getIcon(m_upgradeType));
    // Has to follow setSprite, as the native size comes from the sprite just assigned.
    icon->setNativeSize();
  }
}

void UIUpgradePanel::setData(int id) {
  // The row can be bound again and again; dropping the old registration first keeps one gold event
  // from redrawing it several times.
  stopListening();
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshGoldCostButton,
                                            Listener(this, &UIUpgradePanel::onRefreshGoldCostButtonEvent));
  m_contentId = id;
  if (UIUpgradeButton* button = m_upgradeButton.get()) {
    // The callback keeps a Ref instead of the raw this pointer and tests it on each press, so it
    // does nothing once the Ref yields null.
    engine::Ref<UIUpgradePanel> self(this);
    button->upgradeCallback = [self] {
      if (UIUpgradePanel* panel = self.get()) panel->onUpgrade();
    };
  }
  refresh();
}

void UIUpgradePanel::refresh() {
  const Kind* kind = kindOf(m_upgradeType);
  if (!kind) return;
  if (kind->counter) {
    refreshCounterPanel();
  } else {
    refreshChainPanel();
  }
}

void UIUpgradePanel::refreshCounterPanel() {
  // Dereferenced without a test because refresh calls this only after kindOf has found the kind.
  const Kind& kind = *kindOf(m_upgradeType);
  const std::optional<int> counter = counterOf(m_upgradeType, m_contentId);
  // Without a record nothing is touched, neither the texts nor the button state.
  if (!counter) return;
  // Leaving here also keeps the *counter + 1 below from overflowing an int.
  if (*counter == INT_MAX) {
    // The last level: what the row showed stays, only the step goes.
    showNextStep(false, false);
    return;
  }
  auto value = [&](eUpgradeValue valueType, int level) {
    return UpgradeHelper::getUpgradeValue(kind.content, m_upgradeType, valueType, m_contentId, level);
  };
  // An amount the helper can't give is written as empty text.
  auto unit = [](const std::optional<BigInteger>& amount) {
    return amount ? BigIntHelper::valueToUnit(*amount) : std::string();
  };
  // Cost and current value are taken at the present counter, the next value one above it: at
  // counter 4 the row shows the cost for 4 and the volumes for 4 and 5.
  const std::optional<BigInteger> cost = value(eUpgradeValue::Cost, *counter);
  setText(m_textLevel, std::to_string(*counter));
  setText(m_textCost, unit(cost));
  setText(m_textCurValue, unit(value(eUpgradeValue::Volume, *counter)));
  setText(m_textNextValue, unit(value(eUpgradeValue::Volume, *counter + 1)));
  // Without a cost the step still shows, but the button is disabled.
  showNextStep(true, cost && canPay(*cost));
}

void UIUpgradePanel::refreshChainPanel() {
  const std::optional<ChainView> chain = chainOf(m_upgradeType, m_contentId);
  if (!chain) return;
  setText(m_textCost, BigIntHelper::valueToUnit(chain->cost));
  if (m_upgradeType == eUpgrade::ShipHire) {
    // The ship limit belongs to the fishing spot itself, so it comes from that table by content id
    // and not from the level row. Level 3 with a limit of 8 reads "3/8", or "3/0" if the spot has
    // no row.
    const FishingSpotRow* spot = GameTableManager::instance()->getRow<FishingSpotRow>(eTable::FishingSpot, m_contentId);
    setText(m_textLevel, engine::format("{0}/{1}", chain->level, spot ? spot->shipLimit() : 0));
    setText(m_textCurValue, StringHelper::get(eString::ShipAmount, chain->curValue));
  } else {
    setText(m_textLevel, std::to_string(chain->level));
    setText(m_textCurValue, chain->curValue);
  }
  if (chain->nextLevel) setText(m_textNextValue, chain->nextValue);
  const bool hasNext = chain->nextId > 0;
  // At the end of the chain canPay isn't asked, since the button is disabled whatever the gold.
  showNextStep(hasNext, hasNext && canPay(chain->cost));
}

// The arrow, next value and max marker follow hasNext alone, while the button also needs
// affordable. A step that costs too much therefore stays visible with a disabled button, and the
// max marker appears only when no step is left.
void UIUpgradePanel::showNextStep(bool hasNext, bool affordable) {
  if (UIUpgradeButton* upgrade = m_upgradeButton.get()) {
    if (engine::Button* button = upgrade->button()) button->setInteractable(hasNext && affordable);
  }
  setActive(m_objArrow, hasNext);
  if (engine::Text* next = m_textNextValue.get()) next->gameObject()->setActive(hasNext);
  setActive(m_objMaxPanel, !hasNext);
}

void UIUpgradePanel::onUpgrade() {
  const Kind* kind = kindOf(m_upgradeType);
  // Checked again at the press, because the button's state dates from the last redraw and the
  // records may have changed since.
  if (!kind || !UpgradeHelper::canUpgrade(m_upgradeType, kind->content, m_contentId)) return;
  UpgradeHelper::upgrade(m_upgradeType, kind->content, m_contentId);
  // Comes after the upgrade so that the row reads the new level and the gold that is left.
  refresh();
  engine::AudioMiddleware::playSound(kind->sound);
}

void UIUpgradePanel::onRefreshGoldCostButtonEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  // The event's arguments aren't needed, as the redraw reads level and gold from the records.
  refresh();
}

// The registration is built on this panel's raw pointer, so it must be gone before the panel is;
// onDestroy and a disposing Dispose both see to that.
void UIUpgradePanel::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshGoldCostButton,
                                               Listener(this, &UIUpgradePanel::onRefreshGoldCostButtonEvent));
}

void UIUpgradePanel::onDestroy() { stopListening(); }

void UIUpgradePanel::Dispose(bool disposing) {
  if (disposing) stopListening();
  UIPanel::Dispose(disposing);
}
